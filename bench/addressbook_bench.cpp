// The address register of `addressbook` with 10,000 addresses: loading the
// register, filling the list with every cell text, sorting by each column both
// ways and saving one change, each the median of five runs in milliseconds;
// then the window as the program opens it (lock, register, list painted) and
// sorted by each column both ways with a repaint after each click.
// Run: addressbook_bench [addresses]   (default: 10000)
#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "addressbook/addressbook_app.h"
#include "addressbook/addressbook_doc.h"
#include "addressbook/adress_liste.h"
#include "addressbook/ui/addressbook_frame.h"
#include "addressbook/ui/addressbook_view.h"
#include "addressbook/ui/adress_list_ctrl.h"
#include "platform/file_io.h"
#include "platform/system_info.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 5;
using Clock = std::chrono::steady_clock;

double MedianMs(const std::function<void()>& step) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    auto start = Clock::now();
    step();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// A register of `count` addresses in a new data folder, written by the
// document itself; numbers in shuffled order, names in mixed case.
std::string MakeDataFolder(int count) {
  const fs::path data = fs::temp_directory_path() / ("addressbook_bench_" + std::to_string(platform::ProcessId()));
  fs::create_directories(data / "#daten");
  const std::string path = (data / "#daten/#auftraggeberadressen").string();
  platform::WriteTextFileAtomically(path, "START\nSTOPP\n");
  CAddressbookDoc doc;
  doc.OnNewDocument(data.string());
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
  if (doc.SaveAdressen() != SpeicherStatus::Gespeichert) std::fprintf(stderr, "Register nicht geschrieben\n");
  return data.string();
}

}  // namespace

// The window on the register: opened and painted, then each column clicked
// twice (up, down), painted after each click.
void MeasureWindow(const std::string& data) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(data + "/settings"));
  fs::create_directories(data + "/#lock");
  QElapsedTimer timer;
  timer.start();
  CAddressbookApp app;
  app.dataPath = data;
  if (!app.OpenRegister()) return;
  CAddressbookFrame frame(app);
  frame.show();
  QApplication::processEvents();
  CAdressListCtrl* list = frame.View()->List();
  list->viewport()->repaint();
  std::printf("  Fenster geoeffnet und gemalt: %6.1f ms (mit Sperre und Register)\n", timer.nsecsElapsed() / 1e6);
  for (int column = 0; column < kAdressSpalten; ++column) {
    double times[2];
    for (double& time : times) {
      timer.restart();
      list->OnColumnClick(column);
      list->viewport()->repaint();
      time = timer.nsecsElapsed() / 1e6;
    }
    std::printf("  Klick Spalte %-14s %6.1f ms auf, %6.1f ms ab\n", kAdressSpaltenKoepfe[column].titel, times[0],
                times[1]);
  }
  frame.hide();
}

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
  const std::string data = MakeDataFolder(count);

  CAddressbookDoc doc;
  const double load = MedianMs([&] { doc.OnNewDocument(data); });
  std::printf("%d Adressen\n", static_cast<int>(doc.GetAdressen().size()));
  std::printf("  Register laden:             %8.2f ms\n", load);

  CAdressListe liste;
  size_t bytes = 0;
  const double fill = MedianMs([&] {
    liste.Fill(doc);
    for (int row = 0; row < liste.Count(); ++row)
      for (int column = 0; column < kAdressSpalten; ++column) bytes += liste.Text(row, column).size();
  });
  std::printf("  Liste fuellen (alle Zellen): %8.2f ms\n", fill);

  for (int column = 0; column < kAdressSpalten; ++column) {
    const double up = MedianMs([&] { liste.Sort(column); });
    const double down = MedianMs([&] { liste.Sort(column + 100); });
    std::printf("  Sortieren Spalte %-12s %6.2f ms auf, %6.2f ms ab\n", kAdressSpaltenKoepfe[column].titel, up, down);
  }

  liste.SetCurrentRow(liste.Count() / 2);
  const double preview = MedianMs([&] { bytes += liste.Vorschau().size(); });
  std::printf("  Vorschau:                   %8.3f ms\n", preview);

  const double save = MedianMs([&] {
    doc.AddAdresse(FormatAdresseLine(doc.NeueNummer(), "Neu", "", "", "", "202401010000N"));
    doc.SaveAdressen();
  });
  std::printf("  Neue Adresse speichern:     %8.2f ms\n", save);

  MeasureWindow(data);

  fs::remove_all(data);
  return bytes > 0 ? 0 : 1;
}
