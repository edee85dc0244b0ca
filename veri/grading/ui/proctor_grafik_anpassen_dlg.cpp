#include "veri/grading/ui/proctor_grafik_anpassen_dlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "platform/qt/text_convert.h"

namespace {

constexpr const char* kBereichLabels[] = {"1045", "1046", "1097", "1098"};

}  // namespace

CProctorGrafikAnpassenDlg::CProctorGrafikAnpassenDlg(const CProctorGrafikAnpassenModel& einstellungen, QWidget* parent)
    : CModelDialog(parent, einstellungen) {
  setObjectName("3053");
  setWindowTitle(QStringLiteral(" Grafik anpassen"));

  automatisch_ = new QRadioButton(QStringLiteral("automatisch"), this);
  automatisch_->setObjectName("1032");
  manuell_ = new QRadioButton(QStringLiteral("manuell"), this);
  manuell_->setObjectName("1033");
  auto* modus = new QButtonGroup(this);
  modus->addButton(automatisch_, CProctorGrafikAnpassenModel::kAutomatisch);
  modus->addButton(manuell_, CProctorGrafikAnpassenModel::kManuell);
  connect(modus, &QButtonGroup::idClicked, HandlerContext(), [this] {
    DataFromControls();
    EnableBereiche();
  });

  auto* gruppe = new QGroupBox(QStringLiteral("darzustellender Bereich der Achsen"), this);
  gruppe->setObjectName("gruppeBereich");
  auto* gitter = new QGridLayout(gruppe);
  const int breite = fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + 10;
  auto feld = [&](const char* id) {
    auto* edit = new QLineEdit(gruppe);
    edit->setObjectName(id);
    edit->setMinimumWidth(breite);
    // A range that is left is shown rounded.
    OnFocusOut(edit, HandlerContext(), [this] {
      DataFromControls();
      model.Runden();
      DataToControls();
    });
    return edit;
  };
  xVon_ = feld("1361");
  xBis_ = feld("1362");
  yVon_ = feld("1363");
  yBis_ = feld("1364");
  gitter->addWidget(MakeLabel(gruppe, kBereichLabels[0], "x-Achse von:"), 0, 0);
  gitter->addWidget(xVon_, 0, 1);
  gitter->addWidget(MakeLabel(gruppe, kBereichLabels[1], "bis:"), 0, 2);
  gitter->addWidget(xBis_, 0, 3);
  gitter->addWidget(MakeLabel(gruppe, kBereichLabels[2], "y-Achse von:"), 1, 0);
  gitter->addWidget(yVon_, 1, 1);
  gitter->addWidget(MakeLabel(gruppe, kBereichLabels[3], "bis:"), 1, 2);
  gitter->addWidget(yBis_, 1, 3);

  auto* knoepfe = MakeOkCancelRow(this, "&OK");
  if (auto* abbrechen = findChild<QPushButton*>("2")) abbrechen->setText(QStringLiteral("&Abbrechen"));

  auto* layout = new QVBoxLayout(this);
  auto* modusZeile = new QHBoxLayout;
  modusZeile->addWidget(automatisch_);
  modusZeile->addWidget(manuell_);
  modusZeile->addStretch();
  layout->addLayout(modusZeile);
  layout->addWidget(gruppe);
  layout->addLayout(knoepfe);
}

void CProctorGrafikAnpassenDlg::OnInitDialog() {
  DataToControls();
  EnableBereiche();
}

void CProctorGrafikAnpassenDlg::DataToControls() {
  (model.modus == CProctorGrafikAnpassenModel::kManuell ? manuell_ : automatisch_)->setChecked(true);
  SetTextIfChanged(xVon_, model.xVon);
  SetTextIfChanged(xBis_, model.xBis);
  SetTextIfChanged(yVon_, model.yVon);
  SetTextIfChanged(yBis_, model.yBis);
}

void CProctorGrafikAnpassenDlg::DataFromControls() {
  model.modus =
      manuell_->isChecked() ? CProctorGrafikAnpassenModel::kManuell : CProctorGrafikAnpassenModel::kAutomatisch;
  model.xVon = platform::ToCp1252(xVon_->text());
  model.xBis = platform::ToCp1252(xBis_->text());
  model.yVon = platform::ToCp1252(yVon_->text());
  model.yBis = platform::ToCp1252(yBis_->text());
}

void CProctorGrafikAnpassenDlg::EnableBereiche() {
  const bool aktiv = model.BereicheAktiv();
  for (QLineEdit* edit : {xVon_, xBis_, yVon_, yBis_}) edit->setEnabled(aktiv);
  for (const char* id : kBereichLabels) EnableItem(this, id, aktiv);
}

void CProctorGrafikAnpassenDlg::accept() {
  DataFromControls();
  const std::string fehler = model.Pruefen();
  DataToControls();
  if (!fehler.empty()) {
    ShowMessage(fehler, MsgIcon::Error, MsgButtons::Ok, "Fehler");
    return;
  }
  QDialog::accept();
}
