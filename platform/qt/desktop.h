#pragma once
// The desktop's handlers for files, folders and links (stands in for the
// shell's "open", "explore" and "mailto:"), through xdg-open and xdg-mime.
#include <chrono>
#include <functional>
#include <string>

namespace platform {

// Opens a file, a folder or a URL with the desktop's default program. False
// when the opener (xdg-open) cannot be started. Otherwise it is watched to
// its end without waiting for it: when it ends reporting that it could not
// open the file, however late, `failed` is called from the event loop. An
// opener that still runs has handed the file on (a desktop without a handler
// service runs the program itself and ends with it).
bool OpenWithDesktop(const std::string& pathOrUrl, std::function<void()> failed = {});

// What the desktop answers when asked for its program for a kind of file.
enum class DesktopHandler { Registered, Missing, Unknown };

// How long the desktop is given to answer.
inline constexpr std::chrono::milliseconds kDesktopQueryLimit{5000};

// Asks the desktop for its default program for files of the MIME type
// ("application/pdf") without waiting for the answer: `answer` gets Missing
// only when the desktop says it has none, Unknown when it could not be asked
// (no xdg-mime, an error, no answer within the limit).
void AskDesktopHandler(const std::string& mimeType, std::function<void(DesktopHandler)> answer,
                       std::chrono::milliseconds timeLimit = kDesktopQueryLimit);

}  // namespace platform
