#pragma once
// Puts a stand-in "xdg-open" (the record_args program) first on PATH while a
// test runs, so whatever the code opens through the desktop is recorded in a
// file instead of starting a browser or an editor; and a stand-in "xdg-mime"
// that names a program for every kind of file. It lives as long as what it
// opens: its end waits until every opener started meanwhile has ended.
//
// The desktop's opener is watched without waiting for it: its failure comes
// from the event loop, so every wait here keeps the event loop turning.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <filesystem>
#include <functional>
#include <string>

#include "common/messages.h"
#include "platform/qt/process.h"
#include "tests/support/hang_bound.h"
#include "tests/support/temp_dir.h"

class DesktopStandIn {
 public:
  DesktopStandIn() : oldPath_(qgetenv("PATH")) {
    std::filesystem::create_directories(dir_.path() / "bin");
    std::filesystem::create_symlink(Recorder(), dir_.path() / "bin" / "xdg-open");
    Script("xdg-mime", "echo stand-in.desktop\n");
    qputenv("PATH", QByteArray::fromStdString(dir_ / "bin") + ":" + oldPath_);
    qputenv("GRAVIMO_RECORD_ARGS", QByteArray::fromStdString(RecordFile()));
  }
  // Waits first for what is still being opened, so that nothing of this test
  // reaches another.
  ~DesktopStandIn() {
    WaitFor([] {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      return QCoreApplication::instance()
          ->findChildren<QObject*>(platform::kProgramWatchName, Qt::FindDirectChildrenOnly)
          .isEmpty();
    });
    qputenv("PATH", oldPath_);
    qunsetenv("GRAVIMO_RECORD_ARGS");
  }

  static const std::string& Recorder() {
    static const std::string path = GRAVIMO_TEST_DIR "/record_args";
    return path;
  }
  std::string RecordFile() const { return dir_ / "args.txt"; }
  const testing_support::TempDir& Dir() const { return dir_; }

  // The stand-in xdg-mime is this shell script ("exit 0": the desktop has no
  // program for any kind of file).
  void UseMime(const std::string& body) { Script("xdg-mime", body + "\n"); }
  // The opener is this shell script (it records nothing).
  void UseOpener(const std::string& body) {
    std::filesystem::remove(dir_.path() / "bin" / "xdg-open");
    Script("xdg-open", body);
  }

  // What the started programs received (one argument a line, "--" after each
  // call), once the calls arrived (or the hang bound passed).
  std::string WaitForCalls(size_t calls = 1) const {
    std::string text;
    WaitFor([&] {
      text = testing_support::ReadBytes(RecordFile());
      size_t ends = 0;
      for (size_t pos = text.find("--\n"); pos != std::string::npos; pos = text.find("--\n", pos + 3)) ++ends;
      return ends >= calls;
    });
    return text;
  }
  // Whatever was recorded by now, after a short wait for late starters.
  std::string RecordedAfterPause() const {
    WaitFor([] { return false; }, 300);
    return testing_support::ReadBytes(RecordFile());
  }

  // Turns the event loop until the condition holds, at most `ms`
  // milliseconds; whether it holds.
  static bool WaitFor(const std::function<bool()>& condition, int ms = testing_support::kHangBoundMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
      if (clock.elapsed() >= ms) return false;
      QCoreApplication::processEvents();
      QThread::msleep(10);
    }
    return true;
  }
  // Until the capture holds `count` messages.
  static bool WaitForMessages(const MessageCapture& messages, size_t count, int ms = testing_support::kHangBoundMs) {
    return WaitFor([&] { return messages.Texts().size() >= count; }, ms);
  }

 private:
  void Script(const std::string& name, const std::string& body) {
    const std::filesystem::path file = dir_.path() / "bin" / name;
    testing_support::WriteBytes(file, "#!/bin/sh\n" + body);
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  }

  testing_support::TempDir dir_;
  QByteArray oldPath_;
};
