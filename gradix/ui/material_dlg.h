#pragma once
// "Materialdefinition": one material of the plant. Its names, the sieve set
// ("bearbeiten" opens the sieve set dialog), the plant-typical grading
// ("bearbeiten" opens its dialog), the print designation and the grading
// standard above two pages of requirement lists, "Geometrie / Kategorien"
// and "Physik, Chemie, Füller und Sand", with one column per specification
// of the catalogue (its relevance switched in the first row of the first
// page). "><" narrows the columns of specifications that are not relevant,
// "<>" widens them again.
//
// The dialog works on a copy of the material. OK builds the edited material
// and hands it to the caller's save; only a saved material ends the dialog
// (a failed save keeps it open, the save tells why). Cancel changes
// nothing. Every close keeps the window's rectangle (setting
// "gradix/dlgpos1") and the column widths of the material
// ("#daten/#gradix_spaltenbreiten").
#include <functional>

#include "common/ui/model_dialog.h"
#include "gradix/material_dlg_model.h"

class CGradixApp;
class CEdit3ListCtrl;
class CEditListCtrl;
class CSuperListCtrl;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

class CMaterialDlg : public CModelDialog<CMaterialDlgModel> {
  Q_OBJECT
 public:
  // Writes the edited material; false (after telling the user) when it
  // could not be written.
  using Speichern = std::function<bool(const CMaterial&)>;

  CMaterialDlg(CGradixApp& app, const CMaterial& material, Speichern speichern, QWidget* parent = nullptr);
  ~CMaterialDlg() override;

  // The material as OK built it.
  const CMaterial& Ergebnis() const { return ergebnis_; }

  CEditListCtrl* Geometrie() const { return geometrie_; }
  CEdit3ListCtrl* Physik() const { return physik_; }

  void OnSiebeBearbeiten();
  void OnWerktKornzusammensetzung();
  void OnSpaltenBreit();
  void OnSpaltenSchmal();
  // Page 0 or 1 of the tab; the lists share their column widths.
  void ShowPage(int page);

  void accept() override;
  void done(int result) override;

  // The key of the window's rectangle in the settings.
  static constexpr const char* kRechteckPfad = "Software\\Korvelt GmbH\\GRAVIMO\\gradix\\dlgpos1";

 private:
  void DataToControls();
  void DataFromControls();
  void RefreshSiebAngaben();
  CSuperListCtrl* AktuelleListe() const;
  // The stored rectangle when it is larger than 500 pixels either way, where
  // it fits on the free screen area (PlaceOnScreen).
  void RestoreRechteck();
  void SaveRechteckUndBreiten();

  CGradixApp& app_;
  Speichern speichern_;
  CMaterial ergebnis_;
  bool geschlossen_ = false;

  QLineEdit* bezeichnung_;
  QLineEdit* gesteinsart_;
  QLabel* korngroessen_;
  QLineEdit* basisturm_;
  QLineEdit* siebturm_;
  QPlainTextEdit* siebAngaben_;
  QLineEdit* werktyp_;
  QLineEdit* druckBezeichnung_;
  QComboBox* kgvDin_;
  QTabWidget* tab_;
  CEditListCtrl* geometrie_;
  CEdit3ListCtrl* physik_;
  int seite_ = 0;
};
