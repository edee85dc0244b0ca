#include "veri/reports/ui/zeugnis_allg_angaben_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/cr_marker.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/recent_combo_box.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"
#include "veri/reports/ui/unterschriftentexte_dlg.h"
#include "veri/reports/unterschriftentexte.h"
#include "veri/specs/anforderung_text.h"
#include "veri/specs/ui/edit_text_cr.h"

namespace {

constexpr std::array<const char*, kAllgAngabenBoxen> kBoxIds{"1079", "1080", nullptr, "1082", "1083", "1084",
                                                             "1085", "1086", "1087",  "1088", "1089", "1090",
                                                             "1091", "1092", "1093",  "1486"};

// The labels of the boxes, field 3's edit in place of box 2.
constexpr std::array<const char*, kAllgAngabenBoxen> kBoxLabels{
    "Konformitätsnachweisverfahren",
    "Codenummer des Zertifizieres/Überwachers",
    "Name der zertifizierenden Institution",
    "Ist die WPK zertifiziert/überwacht?",
    "Nr. des WPK-Zertifikates",
    "WPK-Beauftragter",
    "Verantwortlicher/Durchführender der WPK (intern)",
    "Ort/Adresse des Labors für die WPK (intern)",
    "Wurde die Probenahme entsprechend den Anforderungen der DIN EN 932-1 durchgeführt?",
    "Werden alle verlangten Prüfungen der WPK (intern) im erforderlichen Prüfrhythmus durchgeführt?",
    "Werden die geforderten Aufzeichnungen der \"WPK\" ordnungsgemäß geführt?",
    "Enthält der Lieferschein alle verlangten Angaben?",
    "Enthält der Lieferschein alle notwendigen Zeichen?",
    "Entspr. die Lagerung der Gesteinskörnungen den Anforder.?",
    "Werden die Silos, Halden, Boxen etc. gekennzeichnet?",
    "Ausstellungsdatum des WPK-Zertifikates"};

// The labels that the conformity check enables with their controls; the
// others are named after their control.
const char* LabelId(int box) {
  switch (box) {
    case 0:
      return "1096";
    case 1:
      return "1045";
    case 2:
      return "1097";
    case 3:
      return "1098";
    case 4:
      return "1099";
    case 15:
      return "1101";
    default:
      return nullptr;
  }
}

// Boxes 8 to 14 hold the questions on the production control.
constexpr int kErsteFrage = 8;

// Boxes that only apply with a proof of conformity (box 2 is the edit 1035).
constexpr std::array<int, 7> kKonformitaetsBoxen{0, 1, 2, 3, 4, 5, 15};

QPlainTextEdit* MultiLine(const char* id, const std::string& stored, QWidget* parent) {
  auto* edit = new QPlainTextEdit(parent);
  edit->setObjectName(id);
  edit->setPlainText(platform::ToQString(DecodeCrMarker(stored)));
  edit->setTabChangesFocus(true);
  return edit;
}

}  // namespace

const char* CZeugnisAllgemeineAngabenDlg::BoxId(int box) {
  return kBoxIds.at(static_cast<size_t>(box));
}

CZeugnisAllgemeineAngabenDlg::CZeugnisAllgemeineAngabenDlg(const std::string& record, const CVeriDatei& werk,
                                                           CComboboxTexte* store, const std::string& dataPath,
                                                           QWidget* parent)
    : QDialog(parent), record_(record), dataPath_(dataPath) {
  setObjectName("173");
  setWindowTitle("Allgemeine Angaben, Beurteilung und Unterschriften");
  const AllgAngabenFelder felder = LoadAllgAngaben(record, werk);

  konformitaet_ = new QCheckBox(QString::fromUtf8("Konformitätsnachweis"), this);
  konformitaet_->setObjectName("1095");
  konformitaet_->setChecked(felder[0] == "1");
  connect(konformitaet_, &QCheckBox::toggled, this, &CZeugnisAllgemeineAngabenDlg::OnKonformitaetsnachweis);
  zertifizierer_ = MultiLine("1035", felder[kAllgAngabenFeldZertifizierer], this);
  zertifizierer_->setFixedHeight(48);

  // Left the certification and production-control fields beside their
  // labels, right the questions under theirs; both in the order of their
  // fields.
  auto* links = new QGridLayout;
  auto* rechts = new QVBoxLayout;
  links->addWidget(konformitaet_, 0, 0, 1, 2);
  for (int box = 0; box < kAllgAngabenBoxen; ++box) {
    const auto b = static_cast<size_t>(box);
    QWidget* control = zertifizierer_;
    if (box != kAllgAngabenOhneBox) {
      boxen_[b] = new CRecentComboBox(this);
      boxen_[b]->setObjectName(kBoxIds[b]);
      boxen_[b]->Init(store, AllgAngabenSchluessel(box), "");
      boxen_[b]->SetText(felder[static_cast<size_t>(AllgAngabenFeldDerBox(box))]);
      boxen_[b]->setMinimumWidth(FontSize(boxen_[b], 40, 0).width());
      control = boxen_[b];
    }
    const QString id = LabelId(box) ? QString(LabelId(box)) : "label " + control->objectName();
    QLabel* label = MakeLabel(this, id, kBoxLabels[b]);
    if (box >= kErsteFrage && box < kAllgAngabenBoxen - 1) {
      rechts->addWidget(label);
      rechts->addWidget(control);
      continue;
    }
    // Box 15 (the certificate's date) belongs to the certification fields.
    const int row = box == kAllgAngabenBoxen - 1 ? 6 : box < 5 ? box + 1 : box + 2;
    links->addWidget(label, row, 0, box == kAllgAngabenOhneBox ? Qt::AlignTop : Qt::Alignment());
    links->addWidget(control, row, 1);
  }
  links->setColumnStretch(1, 1);
  links->setRowStretch(links->rowCount(), 1);
  rechts->addStretch();
  auto* oben = new QHBoxLayout;
  oben->addLayout(links, 1);
  oben->addSpacing(16);
  oben->addLayout(rechts, 1);

  beurteilung_ = MultiLine("1094", felder[kAllgAngabenFeldBeurteilung], this);
  bemerkungen_ = MultiLine("1102", felder[kAllgAngabenFeldBemerkungen], this);
  for (int side = 0; side < 2; ++side) {
    unterschriften_[static_cast<size_t>(side)] = new QComboBox(this);
    unterschriften_[static_cast<size_t>(side)]->setObjectName(side == 0 ? "1110" : "1111");
    unterschriften_[static_cast<size_t>(side)]->setMinimumWidth(
        FontSize(unterschriften_[static_cast<size_t>(side)], 50, 0).width());
  }
  auto* bearbeiten = new QPushButton("Unterschriftentexte bearbeiten", this);
  bearbeiten->setObjectName("1018");
  connect(bearbeiten, &QPushButton::clicked, this, &CZeugnisAllgemeineAngabenDlg::OnUnterschriftentexte);

  auto* unten = new QGridLayout;
  unten->addWidget(MakeLabel(this, "label 1094", "Beurteilung:"), 0, 0, Qt::AlignTop);
  unten->addWidget(beurteilung_, 0, 1, 1, 3);
  unten->addWidget(MakeLabel(this, "label 1110", "Unterschriftentext links"), 1, 0);
  unten->addWidget(unterschriften_[0], 1, 1);
  unten->addWidget(MakeLabel(this, "label 1111", "Unterschriftentext rechts"), 1, 2);
  unten->addWidget(unterschriften_[1], 1, 3);
  unten->addWidget(bearbeiten, 2, 1);
  unten->addWidget(MakeLabel(this, "label 1102", "Bemerkungen:"), 3, 0, Qt::AlignTop);
  unten->addWidget(bemerkungen_, 3, 1, 1, 3);
  unten->setColumnStretch(1, 1);
  unten->setColumnStretch(3, 1);

  // The fields scroll where the screen is too low for them (1280x720 with a
  // panel), rather than squeeze their boxes below a line of text.
  auto* seite = new QWidget;
  auto* inhalt = new QVBoxLayout(seite);
  inhalt->setContentsMargins(0, 0, 0, 0);
  inhalt->addLayout(oben);
  inhalt->addLayout(unten, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new CFitScrollArea(seite, this), 1);
  layout->addLayout(MakeOkCancelRow(this));
  ResizeForFont(this, 207, 54);

  UpdateEnable();
  LoadUnterschriftentexte();
  SelectUnterschrift(0, felder[kAllgAngabenFeldUnterschriftLinks]);
  SelectUnterschrift(1, felder[kAllgAngabenFeldUnterschriftRechts]);
}

void CZeugnisAllgemeineAngabenDlg::OnKonformitaetsnachweis() {
  UpdateEnable();
}

void CZeugnisAllgemeineAngabenDlg::UpdateEnable() {
  const bool an = konformitaet_->isChecked();
  for (int box : kKonformitaetsBoxen) {
    const char* id = box == kAllgAngabenOhneBox ? "1035" : kBoxIds[static_cast<size_t>(box)];
    EnableItem(this, id, an);
    EnableItem(this, LabelId(box) ? LabelId(box) : (std::string("label ") + id).c_str(), an);
  }
}

void CZeugnisAllgemeineAngabenDlg::LoadUnterschriftentexte() {
  std::vector<std::string> texte;
  if (ReadUnterschriftentexte(UnterschriftentextePfad(dataPath_), texte) != UnterschriftenDatei::Gelesen) return;
  SortUnterschriftentexte(texte);
  for (int side = 0; side < 2; ++side) {
    unterschriftItems_[static_cast<size_t>(side)] = texte;
    SelectUnterschrift(side, "");
  }
}

void CZeugnisAllgemeineAngabenDlg::SelectUnterschrift(int side, const std::string& text) {
  const auto s = static_cast<size_t>(side);
  const int index = ChooseUnterschrift(unterschriftItems_[s], text);
  QComboBox* box = unterschriften_[s];
  box->clear();
  // The box shows the texts; the chosen one is taken whole from the list.
  for (const std::string& item : unterschriftItems_[s]) box->addItem(platform::ToQString(ShownText(item)));
  box->setCurrentIndex(index);
}

std::string CZeugnisAllgemeineAngabenDlg::SelectedUnterschrift(int side) const {
  const auto s = static_cast<size_t>(side);
  const int index = unterschriften_[s]->currentIndex();
  return index >= 0 && index < static_cast<int>(unterschriftItems_[s].size())
             ? unterschriftItems_[s][static_cast<size_t>(index)]
             : std::string();
}

void CZeugnisAllgemeineAngabenDlg::OnUnterschriftentexte() {
  const std::array<std::string, 2> gewaehlt{SelectedUnterschrift(0), SelectedUnterschrift(1)};
  CUnterschTexteDlg liste(UnterschriftentextePfad(dataPath_), this);
  liste.exec();
  LoadUnterschriftentexte();
  for (int side = 0; side < 2; ++side) SelectUnterschrift(side, gewaehlt[static_cast<size_t>(side)]);
}

void CZeugnisAllgemeineAngabenDlg::accept() {
  AllgAngabenFelder felder;
  felder[0] = BoolToText(konformitaet_->isChecked());
  for (int box = 0; box < kAllgAngabenBoxen; ++box)
    if (box != kAllgAngabenOhneBox)
      felder[static_cast<size_t>(AllgAngabenFeldDerBox(box))] = boxen_[static_cast<size_t>(box)]->Text();
  felder[kAllgAngabenFeldZertifizierer] = GetEditTextCr(*zertifizierer_);
  felder[kAllgAngabenFeldBeurteilung] = GetEditTextCr(*beurteilung_);
  felder[kAllgAngabenFeldUnterschriftLinks] = SelectedUnterschrift(0);
  felder[kAllgAngabenFeldUnterschriftRechts] = SelectedUnterschrift(1);
  felder[kAllgAngabenFeldBemerkungen] = GetEditTextCr(*bemerkungen_);
  record_ = BuildAllgAngaben(felder);
  for (CRecentComboBox* box : boxen_)
    if (box) box->RememberText();
  QDialog::accept();
}
