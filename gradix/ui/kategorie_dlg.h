#pragma once
// "Kategorie oder Anforderung auswählen": the category choice of one
// property of a material for one specification (CKategorieDlgModel). The
// group above two lists, "Kategorie:" and "Anforderung:" (a choice in one
// clears the other), the values of the placeholders XXX, YYY and ZZZ (open
// while the chosen entry holds them) and "nur Istwert ermitteln". OK with a
// placeholder left empty is refused (message "Platzhalter"); Cancel changes
// nothing.
#include <string>

#include "common/ui/model_dialog.h"
#include "gradix/kategorie_dlg_model.h"

class CGradixApp;
class CKategorieListBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class CKategorieDlg : public CModelDialog<CKategorieDlgModel> {
  Q_OBJECT
 public:
  // The choice of `wert` for the property under the specification; the
  // label names the row in the title.
  CKategorieDlg(const CGradixApp& app, const std::string& eigenschaft, const std::string& vorschriftId,
                const std::string& bezeichnung, const std::string& wert, QWidget* parent = nullptr);

  // The record after OK.
  const std::string& Wert() const { return wert_; }

  void accept() override;

 private:
  void DataToControls();
  void DataFromControls();

  std::string wert_;
  QComboBox* gruppe_;
  CKategorieListBox* kategorien_;
  CKategorieListBox* anforderungen_;
  QLineEdit* platzhalter_[3];
  QCheckBox* nurIstwert_;
  bool fuellt_ = false;  // while the controls are filled from the model
};
