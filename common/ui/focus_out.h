#pragma once
// Runs a handler whenever a control loses the keyboard focus, as dialogs do
// when a value is left (rounding it, recomputing what depends on it).
#include <QWidget>
#include <functional>

// The handler lives as long as the widget.
void OnFocusOut(QWidget* widget, std::function<void()> handler);
