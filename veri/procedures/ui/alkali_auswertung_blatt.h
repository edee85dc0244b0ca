#pragma once
// CPcDlg_B_AlkaliRech (template 209, "alkaliempfindliche Bestandteile"): the
// weighings of the test for alkali-sensitive constituents per grain class,
// the shares, flint density, reactive flint and the alkali-sensitivity
// classes evaluated from them. An input still missing for a result is
// shown on orange. The 43 exchange cells are one spreadsheet row:
// Ctrl+Shift+C copies it, Shift+Insert or Ctrl+Shift+V pastes one (no
// evaluation until a cell is left). The logic is CPcDlg_B_AlkaliRechModel
// (veri/procedures/alkali_auswertung_blatt.h).
#include <QPalette>

#include "veri/dialogs/ui/pcber_dlg.h"
#include "veri/procedures/alkali_auswertung_blatt.h"

class QKeyEvent;

class CPcDlg_B_AlkaliRech : public CPCBerDlgMitModell<CPcDlg_B_AlkaliRechModel> {
  Q_OBJECT

 public:
  CPcDlg_B_AlkaliRech(CPCBerDlgModel& blatt, QWidget* parent);
  ~CPcDlg_B_AlkaliRech() override;

 protected:
  void OnInitDialog() override;
  // The cells, then the marks that changed repainted.
  void DataToControls() override;
  // The clipboard keys, wherever the focus is.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True when the key was a clipboard key and has been handled.
  bool Zwischenablage(const QKeyEvent& key);

  // The one palette of the marked cells.
  QPalette markiert_;
};
