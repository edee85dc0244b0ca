#pragma once
// "Neue Labornummer": names a lab number and chooses its material when a
// number is created ("Neu"), copied ("Duplizieren") or given another material
// ("Material aktualisieren"). The caller fills `model` (number, material
// texts, mode) before it runs the dialog and, on OK, reads the number and
// material text and takes over the chosen material.
#include <QDialog>
#include <map>
#include <string>

#include "veri/workspace/labor_nr_neu.h"

class CRestrictEdit;
class QLineEdit;
class QPushButton;

class CLaborNrNeuDlg : public QDialog {
  Q_OBJECT

 public:
  // `laborNrPfade`: the plant's numbers, which a new number must not repeat.
  CLaborNrNeuDlg(const std::string& dataPath, const std::string& veriId,
                 const std::map<std::string, std::string>& laborNrPfade, QWidget* parent = nullptr);

  CLaborNrNeuModel model;

  // "Auswählen / Ändern": the material choice; its material replaces an
  // earlier choice and OK becomes possible.
  void OnAuswaehlen();
  // OK: closes only with a complete, allowed and (for a new number or a
  // copy) unused number; otherwise tells the user why.
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OnInitDialog();
  void ShowModel();

  std::string dataPath_;
  std::string veriId_;
  const std::map<std::string, std::string>& laborNrPfade_;
  CRestrictEdit* nummer_;
  QLineEdit* materialText_;
  QLineEdit* druckText_;
  QPushButton* auswaehlen_;
  QPushButton* ok_;
  bool initialised_ = false;
};
