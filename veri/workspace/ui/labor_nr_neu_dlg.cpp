#include "veri/workspace/ui/labor_nr_neu_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/shown_text.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/screen_fit.h"
#include "common/ui/small_controls.h"
#include "platform/qt/text_convert.h"
#include "veri/specs/ui/materialien_dlg.h"

CLaborNrNeuDlg::CLaborNrNeuDlg(const std::string& dataPath, const std::string& veriId,
                               const std::map<std::string, std::string>& laborNrPfade, QWidget* parent)
    : QDialog(parent), dataPath_(dataPath), veriId_(veriId), laborNrPfade_(laborNrPfade) {
  setObjectName("130");
  setWindowTitle("Neue Labornummer");

  nummer_ = new CRestrictEdit(this);
  nummer_->setObjectName("1011");
  materialText_ = new QLineEdit(this);
  materialText_->setObjectName("1008");
  materialText_->setReadOnly(true);
  druckText_ = new QLineEdit(this);
  druckText_->setObjectName("1009");
  druckText_->setReadOnly(true);
  auswaehlen_ = MakeButton(this, "1012", "Auswählen / Ändern");
  connect(auswaehlen_, &QPushButton::clicked, this, &CLaborNrNeuDlg::OnAuswaehlen);

  auto* grid = new QGridLayout;
  const char* labels[] = {"Labornummer:", "Materialbez. Intern:", "Materialbez. Druck:"};
  QWidget* edits[] = {nummer_, materialText_, druckText_};
  for (int row = 0; row < 3; ++row) {
    auto* label = new QLabel(labels[row], this);
    label->setObjectName(QString("label%1").arg(row));
    label->setBuddy(edits[row]);
    grid->addWidget(label, row, 0);
    grid->addWidget(edits[row], row, 1);
  }
  grid->addWidget(auswaehlen_, 1, 2);
  grid->setColumnStretch(1, 1);
  materialText_->setMinimumWidth(FontSize(materialText_, 47, 0).width());

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(MakeOkCancelRow(this, "OK", &ok_));
}

void CLaborNrNeuDlg::showEvent(QShowEvent* event) {
  if (!initialised_) OnInitDialog();
  QDialog::showEvent(event);
}

void CLaborNrNeuDlg::OnInitDialog() {
  initialised_ = true;
  ShowModel();
  nummer_->setEnabled(model.NummerEditierbar());
  auswaehlen_->setEnabled(model.AuswahlMoeglich());
  ok_->setEnabled(model.OkMoeglich());
  if (model.NummerEditierbar()) nummer_->setFocus();
}

void CLaborNrNeuDlg::ShowModel() {
  nummer_->SetText(model.nummer);
  // Read-only: the model keeps the whole texts.
  materialText_->setText(platform::ToQString(ShownText(model.materialText)));
  druckText_->setText(platform::ToQString(ShownText(model.druckText)));
}

void CLaborNrNeuDlg::OnAuswaehlen() {
  model.nummer = nummer_->Text();
  CMaterialienDlg choice(dataPath_, veriId_, this);
  if (choice.exec() != QDialog::Accepted) return;
  model.ChooseMaterial(choice.TakeResult());
  ShowModel();
  ok_->setEnabled(model.OkMoeglich());
}

void CLaborNrNeuDlg::accept() {
  model.nummer = nummer_->Text();
  const std::string message = model.CheckOk(laborNrPfade_);
  if (!message.empty()) {
    ShowMessage(message, MsgIcon::Error, MsgButtons::Ok, kLaborNrNeuCaption);
    return;
  }
  QDialog::accept();
}
