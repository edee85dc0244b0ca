// The lab-number page with its real list (CLabNrListCtrl and its model) on
// the benchmark plants (bench/bench_werk.h: numbers with results) opened the
// way `veri` does: building the page "  Labornummern  " with its list and
// painting it, sorting by each sortable column up and down with a repaint,
// scrolling to the end; then the same numbers with check boxes in the
// selection dialog, with every 100th number checked and with all of them.
// Each row shows its status tiles.
// Run: labnr_list_bench [numbers ...]   (default: 10000 50000)
#include <QApplication>
#include <QScrollBar>
#include <QSettings>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "bench/bench_werk.h"
#include "platform/file_io.h"
#include "veri/workspace/ui/labnr_auswahl_dlg.h"
#include "veri/workspace/ui/labnr_list_ctrl.h"
#include "veri/workspace/ui/pp_1.h"
#include "veri/workspace/veri_app.h"

namespace {

// The selection text with every `step`th number of the plant.
std::string Auswahl(const CVeriApp& app, size_t step) {
  std::string text;
  for (size_t i = 0; i < app.laborNummern.size(); i += step)
    text += "[" + app.laborNummern[i]->GetValue("LABORNUMMER") + "]";
  return text;
}

// The selection dialog of the plant with the selection checked: listed,
// checked, painted and read back on OK; milliseconds of one run.
double TimeAuswahl(CVeriApp& app, QWidget* parent, const std::string& auswahlText) {
  std::unique_ptr<CLabNrAuswahlDlg> auswahl;
  const bench::Samples once = bench::TimeMs(1, [&] {
    auswahl = std::make_unique<CLabNrAuswahlDlg>(app.laborNummern, app.laborNrSortierung, parent);
    auswahl->auswahl = auswahlText;
    auswahl->show();
    QApplication::processEvents();
    auswahl->accept();
  });
  if (auswahl->auswahl != auswahlText) bench::Fail("selection dialog", "the selection came back changed");
  return once.values[0];
}

int Measure(int count, int runs) {
  const bench::Werk& werk = bench::MakeWerk(count);
  // Column widths and sorting of the list are kept in settings of their own.
  const std::string settings = werk.install + "/../settings";
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings));
  const std::string n = std::to_string(count);

  CVeriApp app;
  app.InitPathsFrom(werk.install);
  if (!app.OpenPlant(werk.plantPath)) bench::Fail("plant of " + n + " opened", "veri did not open it");
  if (app.laborNummern.size() != static_cast<size_t>(count))
    bench::Fail("plant of " + n + " opened", std::to_string(app.laborNummern.size()) + " lab numbers");
  std::unique_ptr<CPP_1> page;
  const bench::Samples shown = bench::TimeMs(
      runs,
      [&] {
        page = std::make_unique<CPP_1>(app, nullptr);
        page->resize(1200, 800);
        page->show();
        QApplication::processEvents();
      },
      [&] { page.reset(); });
  bench::PrintRow("lab-number page with " + n + " numbers: built, listed and painted", "-", bench::Fixed(0), shown,
                  "ms");

  CLabNrListCtrl* list = page->List();
  if (list->Model()->rowCount() != count)
    bench::Fail("lab-number page with " + n, std::to_string(list->Model()->rowCount()) + " rows");
  const char* titles[] = {"", "number", "sampling date", "material"};
  for (int column : {1, 2, 3}) {
    // Each run sorts up and down once, each with its repaint.
    const bench::Samples sorted = bench::TimeMs(runs, [&] {
      list->OnColumnClick(column);
      list->viewport()->repaint();
    });
    bench::PrintRow(std::string("lab-number list of ") + n + ": sorted by " + titles[column] + " and painted", "-",
                    bench::Fixed(0), sorted, "ms");
  }
  const bench::Samples scrolled = bench::TimeMs(
      runs,
      [&] {
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        list->viewport()->repaint();
      },
      [&] {
        list->verticalScrollBar()->setValue(0);
        list->viewport()->repaint();
      });
  bench::PrintRow("lab-number list of " + n + ": scrolled to the end and painted", "-", bench::Fixed(0), scrolled,
                  "ms");

  // The selection dialog: checking all numbers costs no more than checking a few.
  // Taken in turns.
  const std::string einige = Auswahl(app, 100);
  const std::string alle = Auswahl(app, 1);
  bench::Samples few, all;
  for (int i = 0; i < runs; ++i) {
    few.values.push_back(TimeAuswahl(app, page.get(), einige));
    all.values.push_back(TimeAuswahl(app, page.get(), alle));
  }
  bench::PrintRow("selection dialog of " + n + " numbers, 1 % checked: listed, checked, painted and read back", "-",
                  bench::Fixed(0), few, "ms");
  bench::PrintRow("selection dialog of " + n + " numbers, all checked", "the same with 1 % checked", few, all, "ms",
                  "<= 2");
  page.reset();
  app.ExitInstance();
  platform::RemoveFolderTreeIfPresent(settings);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Rows printed while the machine was loaded beyond its cores say so.
  const bench::LoadWatch loadWatch;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  const std::vector<int> sizes = bench::Sizes(argc, argv, {10000, 50000});
  const int runs = bench::Runs(7);
  for (int count : sizes)
    if (int result = Measure(count, runs)) return result;
  return 0;
}
