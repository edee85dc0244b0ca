// The material list of `gradix` on a plant with many materials: makes a
// demo plant, gives it n materials (default 500, 2,000 and 5,000) in the form
// gradix writes them, reads them as the list does (the material list, every
// material, the order file) beside a plain read of the same files, again as
// gradix and as veri's material choice once a close has written an order
// file naming every material, opens the window "Material/Materialgruppen der
// Werkes ..." as the program does (reading, listing and painting), moves a
// row and closes it (writing the list and the order file), then opens one
// material's dialog with its two property lists. Each step several times (rows of the benchmark table,
// bench/bench_table.h); the reads are taken in turns.
// Run: gradix_bench [materials ...]. Works in a temporary data folder and settings.
#include <QApplication>
#include <QSettings>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

double Once(const std::function<void()>& step) {
  return bench::TimeMs(1, step).values[0];
}

// A demo plant whose materials are copied to `count`, each in a file of its
// own; the paths of those files.
std::vector<std::string> MakePlant(const DemoOptions& options, int count) {
  std::string error;
  if (!MakeDemoData(options, error)) bench::Fail("demo plant made", error);
  CMaterialienListe demo(options.dataPath, options.plantId);
  demo.Load();
  std::vector<std::string> namen, paths;
  for (int i = 0; i < count; ++i) {
    CMaterial m = demo.At(i % demo.Count());
    m.SetValue("BEZEICHNUNG", m.GetValue("BEZEICHNUNG") + " " + std::to_string(i + 1));
    const std::string name = "#" + std::to_string(240000000000LL + i) + ".material";
    m.SetPath(GetMaterialOrdner(options.dataPath) + "/" + name);
    if (!m.Save()) bench::Fail("materials made", "not saved: " + m.GetPath());
    namen.push_back(name);
    paths.push_back(m.GetPath());
  }
  // A load also takes the plant's files its list does not name: the demo's
  // own materials go, so the plant holds exactly the copies.
  for (int i = 0; i < demo.Count(); ++i)
    if (!platform::RemoveFileIfPresent(demo.At(i).GetPath()))
      bench::Fail("materials made", "not removed: " + demo.At(i).GetPath());
  if (!platform::WriteTextFileAtomically(GetMaterialListePfad(options.dataPath, options.plantId),
                                         FormatMaterialListe(namen)))
    bench::Fail("materials made", "the material list was not written");
  return paths;
}

void Measure(int count, int runs) {
  const std::string folder = platform::MakeTemporaryFolder("gradix_bench_");
  if (folder.empty()) bench::Fail("plant made", "no temporary folder");
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder + "/settings"));
  DemoOptions options;
  options.dataPath = folder + "/daten";
  options.systemPath = GRAVIMO_INSTALL_DIR "/#systemdaten";
  options.laborNummern = 0;
  const std::vector<std::string> files = MakePlant(options, count);
  const std::string n = std::to_string(count);
  auto row = [&](const std::string& what, const bench::Samples& samples) {
    bench::PrintRow("gradix, " + n + " materials: " + what, "-", bench::Fixed(0), samples, "ms");
  };

  auto readFiles = [&] {
    std::string bytes;
    for (const std::string& file : files) platform::ReadFileInto(file, bytes);
  };
  auto loadList = [&] {
    CMaterialienListe liste(options.dataPath, options.plantId);
    liste.Load();
    if (liste.Count() != count)
      bench::Fail("material list read", std::to_string(liste.Count()) + " materials, not " + n);
  };
  // One unmeasured pass first: the process's first reads (allocator, page
  // cache) would otherwise fall on whichever row comes first.
  readFiles();
  loadList();
  bench::Samples read, listed;
  for (int i = 0; i < runs; ++i) {
    read.values.push_back(Once(readFiles));
    listed.values.push_back(Once(loadList));
  }
  bench::PrintRow("gradix, " + n + " materials: the plant's materials read (list, materials, order)",
                  "read the same material files", read, listed, "ms", "<= 5");

  // Once the list has been closed, its order file names every material: both
  // programs read the materials through it from then on.
  {
    CMaterialienListe liste(options.dataPath, options.plantId);
    liste.Load();
    if (!liste.Schliessen()) bench::Fail("material list closed", "its files were not written");
  }
  bench::Samples plain, gradixRead, veriRead;
  for (int i = 0; i < runs; ++i) {
    plain.values.push_back(Once(readFiles));
    gradixRead.values.push_back(Once(loadList));
    veriRead.values.push_back(Once([&] {
      if (LoadVeriMaterialien(options.dataPath, options.plantId).size() != static_cast<size_t>(count))
        bench::Fail("veri's material choice read", "not every material");
    }));
  }
  bench::PrintRow("gradix, " + n + " materials: read with an order file naming every material",
                  "read the same material files", plain, gradixRead, "ms", "<= 5");
  bench::PrintRow("veri's material choice, " + n + " materials: read with an order file naming every material",
                  "read the same material files", plain, veriRead, "ms", "<= 5");

  auto app = std::make_unique<CGradixApp>();
  row("reference data read", bench::TimeMs(runs, [&] {
        app = std::make_unique<CGradixApp>();
        app->installPath = GRAVIMO_INSTALL_DIR;
        app->systemPath = options.systemPath;
        app->dataPath = options.dataPath;
        if (!app->Start({options.plantId + "|" + options.plantName}))
          bench::Fail("reference data read", "gradix did not start");
      }));

  std::unique_ptr<gradix::CMaterialienDlg> dialog;
  row("material list read, listed and painted", bench::TimeMs(
                                                    runs,
                                                    [&] {
                                                      dialog = std::make_unique<gradix::CMaterialienDlg>(*app);
                                                      dialog->show();
                                                      QApplication::processEvents();
                                                      dialog->repaint();
                                                    },
                                                    [&] { dialog.reset(); }));
  if (dialog->Liste().Count() != count)
    bench::Fail("material list painted", std::to_string(dialog->Liste().Count()) + " rows, not " + n);

  row("a material moved up and painted", bench::TimeMs(runs, [&] {
        dialog->SelectRow(count / 2);
        dialog->OnNachOben();
        dialog->List()->viewport()->repaint();
      }));

  std::unique_ptr<CMaterialDlg> material;
  row("material dialog opened with both lists and painted", bench::TimeMs(
                                                                runs,
                                                                [&] {
                                                                  material = std::make_unique<CMaterialDlg>(
                                                                      *app, dialog->Liste().At(1), nullptr);
                                                                  material->show();
                                                                  QApplication::processEvents();
                                                                  material->repaint();
                                                                },
                                                                [&] { material.reset(); }));
  row("material dialog closed (rectangle and column widths kept)", bench::TimeMs(
                                                                       runs, [&] { material->reject(); },
                                                                       [&] {
                                                                         material = std::make_unique<CMaterialDlg>(
                                                                             *app, dialog->Liste().At(1), nullptr);
                                                                         material->show();
                                                                         QApplication::processEvents();
                                                                       }));
  material.reset();

  row("material list closed, list and order file written", bench::TimeMs(
                                                               runs, [&] { dialog->accept(); },
                                                               [&] {
                                                                 dialog =
                                                                     std::make_unique<gradix::CMaterialienDlg>(*app);
                                                                 dialog->show();
                                                                 QApplication::processEvents();
                                                               }));
  dialog.reset();
  app.reset();
  platform::RemoveFolderTreeIfPresent(folder);
}

}  // namespace

int main(int argc, char** argv) {
  // Rows printed while the machine was loaded beyond its cores say so.
  const bench::LoadWatch loadWatch;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  const std::vector<int> sizes = bench::Sizes(argc, argv, {500, 2000, 5000});
  const int runs = bench::Runs(5);
  for (int count : sizes) Measure(count, runs);
  return 0;
}
