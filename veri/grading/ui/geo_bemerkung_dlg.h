#pragma once
// "Bemerkung" (CGeo_BemerkungDlg, template 185): the remark on the
// geometric tests of a lab number in a multi-line edit (8001) that takes
// Return; OK and Abbrechen. Titled "Bemerkungen :  " and the lab number's
// caption.
#include "common/ui/model_dialog.h"
#include "veri/grading/geo_bemerkung.h"

class QPlainTextEdit;

class CGeo_BemerkungDlg : public CModelDialog<CGeo_BemerkungModel> {
  Q_OBJECT

 public:
  CGeo_BemerkungDlg(const PruefDialogAufruf& aufruf, QWidget* parent = nullptr);
  ~CGeo_BemerkungDlg() override;

  // After OK: what the lab number keeps.
  const PruefErgebnis& Ergebnis() const { return ergebnis_; }

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  PruefDialogAufruf aufruf_;
  QPlainTextEdit* text_;  // 8001
  PruefErgebnis ergebnis_;
};
