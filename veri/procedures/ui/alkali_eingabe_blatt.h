#pragma once
// CPcDlg_B_AlkaliEin (template 5043): the summary results of the test for
// alkali-sensitive constituents typed grain class by grain class, and the
// alkali-sensitivity class of each grain class chosen. The logic is
// CPcDlg_B_AlkaliEinModel (veri/procedures/alkali_eingabe_blatt.h).
#include <array>

#include "veri/dialogs/ui/pcber_dlg.h"
#include "veri/procedures/alkali_eingabe_blatt.h"

class QButtonGroup;
class QCheckBox;

class CPcDlg_B_AlkaliEin : public CPCBerDlgMitModell<CPcDlg_B_AlkaliEinModel> {
  Q_OBJECT

 public:
  CPcDlg_B_AlkaliEin(CPCBerDlgModel& blatt, QWidget* parent);
  ~CPcDlg_B_AlkaliEin() override;

 protected:
  // The value cells, then the class choices and the "EI" marks.
  void DataToControls() override;
  void DataFromControls() override;

 private:
  // Per choice the four buttons "n/a", EI, EII, EIII (ids 0 to 3).
  std::array<QButtonGroup*, CPcDlg_B_AlkaliEinModel::kKlassenWahlen> klassenWahl_{};
  std::array<QCheckBox*, CPcDlg_B_AlkaliEinModel::kEinstufungen> einstufungEI_{};
};
