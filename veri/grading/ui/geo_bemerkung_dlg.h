#pragma once
// "Bemerkung" (CGeo_BemerkungDlg, template 185): the remark on the
// geometric tests of a lab number in a multi-line edit (8001) that takes
// Return; OK and Abbrechen. Titled "Bemerkungen :  " and the lab number's
// caption.
#include "veri/dialogs/ui/dialog_labnr.h"
#include "veri/grading/geo_bemerkung.h"

class QPlainTextEdit;

class CGeo_BemerkungDlg : public CDialogMitModell<CPruefDialog, CGeo_BemerkungModel> {
  Q_OBJECT

 public:
  CGeo_BemerkungDlg(const PruefDialogAufruf& aufruf, QWidget* parent = nullptr);
  ~CGeo_BemerkungDlg() override;

 protected:
  void OnInitDialog() override;
  void DataToControls() override;
  void DataFromControls() override;

 private:
  QPlainTextEdit* text_;  // 8001
};
