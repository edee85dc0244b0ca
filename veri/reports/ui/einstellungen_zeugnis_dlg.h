#pragma once
// "Einstellungen Prüfbericht/Befund": the settings of one specification of a
// report (see veri/reports/zeugnis_einstellungen.h): report or undecided (the
// choice "Befund" is not offered), the cover-sheet fields, the laboratory
// numbers in their order ("auswählen", "rauf", "runter"), the distribution
// table ("Verteiler") and the general data ("Beurteilung/Unterschriften").
// The dialog works on a copy; the report changes only when the user
// confirms. It opens the plant's lab-number selection and distribution
// dialogs (veri/workspace/ui).
#include <QDialog>
#include <array>
#include <string>

#include "veri/reports/zeugnis_befund_liste.h"
#include "veri/reports/zeugnis_einstellungen.h"

class CRecentComboBox;
class CVeriApp;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;

class CEinstellungenZeugnisDlg : public QDialog {
  Q_OBJECT

 public:
  // `app` gives the plant, its lab numbers and the remembered entries.
  CEinstellungenZeugnisDlg(CVeriApp& app, const std::string& vorschriftId, const ZeugnisEinstellungen& einstellungen,
                           QWidget* parent = nullptr);

  // The settings: as handed in, with what the sub-dialogs confirmed; the
  // controls' state after OK.
  const ZeugnisEinstellungen& Einstellungen() const { return e_; }
  QTreeWidget* LabNummernListe() const { return labNummern_; }

  void FillLabNummern();
  void OnAuswaehlen();
  void OnRauf();
  void OnRunter();
  void OnVerteiler();
  void OnBeurteilung();

  // Takes the controls, remembers the typed entries, then closes.
  void accept() override;

 private:
  void Move(int step);
  void FillControls();

  CVeriApp& app_;
  ZeugnisEinstellungen e_;
  LabNrVerzeichnis verzeichnis_;

  QLineEdit* kopf_;
  QButtonGroup* wahl_;
  QComboBox* art_;
  QCheckBox* erstpruefungBool_;
  QLineEdit* teilnehmer_;
  QCheckBox* pruefgegenstaende_;
  QLineEdit* lagaDatum_;
  QLineEdit* lagaNr_;
  QLineEdit* chunDatum_;
  QLineEdit* chunNr_;
  QLineEdit* gesteinsart_;
  QPlainTextEdit* bemerkung_;
  QComboBox* leerseiten_;
  QLineEdit* anlagen_;
  QTreeWidget* labNummern_;
  QCheckBox* siebturm_;
  QCheckBox* ohneTp_;
  QCheckBox* hwLaender_;
  QCheckBox* hwZusatz_;
  // 1047, 1049, 1050, 1605, 1606 (EinstellungenBoxen order).
  std::array<CRecentComboBox*, 5> boxen_{};
};

// The report dialog's "Einstellungen" of a row: the settings dialog on the
// report's values; on OK every key is written into the report (the caller
// saves it). True when the user confirmed.
bool EditZeugnisEinstellungen(QWidget* parent, CVeriApp& app, ZEUGN_ITEM& zeugnis, const ZeugnisDlgZeile& zeile);
