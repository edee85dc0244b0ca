#pragma once
// The views of the geometric property dialogs and of their calculation
// sheets.
//
// CGeoDialog<Model>: a property dialog on a CGeoDialogModel (veri/grading/
// geo_dialog_modell.h), made from the lab-number dialog's call. When first
// shown it loads the model from the call, sets the read-only mode and the
// title, and shows the model (DataToControls). OK (not in read-only mode)
// takes the controls into the model (DataFromControls), refuses with the
// model's message when the values cannot be taken (Fehler), lets the model
// build the result (StoreTo) and closes: Ergebnis() is what the lab number
// keeps. Cancel changes nothing. RunPruefDialog runs such a dialog.
//
// CGeoBlattDlg: a calculation sheet on the opener's sheet model (which
// outlives the view): leaving a field recalculates, OK takes the fields.
// StarteGeoBlatt<View> is the starter a dialog hands its model.
#include <QDialog>
#include <string>

#include "common/messages.h"
#include "common/ui/model_dialog.h"
#include "veri/dialogs/pruef_dialog_aufruf.h"
#include "veri/dialogs/ui/dialog_labnr.h"
#include "veri/grading/geo_blatt.h"

class QLineEdit;

template <typename Model>
class CGeoDialog : public CDialogLabNr<Model> {
 public:
  CGeoDialog(const PruefDialogAufruf& aufruf, QWidget* parent)
      : CDialogLabNr<Model>(Model::kPruefkriteriumId, aufruf, parent) {}

  // After OK: what the lab number keeps.
  const PruefErgebnis& Ergebnis() const { return ergebnis_; }

  void accept() override {
    if (this->IsReadOnly()) return;
    DataFromControls();
    if (const std::string fehler = Fehler(); !fehler.empty()) {
      ShowMessage(fehler, MsgIcon::Warning);
      return;
    }
    this->model.StoreTo(ergebnis_);
    QDialog::accept();
  }

 protected:
  void OnInitDialog() override {
    this->model.LoadFrom(this->Aufruf());
    this->InitDialogLabNr();
    DataToControls();
  }
  // The model into the controls and back.
  virtual void DataToControls() = 0;
  virtual void DataFromControls() = 0;
  // Why OK cannot take the values; empty when it can.
  virtual std::string Fehler() { return {}; }

  // The controls into the model, `schritt` on the model, the model back.
  template <typename Schritt>
  void Aendern(Schritt schritt) {
    DataFromControls();
    schritt(this->model);
    DataToControls();
  }

 private:
  PruefErgebnis ergebnis_;
};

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
