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

// Host name of the computer (stands in for GetComputerName); empty on failure.
std::string ComputerName();

// The id of this process (a unique part of temporary names).
long ProcessId();

// Current working directory; empty on failure.
std::string CurrentDirectory();

// Changes the working directory (stands in for SetCurrentDirectory).
bool ChangeCurrentDirectory(const std::string& folder);

// Value of an environment variable; empty optional when it is not set.
std::optional<std::string> Environment(const char* name);

}  // namespace platform
