#pragma once
// The desktop's handlers for files, folders and links (stands in for the
// shell's "open", "explore" and "mailto:"), through xdg-open.
#include <chrono>
#include <string>

namespace platform {

// How long the desktop's opener is watched: it ends at once after handing the
// file on, or fails; a desktop without a handler runs the program itself and
// ends with it.
inline constexpr std::chrono::milliseconds kDesktopOpenerWatch{3000};

// Opens a file, a folder or a URL with the desktop's default program. False
// when the opener cannot be started or reports that it could not open it.
bool OpenWithDesktop(const std::string& pathOrUrl);

}  // namespace platform
