#include "veri/procedures/ui/alkali_auswertung_blatt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <span>

#include "common/ui/dialog_helpers.h"
#include "common/ui/multi_static.h"
#include "veri/procedures/ui/blatt_controls.h"
#include "veri/procedures/ui/blatt_raster.h"

namespace {

using RechModel = CPcDlg_B_AlkaliRechModel;

// Label, symbol (caption tags) and unit of the grid rows.
struct ZeilenText {
  const char* label;
  const char* symbol;
  const char* einheit;
};
const ZeilenText kZeilen[kAlkaliZeilen] = {
    {"Einwaage", "G<t>PE<n>", "g"},
    {"Alkaliunempf. Bestandteile", "W<t>PU<n>", "g"},
    {"Alkaliunempf. Bestandteile", "W<t>PU<n>", "M.-%"},
    {"Flint", "W<t>PF<n>", "g"},
    {"Flint", "W<t>PF<n>", "M.-%"},
    {"Opalsandstein und fragl. Bestandt.", "W<t>PO<n>", "g"},
    {"Opalsandstein und fragl. Bestandt.", "W<t>PO<n>", "M.-%"},
    {"Flint trocken", "G<t>FE<n>", "g"},
    {"Flint nass an Luft", "G<t>FL<n>", "g"},
    {"Flint unter Wasser", "G<t>FW<n>", "g"},
    {"Flintvolumen", "", "cm³"},
    {"Flintrohdichte", "P<t>m<n>", "kg/m³"},
    {"Reaktionsfähiger Flint", "W<t>rF<n>", "M.-%"},
    {"Einwaage", "G<t>NE<n> oder G<t>PO<n>", "g"},
    {"Masse nach NaOH-Test", "G<t>NV<n>", "g"},
    {"Opalsandstein", "W<t>O>4<n>", "g"},
    {"Opalsandstein", "W<t>O>4<n>", "M.-%"},
    {"Erweichte Körner", "G<t>NW<n>", "g"},
    {"Erweichte Körner", "W<t>NW<n>", "M.-%"},
    {"Reaktionsfähiger Flint", "W<t>rF<n>", "M.-%"},
    {"5 x Opalsandstein + reakt. Flint", "W<t>50+F<n>", "M.-%"},
};

// The rows of the two tables in their order on the sheet: "Flint unter
// Wasser" stands above "Flint nass an Luft".
constexpr int kTabelle1[] = {0, 1, 2, 3, 4, 5, 6};
constexpr int kTabelle2[] = {7, 9, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

// Columns: label, symbol, unit, then the classes.
constexpr int kSpalteKlasse = 3;

void AddKopf(QWidget* parent, QGridLayout* grid, int row, int ersteBeschriftet) {
  grid->addWidget(new QLabel(QString::fromUtf8("Prüfkornklasse"), parent), row, 0, 1, 3);
  for (int k = ersteBeschriftet; k < kAlkaliKlassen; ++k)
    grid->addWidget(MakeSpaltenKopf(parent, kAlkaliKlassenNamen[k]), row, kSpalteKlasse + k);
}

}  // namespace

CPcDlg_B_AlkaliRech::CPcDlg_B_AlkaliRech(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlgMitModell(blatt, 209, parent) {
  markiert_ = palette();
  // Orange for a missing input.
  markiert_.setColor(QPalette::Base, QColor(255, 128, 64));
  markiert_.setColor(QPalette::Window, QColor(255, 128, 64));

  BlattRaster raster(this, blatt);
  QGridLayout* grid = raster.Grid();
  grid->setVerticalSpacing(2);
  int row = 0;
  auto addZeilen = [&](std::span<const int> zeilen) {
    for (int z : zeilen) {
      const ZeilenText& text = kZeilen[z];
      grid->addWidget(new QLabel(QString::fromUtf8(text.label), this), row, 0);
      grid->addWidget(MakeMarkupLabel(this, QString::number(3601 + z), text.symbol), row, 1);
      grid->addWidget(new QLabel(QString::fromUtf8(text.einheit), this), row, 2);
      for (int k = 0; k < kAlkaliKlassen; ++k) {
        QLineEdit* edit = raster.Zelle(row, kSpalteKlasse + k, RechModel::ZellenId(k, z));
        // Computed cells have no frame.
        if (!RechModel::IsEingabe(k, z)) edit->setFrame(false);
      }
      ++row;
    }
  };
  AddKopf(this, grid, row++, 2);
  addZeilen(kTabelle1);
  grid->setRowMinimumHeight(row++, fontMetrics().height() / 2);
  AddKopf(this, grid, row++, 0);
  addZeilen(kTabelle2);
  grid->setColumnStretch(0, 1);

  // The classification: a mark per class and level.
  auto* klassen = new QGridLayout;
  klassen->setVerticalSpacing(2);
  row = 0;
  AddKopf(this, klassen, row++, 0);
  static const char* const kStufen[] = {"unbedenklich", "bedingt brauchbar", "bedenklich"};
  static const char* const kBloecke[2][3] = {{"E I-O", "E II-O", "E III-O"}, {"E I-OF", "E II-OF", "E III-OF"}};
  for (int block = 0; block < 2; ++block) {
    klassen->addWidget(new QLabel(block == 0 ? "Opalsandstein" : "Opalsandst. u. Flint", this), row++, 0, 1, 2);
    for (int stufe = 0; stufe < 3; ++stufe, ++row) {
      klassen->addWidget(new QLabel(kStufen[stufe], this), row, 0);
      klassen->addWidget(new QLabel(kBloecke[block][stufe], this), row, 1);
      for (int k = 0; k < kAlkaliKlassen; ++k) {
        auto* marke = MakeSpaltenKopf(this, "");
        marke->setObjectName(QString::number(RechModel::MarkenId(k * kAlkaliMarkenJeKlasse + block * 3 + stufe)));
        marke->setFrameShape(QFrame::Box);
        marke->setMinimumWidth(marke->fontMetrics().horizontalAdvance(kAlkaliKlassenNamen[kAlkaliKlassen - 1]) + 4);
        klassen->addWidget(marke, row, kSpalteKlasse + k);
      }
    }
  }

  SetBlattLayout(this, grid, klassen);
}

CPcDlg_B_AlkaliRech::~CPcDlg_B_AlkaliRech() = default;

void CPcDlg_B_AlkaliRech::OnInitDialog() {
  CPCBerDlg::OnInitDialog();
  // Every mark is drawn at first.
  for (const AlkaliZelle& z : AlkaliAustauschZellen())
    if (Model().IsMarkiert(RechModel::ZellenId(z.klasse, z.zeile))) {
      if (auto* edit = findChild<QLineEdit*>(QString::number(RechModel::ZellenId(z.klasse, z.zeile))))
        edit->setPalette(markiert_);
    }
  for (QWidget* w : findChildren<QWidget*>())
    if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
}

void CPcDlg_B_AlkaliRech::DataToControls() {
  CPCBerDlg::DataToControls();
  RechModel& m = Model();
  for (int id : m.NimmGeaenderteMarkierungen())
    if (auto* edit = findChild<QLineEdit*>(QString::number(id)))
      edit->setPalette(m.IsMarkiert(id) ? markiert_ : QPalette());
}

bool CPcDlg_B_AlkaliRech::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && Zwischenablage(*static_cast<QKeyEvent*>(event))) return true;
  return CPCBerDlg::eventFilter(watched, event);
}

bool CPcDlg_B_AlkaliRech::Zwischenablage(const QKeyEvent& key) {
  const Qt::KeyboardModifiers mods = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const bool einfuegen = (key.key() == Qt::Key_Insert && mods == Qt::ShiftModifier) ||
                         (key.key() == Qt::Key_V && mods == (Qt::ControlModifier | Qt::ShiftModifier));
  const bool kopieren = key.key() == Qt::Key_C && mods == (Qt::ControlModifier | Qt::ShiftModifier);
  if (!einfuegen && !kopieren) return false;
  // What is typed counts, also in the cell that has the focus.
  DataFromControls();
  if (kopieren) {
    CopyTextToClipboard(Model().ZwischenablageZeile());
  } else {
    Model().ZwischenablageEinfuegen(GetClipboardText());
    DataToControls();
  }
  return true;
}
