#include "common/log.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/cp1252.h"

namespace {

// Notes come from the threads that load lab numbers side by side too.
std::mutex& LogMutex() {
  static std::mutex mutex;
  return mutex;
}

LogCapture*& ActiveCapture() {
  static LogCapture* capture = nullptr;
  return capture;
}

// The note's lines joined by blanks, each without the blanks around it and
// without empty ones: a journal shows each line of a text as an entry of its
// own, and only the first would be known as the program's.
std::string OneLine(std::string_view text) {
  std::string line;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view part = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const size_t first = part.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) continue;
    part = part.substr(first, part.find_last_not_of(" \t\r") - first + 1);
    if (!line.empty()) line += ' ';
    line += part;
  }
  return line;
}

}  // namespace

void LogNote(std::string_view text) {
  std::string line = OneLine(text);
  std::lock_guard<std::mutex> hold(LogMutex());
  if (LogCapture* capture = ActiveCapture()) {
    capture->notes_.push_back(std::move(line));
    return;
  }
  std::fprintf(stderr, "Gravimo: %s\n", platform::Cp1252ToUtf8(line).c_str());
}

LogCapture::LogCapture() {
  std::lock_guard<std::mutex> hold(LogMutex());
  previous_ = ActiveCapture();
  ActiveCapture() = this;
}

LogCapture::~LogCapture() {
  std::lock_guard<std::mutex> hold(LogMutex());
  ActiveCapture() = previous_;
}
