#pragma once
// Puts a stand-in "xdg-open" (the record_args program) first on PATH while a
// test runs, so whatever the code opens through the desktop is recorded in a
// file instead of starting a browser or an editor.
#include <QElapsedTimer>
#include <QThread>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

class DesktopStandIn {
 public:
  DesktopStandIn() : oldPath_(qgetenv("PATH")) {
    std::filesystem::create_directories(dir_.path() / "bin");
    std::filesystem::create_symlink(Recorder(), dir_.path() / "bin" / "xdg-open");
    qputenv("PATH", QByteArray::fromStdString(dir_ / "bin") + ":" + oldPath_);
    qputenv("GRAVIMO_RECORD_ARGS", QByteArray::fromStdString(RecordFile()));
  }
  ~DesktopStandIn() {
    qputenv("PATH", oldPath_);
    qunsetenv("GRAVIMO_RECORD_ARGS");
  }

  static std::string Recorder() { return std::string(GRAVIMO_TEST_DIR) + "/record_args"; }
  std::string RecordFile() const { return dir_ / "args.txt"; }
  const testing_support::TempDir& Dir() const { return dir_; }

  // What the started programs received (one argument a line, "--" after each
  // call), once something arrived or after 5 seconds.
  std::string WaitForCalls(size_t calls = 1) const {
    QElapsedTimer clock;
    clock.start();
    std::string text;
    while (clock.elapsed() < 5000) {
      text = testing_support::ReadBytes(RecordFile());
      size_t ends = 0;
      for (size_t pos = text.find("--\n"); pos != std::string::npos; pos = text.find("--\n", pos + 3)) ++ends;
      if (ends >= calls) break;
      QThread::msleep(10);
    }
    return text;
  }
  // Whatever was recorded by now, after a short wait for late starters.
  std::string RecordedAfterPause() const {
    QThread::msleep(200);
    return testing_support::ReadBytes(RecordFile());
  }

 private:
  testing_support::TempDir dir_;
  QByteArray oldPath_;
};
