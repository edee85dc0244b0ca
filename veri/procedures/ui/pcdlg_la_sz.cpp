/*
 * Runs a three-row entry form for two linked criteria, with single values, row means and a
 * resulting change. Leaving a single value sends the input through Recalculate: fields to model,
 * calculation, model back to fields. A row's button goes through ComputeZeile instead, where a
 * calculation sheet supplies the row and the fields are refreshed only after confirmation.
 * Captions and the enabled state of the values depend on the model and are set in OnInitDialog.
 */
#include "veri/procedures/ui/pcdlg_la_sz.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/multi_static.h"
#include "common/ui/recent_combo_box.h"
#include "common/ui/screen_fit.h"
#include "common/ui/small_controls.h"
#include "platform/qt/text_convert.h"
#include "veri/procedures/ui/berechnungsblatt_dialoge.h"
#include "veri/procedures/ui/blatt_raster.h"
#include "veri/specs/ui/soll_list_view.h"

namespace {

using LaSz = C_PCDlg_la_szModel;

// The value edits row by row, the rows' "Berechnen", "i.M." and mean.
constexpr const char* kWertIds[LaSz::kEinzelwerte] = {"1053", "1054", "1055", "1070", "1071",
                                                      "1058", "1072", "1073", "1059"};
// These tables are indexed by row, 0 being the upper one; the third row's button is 1115 and its
// mean 1046.
constexpr const char* kBerechnenIds[LaSz::kZeilen] = {"1051", "1114", "1115"};
constexpr const char* kMittelLabelIds[LaSz::kZeilen] = {"1364", "1365", "1366"};
constexpr const char* kMittelIds[LaSz::kZeilen] = {"1043", "1044", "1046"};

QLineEdit* WertEdit(QWidget* parent, const char* id, bool nurAnzeige) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(id);
  SetZellenBreite(edit);
  if (nurAnzeige) SetNurAnzeige(edit);
  return edit;
}

}  // namespace

// Besides its own criterion, the model receives the partner's id, since this dialog fills in both.
C_PCDlg_la_sz::C_PCDlg_la_sz(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent, aufruf.pruefkriteriumId, aufruf.partnerId) {
  // The template's remark caption has no id; 1070 is a value here.
  bemerkungLabel_->setObjectName("labelBemerkungen");
  bemerkungLabel_->setText("Bemerkungen:");
  bemerkungCombo_->hide();
  sollListe_->setObjectName("5026");
  // No member is needed for the partner list: the dialog owns it as Qt parent, and it displays the
  // model's partnerListe directly.
  auto* partnerListe = new CSollListView(Model().partnerListe, this);
  partnerListe->setObjectName("5025");

  for (size_t i = 0; i < einzelwerte_.size(); ++i) {
    einzelwerte_[i] = WertEdit(this, kWertIds[i], false);
    // Only the single values react to focus-out; means and change are display fields that the
    // model fills.
    OnFocusOut(einzelwerte_[i], HandlerContext(), [this] { Recalculate(); });
  }
  for (size_t z = 0; z < mittelwerte_.size(); ++z) mittelwerte_[z] = WertEdit(this, kMittelIds[z], true);
  aenderung_ = WertEdit(this, "1045", true);

  // One grid, so the rows' columns line up: column 0 "Berechnen", 1 the
  // row's caption, 2-4 the values, 5 "i.M.", 6 the mean; the lists span it.
  auto* raster = new QGridLayout;
  auto zeile = [&](int z, int layoutZeile, const char* beschriftung) {
    auto* berechnen = MakeButton(this, kBerechnenIds[z], "Berechnen");
    // z is captured by value because it is a parameter of zeile and gone by the time the button is
    // clicked.
    connect(berechnen, &QPushButton::clicked, this, [this, z] { ComputeZeile(z); });
    raster->addWidget(berechnen, layoutZeile, 0);
    // The upper row passes no caption and leaves column 1 empty; its heading is the full-width
    // label above it.
    if (beschriftung) raster->addWidget(MakeMarkupLabel(this, beschriftung), layoutZeile, 1);
    // The values lie in one flat array, three to a row: z = 2, i = 1 gives index 7, which is edit
    // 1073.
    for (int i = 0; i < 3; ++i) raster->addWidget(einzelwerte_[static_cast<size_t>(3 * z + i)], layoutZeile, 2 + i);
    raster->addWidget(MakeLabel(this, kMittelLabelIds[z], "i.M."), layoutZeile, 5);
    raster->addWidget(mittelwerte_[static_cast<size_t>(z)], layoutZeile, 6);
  };
  raster->addWidget(MakeLabel(this, "labelEinzelwerte", "Einzelwerte"), 0, 2, 1, 3, Qt::AlignCenter);
  raster->addWidget(MakeLabel(this, "labelIstwert", "Istwert"), 0, 6);
  raster->addWidget(MakeMarkupLabel(this, "1606"), 1, 0, 1, 8);
  zeile(0, 2, nullptr);
  raster->addWidget(partnerListe, 3, 0, 1, 8);
  raster->addWidget(MakeMarkupLabel(this, "1607"), 4, 0, 1, 8);
  zeile(1, 5, "1075");
  zeile(2, 6, "1076");
  // The formula spans columns 0 to 5, so that the change stands in column 6 under the means.
  raster->addWidget(MakeMarkupLabel(this, "1077"), 7, 0, 1, 6);
  raster->addWidget(aenderung_, 7, 6);
  raster->addWidget(sollListe_, 8, 0, 1, 8);
  // Column 7 holds no field of its own and takes the spare width, which keeps the value columns
  // together; the two list rows share the spare height equally.
  raster->setColumnStretch(7, 1);
  raster->setRowStretch(3, 1);
  raster->setRowStretch(8, 1);

  auto* datum = new QHBoxLayout;
  datum->addWidget(MakeLabel(this, "labelPruefdatum", "Prüfdatum:"));
  datum->addWidget(pruefdatum_);
  datum->addSpacing(fontMetrics().averageCharWidth() * 3);
  datum->addWidget(MakeLabel(this, "labelPruefkoernung", "Prüfkörnung:"));
  datum->addWidget(pruefkoernung_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(langName_);
  layout->addLayout(datum);
  layout->addLayout(raster, 1);
  layout->addWidget(bemerkungLabel_);
  bemerkungEdit_->setMaximumHeight(bemerkungEdit_->fontMetrics().lineSpacing() * 5);
  layout->addWidget(bemerkungEdit_);
  layout->addLayout(okAbbrechen_);
  ResizeForFont(this, 120, 46);
}

C_PCDlg_la_sz::~C_PCDlg_la_sz() = default;

void C_PCDlg_la_sz::OnInitDialog() {
  CPCDlg1::OnInitDialog();
  const LaSz& m = Model();
  const LaSz::Beschriftung& texte = m.Beschriftungen();
  // The labels are looked up by object name, so these ids must stay the ones given to
  // MakeMarkupLabel in the constructor.
  for (const auto& [id, text] :
       {std::pair{"1606", texte.oben}, std::pair{"1607", texte.festigkeit}, std::pair{"1075", texte.zeile2},
        std::pair{"1076", texte.zeile3}, std::pair{"1077", texte.formel}})
    findChild<CMultiStatic*>(id)->SetText(text);
  // LA mode: one value per row.
  for (size_t i = 0; i < einzelwerte_.size(); ++i) einzelwerte_[i]->setEnabled(m.IsWertAktiv(static_cast<int>(i)));
  // With a single value per row there is nothing to average, so the "i.M." labels are hidden in LA
  // mode.
  for (const char* id : kMittelLabelIds) ShowDlgItem(this, id, !m.laModus);
  DataToControls();
  einzelwerte_[0]->setFocus();
}

void C_PCDlg_la_sz::DataToControls() {
  CPCDlg1::DataToControls();
  const LaSz& m = Model();
  for (size_t i = 0; i < einzelwerte_.size(); ++i) SetTextIfChanged(einzelwerte_[i], m.einzelwerte[i]);
  for (size_t z = 0; z < mittelwerte_.size(); ++z) SetTextIfChanged(mittelwerte_[z], m.mittelwerte[z]);
  SetTextIfChanged(aenderung_, m.aenderung);
}

void C_PCDlg_la_sz::DataFromControls() {
  CPCDlg1::DataFromControls();
  LaSz& m = Model();
  // The disabled values of LA mode keep what the record brought ("-").
  for (size_t i = 0; i < einzelwerte_.size(); ++i)
    if (m.IsWertAktiv(static_cast<int>(i))) m.einzelwerte[i] = platform::ToCp1252(einzelwerte_[i]->text());
}

void C_PCDlg_la_sz::RememberTexts() {
  pruefkoernung_->RememberText();
}

void C_PCDlg_la_sz::Recalculate() {
  // The input has to be in the model before DataToControls runs, or the old values would replace
  // it on screen.
  DataFromControls();
  Model().Recalculate();
  DataToControls();
}

void C_PCDlg_la_sz::ComputeZeile(int zeile) {
  // The sheet starts from what is on screen, including a value typed just before the click.
  DataFromControls();
  const BlattStarter starter = [this](CPCBerDlgModel& blatt) { return StarteBerechnungsblatt(blatt, this); };
  // The model fills the row through the sheet; without confirmation the fields are not rewritten.
  if (Model().ComputeZeile(zeile, starter) == BlattAufruf::Bestaetigt) DataToControls();
}
