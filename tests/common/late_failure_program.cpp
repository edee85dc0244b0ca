// A program of the system's frame (SetUpProgramUi, the orderly quit of a
// main window) that opens a file through the desktop once its window is
// active, as "PDF anzeigen" does, for the process tests of what becomes of a
// failure the desktop reports late: "late_failure_program <file> later"
// opens a modal dialog right after, so the failure waits for a later
// question; "late_failure_program <file> now" opens none, so it is asked at
// once. It writes "dialog" to standard output once the dialog is shown.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string>

#include "common/ui/launch.h"
#include "common/ui/program_start.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string file = argv[1];
  const bool later = std::string(argv[2]) == "later";
  QApplication app(argc, argv);
  SetUpProgramUi();
  MainWindowQuit quit;
  QWidget window;
  window.setWindowTitle("Gravimo");
  window.resize(400, 300);
  window.show();
  QDialog dialog(&window);
  dialog.setWindowTitle("Später");
  // The user's action, once the window is the user's.
  auto* start = new QTimer(&window);
  QObject::connect(start, &QTimer::timeout, &window, [&] {
    if (!window.isActiveWindow()) return;
    start->stop();
    OpenFileOnDesktop(file);
    if (!later) return;
    QTimer::singleShot(0, &dialog, [] {
      std::fputs("dialog\n", stdout);
      std::fflush(stdout);
    });
    dialog.exec();
  });
  start->start(20);
  return quit.Exec(window);
}
