// The reference of veri_start_bench and makepdf_bench: a Qt program that
// shows an empty main window and ends once it is painted, started and timed
// like `veri` (the fixed cost of starting Qt and showing a window). With
// "--text" the window shows one line of text, so that Qt sets up its fonts
// before the first painting, as it does for any window with text.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <cstring>

#include "common/ui/program_start.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(800, 600);
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("Labornummern", &window));
  }
  ReportWhenShownIfAsked(window);
  window.show();
  return app.exec();
}
