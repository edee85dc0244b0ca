#pragma once
// A message that comes from the event loop long after the user's action (a
// desktop opener that fails seconds later) belongs to the windows of that
// action: it never comes over a dialog the user has opened since, nor takes
// the focus from a field the user types in there, nor from another program
// the user has gone on to.
#include <functional>
#include <string>

// `tell` bound to the modal dialogs open now. Called, it runs at once where
// no modal dialog opened since is open and a window of the program is active
// (or the program shows none); else it waits and runs as soon as the last of
// them has closed and the user is back in a window of the program (the
// dialog of the action, where that is still open): over that window. A
// window the user opens without a modal run (none of the programs' dialogs)
// is not waited for. What waits is written to standard error at once as
// `note` (Windows-1252: what `tell` says, without a question), the desktop
// session's journal for a program started from the menu: however the program
// ends before it is asked (closed, on the desktop's request, its display
// gone), the user finds it there, once. It is then not asked.
std::function<void()> TellAfterLaterDialogs(std::string note, std::function<void()> tell);
