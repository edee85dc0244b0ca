#pragma once
// "Siebanforderungen": one requirement on the passing of a sieve of the
// material's sieving tower, or on the difference between two sieves
// (CAllgSiebanforderungModel): the sieve(s), the limit with its operator
// (with "-" a range from the left value to the right one), where it is
// printed, or "keine Anforderung", which takes the inputs out of use. OK
// without a sieve, or with a second sieve not larger than the first, is
// refused with a message; Cancel changes nothing.
#include <string>

#include "common/ui/model_dialog.h"
#include "gradix/allg_siebanforderung_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

class CAllgSiebanforderungDlg : public CModelDialog<CAllgSiebanforderungModel> {
  Q_OBJECT
 public:
  // The record `wert` of a row of the kind given, over the sieving tower.
  CAllgSiebanforderungDlg(const std::string& siebturm, bool zwischensiebMdv, bool siebdifferenz,
                          const std::string& wert, QWidget* parent = nullptr);

  // The record after OK.
  const std::string& Wert() const { return wert_; }

  void accept() override;

 private:
  void DataToControls();
  void DataFromControls();

  std::string wert_;
  QCheckBox* keineAnforderung_;
  QWidget* eingaben_;
  QComboBox* sieb_;
  QComboBox* sieb2_;
  QLineEdit* wertLinks_;
  QComboBox* operator_;
  QLineEdit* wertRechts_;
  QLabel* einheitLinks_;
  QCheckBox* druckGeoSeite_;
  QCheckBox* druckGrafik_;
  bool fuellt_ = false;  // while the controls are filled from the model
};
