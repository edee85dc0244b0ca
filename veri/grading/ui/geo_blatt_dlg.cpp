#include "veri/grading/ui/geo_blatt_dlg.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "platform/qt/text_convert.h"

namespace {

// Masses in grams and their shares: room for "00000.0".
constexpr int kMasseZeichen = 7;
constexpr int kAnteilZeichen = 4;

std::string Text(const QLineEdit* edit) {
  return platform::ToCp1252(edit->text());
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

CGeo_b_KornformDlg::CGeo_b_KornformDlg(CGeo_b_KornformModel& blatt, QWidget* parent)
    : CGeoBlattDlg(blatt, "Kornform", parent), blatt_(blatt) {
  setObjectName("202");
  auto* grid = new QGridLayout;
  auto* anteil = MakeLabel(this, "labelGeformt", "Anteil an geformten Korn");
  anteil->setAlignment(Qt::AlignHCenter);
  grid->addWidget(anteil, 0, 1, 1, 4);
  const char* koepfe[] = {"Korn-\nfraktion\n[mm]", "schlecht\n[g]", "\n[%]", "gut\n[g]", "\n[%]", "Summe\n[g]"};
  for (int c = 0; c < 6; ++c) grid->addWidget(MakeSpaltenKopf(this, koepfe[c]), 1, c);

  for (int r = 0; r < CGeo_b_KornformModel::kZeilen; ++r) {
    // Rows 1 to 6 and 7 to 15 have ids of their own pattern.
    const bool oben = r < 6;
    const int k = oben ? r : r - 6;
    const int schlecht = oben ? 1069 + k : 1117 + 8 * k;
    const int schlechtAnteil = oben ? 1075 + 5 * k : 1119 + 8 * k;
    const int gut = oben ? 1076 + 5 * k : 1118 + 8 * k;
    const int gutAnteil = oben ? 1077 + 5 * k : 1120 + 8 * k;
    const int summe = oben ? 1078 + 5 * k : 1121 + 8 * k;
    const bool eingabe = CGeo_b_KornformModel::IsEingabeZeile(r);
    Felder& f = zeilen_[static_cast<size_t>(r)];
    f = {Feld(schlecht, kMasseZeichen, true), Feld(schlechtAnteil, kAnteilZeichen, false),
         Feld(gut, kMasseZeichen, true), Feld(gutAnteil, kAnteilZeichen, false), Feld(summe, kMasseZeichen, false)};
    f.schlecht->setEnabled(eingabe);
    f.gut->setEnabled(eingabe);
    const int zeile = r + 2;
    grid->addWidget(Beschriftung(this, oben ? 1189 + k : 1195 + k, CGeo_b_KornformModel::Fraktionen()[r]), zeile, 0);
    QLineEdit* felder[] = {f.schlecht, f.schlechtAnteil, f.gut, f.gutAnteil, f.summe};
    for (int c = 0; c < 5; ++c) grid->addWidget(felder[c], zeile, c + 1);
  }
  const int summenZeile = CGeo_b_KornformModel::kZeilen + 2;
  gesamt_ = {Feld(1204, kMasseZeichen, false), Feld(1206, kAnteilZeichen, false), Feld(1205, kMasseZeichen, false),
             Feld(1207, kAnteilZeichen, false), Feld(1208, kMasseZeichen, false)};
  grid->addWidget(MakeLabel(this, "labelSumme", "Summe:"), summenZeile, 0);
  QLineEdit* summen[] = {gesamt_.schlecht, gesamt_.schlechtAnteil, gesamt_.gut, gesamt_.gutAnteil, gesamt_.summe};
  for (int c = 0; c < 5; ++c) grid->addWidget(summen[c], summenZeile, c + 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(MakeOkCancelRow(this));
}

void CGeo_b_KornformDlg::DataToControls() {
  auto zeige = [](const Felder& f, const CGeo_b_KornformModel::Zeile& z) {
    SetTextIfChanged(f.schlecht, z.schlecht);
    SetTextIfChanged(f.schlechtAnteil, z.schlechtAnteil);
    SetTextIfChanged(f.gut, z.gut);
    SetTextIfChanged(f.gutAnteil, z.gutAnteil);
    SetTextIfChanged(f.summe, z.summe);
  };
  for (size_t r = 0; r < zeilen_.size(); ++r) zeige(zeilen_[r], blatt_.zeilen[r]);
  zeige(gesamt_, blatt_.gesamt);
}

void CGeo_b_KornformDlg::DataFromControls() {
  for (size_t r = 0; r < zeilen_.size(); ++r) {
    blatt_.zeilen[r].schlecht = Text(zeilen_[r].schlecht);
    blatt_.zeilen[r].gut = Text(zeilen_[r].gut);
  }
}

// --- Flakiness index --------------------------------------------------------------

namespace {

// Class label, slot label, Ri, mi and FLi of each row.
constexpr std::array<std::array<int, 5>, CGeo_b_PlattigkeitModel::kZeilen> kPlattigkeitIds = {{
    {1257, 1259, 1258, 1260, 1261},
    {1078, 1084, 1081, 1087, 1266},
    {1079, 1085, 1082, 1088, 1271},
    {1080, 1086, 1083, 1089, 1276},
    {1277, 1279, 1278, 1090, 1281},
    {1282, 1284, 1283, 1285, 1286},
    {1287, 1289, 1288, 1290, 1291},
    {1292, 1294, 1293, 1295, 1296},
    {1297, 1299, 1298, 1300, 1301},
    {1302, 1304, 1303, 1305, 1306},
    {1307, 1309, 1308, 1310, 1311},
    {1312, 1314, 1313, 1315, 1316},
    {1317, 1319, 1318, 1320, 1321},
    {1327, 1328, 1324, 1326, 1329},
    {1332, 1333, 1330, 1331, 1334},
    {1337, 1338, 1335, 1336, 1339},
    {1342, 1343, 1340, 1341, 1344},
    {1347, 1348, 1345, 1346, 1349},
}};

}  // namespace

CGeo_b_PlattigkeitDlg::CGeo_b_PlattigkeitDlg(CGeo_b_PlattigkeitModel& blatt, QWidget* parent)
    : CGeoBlattDlg(blatt, "Plattigkeitskennzahl", parent), blatt_(blatt) {
  setObjectName("206");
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
  for (int r = 0; r < CGeo_b_PlattigkeitModel::kZeilen; ++r) {
    const auto& ids = kPlattigkeitIds[static_cast<size_t>(r)];
    const auto& klasse = CGeo_b_PlattigkeitModel::Klassen()[static_cast<size_t>(r)];
    Felder& f = zeilen_[static_cast<size_t>(r)];
    f = {Feld(ids[2], kMasseZeichen, true), Feld(ids[3], kMasseZeichen, true), Feld(ids[4], kMasseZeichen, false)};
    const int zeile = r + 2;
    grid->addWidget(Beschriftung(this, ids[0], klasse.kornklasse), zeile, 0);
    grid->addWidget(f.ri, zeile, 1);
    grid->addWidget(Beschriftung(this, ids[1], klasse.schlitzweite), zeile, 2);
    grid->addWidget(f.mi, zeile, 3);
    grid->addWidget(f.fli, zeile, 4);
  }
  m1_ = Feld(1322, kMasseZeichen, false);
  m2_ = Feld(1323, kMasseZeichen, false);
  fi_ = Feld(1325, kMasseZeichen, false);
  auto* summen = new QGridLayout;
  const std::pair<const char*, QLineEdit*> zeilen[] = {
      {"M1 = Summe Ri =", m1_}, {"M2 = Summe mi =", m2_}, {"Fli = M2 / M1 x 100 = ", fi_}};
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

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(inhalt);
  layout->addLayout(MakeOkCancelRow(this));
}

void CGeo_b_PlattigkeitDlg::DataToControls() {
  for (size_t r = 0; r < zeilen_.size(); ++r) {
    SetTextIfChanged(zeilen_[r].ri, blatt_.zeilen[r].ri);
    SetTextIfChanged(zeilen_[r].mi, blatt_.zeilen[r].mi);
    SetTextIfChanged(zeilen_[r].fli, blatt_.zeilen[r].fli);
  }
  SetTextIfChanged(m1_, blatt_.m1);
  SetTextIfChanged(m2_, blatt_.m2);
  SetTextIfChanged(fi_, blatt_.fi);
}

void CGeo_b_PlattigkeitDlg::DataFromControls() {
  for (size_t r = 0; r < zeilen_.size(); ++r) {
    blatt_.zeilen[r].ri = Text(zeilen_[r].ri);
    blatt_.zeilen[r].mi = Text(zeilen_[r].mi);
  }
}

// --- Crushed surfaces -------------------------------------------------------------

namespace {

using Bruch = CGeo_b_BruchflaechigkeitModel;

// The masses of each group by fraction, its sum and its share.
constexpr std::array<std::array<int, Bruch::kFraktionen>, Bruch::kGruppen> kBruchIds = {{
    {1041, 1048, 1055, 1062, 1069, 1076, 1083, 1089, 1102},
    {1042, 1050, 1057, 1064, 1071, 1078, 1085, 1090, 1103},
    {1043, 1052, 1059, 1066, 1073, 1080, 1087, 1097, 1104},
    {1091, 1094, 1112, 1115, 1118, 1121, 1124, 1127, 1130},
}};
constexpr std::array<int, Bruch::kGruppen> kBruchSummenIds = {1109, 1110, 1111, 1133};
constexpr std::array<int, Bruch::kGruppen> kBruchAnteilIds = {1113, 1114, 1116, 1134};

}  // namespace

CGeo_b_BruchflaechigkeitDlg::CGeo_b_BruchflaechigkeitDlg(Model& blatt, QWidget* parent)
    : CGeoBlattDlg(blatt, "Bruchflächigkeit", parent), blatt_(blatt) {
  setObjectName("168");
  auto* grid = new QGridLayout;
  const char* koepfe[] = {"> 90%\ngebrochen\n[g]", "50% - 90%\ngebrochen\n[g]", "10% - 50%\ngebrochen\n[g]",
                          "< 10%\nrund\n[g]"};
  for (size_t g = 0; g < Model::kGruppen; ++g) {
    grid->addWidget(MakeSpaltenKopf(this, koepfe[g]), 0, static_cast<int>(g) + 1);
    for (size_t k = 0; k < Model::kFraktionen; ++k) {
      massen_[g][k] = Feld(kBruchIds[g][k], kMasseZeichen, true);
      grid->addWidget(massen_[g][k], static_cast<int>(k) + 1, static_cast<int>(g) + 1);
    }
    summen_[g] = Feld(kBruchSummenIds[g], kMasseZeichen, false);
    anteile_[g] = Feld(kBruchAnteilIds[g], kMasseZeichen, false);
    grid->addWidget(summen_[g], Model::kFraktionen + 1, static_cast<int>(g) + 1);
    grid->addWidget(anteile_[g], Model::kFraktionen + 2, static_cast<int>(g) + 1);
  }
  for (size_t k = 0; k < Model::kFraktionen; ++k)
    grid->addWidget(MakeLabel(this, "", Model::Fraktionen()[k]), static_cast<int>(k) + 1, 0);
  grid->addWidget(MakeLabel(this, "labelSumme", "Summe [g]:"), Model::kFraktionen + 1, 0);
  grid->addWidget(MakeLabel(this, "labelAnteile", "M.-%:"), Model::kFraktionen + 2, 0);
  gesamt_ = Feld(1135, kMasseZeichen, false);
  grid->addWidget(gesamt_, Model::kFraktionen + 1, Model::kGruppen + 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(MakeOkCancelRow(this));
}

void CGeo_b_BruchflaechigkeitDlg::DataToControls() {
  for (size_t g = 0; g < Model::kGruppen; ++g) {
    for (size_t k = 0; k < Model::kFraktionen; ++k) SetTextIfChanged(massen_[g][k], blatt_.massen[g][k]);
    SetTextIfChanged(summen_[g], blatt_.summen[g]);
    SetTextIfChanged(anteile_[g], blatt_.anteile[g]);
  }
  SetTextIfChanged(gesamt_, blatt_.gesamt);
}

void CGeo_b_BruchflaechigkeitDlg::DataFromControls() {
  for (size_t g = 0; g < Model::kGruppen; ++g)
    for (size_t k = 0; k < Model::kFraktionen; ++k) blatt_.massen[g][k] = Text(massen_[g][k]);
}
