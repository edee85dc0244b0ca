#pragma once
// Shows the messages of ShowMessage as Qt message boxes with German buttons.
// A box fits the free area of its screen, frame and all: a path wider than
// the screen is broken after a "/", a text taller than the screen scrolls
// with the buttons below it. Its text can be selected with the mouse; a
// selection is copied as the message reads (a broken path whole), Ctrl+C
// without one copies the whole message.

// Installs the message boxes, unless GRAVIMO_MESSAGE_LOG asks for a log.
void InstallMessageBoxNotifier();

// The program ends on the desktop's request (InstallOrderlyQuit): every
// message box open is closed unanswered (a question gets
// MsgAnswer::Unanswered, on which no caller acts, whatever its default
// button), and from now on none is shown: each message gets that answer at
// once. The user may not have read such a message, so each is written to
// standard error (LogNote), a question marked as unanswered, unless it was
// written there already (AlreadyNoted). A box still open when the program
// ends otherwise (its display gone: the X server ended the connection) is
// written there as the program exits.
void EndMessageBoxesForQuit();

// While it lives, the messages shown are ones whose content was written to
// standard error already (a failure that waited for a later question):
// neither a quit request nor the program's end writes them again.
class AlreadyNoted {
 public:
  AlreadyNoted();
  ~AlreadyNoted();
  AlreadyNoted(const AlreadyNoted&) = delete;
  AlreadyNoted& operator=(const AlreadyNoted&) = delete;
};
