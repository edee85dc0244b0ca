#pragma once
// "Verteiler": the distribution table of the report cover sheet, ten columns
// of an upper and a lower entry in two blocks of five. The plant page edits
// the plant's default table ("VERTEILER"), the report settings a report's own
// table ("V_<id>_DB_VERTEILER"); the caller hands the table text in and takes
// it back after OK (Tabelle()); Cancel leaves it as it was.
#include <QDialog>
#include <array>
#include <string>

#include "veri/workspace/verteiler.h"

class QLineEdit;

class CVerteilerDlg : public QDialog {
  Q_OBJECT

 public:
  // `werkModus`: true for the plant's default table, false for a report's.
  // `tabelle` is the table text (Windows-1252).
  CVerteilerDlg(bool werkModus, const std::string& tabelle, QWidget* parent = nullptr);

  // The table text: as handed in until OK, the edited and cleaned text after.
  const std::string& Tabelle() const { return tabelle_; }

  // Takes the entries into the table text, then closes.
  void accept() override;

  // Edit ids of column n (0 to 9).
  static const char* ObenId(int n);
  static const char* UntenId(int n);

 private:
  std::string tabelle_;
  std::array<QLineEdit*, kVerteilerSpalten> oben_{};
  std::array<QLineEdit*, kVerteilerSpalten> unten_{};
};
