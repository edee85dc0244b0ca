#include "veri/workspace/ui/werk_angaben_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "common/case_folding.h"
#include "common/cr_marker.h"
#include "common/list_file.h"
#include "common/record_string.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/file_combo_box.h"
#include "common/ui/focus_out.h"
#include "common/ui/recent_combo_box.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"
#include "veri/specs/ui/edit_text_cr.h"

namespace {

QLineEdit* MakeEdit(QWidget* parent, const char* id) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(id);
  edit->setMinimumWidth(FontSize(edit, 50, 0).width());
  return edit;
}

QPlainTextEdit* MakeMultiLineEdit(QWidget* parent, const char* id, int lines) {
  auto* edit = new QPlainTextEdit(parent);
  edit->setObjectName(id);
  edit->setTabChangesFocus(true);
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  edit->setMinimumHeight(edit->fontMetrics().lineSpacing() * lines + 12);
  return edit;
}

// A label and its control in the next row of a two-column grid.
void AddRow(QGridLayout* grid, QWidget* parent, const char* text, QWidget* control) {
  const int row = grid->rowCount();
  QLabel* label = MakeLabel(parent, "label" + control->objectName(), text);
  label->setBuddy(control);
  grid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignTop);
  grid->addWidget(control, row, 1);
}

std::string EditText(const QPlainTextEdit* edit) {
  return platform::ToCp1252(edit->toPlainText());
}

}  // namespace

// --- "Angaben ändern" -----------------------------------------------------

namespace {

// The single-line edits of "Angaben ändern" with their plant keys.
struct AenderEdit {
  const char* id;
  const char* key;
  const char* label;
};

constexpr std::array<AenderEdit, 9> kAenderEdits{{
    {"1008", "NAME", "Name des Werks:"},
    {"1009", "HANDELSNAME", "Handelsname:"},
    {"1032", "WBK_INTERN", "Verantwortlicher/Durchführender der WPK (intern)"},
    {"1033", "WBK_BEAUFTRAGTER", "WPK-Beauftragter"},
    {"1017", "WBK_INTERN_ADRESSE", "Adresse des internen WPK-Labors:"},
    {"1025", "WBK_EXTERN", "WPK (extern):"},
    {"1026", "WBK_EXTERN_ADRESSE", "Adresse des externen WPK-Labors:"},
    {"1019", "ZERTIFIZIERUNGSSTELLE", "Zertifizierungsstelle:"},
    {"1020", "ZERTIFIZIERUNGSSTELLEN_CODE", "Code der Zertifizierungsstelle:"},
}};

}  // namespace

CAenderDlg::CAenderDlg(CComboboxTexte* store, QWidget* parent) : CWerkDlg(parent), store_(store) {
  setObjectName("131");
  setWindowTitle(QString::fromUtf8("Angaben ändern"));

  auto* grid = new QGridLayout;
  grid->setColumnStretch(1, 1);
  auto addEdit = [&](const AenderEdit& edit) { AddRow(grid, this, edit.label, MakeEdit(this, edit.id)); };
  addEdit(kAenderEdits[0]);
  petrogrTyp_ = new CRecentComboBox(this);
  petrogrTyp_->setObjectName("1018");
  AddRow(grid, this, "Petrographischer Typ:", petrogrTyp_);
  for (size_t i = 1; i < kAenderEdits.size(); ++i) addEdit(kAenderEdits[i]);

  ohneTpGestein_ =
      new QCheckBox(QString::fromUtf8("Prüfberichte ohne Nennung der TP Gestein-Vorschrift drucken"), this);
  ohneTpGestein_->setObjectName("1370");
  grid->addWidget(ohneTpGestein_, grid->rowCount(), 0, 1, 2);

  rcWerk_ = new QComboBox(this);
  rcWerk_->setObjectName("1004");
  rcWerk_->addItems({"Nein", "Ja"});
  AddRow(grid, this, "RC-Veri:", rcWerk_);
  material_ = new CRecentComboBox(this);
  material_->setObjectName("1003");
  AddRow(grid, this, "Material (z.B. \"Brechkorn\"):", material_);

  umwelt_ = MakeMultiLineEdit(this, "1147", 4);
  umweltLabel_ = MakeLabel(this, "1140", "Umweltverträglichkeit nach:");
  umweltLabel_->setBuddy(umwelt_);
  const int row = grid->rowCount();
  grid->addWidget(umweltLabel_, row, 0, Qt::AlignLeft | Qt::AlignTop);
  grid->addWidget(umwelt_, row, 1);

  // With the environmental compatibility of a recycling plant higher than a
  // laptop's screen leaves at 150 %: the fields scroll there.
  auto* content = new QWidget(this);
  content->setObjectName("content");
  grid->setContentsMargins(0, 0, 0, 0);
  content->setLayout(grid);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new CFitScrollArea(content, this), 1);
  layout->addLayout(MakeOkCancelRow(this));

  connect(rcWerk_, &QComboBox::currentIndexChanged, this, [this] { OnRcWerkChanged(); });
}

void CAenderDlg::OnInitDialog() {
  petrogrTyp_->Init(store_, "PETROGR_TYP");
  material_->Init(store_, "BRECHRUNDRCETC");
  for (const AenderEdit& edit : kAenderEdits) SetDlgItemTextIfChanged(this, edit.id, model.Text(edit.key));
  petrogrTyp_->SetText(model.Text("PETROGR_TYP"));
  material_->SetText(model.Text("BRECHRUNDRCETC"));
  ohneTpGestein_->setChecked(model.ohneTpGestein);
  rcWerk_->setCurrentIndex(model.rcWerk ? 1 : 0);
  umwelt_->setPlainText(platform::ToQString(DecodeCrMarker(model.umwelt)));
  OnRcWerkChanged();
}

void CAenderDlg::OnRcWerkChanged() {
  const bool rc = rcWerk_->currentIndex() == 1;
  umweltLabel_->setVisible(rc);
  umwelt_->setVisible(rc);
  // Grown or shrunk with the field: all of it where the screen allows.
  RelayOut(umwelt_);
  ResizeToContents(this);
}

void CAenderDlg::accept() {
  for (const AenderEdit& edit : kAenderEdits) model.Text(edit.key) = GetDlgItemText(this, edit.id);
  model.Text("PETROGR_TYP") = petrogrTyp_->Text();
  model.Text("BRECHRUNDRCETC") = material_->Text();
  model.ohneTpGestein = ohneTpGestein_->isChecked();
  model.rcWerk = rcWerk_->currentIndex() == 1;
  model.umwelt = GetEditTextCr(*umwelt_);
  petrogrTyp_->RememberText();
  material_->RememberText();
  QDialog::accept();
}

// --- "Werksadresse" -------------------------------------------------------

namespace {

constexpr std::array<std::pair<const char*, const char*>, 5> kAdressFelder{{
    {"1007", "Name:"},
    {"1008", "Name (Zusatz):"},
    {"1009", "Straße, Hausnummer:"},
    {"1010", "PLZ:"},
    {"1011", "Ort:"},
}};

}  // namespace

CWerksadresseDlg::CWerksadresseDlg(QWidget* parent) : CWerkDlg(parent) {
  setObjectName("144");
  setWindowTitle("Werksadresse");
  auto* grid = new QGridLayout;
  grid->setColumnStretch(1, 1);
  for (const auto& [id, label] : kAdressFelder) AddRow(grid, this, label, MakeEdit(this, id));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(MakeOkCancelRow(this));
}

void CWerksadresseDlg::OnInitDialog() {
  const WerksadresseFelder felder = SplitWerksadresse(adresse);
  for (size_t i = 0; i < felder.size(); ++i) SetDlgItemTextIfChanged(this, kAdressFelder[i].first, felder[i]);
}

void CWerksadresseDlg::accept() {
  WerksadresseFelder felder;
  for (size_t i = 0; i < felder.size(); ++i) felder[i] = GetDlgItemText(this, kAdressFelder[i].first);
  adresse = JoinWerksadresse(felder);
  QDialog::accept();
}

// --- The nine deposit texts -----------------------------------------------

namespace {

constexpr std::array<const char*, kTexteAnzahl> kTexteTabs{
    "1. Charakterisierung des Vorkommens",
    "2. Geologisches Alter",
    "3. Petrographische Zusammensetzung",
    "4. Tektonik",
    "5. Verwitterung",
    "6. Abmessungen",
    "7. Abraum",
    "8. Produktionsgang",
    "9. Umweltangaben",
};

}  // namespace

CTexteDlg::CTexteDlg(QWidget* parent) : CWerkDlg(parent) {
  setObjectName("159");
  setWindowTitle(QString::fromUtf8("Texte für die Beschreibung der Lagerstätte / Petrographische Beurteilung"));
  // The nine topics one below the other, each read whole (side by side
  // they are wider than a small screen), the text of the chosen one beside
  // them.
  tabs_ = new QListWidget(this);
  tabs_->setObjectName("1009");
  for (const char* caption : kTexteTabs) tabs_->addItem(QString::fromUtf8(caption));
  tabs_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tabs_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tabs_->setFixedWidth(tabs_->sizeHintForColumn(0) + 2 * tabs_->frameWidth() + 4);
  edit_ = MakeMultiLineEdit(this, "8001", 14);
  edit_->setMinimumWidth(FontSize(edit_, 60, 0).width());
  auto* texte = new QHBoxLayout;
  texte->addWidget(tabs_);
  texte->addWidget(edit_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(texte, 1);
  layout->addLayout(MakeOkCancelRow(this));
}

void CTexteDlg::OnInitDialog() {
  const QSignalBlocker blocker(tabs_);
  tabs_->setCurrentRow(0);
  current_ = 0;
  ShowCurrent();
  connect(tabs_, &QListWidget::currentRowChanged, this, &CTexteDlg::OnTabChanged);
}

void CTexteDlg::ShowCurrent() {
  edit_->setPlainText(platform::ToQString(DecodeCrMarker(texte[static_cast<size_t>(current_)])));
}

void CTexteDlg::OnTabChanged(int index) {
  if (index < 0 || index >= kTexteAnzahl) return;
  texte[static_cast<size_t>(current_)] = GetEditTextCr(*edit_);
  current_ = index;
  ShowCurrent();
}

void CTexteDlg::accept() {
  texte[static_cast<size_t>(current_)] = GetEditTextCr(*edit_);
  for (std::string& text : texte) text = LinesToCrMarker(text);
  QDialog::accept();
}

// --- Production process ---------------------------------------------------

CProdGangDlg::CProdGangDlg(QWidget* parent) : CWerkDlg(parent) {
  setObjectName("152");
  setWindowTitle("Beschreibung des Produktionsganges");
  edit_ = MakeMultiLineEdit(this, "8001", 14);
  edit_->setMinimumWidth(FontSize(edit_, 83, 0).width());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edit_, 1);
  layout->addLayout(MakeOkCancelRow(this));
}

void CProdGangDlg::OnInitDialog() {
  edit_->setPlainText(platform::ToQString(DecodeCrMarker(text)));
}

void CProdGangDlg::accept() {
  text = LinesToCrMarker(EditText(edit_));
  QDialog::accept();
}

// --- Recycling-plant data -------------------------------------------------

namespace {

// The control of each field of "RC_ANLAGE".
constexpr std::array<const char*, kRcAnlageFelder> kRcAnlageIds{
    "1016", "1019", "1037", "1038", "1039", "1036", "1005", "1006", "1007",
    "1008", "1009", "1043", "1044", "1018", "1003", "1004", "1045",
};

QComboBox* MakeJaNeinBox(QWidget* parent, const char* id) {
  auto* box = new QComboBox(parent);
  box->setObjectName(id);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems({"ja", "nein"});
  box->setCurrentIndex(-1);
  return box;
}

// The box's items in the order of a sorted list box: letters without case.
void SortItems(QComboBox* box) {
  std::vector<std::string> items;
  for (int i = 0; i < box->count(); ++i) items.push_back(platform::ToCp1252(box->itemText(i)));
  std::stable_sort(items.begin(), items.end(),
                   [](const std::string& a, const std::string& b) { return CompareNoCaseCp1252(a, b) < 0; });
  const QString typed = box->currentText();
  box->clear();
  for (const std::string& item : items) box->addItem(platform::ToQString(item));
  box->setCurrentIndex(-1);
  box->setEditText(typed);
}

}  // namespace

CRCAnlageDlg::CRCAnlageDlg(const std::string& dataPath, QWidget* parent)
    : CWerkDlg(parent), listPath_(ListenErweiterbarPfad(dataPath)) {
  setObjectName("156");
  setWindowTitle(QString::fromUtf8("Angaben für die Anlagen zum Baustoff-Recycling"));

  auto* top = new QGridLayout;
  top->setColumnStretch(1, 1);
  AddRow(top, this, "Ort der Aufbereitung:", MakeEdit(this, "1016"));
  auto* datum = MakeEdit(this, "1019");
  AddRow(top, this, "Kontrolle/Probenahme am:", datum);
  AddRow(top, this, "Fabrikat der Aufbereitungsanlage:", MakeEdit(this, "1037"));
  AddRow(top, this, "Art der Aufbereitungsanlage:", MakeEdit(this, "1038"));
  AddRow(top, this, "Betreiber der mobilen Anlage:", MakeEdit(this, "1039"));
  AddRow(top, this, "Beschreibung der Aufbereitung:", MakeMultiLineEdit(this, "1036", 3));

  auto* haldenGroup = new QGroupBox(QString::fromUtf8("Beschreibung der gesammelten / gelagerten Baustoffe "
                                                      "(einschließlich Hochbauschutt)"),
                                    this);
  haldenGroup->setObjectName("groupHalden");
  auto* haldenGrid = new QGridLayout(haldenGroup);
  haldenGrid->setColumnStretch(1, 1);
  for (size_t i = 0; i < halden_.size(); ++i) {
    halden_[i] = new CFileComboBox(haldenGroup);
    halden_[i]->setObjectName(kRcAnlageIds[6 + i]);
    const std::string label = "Halde " + std::to_string(i + 1) + ":";
    AddRow(haldenGrid, haldenGroup, label.c_str(), halden_[i]);
  }

  auto* bottom = new QGridLayout;
  bottom->setColumnStretch(1, 1);
  AddRow(bottom, this, "Herkunft/Gewinnungsstätte des Festbetons aus dem Hoch- und Industriebau:",
         MakeMultiLineEdit(this, "1043", 3));
  AddRow(bottom, this, "Für die Herstellung von B2-Gemischen vorgesehene Halden:", MakeEdit(this, "1044"));

  auto* urteilGroup = new QGroupBox("Beurteilung nach Augenschein", this);
  urteilGroup->setObjectName("groupBeurteilung");
  auto* urteilGrid = new QGridLayout(urteilGroup);
  urteilGrid->setColumnStretch(1, 1);
  AddRow(urteilGrid, urteilGroup, "geeignet aus bautechnischer Sicht:", MakeJaNeinBox(urteilGroup, "1018"));
  AddRow(urteilGrid, urteilGroup, "geeignet aus umweltvertr. Sicht:", MakeJaNeinBox(urteilGroup, "1003"));
  AddRow(urteilGrid, urteilGroup, "Verdacht auf Teergehalt:", MakeJaNeinBox(urteilGroup, "1004"));

  auto* bemerkungen = MakeMultiLineEdit(this, "1045", 3);
  auto* bemerkungenLabel = MakeLabel(this, "label1045", "Bemerkungen / sonstige Hinweise");
  bemerkungenLabel->setBuddy(bemerkungen);

  // Higher than a laptop's screen leaves: the fields scroll there.
  auto* content = new QWidget(this);
  content->setObjectName("content");
  auto* body = new QVBoxLayout(content);
  body->setContentsMargins(0, 0, 0, 0);
  body->addLayout(top);
  body->addWidget(haldenGroup);
  body->addLayout(bottom);
  body->addWidget(urteilGroup);
  body->addWidget(bemerkungenLabel);
  body->addWidget(bemerkungen);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new CFitScrollArea(content, this), 1);
  layout->addLayout(MakeOkCancelRow(this));
  ResizeToContents(this);

  // The date is shown again as it is kept once it is left.
  OnFocusOut(datum, HandlerContext(), [this] {
    TakeFelder();
    ShowFelder();
  });
}

void CRCAnlageDlg::OnInitDialog() {
  for (CFileComboBox* halde : halden_) {
    halde->LoadSection(listPath_, kHaldenSection);
    SortItems(halde);
  }
  felder_ = SplitRcAnlage(value);
  ShowFelder();
}

void CRCAnlageDlg::ShowFelder() {
  for (int i = 0; i < kRcAnlageFelder; ++i)
    SetDlgItemTextIfChanged(this, kRcAnlageIds[static_cast<size_t>(i)], felder_[static_cast<size_t>(i)]);
}

void CRCAnlageDlg::TakeFelder() {
  for (int i = 0; i < kRcAnlageFelder; ++i)
    felder_[static_cast<size_t>(i)] = GetDlgItemText(this, kRcAnlageIds[static_cast<size_t>(i)]);
}

void CRCAnlageDlg::accept() {
  TakeFelder();
  value = JoinRcAnlage(felder_);
  for (CFileComboBox* halde : halden_) halde->AddEntry(listPath_, kHaldenSection);
  QDialog::accept();
}
