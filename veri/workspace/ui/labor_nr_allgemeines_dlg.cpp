#include "veri/workspace/ui/labor_nr_allgemeines_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/datum_edit.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/labor_nr_aendern.h"

CLaborNrAllgemeinesDlg::CLaborNrAllgemeinesDlg(QWidget* parent) : CModelDialog(parent) {
  setObjectName("167");
  setWindowTitle("Allgemeine Angaben");

  datum_ = new CDatumEdit(this);
  datum_->setObjectName("1037");
  stelle_ = new QLineEdit(this);
  stelle_->setObjectName("1040");
  deklarationLabel_ = new QLabel("Deklaration:", this);
  deklarationLabel_->setObjectName("1141");
  deklaration_ = new QLineEdit(this);
  deklaration_->setObjectName("1112");
  deklarationLabel_->setBuddy(deklaration_);
  wiederholung_ = new QCheckBox(QString::fromUtf8("Wiederholungsprüfung:  "), this);
  wiederholung_->setObjectName("1146");
  wiederholung_->setLayoutDirection(Qt::RightToLeft);

  auto* grid = new QGridLayout;
  auto* datumLabel = new QLabel("Datum der Probenahme:", this);
  datumLabel->setObjectName("labelDatum");
  datumLabel->setBuddy(datum_);
  auto* stelleLabel = new QLabel("Entnahmestelle:", this);
  stelleLabel->setObjectName("labelStelle");
  stelleLabel->setBuddy(stelle_);
  grid->addWidget(datumLabel, 0, 0);
  grid->addWidget(datum_, 0, 1, Qt::AlignLeft);
  grid->addWidget(stelleLabel, 1, 0);
  grid->addWidget(stelle_, 1, 1);
  grid->addWidget(deklarationLabel_, 2, 0);
  grid->addWidget(deklaration_, 2, 1);
  grid->addWidget(wiederholung_, 3, 0, 1, 2, Qt::AlignLeft);
  grid->setColumnStretch(1, 1);
  stelle_->setMinimumWidth(FontSize(stelle_, 47, 0).width());

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(MakeOkCancelRow(this));
}

void CLaborNrAllgemeinesDlg::OnInitDialog() {
  setWindowTitle("Allgemeine Angaben :  " + platform::ToQString(model.laborNrCaption));
  datum_->SetDatum(model.probenahmeDatum);
  stelle_->setText(platform::ToQString(model.probenahmeStelle));
  deklaration_->setText(platform::ToQString(model.deklaration));
  wiederholung_->setChecked(model.wiederholung);
  deklarationLabel_->setVisible(model.deklarationZeigen);
  deklaration_->setVisible(model.deklarationZeigen);
}

void CLaborNrAllgemeinesDlg::accept() {
  if (!datum_->CheckDatum()) return;
  model.probenahmeDatum = *datum_->GetDatum();
  model.probenahmeStelle = platform::ToCp1252(stelle_->text());
  model.deklaration = platform::ToCp1252(deklaration_->text());
  model.wiederholung = wiederholung_->isChecked();
  model.status = std::string("0");  // (a plain "0" trips a false GCC 12 restrict warning)
  QDialog::accept();
}

bool EditLaborNrAllgemeines(QWidget* parent, CLaborNr& record, bool rcWerk, const std::string& laborNrCaption) {
  CLaborNrAllgemeinesDlg dialog(parent);
  dialog.model.LoadFrom(record, rcWerk);
  dialog.model.laborNrCaption = laborNrCaption;
  if (dialog.exec() != QDialog::Accepted) return false;
  return SaveLaborNrChange(record, [&dialog](CLaborNr& r) { dialog.model.StoreTo(r); });
}
