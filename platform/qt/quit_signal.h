#pragma once
// A termination request (SIGTERM, SIGINT) as an event of the Qt event loop.
#include <functional>

namespace platform {

// From now on SIGTERM and SIGINT run `quit` on the user-interface thread. The
// signal handler only writes a byte into a pipe that the event loop watches
// (the one thing a handler may safely do). Needs the QApplication.
void OnQuitSignal(std::function<void()> quit);

}  // namespace platform
