#pragma once
// The desktop's handlers for files, folders and links (stands in for the
// shell's "open", "explore" and "mailto:"), through xdg-open.
#include <string>

namespace platform {

// Opens a file, a folder or a URL with the desktop's default program.
bool OpenWithDesktop(const std::string& pathOrUrl);

}  // namespace platform
