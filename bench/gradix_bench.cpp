// The material list of `gradix` on a plant with many materials: makes a
// demo plant, gives it n materials (default 500) in the form gradix writes
// them, opens the window "Material/Materialgruppen der Werkes ..." as the
// program does (reading the material list, every material and the order
// file, listing and painting), moves a row and closes it (writing the list
// and the order file), then opens one material's dialog with its two
// property lists. Prints how long each step takes (once each, rows of the
// benchmark table, bench/bench_table.h).
// Run: gradix_bench [materials]. Works in a temporary data folder and settings.
#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_table.h"
#include "gradix/gradix_app.h"
#include "gradix/materialien_liste.h"
#include "gradix/ui/material_dlg.h"
#include "gradix/ui/materialien_dlg.h"
#include "gradix/ui/super_list_ctrl.h"
#include "platform/file_io.h"
#include "tools/demo_data.h"
#include "veri/specs/material_auswahl.h"

namespace {

double Milliseconds(QElapsedTimer& timer) {
  double ms = timer.nsecsElapsed() / 1e6;
  timer.restart();
  return ms;
}

void Row(const std::string& what, double ms) {
  bench::PrintRow("gradix: " + what, "-", bench::Fixed(0), bench::Fixed(ms), "ms");
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 500;

  namespace fs = std::filesystem;
  char folderTemplate[] = "/tmp/gradix_bench_XXXXXX";
  if (!mkdtemp(folderTemplate)) return 1;
  const fs::path folder = folderTemplate;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder / "settings"));

  QElapsedTimer timer;
  timer.start();
  DemoOptions options;
  options.dataPath = (folder / "daten").string();
  options.systemPath = GRAVIMO_INSTALL_DIR "/#systemdaten";
  options.laborNummern = 0;
  std::string error;
  if (!MakeDemoData(options, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // The demo's materials copied to n, each in a file of its own.
  {
    CMaterialienListe demo(options.dataPath, options.plantId);
    demo.Load();
    std::vector<std::string> namen;
    for (int i = 0; i < count; ++i) {
      CMaterial m = demo.At(i % demo.Count());
      m.SetValue("BEZEICHNUNG", m.GetValue("BEZEICHNUNG") + " " + std::to_string(i + 1));
      const std::string name = "#" + std::to_string(240000000000LL + i) + ".material";
      m.SetPath(GetMaterialOrdner(options.dataPath) + "/" + name);
      if (!m.Save()) return 1;
      namen.push_back(name);
    }
    if (!platform::WriteTextFileAtomically(GetMaterialListePfad(options.dataPath, options.plantId),
                                           FormatMaterialListe(namen)))
      return 1;
  }
  std::printf("demo plant with %d materials generated: %.0f ms\n", count, Milliseconds(timer));

  CGradixApp app;
  app.installPath = GRAVIMO_INSTALL_DIR;
  app.systemPath = options.systemPath;
  app.dataPath = options.dataPath;
  if (!app.Start({options.plantId + "|" + options.plantName})) return 1;
  Row("reference data read", Milliseconds(timer));

  int result = 0;
  {
    gradix::CMaterialienDlg dialog(app);
    dialog.show();
    QApplication::processEvents();
    dialog.repaint();
    Row("material list of " + std::to_string(dialog.Liste().Count()) + " read, listed and painted",
        Milliseconds(timer));
    if (dialog.Liste().Count() != count) result = 1;

    dialog.SelectRow(count / 2);
    dialog.OnNachOben();
    dialog.List()->viewport()->repaint();
    Row("a material moved up and painted", Milliseconds(timer));

    {
      CMaterialDlg material(app, dialog.Liste().At(1), nullptr);
      material.show();
      QApplication::processEvents();
      material.repaint();
      Row("material dialog opened with both lists and painted", Milliseconds(timer));
      material.reject();
      Row("material dialog closed (rectangle and column widths kept)", Milliseconds(timer));
    }

    dialog.accept();
    Row("material list closed, list and order file written", Milliseconds(timer));
  }
  fs::remove_all(folder);
  return result;
}
