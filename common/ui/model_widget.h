#pragma once
// The lifetime rule of the dialogs (model_dialog.h) for a window that is no
// dialog, a program's main view: its model lives in a base made before the
// widget and gone after it, so it outlives every control that shows it.
#include <QWidget>
#include <utility>

#include "common/ui/model_dialog.h"

template <typename Model>
class CModelWidget : public DialogModelHolder<Model>, public QWidget {
 public:
  // The model is made from `args`.
  template <typename... Args>
  explicit CModelWidget(QWidget* parent, Args&&... args)
      : DialogModelHolder<Model>(std::forward<Args>(args)...), QWidget(parent) {}
};
