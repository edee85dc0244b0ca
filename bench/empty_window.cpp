// The reference of veri_start_bench: a Qt program that shows an empty main
// window and ends once it is painted, started and timed like `veri` (the
// fixed cost of starting Qt and showing a window).
#include <QApplication>
#include <QWidget>

#include "common/ui/program_start.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(800, 600);
  ReportWhenShownIfAsked(window);
  window.show();
  return app.exec();
}
