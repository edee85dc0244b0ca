#include "platform/qt/quit_signal.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace platform {

namespace {

int g_quitPipe[2] = {-1, -1};

void OnSignal(int) {
  const int savedErrno = errno;  // the interrupted code may be reading errno
  char byte = 1;
  [[maybe_unused]] ssize_t n = ::write(g_quitPipe[1], &byte, 1);
  errno = savedErrno;
}

}  // namespace

void OnQuitSignal(std::function<void()> quit) {
  if (g_quitPipe[0] < 0 && ::pipe2(g_quitPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(g_quitPipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [quit = std::move(quit)] {
    char buffer[16];
    while (::read(g_quitPipe[0], buffer, sizeof buffer) > 0) {
    }
    quit();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace platform
