#pragma once
// "Allgemeine Angaben, Beurteilung und Unterschriften": the general data of
// one specification of a report as one record of 21 fields (see
// veri/reports/zeugnis_allg_angaben.h). The conformity check enables the
// certification fields; the signature texts are chosen from the shared list,
// which "Unterschriftentexte bearbeiten" edits. The caller hands the record
// in and takes it back after OK (Record()).
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "veri/reports/zeugnis_allg_angaben.h"

class CComboboxTexte;
class CRecentComboBox;
class CVeriDatei;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;

class CZeugnisAllgemeineAngabenDlg : public QDialog {
  Q_OBJECT

 public:
  // `werk` gives the defaults of an empty record; `store` keeps the earlier
  // entries of the combo boxes; the signature texts are read from the data
  // folder's file.
  CZeugnisAllgemeineAngabenDlg(const std::string& record, const CVeriDatei& werk, CComboboxTexte* store,
                               const std::string& dataPath, QWidget* parent = nullptr);

  // The record: as handed in until OK, the confirmed one after.
  const std::string& Record() const { return record_; }

  // The control id of a remembered-entry box (none for box 2).
  static const char* BoxId(int box);

  void OnKonformitaetsnachweis();
  void UpdateEnable();
  // Reads the signature texts into both lists; an unreadable file leaves
  // them as they are.
  void LoadUnterschriftentexte();
  // "Unterschriftentexte bearbeiten": the list, then both lists read again
  // with their texts kept.
  void OnUnterschriftentexte();

  // Joins the record, remembers the typed entries, then closes.
  void accept() override;

 private:
  // Shows the items of the side and selects the text.
  void SelectUnterschrift(int side, const std::string& text);
  std::string SelectedUnterschrift(int side) const;

  std::string record_;
  std::string dataPath_;
  QCheckBox* konformitaet_;
  std::array<CRecentComboBox*, kAllgAngabenBoxen> boxen_{};
  QPlainTextEdit* zertifizierer_;
  QPlainTextEdit* beurteilung_;
  QPlainTextEdit* bemerkungen_;
  std::array<QComboBox*, 2> unterschriften_{};
  std::array<std::vector<std::string>, 2> unterschriftItems_;
};
