// The lab-number page on a plant with many numbers: opens a generated demo
// plant the way `veri` does, builds the page "  Labornummern  " and sorts it
// by each sortable column, up and down, painting after each step; prints how
// long each step takes (every row shows status tiles); then the same list
// with check boxes in the selection dialog. Run: labnr_list_bench [numbers] (default 10,000).
// Works in a temporary data folder and temporary settings.
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSettings>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/demo_data.h"
#include "veri/workspace/ui/labnr_auswahl_dlg.h"
#include "veri/workspace/ui/labnr_list_ctrl.h"
#include "veri/workspace/ui/pp_1.h"
#include "veri/workspace/veri_app.h"

namespace {

double Milliseconds(QElapsedTimer& timer) {
  double ms = timer.nsecsElapsed() / 1e6;
  timer.restart();
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 10000;

  namespace fs = std::filesystem;
  char folderTemplate[] = "/tmp/labnr_list_bench_XXXXXX";
  if (!mkdtemp(folderTemplate)) return 1;
  const fs::path folder = folderTemplate;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder / "settings"));

  QElapsedTimer timer;
  timer.start();
  DemoOptions options;
  options.dataPath = (folder / "daten").string();
  options.systemPath = GRAVIMO_INSTALL_DIR "/#systemdaten";
  options.laborNummern = count;
  std::string error;
  if (!MakeDemoData(options, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::printf("demo plant with %d lab numbers generated: %.0f ms\n", count, Milliseconds(timer));

  int result = 0;
  {
    CVeriApp app;
    app.installPath = GRAVIMO_INSTALL_DIR;
    app.systemPath = options.systemPath;
    app.dataPath = options.dataPath;
    if (!app.OpenPlant(options.dataPath + "/#daten/#werke/#" + options.plantId + ".veri")) return 1;
    std::printf("plant opened, %zu lab-number files read: %.1f ms\n", app.laborNummern.size(), Milliseconds(timer));

    // Plant-check digits on every number, so each painted row draws its tiles
    // and works out its criterion groups.
    for (auto& record : app.laborNummern) record->SetValue("STATUS_GEO_V2", "1209");

    CPP_1 page(app, nullptr);
    page.resize(1200, 800);
    page.show();
    QApplication::processEvents();
    std::printf("page built, listed and painted: %.1f ms\n", Milliseconds(timer));

    CLabNrListCtrl* list = page.List();
    for (int column : {1, 2, 3}) {
      for (const char* direction : {"ascending", "descending"}) {
        list->OnColumnClick(column);
        list->viewport()->repaint();
        std::printf("sorted by column %d %s and painted: %.1f ms\n", column, direction, Milliseconds(timer));
      }
    }
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    list->viewport()->repaint();
    std::printf("scrolled to the end and painted: %.1f ms\n", Milliseconds(timer));
    if (list->Model()->rowCount() != count) result = 1;

    // The selection dialog with every 100th number checked.
    CLabNrAuswahlDlg auswahl(app.laborNummern, app.laborNrSortierung, &page);
    for (size_t i = 0; i < app.laborNummern.size(); i += 100)
      auswahl.auswahl += "[" + app.laborNummern[i]->GetValue("LABORNUMMER") + "]";
    auswahl.show();
    QApplication::processEvents();
    std::printf("selection dialog listed, checked and painted: %.1f ms\n", Milliseconds(timer));
    auswahl.accept();
    std::printf("selection read back: %.1f ms\n", Milliseconds(timer));
    app.ExitInstance();
  }
  std::error_code ec;
  fs::remove_all(folder, ec);
  return result;
}
