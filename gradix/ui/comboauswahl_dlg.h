#pragma once
// The composition choice of recycled building materials (row "Stoffliche
// Zusammensetzung"): the requirement set of one specification
// (CComboauswahlModel). With "Anforderungen gemäß ARS 6/2016" each of the
// twelve constituent rows gets its category through "Kategorien auswählen"
// (the category dialog); the rows are out of use with the other sets.
// Cancel changes nothing.
#include <array>
#include <string>

#include "common/ui/model_dialog.h"
#include "gradix/comboauswahl_model.h"

class CGradixApp;
class CMultiStatic;
class QComboBox;
class QLabel;
class QPushButton;

class CComboauswahlDlg : public CModelDialog<CComboauswahlModel> {
  Q_OBJECT
 public:
  // The value `wert` of the key under the specification; `titel` is the
  // window title (the row's label).
  CComboauswahlDlg(const CGradixApp& app, const std::string& schluessel, const std::string& vorschriftId,
                   const std::string& titel, const std::string& wert, QWidget* parent = nullptr);

  // The value after OK.
  const std::string& Wert() const { return wert_; }

  // "Kategorien auswählen" of row r: the category dialog for its constituent.
  void EditRow(int r);

  void accept() override;

 private:
  void DataToControls();

  const CGradixApp& app_;
  std::string wert_;
  QComboBox* typ_;
  std::array<QPushButton*, CComboauswahlModel::kZeilen> knoepfe_{};
  std::array<QLabel*, CComboauswahlModel::kZeilen> namen_{};
  std::array<CMultiStatic*, CComboauswahlModel::kZeilen> kategorien_{};
  bool fuellt_ = false;  // while the controls are filled from the model
};
