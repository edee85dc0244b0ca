#pragma once
// The views of the calculation sheets of the geometric property dialogs.
//
// CGeoBlattDlg: a calculation sheet on the opener's sheet model (which
// outlives the view): leaving a field recalculates, OK takes the fields.
// StarteGeoBlatt<View> is the starter a dialog hands its model.
#include <QDialog>
#include <string>

#include "common/ui/model_dialog.h"
#include "veri/grading/geo_blatt.h"

class QLineEdit;

class CGeoBlattDlg : public CContextDialog {
  Q_OBJECT

 public:
  // `titel`: UTF-8.
  CGeoBlattDlg(CGeoBlattModel& blatt, const char* titel, QWidget* parent);

  void accept() override;

 protected:
  void OnInitDialog() override;
  virtual void DataToControls() = 0;
  virtual void DataFromControls() = 0;

  // An edit of a number for about `zeichen` characters, named by its control
  // id: an input recalculates the sheet when it is left; a computed one is
  // read-only and leaves the tab order.
  QLineEdit* Feld(int id, int zeichen, bool eingabe);

 private:
  void Recalculate();

  CGeoBlattModel& blatt_;
};

// Shows the sheet view on the model modally; true after OK.
template <typename View, typename BlattModel>
bool StarteGeoBlatt(CGeoBlattModel& blatt, QWidget* parent) {
  View view(dynamic_cast<BlattModel&>(blatt), parent);
  return view.exec() == QDialog::Accepted;
}

// An edit of a number for about `zeichen` characters (its width from the
// font), right-aligned, named `id`; a read-only one leaves the tab order.
QLineEdit* MakeZahlFeld(QWidget* parent, const QString& id, int zeichen, bool eingabe);
