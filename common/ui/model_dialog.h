#pragma once
// The one lifetime rule of the dialogs. A dialog's model lives in a base that
// is made before the QDialog and goes after it, so the model outlives every
// widget that shows it (a list view of the model's list, an edit whose
// handler recomputes the model). Handlers that reach the dialog's own
// controls are connected with HandlerContext(), which goes before the
// widgets: no handler runs while the dialog is taken apart, so no dialog
// needs flags or manual deletes for the order of destruction.
//
//   class CMyDlg : public CModelDialog<CMyModel> {
//     Q_OBJECT
//     ...
//     OnFocusOut(edit, HandlerContext(), [this] { Recalculate(); });
//   };
#include <QDialog>
#include <optional>
#include <type_traits>
#include <utility>

// A dialog whose handlers reach its controls; the base of CModelDialog, and
// of a dialog without a model class. It also starts the dialog once, when it
// is first shown (OnInitDialog), after the caller has set it up.
class CContextDialog : public QDialog {
 public:
  explicit CContextDialog(QWidget* parent) : QDialog(parent) {}

 protected:
  // The context of the handlers that reach the dialog's controls.
  QObject* HandlerContext() { return &handlerContext_; }

  // Runs once, when the dialog is first shown.
  virtual void OnInitDialog() {}

  void showEvent(QShowEvent* event) override {
    if (!initialised_) {
      initialised_ = true;
      OnInitDialog();
    }
    QDialog::showEvent(event);
  }

 private:
  QObject handlerContext_;
  bool initialised_ = false;
};

template <typename Model>
struct DialogModelHolder {
  template <typename... Args>
  explicit DialogModelHolder(Args&&... args) : model(std::forward<Args>(args)...) {}
  Model model;
};

template <typename Model>
class CModelDialog : public DialogModelHolder<Model>, public CContextDialog {
 public:
  // The model is made from `args`.
  template <typename... Args>
  explicit CModelDialog(QWidget* parent, Args&&... args)
      : DialogModelHolder<Model>(std::forward<Args>(args)...), CContextDialog(parent) {}
};

// Runs the dialog made from (call, parent) modally: its Ergebnis() after OK,
// none after cancel.
template <typename Dialog, typename Aufruf>
auto RunModelDialog(const Aufruf& aufruf, QWidget* parent)
    -> std::optional<std::decay_t<decltype(std::declval<const Dialog&>().Ergebnis())>> {
  Dialog dialog(aufruf, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Ergebnis();
}
