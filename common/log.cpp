#include "common/log.h"

#include <cstdio>
#include <mutex>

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

}  // namespace

void LogNote(std::string_view text) {
  std::lock_guard<std::mutex> hold(LogMutex());
  if (LogCapture* capture = ActiveCapture()) {
    capture->notes_.emplace_back(text);
    return;
  }
  std::fprintf(stderr, "Gravimo: %s\n", platform::Cp1252ToUtf8(text).c_str());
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
