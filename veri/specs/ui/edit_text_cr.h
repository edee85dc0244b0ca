#pragma once
// The text of a multi-line entry for storing: its lines joined by "{{CR}}",
// trimmed at both ends (GetEditTextCr of veri/specs/anforderung_text.h).
#include <string>

class QPlainTextEdit;

// A line is a paragraph as the user typed it; a soft wrap of the window
// does not break it.
std::string GetEditTextCr(const QPlainTextEdit& edit);
