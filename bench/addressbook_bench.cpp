// The address register of `addressbook` with 10,000 addresses: loading the
// register, filling the list with every cell text, sorting by each column both
// ways and saving one change; then the window as the program opens it
// (lock, register, list painted) and sorted by each column both ways with a
// repaint after each click (rows of the benchmark table, bench/bench_table.h).
// Run: addressbook_bench [addresses]   (default: 10000)
#include <stdlib.h>

#include <QApplication>
#include <QSettings>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "addressbook/addressbook_app.h"
#include "addressbook/addressbook_doc.h"
#include "addressbook/adress_liste.h"
#include "addressbook/ui/addressbook_frame.h"
#include "addressbook/ui/addressbook_view.h"
#include "addressbook/ui/adress_list_ctrl.h"
#include "bench/bench_table.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"

namespace {

// A register of `count` addresses in a new data folder, written by the
// document itself; numbers in shuffled order, names in mixed case.
std::string MakeDataFolder(int count) {
  const std::string data = platform::MakeTemporaryFolder("addressbook_bench_");
  if (data.empty() || !platform::EnsureFolders(data + "/#daten"))
    bench::Fail("data folder made", data.empty() ? "no temporary folder" : "no folder " + data + "/#daten");
  const std::string path = data + "/#daten/#auftraggeberadressen";
  platform::WriteTextFileAtomically(path, "START\nSTOPP\n");
  CAddressbookDoc doc;
  doc.OnNewDocument(data);
  const char* names[] = {"Tiefbau Huber GmbH",
                         "\xC4ltere Kiesgrube{{CR}}Niederlassung S\xFC"
                         "d",
                         "asphaltmischwerk Isartal", "Betonwerk Rottal", "\xF6kobau Landshut"};
  const char* places[] = {"Landshut", "Eggenfelden", "Vilsbiburg", "\xD6tting", "Dingolfing"};
  for (int i = 0; i < count; ++i) {
    const int nr = 1 + (i * 7919) % count;
    doc.AddAdresse(FormatAdresseLine(std::to_string(nr), std::string(names[i % 5]) + " " + std::to_string(i),
                                     "Industriestra\xDF"
                                     "e " +
                                         std::to_string(i % 200),
                                     std::to_string(84000 + i % 900), places[(i / 5) % 5],
                                     "2023010" + std::to_string(1 + i % 9) + "0815N"));
  }
  if (doc.SaveAdressen() != SpeicherStatus::Gespeichert) bench::Fail("register written", "not saved: " + path);
  return data;
}

}  // namespace

// The window on the register: opened and painted (each run a new
// application and window), then each column clicked twice (up, down),
// painted after each click.
void MeasureWindow(const std::string& data, int runs, const std::string& n) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(data + "/settings"));
  platform::EnsureFolders(data + "/#lock");
  std::unique_ptr<CAddressbookApp> app;
  std::unique_ptr<CAddressbookFrame> frame;
  const bench::Samples opened = bench::TimeMs(
      runs,
      [&] {
        app = std::make_unique<CAddressbookApp>();
        app->dataPath = data;
        if (!app->OpenRegister()) bench::Fail("window opened", "the register was not opened");
        frame = std::make_unique<CAddressbookFrame>(*app);
        frame->show();
        QApplication::processEvents();
        frame->View()->List()->viewport()->repaint();
      },
      [&] {
        // The window goes before its application, which gives back the lock.
        frame.reset();
        app.reset();
      });
  bench::PrintRow("addressbook window on " + n + " addresses: opened (lock, register) and painted", "-",
                  bench::Fixed(0), opened, "ms");
  CAdressListCtrl* list = frame->View()->List();
  for (int column = 0; column < kAdressSpalten; ++column) {
    bench::PrintRow("addressbook window on " + n +
                        " addresses: " + platform::Cp1252ToUtf8(kAdressSpaltenKoepfe[column].titel) +
                        " clicked twice (up, down), painted after each",
                    "-", bench::Fixed(0),
                    bench::TimeMs(runs,
                                  [&] {
                                    for (int click = 0; click < 2; ++click) {
                                      list->OnColumnClick(column);
                                      list->viewport()->repaint();
                                    }
                                  }),
                    "ms");
  }
  frame->hide();
}

int main(int argc, char** argv) {
  // Rows printed while the machine was loaded beyond its cores say so.
  const bench::LoadWatch loadWatch;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
  const std::string data = MakeDataFolder(count);
  const int runs = bench::Runs(5);
  const std::string n = std::to_string(count);
  auto row = [&](const std::string& what, const bench::Samples& samples) {
    bench::PrintRow("address register of " + n + ": " + what, "-", bench::Fixed(0), samples, "ms");
  };

  CAddressbookDoc doc;
  row("loaded", bench::TimeMs(runs, [&] { doc.OnNewDocument(data); }));
  if (doc.GetAdressen().size() != static_cast<size_t>(count))
    bench::Fail("register loaded", std::to_string(doc.GetAdressen().size()) + " addresses, not " + n);

  CAdressListe liste;
  size_t bytes = 0;
  row("list filled (every cell)", bench::TimeMs(runs, [&] {
        liste.Fill(doc);
        for (int r = 0; r < liste.Count(); ++r)
          for (int column = 0; column < kAdressSpalten; ++column) bytes += liste.Text(r, column).size();
      }));

  for (int column = 0; column < kAdressSpalten; ++column) {
    // One run sorts up and down.
    row(std::string("sorted by ") + platform::Cp1252ToUtf8(kAdressSpaltenKoepfe[column].titel) + " up and down",
        bench::TimeMs(runs, [&] {
          liste.Sort(column);
          liste.Sort(column + 100);
        }));
  }

  liste.SetCurrentRow(liste.Count() / 2);
  row("preview of an address", bench::TimeMs(runs, [&] { bytes += liste.Vorschau().size(); }));
  row("a new address saved", bench::TimeMs(runs, [&] {
        doc.AddAdresse(FormatAdresseLine(doc.NeueNummer(), "Neu", "", "", "", "202401010000N"));
        doc.SaveAdressen();
      }));

  MeasureWindow(data, runs, n);

  platform::RemoveFolderTreeIfPresent(data);
  return bytes > 0 ? 0 : 1;
}
