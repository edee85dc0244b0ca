#pragma once
// "Stoffliche Zusammensetzung DIN EN 933-11 [M.-%] u. [cm³/kg]"
// (CGeo_StofflZusammensetzungDlg, template 169): the specification and the
// requirement set above a table of twelve constituent rows (name, mass,
// share, required value, reached category and a light), the sums below row
// 11 and the floating particles in row 12. Leaving a mass recalculates;
// only the names of free rows and the masses the set stores can be typed.
#include <array>

#include "veri/dialogs/ui/dialog_labnr.h"
#include "veri/grading/geo_stoffl_zusammensetzung.h"

class CLabel;
class CMultiStatic;
class QLineEdit;

class CGeo_StofflZusammensetzungDlg : public CDialogMitModell<CPruefDialog, CGeo_StofflZusammensetzungModel> {
  Q_OBJECT

 public:
  using M = CGeo_StofflZusammensetzungModel;

  CGeo_StofflZusammensetzungDlg(const PruefDialogAufruf& aufruf, QWidget* parent = nullptr);
  ~CGeo_StofflZusammensetzungDlg() override;

 protected:
  void OnInitDialog() override;
  void DataToControls() override;
  void DataFromControls() override;

 private:
  struct Zeile {
    QLineEdit* name;
    QLineEdit* masse;
    QLineEdit* anteil;
    CMultiStatic* soll;
    CMultiStatic* kategorie;
    CLabel* licht;
  };
  std::array<Zeile, M::kZeilen> zeilen_{};
  QLineEdit* vorschrift_;       // 1036
  QLineEdit* anforderungsTyp_;  // 1037
  QLineEdit* massenSumme_;      // 1030
  QLineEdit* anteilSumme_;      // 1031
};
