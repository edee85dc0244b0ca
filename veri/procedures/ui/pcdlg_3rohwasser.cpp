#include "veri/procedures/ui/pcdlg_3rohwasser.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/recent_combo_box.h"
#include "common/ui/small_controls.h"
#include "platform/qt/text_convert.h"
#include "veri/procedures/ui/berechnungsblatt_dialoge.h"
#include "veri/procedures/ui/blatt_raster.h"
#include "veri/specs/ui/soll_list_view.h"

C_PCDlg_3rohwasser::C_PCDlg_3rohwasser(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent, aufruf.pruefkriteriumId) {
  using M = C_PCDlg_3rohwasserModel;
  struct ZeilenText {
    const char* label;
    const char* labelId;
    const char* mittelLabelId;
  };
  static const ZeilenText kZeilen[M::kZeilen] = {
      {"Rohdichte rd [Mg/m³]", "1070", "1364"},
      {"Rohdichte a [Mg/m³]", "1071", "1365"},
      {"Rohdichte ssd [Mg/m³]", "1072", "1366"},
      {"Wasseraufnahme [M.%]", "1073", "1367"},
  };

  auto* tabelle = new QGridLayout;
  tabelle->addWidget(MakeLabel(this, "labelEinzelwerte", "Einzelwerte"), 0, 1, 1, M::kProben, Qt::AlignHCenter);
  tabelle->addWidget(MakeLabel(this, "labelIstwert", "Istwert"), 0, M::kProben + 2, Qt::AlignHCenter);
  for (int z = 0; z < M::kZeilen; ++z) {
    const ZeilenText& text = kZeilen[z];
    tabelle->addWidget(MakeLabel(this, text.labelId, text.label), z + 1, 0);
    for (int p = 0; p < M::kProben; ++p) {
      auto* edit = new QLineEdit(this);
      edit->setObjectName(QString::number(M::WertId(z, p)));
      SetZellenBreite(edit);
      OnFocusOut(edit, HandlerContext(), [this] { Recalculate(); });
      tabelle->addWidget(edit, z + 1, p + 1);
      werte_[static_cast<size_t>(z)][static_cast<size_t>(p)] = edit;
    }
    tabelle->addWidget(MakeLabel(this, text.mittelLabelId, "i.M."), z + 1, M::kProben + 1);
    auto* mittel = new QLineEdit(this);
    mittel->setObjectName(QString::number(2300 + z));
    SetNurAnzeige(mittel);
    SetZellenBreite(mittel);
    tabelle->addWidget(mittel, z + 1, M::kProben + 2);
    mittelwerte_[static_cast<size_t>(z)] = mittel;
  }
  tabelle->setColumnStretch(M::kProben + 3, 1);

  auto* berechnen = MakeButton(this, "1051", "Berechnen");
  connect(berechnen, &QPushButton::clicked, this, &C_PCDlg_3rohwasser::OnBerechnen);
  auto* berechnenZeile = new QHBoxLayout;
  berechnenZeile->addStretch();
  berechnenZeile->addWidget(berechnen);

  auto* datum = new QHBoxLayout;
  datum->addWidget(MakeLabel(this, "labelPruefdatum", "Prüfdatum:"));
  pruefdatum_->setMinimumContentsLength(8);  // "MM.JJJJ"
  datum->addWidget(pruefdatum_);
  datum->addSpacing(fontMetrics().averageCharWidth() * 3);
  datum->addWidget(MakeLabel(this, "1069", "Prüfkörnung:"));
  datum->addWidget(pruefkoernung_, 1);

  // The form keeps the remark lines without remembered remarks.
  OhneBemerkungCombo();
  bemerkungLabel_->setObjectName("1074");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(langName_);
  layout->addLayout(datum);
  layout->addLayout(tabelle);
  layout->addLayout(berechnenZeile);
  layout->addWidget(sollListe_, 1);
  layout->addWidget(bemerkungLabel_);
  bemerkungEdit_->setMaximumHeight(bemerkungEdit_->fontMetrics().lineSpacing() * 6);
  layout->addWidget(bemerkungEdit_);
  layout->addLayout(okAbbrechen_);
}

C_PCDlg_3rohwasser::~C_PCDlg_3rohwasser() = default;

void C_PCDlg_3rohwasser::OnInitDialog() {
  CPCDlg1::OnInitDialog();
  DataToControls();
  werte_[0][0]->setFocus();
}

void C_PCDlg_3rohwasser::DataToControls() {
  CPCDlg1::DataToControls();
  C_PCDlg_3rohwasserModel& m = Model();
  for (size_t z = 0; z < werte_.size(); ++z) {
    for (size_t p = 0; p < werte_[z].size(); ++p) SetTextIfChanged(werte_[z][p], m.werte[z][p]);
    SetTextIfChanged(mittelwerte_[z], m.mittelwerte[z]);
  }
}

void C_PCDlg_3rohwasser::DataFromControls() {
  CPCDlg1::DataFromControls();
  C_PCDlg_3rohwasserModel& m = Model();
  for (size_t z = 0; z < werte_.size(); ++z)
    for (size_t p = 0; p < werte_[z].size(); ++p) m.werte[z][p] = platform::ToCp1252(werte_[z][p]->text());
}

void C_PCDlg_3rohwasser::Recalculate() {
  DataFromControls();
  Model().Recalculate();
  DataToControls();
}

void C_PCDlg_3rohwasser::OnBerechnen() {
  DataFromControls();
  const BlattAufruf aufruf =
      Model().Berechnen([this](CPCBerDlgModel& blatt) { return StarteBerechnungsblatt(blatt, this); });
  if (aufruf == BlattAufruf::Bestaetigt) DataToControls();
}

void C_PCDlg_3rohwasser::RememberTexts() {
  pruefkoernung_->RememberText();
}
