#pragma once
// The plant list of `werke`: the plant files of "#daten/#werke" in one of
// three views (normal ".veri", archived ".veri.archiv", deleted
// ".veri.DELETED"), each row one plant record with the texts of its seven
// columns and their sort keys. Creating, archiving, deleting and restoring a
// plant work on its plant file only; its other data files stay as they are.
//
// Texts are Windows-1252; paths are file-system paths. Every failure is told
// to the user here (ShowMessage); the callers only refresh their view.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/lock_file.h"
#include "veri/workspace/veri_datei.h"

inline constexpr int kWerkeSpalten = 7;

// Columns: 0 empty, 1 "Veri" (NAME), 2 "Auftraggeber", 3 "Ag.-Ort",
// 4 "Ag.-Nr." (from AUFTRAGGEBERADRESSE), 5 "Petrogr. Typ", 6 "Datei".
struct WerkeZeile {
  std::unique_ptr<CVeriDatei> record;
  std::array<std::string, kWerkeSpalten> texts;
  // Upper-case texts; the client number as "%06d" so that numbers sort by value.
  std::array<std::string, kWerkeSpalten> keys;
};

// Fills the row's texts from its record, each as far as a cell shows it
// (ShownText), and makes its sort keys. An empty client address leaves the
// client columns as they were.
void UpdateWerkeZeile(WerkeZeile& row);

// The order of two rows: sortParam is the column, plus 100 for ascending.
// Keys are compared without regard to case; equal keys give 0.
int CompareWerkeItems(const WerkeZeile& a, const WerkeZeile& b, int sortParam);

// The start of `veri` on a plant: its program file in the installation
// folder and the plant file's full path as the one argument.
std::vector<std::string> VeriStartArguments(const std::string& installPath, const std::string& plantPath);

// The message when a new plant has no name.
std::string WerkNameFehltText();

// The message when the plants' folder cannot be listed (its users may enter
// and write into it but not read it): the list stays empty, and why.
std::string WerkeOrdnerUngelesenText(const std::string& folder);

enum class WerkeAnsicht { Normal = 0, Archiviert = 1, Geloescht = 2 };

class CWerkeListe {
 public:
  explicit CWerkeListe(std::string dataPath);

  // The file extension of a view's plant files ("veri", "veri.archiv", "veri.DELETED").
  static std::string Extension(WerkeAnsicht ansicht);
  // normal -> archived -> deleted -> normal.
  static WerkeAnsicht NextAnsicht(WerkeAnsicht ansicht);

  std::string WerkeFolder() const { return dataPath_ + "/#daten/#werke"; }
  // "<data>/#lock/<plant file name>.lck", the lock `veri` takes on the plant.
  std::string LockPath(const std::string& plantPath) const;

  // Lists the view's plant files, newest file name at the top, unsorted.
  // Files that cannot be read are left out and told: a link at a plant
  // file's name (VerknuepfungText), a file without permission.
  void Fill(WerkeAnsicht ansicht);
  WerkeAnsicht Ansicht() const { return ansicht_; }

  int Count() const { return static_cast<int>(rows_.size()); }
  const WerkeZeile& Row(int row) const { return rows_[row]; }
  // The row of the record; -1 when it is not listed.
  int FindRow(const CVeriDatei* record) const;

  // Creates "#<timestamp>.veri" holding the id and the name (normal view
  // only); a time stamp in use, also by an archived or deleted plant, waits
  // for the next second. The new row is put at the top. False, told to the
  // user, without a name or when the file cannot be created or read.
  bool NeuesVeri(const std::string& name);

  // Archive, delete and restore rename the plant file of each row given (top
  // to bottom). A plant open in `veri`, a name that is taken and a rename that
  // fails are told to the user and keep their row; the rows done go. The
  // number of plants done.
  int Archivieren(const std::vector<int>& rows);
  int Loeschen(const std::vector<int>& rows);
  int Dearchivieren(const std::vector<int>& rows);

  // True when the plant's lock file exists, i.e. `veri` has it open; holder
  // then names computer and user (empty when the lock cannot be read).
  bool IsOpenInVeri(const std::string& plantPath, LockEntries& holder) const;

  // Remembers the row's plant as the one last started in `veri`.
  void RememberStarted(int row);
  // Re-reads the plant last started, refreshes its row and forgets it. The
  // row refreshed, else -1.
  int RefreshStarted();
  const CVeriDatei* LastStarted() const { return lastStarted_; }

  // A click on a column header: sorts it ascending at the first click, then
  // descending, and so on, each column on its own.
  void OnColumnClick(int column);
  // Sorts the rows (CompareWerkeItems); equal rows keep their order.
  void Sort(int sortParam);
  // Per column: 100 after an ascending sort, 0 after a descending one.
  std::array<int, kWerkeSpalten> sortFlags{};

  // The plant id of the current time ("%y%m%d%H%M%S"); tests give their own.
  std::function<std::string()> clock;

 private:
  enum class Aktion { Archivieren, Loeschen, Dearchivieren };
  int RenameRows(const std::vector<int>& rows, Aktion aktion);
  bool RenameOne(const WerkeZeile& row, Aktion aktion);
  void RemoveRow(int row);
  bool IdInUse(const std::string& plantPath) const;

  std::string dataPath_;
  WerkeAnsicht ansicht_ = WerkeAnsicht::Normal;
  std::vector<WerkeZeile> rows_;
  const CVeriDatei* lastStarted_ = nullptr;
};
