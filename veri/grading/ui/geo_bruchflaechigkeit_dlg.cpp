#include "veri/grading/ui/geo_bruchflaechigkeit_dlg.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"
#include "veri/grading/ui/geo_blatt_dlg.h"
#include "veri/grading/ui/geo_dialog.h"
#include "veri/specs/ui/soll_list_view.h"

CGeo_BruchflaechigkeitDlg::CGeo_BruchflaechigkeitDlg(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent) {
  setObjectName("165");
  berechnen_ = new QCheckBox("Berechnen", this);
  berechnen_->setObjectName("1050");
  connect(berechnen_, &QCheckBox::clicked, HandlerContext(), [this] { Rechne([] {}); });
  blatt_ = MakeButton(this, "1051", "...");
  connect(blatt_, &QPushButton::clicked, HandlerContext(), [this] {
    Rechne([this] {
      model.OnBerechnen(
          [this](CPCBerDlgModel& blatt) { return StarteBlatt<CGeo_b_BruchflaechigkeitDlg>(blatt, this); });
    });
  });

  auto* grid = new QGridLayout;
  const char* texte[] = {
      "gebr. Oberfläche > 90 [M.-%] :", "gebr. Oberfläche 50 - 90 [M.-%] :", "gebr. Oberfläche 10 - 50 [M.-%] :"};
  const char* ids[] = {"1033", "1034", "1035"};
  for (int i = 0; i < 3; ++i) {
    eingaben_[static_cast<size_t>(i)] = MakeZahlFeld(this, ids[i], 5, true);
    OnFocusOut(eingaben_[static_cast<size_t>(i)], HandlerContext(), [this] { Rechne([this] { model.Recalc(); }); });
    grid->addWidget(MakeLabel(this, "", texte[i]), i, 0);
    grid->addWidget(eingaben_[static_cast<size_t>(i)], i, 1);
  }
  auto* linie = new QFrame(this);
  linie->setFrameShape(QFrame::HLine);
  grid->addWidget(linie, 3, 0, 1, 2);
  unter10_ = MakeZahlFeld(this, "1036", 5, false);
  grid->addWidget(MakeLabel(this, "", "gebr. Oberfläche < 10 [M.-%] :"), 4, 0);
  grid->addWidget(unter10_, 4, 1);
  // The share above 50 stands beside the two shares it adds up.
  ueber50_ = MakeZahlFeld(this, "1049", 5, false);
  auto* ueber50 = new QHBoxLayout;
  ueber50->addWidget(MakeLabel(this, "label1049", "> 50 [M.-%] :"));
  ueber50->addWidget(ueber50_);
  grid->addLayout(ueber50, 0, 2, 2, 1, Qt::AlignVCenter);
  grid->setColumnStretch(3, 1);

  liste_ = new CSollListView(model.sollListe, this);
  liste_->setObjectName("5024");
  auto* kopf = new QHBoxLayout;
  kopf->addWidget(berechnen_);
  kopf->addWidget(blatt_);
  kopf->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(kopf);
  layout->addLayout(grid);
  layout->addWidget(liste_, 1);
  layout->addLayout(MakeOkCancelRow(this));
  ResizeForFont(this, 90, 28);
}

CGeo_BruchflaechigkeitDlg::~CGeo_BruchflaechigkeitDlg() = default;

void CGeo_BruchflaechigkeitDlg::DataToControls() {
  berechnen_->setChecked(model.berechnen);
  const std::string* werte[] = {&model.ueber90, &model.von50, &model.von10};
  for (size_t i = 0; i < eingaben_.size(); ++i) {
    SetTextIfChanged(eingaben_[i], *werte[i]);
    // Typed only while the shares do not come from the sheet.
    eingaben_[i]->setReadOnly(model.berechnen);
  }
  blatt_->setEnabled(model.berechnen);
  SetTextIfChanged(unter10_, model.unter10);
  SetTextIfChanged(ueber50_, model.ueber50);
}

void CGeo_BruchflaechigkeitDlg::DataFromControls() {
  model.berechnen = berechnen_->isChecked();
  std::string* werte[] = {&model.ueber90, &model.von50, &model.von10};
  for (size_t i = 0; i < eingaben_.size(); ++i) *werte[i] = platform::ToCp1252(eingaben_[i]->text());
}
