#pragma once
// "Allgemeine Angaben": the sampling data of a lab number (date, sampling
// point, declaration for a recycling plant, repeat test). Opened from the
// lab-number dialog; EditLaborNrAllgemeines runs it on a record and stores
// what the user confirmed.
#include <QDialog>
#include <string>

#include "common/ui/model_dialog.h"
#include "veri/workspace/labor_nr_allgemeines.h"

class CDatumEdit;
class CLaborNr;
class QCheckBox;
class QLabel;
class QLineEdit;

// The model (`model`) is filled by the caller before the dialog opens and
// holds the entries after OK.
class CLaborNrAllgemeinesDlg : public CModelDialog<CLaborNrAllgemeinesModel> {
  Q_OBJECT

 public:
  explicit CLaborNrAllgemeinesDlg(QWidget* parent = nullptr);

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  CDatumEdit* datum_;
  QLineEdit* stelle_;
  QLabel* deklarationLabel_;
  QLineEdit* deklaration_;
  QCheckBox* wiederholung_;
};

// Runs the dialog on the record; on OK stores the entries and saves the
// record (a failed write is told to the user and leaves the record as it
// was). True when the user confirmed and the record was saved. The title
// ends with the lab-number dialog's caption.
bool EditLaborNrAllgemeines(QWidget* parent, CLaborNr& record, bool rcWerk, const std::string& laborNrCaption);
