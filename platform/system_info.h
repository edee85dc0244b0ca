#pragma once
// What the program knows about the machine it runs on: its own folder, the
// user, the computer, the working directory and the environment.
#include <optional>
#include <string>

namespace platform {

// Folder of the running program file, from /proc/self/exe (stands in for
// GetModuleFileName); no trailing "/". Empty optional when it cannot be read.
std::optional<std::string> ProgramFolder();

// Full path of the running program file; empty when it cannot be read.
std::string ProgramFile();

// Login name of the user (stands in for GetUserName); empty on failure.
std::string UserName();

// Login name of the user with that id, else the id as a number (a user of
// another computer on a shared folder may be unknown here).
std::string UserNameOf(unsigned userId);

// Host name of the computer (stands in for GetComputerName); empty on failure.
std::string ComputerName();

// The id of this process.
long ProcessId();

// `length` small letters and digits from the system's random source: a part
// of a name in a shared folder that nobody can guess beforehand (and so
// nobody can take first).
std::string RandomName(size_t length);

// When a process started, as the system counts it (clock ticks since boot);
// empty when no process of that id runs. A process id is reused once its
// process is gone: the id with its start mark names one process for certain.
std::string ProcessStartMark(long pid);

// True when the process of that id runs and, when a start mark is given, it
// is the process that started then (not a later one that reuses the id).
bool ProcessRuns(long pid, const std::string& startMark = {});

// What names this boot of the computer; empty when it cannot be read. A
// process recorded under another boot id is gone for certain.
std::string BootId();

// The desktop session this program runs in: XDG_SESSION_ID, else DISPLAY or
// WAYLAND_DISPLAY, else "console".
std::string SessionName();

// Current working directory; empty on failure.
std::string CurrentDirectory();

// Changes the working directory (stands in for SetCurrentDirectory).
bool ChangeCurrentDirectory(const std::string& folder);

// Value of an environment variable; empty optional when it is not set.
std::optional<std::string> Environment(const char* name);

// The user's folder for caches (files a program may lose at any time):
// XDG_CACHE_HOME, else ".cache" in the home folder; empty when neither is
// known.
std::string UserCacheFolder();

// The processor cores this process may run on (its affinity: all of the
// computer's, or those taskset or a container leaves it); at least 1.
unsigned UsableCores();

}  // namespace platform
