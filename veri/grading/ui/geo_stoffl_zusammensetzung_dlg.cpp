/*
 * Shows a table of constituents in which masses, and in some rows names, are typed and the rest is
 * calculated. The constructor builds the rows from a table of control ids, and OnInitDialog then
 * locks the cells the model does not open. Leaving a mass sends the inputs through Rechne to the
 * model's Recalc, and DataToControls shows shares, sums, categories and lights. DataFromControls
 * reads each row, locked ones included, so the fields must have been filled from the model before
 * the first read.
 */
#include "veri/grading/ui/geo_stoffl_zusammensetzung_dlg.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/label.h"
#include "common/ui/multi_static.h"
#include "common/ui/qpainter_canvas.h"
#include "platform/qt/text_convert.h"
#include "veri/grading/ui/geo_dialog.h"

namespace {

// Control ids of the rows: name, mass, share, required value, category, light.
constexpr std::array<std::array<int, 6>, CGeo_StofflZusammensetzungModel::kZeilen> kIds = {{
    {1038, 1009, 2000, 1128, 1140, 1144},
    {1039, 1011, 2001, 1129, 1141, 1006},
    {1040, 1012, 2002, 1130, 1142, 1145},
    {1041, 1013, 2003, 1131, 1143, 1146},
    {1042, 1014, 2004, 1132, 1154, 1147},
    {1043, 1015, 2005, 1133, 1155, 1148},
    {1044, 1016, 2006, 1134, 1156, 1149},
    {1045, 1017, 2007, 1135, 1157, 1150},
    {1046, 1018, 2008, 1136, 1158, 1151},
    {1047, 1019, 2009, 1137, 1159, 1152},
    {1048, 1020, 2010, 1138, 1160, 1153},
    {1049, 1021, 2011, 1139, 1161, 1007},
}};

constexpr Color kGruen{0, 255, 0};
constexpr Color kRot{255, 0, 0};

// The minimum width is that of fourteen zeros in the label's own font, so the column keeps its
// width while a row has no text yet.
CMultiStatic* MarkupFeld(QWidget* parent, int id) {
  auto* label = new CMultiStatic(parent);
  label->setObjectName(QString::number(id));
  label->setFrameShape(QFrame::StyledPanel);
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QString(14, QLatin1Char('0'))));
  return label;
}

}  // namespace

CGeo_StofflZusammensetzungDlg::CGeo_StofflZusammensetzungDlg(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent) {
  setObjectName("169");
  vorschrift_ = new QLineEdit(this);
  vorschrift_->setObjectName("1036");
  vorschrift_->setReadOnly(true);
  anforderungsTyp_ = new QLineEdit(this);
  anforderungsTyp_->setObjectName("1037");
  anforderungsTyp_->setReadOnly(true);
  auto* kopf = new QGridLayout;
  kopf->addWidget(MakeLabel(this, "labelVorschrift", "Vorschrift:"), 0, 0);
  kopf->addWidget(vorschrift_, 0, 1);
  kopf->addWidget(MakeLabel(this, "labelAnforderungsTyp", "Anforderungs Typ:"), 1, 0);
  kopf->addWidget(anforderungsTyp_, 1, 1);

  auto* grid = new QGridLayout;
  const char* koepfe[] = {"Material", "Masse\n[g]", "Anteil in\nMassen-%", "Sollwert\nMassen-%", "Istwert\nKategorie"};
  // Five headings stand over six columns: the light in column 5 has none.
  for (int c = 0; c < 5; ++c) grid->addWidget(MakeSpaltenKopf(this, koepfe[c]), 0, c);
  // One handler serves all mass fields, since a changed mass also alters the sums and is therefore
  // recalculated for the whole table, not for its row.
  auto recalc = [this] { Rechne([this] { model.Recalc(); }); };
  for (int r = 0; r < M::kZeilen; ++r) {
    const auto& ids = kIds[static_cast<size_t>(r)];
    Zeile& z = zeilen_[static_cast<size_t>(r)];
    z.name = new QLineEdit(this);
    z.name->setObjectName(QString::number(ids[0]));
    z.name->setMinimumWidth(z.name->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('x'))));
    z.masse = MakeZahlFeld(this, QString::number(ids[1]), 7, true);
    OnFocusOut(z.masse, HandlerContext(), recalc);
    z.anteil = MakeZahlFeld(this, QString::number(ids[2]), 6, false);
    z.soll = MarkupFeld(this, ids[3]);
    z.kategorie = MarkupFeld(this, ids[4]);
    z.licht = new CLabel(this);
    z.licht->setObjectName(QString::number(ids[5]));
    z.licht->setMinimumWidth(z.licht->fontMetrics().height());
    // Row 12, the floating particles, stands below the sums.
    const int zeile = r < M::kSchwimmZeile ? r + 1 : r + 3;
    // The order of this array is the order of the grid columns, so it must match the headings
    // above.
    QWidget* felder[] = {z.name, z.masse, z.anteil, z.soll, z.kategorie, z.licht};
    for (int c = 0; c < 6; ++c) grid->addWidget(felder[c], zeile, c);
  }
  // Grid row 0 holds the headings, so the rows before the floating particles fill 1 to 11 and the
  // sums stand in 12. Row 13 takes the two unit headings, and the floating particles (r = 11) land
  // in 11 + 3 = 14.
  const int summenZeile = M::kSchwimmZeile + 1;
  massenSumme_ = MakeZahlFeld(this, "1030", 7, false);
  anteilSumme_ = MakeZahlFeld(this, "1031", 6, false);
  grid->addWidget(MakeLabel(this, "labelSumme", "Summe:"), summenZeile, 0, Qt::AlignRight);
  grid->addWidget(massenSumme_, summenZeile, 1);
  grid->addWidget(anteilSumme_, summenZeile, 2);
  // The last row is measured by volume, not by mass, so it gets unit headings of its own in the
  // mass and share columns.
  grid->addWidget(MakeSpaltenKopf(this, "[cm³]"), summenZeile + 1, 1);
  grid->addWidget(MakeSpaltenKopf(this, "[cm³/kg]"), summenZeile + 1, 2);
  grid->setColumnStretch(0, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(kopf);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(MakeOkCancelRow(this));
}

CGeo_StofflZusammensetzungDlg::~CGeo_StofflZusammensetzungDlg() = default;

void CGeo_StofflZusammensetzungDlg::OnInitDialog() {
  CPruefDialog::OnInitDialog();
  for (int r = 0; r < M::kZeilen; ++r) {
    Zeile& z = zeilen_[static_cast<size_t>(r)];
    // A locked cell also loses its focus policy, so Tab runs only through the cells that can be
    // typed and a click does not put the cursor into a locked one.
    for (auto [edit, offen] : {std::pair{z.name, model.IsNameEditierbar(r)}, {z.masse, model.IsMasseEditierbar(r)}}) {
      edit->setReadOnly(!offen);
      edit->setFocusPolicy(offen ? Qt::StrongFocus : Qt::NoFocus);
    }
  }
}

void CGeo_StofflZusammensetzungDlg::DataToControls() {
  SetTextIfChanged(vorschrift_, model.vorschriftText);
  SetTextIfChanged(anforderungsTyp_, model.anforderungsText);
  SetTextIfChanged(massenSumme_, model.massenSumme);
  SetTextIfChanged(anteilSumme_, model.anteilSumme);
  // Read anew on each call, so a light without a verdict keeps the colour of the current palette's
  // button surface.
  const Color flaeche = QPainterCanvas::FromQColor(palette().color(QPalette::Button));
  for (size_t r = 0; r < zeilen_.size(); ++r) {
    const STOFFL_ZEILE& m = model.zeilen[r];
    Zeile& z = zeilen_[r];
    SetTextIfChanged(z.name, m.name);
    SetTextIfChanged(z.masse, m.masse);
    SetTextIfChanged(z.anteil, m.anteil);
    z.soll->SetText(m.sollText);
    z.kategorie->SetText(m.istKategorie);
    // Verdict 1 lights green and 2 red; with another value the light takes the surface colour and
    // looks switched off.
    z.licht->SetBkColor(m.urteil == 1 ? kGruen : m.urteil == 2 ? kRot : flaeche);
  }
}

// Only names and masses are inputs. Shares, sums, required values and categories are results of
// the model and are not read back.
void CGeo_StofflZusammensetzungDlg::DataFromControls() {
  for (size_t r = 0; r < zeilen_.size(); ++r) {
    model.zeilen[r].name = platform::ToCp1252(zeilen_[r].name->text());
    model.zeilen[r].masse = platform::ToCp1252(zeilen_[r].masse->text());
  }
}
