#pragma once
// Runs a handler whenever a control loses the keyboard focus, as dialogs do
// when a value is left (rounding it, recomputing what depends on it).
#include <QWidget>
#include <functional>

// The handler runs only while `context` lives: a dialog gives the context of
// its handlers (CModelDialog::HandlerContext, common/ui/model_dialog.h),
// which goes before its widgets, so a control that loses the focus while the
// dialog is taken apart runs nothing.
void OnFocusOut(QWidget* widget, QObject* context, std::function<void()> handler);
