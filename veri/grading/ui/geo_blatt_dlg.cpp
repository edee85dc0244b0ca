#include "veri/grading/ui/geo_blatt_dlg.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <array>

#include "common/ui/dialog_helpers.h"
#include "common/ui/screen_fit.h"
#include "veri/grading/ui/geo_dialog.h"

namespace {

// Masses in grams and their shares: room for "00000.0".
constexpr int kMasseZeichen = 7;
constexpr int kAnteilZeichen = 4;

// The edit of a cell for about `zeichen` characters, named by its control
// id; a computed one is read-only and leaves the tab order.
QLineEdit* Feld(QWidget* view, const CPCBerDlgModel& blatt, int id, int zeichen) {
  return MakeZahlFeld(view, QString::number(id), zeichen, blatt.IstEingabe(id));
}

// A read-only field that shows a fixed text (the fractions and classes).
QLineEdit* Beschriftung(QWidget* parent, int id, const char* text) {
  QLineEdit* edit = MakeZahlFeld(parent, QString::number(id), 9, false);
  edit->setAlignment(Qt::AlignLeft);
  edit->setText(QString::fromUtf8(text));
  return edit;
}

}  // namespace

// --- Shape index ------------------------------------------------------------------

CGeo_b_KornformDlg::CGeo_b_KornformDlg(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlgMitModell(blatt, 202, parent) {
  setWindowTitle(QStringLiteral("Kornform"));
  auto* grid = new QGridLayout;
  auto* anteil = MakeLabel(this, "labelGeformt", "Anteil an geformten Korn");
  anteil->setAlignment(Qt::AlignHCenter);
  grid->addWidget(anteil, 0, 1, 1, 4);
  const char* koepfe[] = {"Korn-\nfraktion\n[mm]", "schlecht\n[g]", "\n[%]", "gut\n[g]", "\n[%]", "Summe\n[g]"};
  for (int c = 0; c < 6; ++c) grid->addWidget(MakeSpaltenKopf(this, koepfe[c]), 1, c);

  // A row's five edits, as wide as a mass or a share needs.
  const int zeichen[] = {kMasseZeichen, kAnteilZeichen, kMasseZeichen, kAnteilZeichen, kMasseZeichen};
  auto zeile = [&](int r) {
    const std::array<int, 5> ids = CGeo_b_KornformModel::ZellenIds(r);
    std::array<QLineEdit*, 5> felder{};
    for (size_t c = 0; c < felder.size(); ++c) felder[c] = Feld(this, Model(), ids[c], zeichen[c]);
    return felder;
  };
  for (int r = 0; r < CGeo_b_KornformModel::kZeilen; ++r) {
    const std::array<QLineEdit*, 5> felder = zeile(r);
    const bool eingabe = CGeo_b_KornformModel::IsEingabeZeile(r);
    felder[0]->setEnabled(eingabe);
    felder[2]->setEnabled(eingabe);
    // Rows 1 to 6 and 7 to 15 have label ids of their own pattern.
    const int fraktion = r < 6 ? 1189 + r : 1195 + r - 6;
    grid->addWidget(Beschriftung(this, fraktion, CGeo_b_KornformModel::Fraktionen()[static_cast<size_t>(r)]), r + 2, 0);
    for (int c = 0; c < 5; ++c) grid->addWidget(felder[static_cast<size_t>(c)], r + 2, c + 1);
  }
  const int summenZeile = CGeo_b_KornformModel::kZeilen + 2;
  const std::array<QLineEdit*, 5> summen = zeile(CGeo_b_KornformModel::kZeilen);
  grid->addWidget(MakeLabel(this, "labelSumme", "Summe:"), summenZeile, 0);
  for (int c = 0; c < 5; ++c) grid->addWidget(summen[static_cast<size_t>(c)], summenZeile, c + 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(MakeOkCancelRow(this));
}

// --- Flakiness index --------------------------------------------------------------

CGeo_b_PlattigkeitDlg::CGeo_b_PlattigkeitDlg(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlgMitModell(blatt, 206, parent) {
  using Platt = CGeo_b_PlattigkeitModel;
  setWindowTitle(QStringLiteral("Plattigkeitskennzahl"));
  auto* grid = new QGridLayout;
  auto* analyse = MakeLabel(this, "labelAnalysensiebe", "Siebung mit Analysensieben");
  auto* stab = MakeLabel(this, "labelStabsiebe", "Siebung mit Stabsieben");
  analyse->setAlignment(Qt::AlignHCenter);
  stab->setAlignment(Qt::AlignHCenter);
  grid->addWidget(analyse, 0, 0, 1, 2);
  grid->addWidget(stab, 0, 2, 1, 3);
  const char* koepfe[] = {"Kornklasse\ndi/Di\n\n[mm]", "Masse (Ri) der\nKornklasse di/Di\n\n[g]",
                          "Nennschlitzweite\ndes Stabsiebs\n\n[mm]", "durch das Sieb\nhindurchgehende\nMasse (mi)\n[g]",
                          "FLi = (mi/Ri)x100"};
  for (int c = 0; c < 5; ++c) grid->addWidget(MakeSpaltenKopf(this, koepfe[c]), 1, c);
  for (size_t r = 0; r < Platt::kZeilen; ++r) {
    const Platt::ZeilenIds& ids = Platt::Ids()[r];
    const Platt::Klasse& klasse = Platt::Klassen()[r];
    QLineEdit* ri = Feld(this, Model(), ids.ri, kMasseZeichen);
    QLineEdit* mi = Feld(this, Model(), ids.mi, kMasseZeichen);
    QLineEdit* fli = Feld(this, Model(), ids.fli, kMasseZeichen);
    const int zeile = static_cast<int>(r) + 2;
    grid->addWidget(Beschriftung(this, ids.kornklasse, klasse.kornklasse), zeile, 0);
    grid->addWidget(ri, zeile, 1);
    grid->addWidget(Beschriftung(this, ids.schlitzweite, klasse.schlitzweite), zeile, 2);
    grid->addWidget(mi, zeile, 3);
    grid->addWidget(fli, zeile, 4);
  }
  QLineEdit* m1 = Feld(this, Model(), Platt::kM1Id, kMasseZeichen);
  QLineEdit* m2 = Feld(this, Model(), Platt::kM2Id, kMasseZeichen);
  QLineEdit* fi = Feld(this, Model(), Platt::kFiId, kMasseZeichen);
  auto* summen = new QGridLayout;
  const std::pair<const char*, QLineEdit*> zeilen[] = {
      {"M1 = Summe Ri =", m1}, {"M2 = Summe mi =", m2}, {"Fli = M2 / M1 x 100 = ", fi}};
  int zeile = 0;
  for (const auto& [text, edit] : zeilen) {
    summen->addWidget(MakeLabel(this, "", text), zeile, 0, Qt::AlignRight);
    summen->addWidget(edit, zeile++, 1);
  }
  // The sums beside the table, under its last rows, so the sheet keeps to
  // the height of a small screen.
  auto* rechts = new QVBoxLayout;
  rechts->addStretch();
  rechts->addLayout(summen);
  auto* inhalt = new QHBoxLayout;
  inhalt->addLayout(grid);
  inhalt->addLayout(rechts);
  // Eighteen rows: scrolled where the screen is too low for them.
  auto* tabelle = new QWidget;
  tabelle->setLayout(inhalt);
  inhalt->setContentsMargins(0, 0, 0, 0);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new CFitScrollArea(tabelle, this), 1);
  layout->addLayout(MakeOkCancelRow(this));
  ResizeToContents(this);
}

// --- Crushed surfaces -------------------------------------------------------------

CGeo_b_BruchflaechigkeitDlg::CGeo_b_BruchflaechigkeitDlg(CPCBerDlgModel& blatt, QWidget* parent)
    : CPCBerDlgMitModell(blatt, 168, parent) {
  using Bruch = CGeo_b_BruchflaechigkeitModel;
  setWindowTitle(QString::fromUtf8("Bruchflächigkeit"));
  auto* grid = new QGridLayout;
  const char* koepfe[] = {"> 90%\ngebrochen\n[g]", "50% - 90%\ngebrochen\n[g]", "10% - 50%\ngebrochen\n[g]",
                          "< 10%\nrund\n[g]"};
  for (size_t g = 0; g < Bruch::kGruppen; ++g) {
    const int spalte = static_cast<int>(g) + 1;
    grid->addWidget(MakeSpaltenKopf(this, koepfe[g]), 0, spalte);
    for (size_t k = 0; k < Bruch::kFraktionen; ++k)
      grid->addWidget(Feld(this, Model(), Bruch::kMassenIds[g][k], kMasseZeichen), static_cast<int>(k) + 1, spalte);
    QLineEdit* summe = Feld(this, Model(), Bruch::kSummenIds[g], kMasseZeichen);
    QLineEdit* anteil = Feld(this, Model(), Bruch::kAnteilIds[g], kMasseZeichen);
    grid->addWidget(summe, Bruch::kFraktionen + 1, spalte);
    grid->addWidget(anteil, Bruch::kFraktionen + 2, spalte);
  }
  for (size_t k = 0; k < Bruch::kFraktionen; ++k)
    grid->addWidget(MakeLabel(this, "", Bruch::Fraktionen()[k]), static_cast<int>(k) + 1, 0);
  grid->addWidget(MakeLabel(this, "labelSumme", "Summe [g]:"), Bruch::kFraktionen + 1, 0);
  grid->addWidget(MakeLabel(this, "labelAnteile", "M.-%:"), Bruch::kFraktionen + 2, 0);
  grid->addWidget(Feld(this, Model(), Bruch::kGesamtId, kMasseZeichen), Bruch::kFraktionen + 1, Bruch::kGruppen + 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(MakeOkCancelRow(this));
}
