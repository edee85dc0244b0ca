#pragma once
// The sieve set of a material (opened by "bearbeiten" beside the sieves of
// the material dialog): choose a base tower, then d and D among its nominal
// sizes; the characteristic sieves and the tower for the sieving follow at
// once. OK needs a tower ("Daten sind unvollständig!"); Cancel changes nothing.
#include "common/ui/model_dialog.h"
#include "gradix/siebe_dlg_model.h"

class CGradixApp;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTreeWidget;

class CSiebeDlg : public CModelDialog<CSiebeDlgModel> {
  Q_OBJECT
 public:
  // Shows the material's sieve set.
  CSiebeDlg(const CGradixApp& app, const CMaterial& material, QWidget* parent = nullptr);

  // The set after OK: written into the material.
  void StoreTo(CMaterial& material) const { model.StoreTo(material); }

  void accept() override;

 private:
  void OnTurm();
  void DataToControls();

  QTreeWidget* tuerme_;
  QComboBox* klD_;
  QComboBox* grD_;
  QCheckBox* alleOberhalb_;
  QLabel* siebturm_;
  QPlainTextEdit* info_;
  bool fuellt_ = false;  // while the controls are filled from the model
};
