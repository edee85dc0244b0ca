#pragma once
// The two small dialogs of a report beside its specifications:
//   CZeugnNeuDlg          "Neuer Prüfbericht": client, number and year give
//                         the report number "<client>/<number>-#/<yy>"
//   CDeckblattZeugnisDlg  "Deckblattdaten für Prüfbericht / Befund": date,
//                         participants and place of sampling; the last two
//                         offer their earlier entries (Ctrl+E edits them)
#include <QDialog>
#include <string>

#include "veri/reports/zeugnis_neu.h"
#include "veri/workspace/auftraggeber.h"

class CComboboxTexte;
class CDatumEdit;
class CRecentComboBox;
class CRestrictEdit;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class CZeugnNeuDlg : public QDialog {
  Q_OBJECT
 public:
  // The client starts as the plant's (its AUFTRAGGEBERADRESSE); the client
  // selection reads the register of the data folder and sorts with the
  // run's sort order of the client selection.
  CZeugnNeuDlg(const std::string& dataPath, AuftraggeberSortierung& auftraggeberSortierung,
               const std::string& auftraggeberAdresse, QWidget* parent = nullptr, int jahr = 0);

  // The composed report number (after Accepted: not empty).
  std::string ZeugnisNummer() const { return model_.zeugnisNummer; }

  // "auswählen": the client selection; a cancelled one changes nothing.
  void OnAuswaehlen();
  // A typed number or another year recomposes the report number.
  void UpdateNummer();
  // OK closes only with a report number; otherwise the dialog stays open.
  // Without one, OK is disabled: after the client selection the focus then
  // moves on to the number, not to an OK that does nothing.
  void accept() override;

 private:
  void FillControls();

  std::string dataPath_;
  AuftraggeberSortierung& auftraggeberSortierung_;
  CZeugnNeu model_;
  QLineEdit* auftraggeberNummer_;
  CRestrictEdit* nummer_;
  QComboBox* jahr_;
  QLineEdit* zeugnisNummer_;
  QPlainTextEdit* auftraggeber_;
  QPushButton* ok_ = nullptr;
};

inline constexpr const char* kDeckblattTeilnehmerKey = "DECKBLATT_TEILNEHMER";
inline constexpr const char* kDeckblattOrtKey = "DECKBLATT_PROBENAHMEORT";

class CDeckblattZeugnisDlg : public QDialog {
  Q_OBJECT
 public:
  // `store` keeps the earlier entries of participants and place.
  CDeckblattZeugnisDlg(const DeckblattDaten& daten, CComboboxTexte* store, QWidget* parent = nullptr);

  // What the controls hold.
  DeckblattDaten Daten() const;
  // Remembers the typed participants and place, then closes.
  void accept() override;

 private:
  CRecentComboBox* teilnehmer_;
  CRecentComboBox* ort_;
  CDatumEdit* datum_;
};
