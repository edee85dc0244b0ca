#include "veri/workspace/ui/geraetedaten_dlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/list_selection.h"
#include "common/ui/screen_fit.h"
#include "common/unlesbare_datei.h"
#include "platform/cp1252.h"
#include "platform/qt/text_convert.h"

namespace {

constexpr const char* kDetailIds[10] = {"30201", "30202", "30203", "30204", "30205",
                                        "30206", "30207", "30208", "30209", "30210"};

}  // namespace

// --- Shared list part ------------------------------------------------------

CGeraeteListDlg::CGeraeteListDlg(QWidget* parent, const char* name, const std::array<const char*, 10>& detailLabels)
    : QDialog(parent) {
  setObjectName(name);
  list_ = new QTreeWidget(this);
  list_->setObjectName("4002");
  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setAllColumnsShowFocus(true);
  list_->setUniformRowHeights(true);
  list_->setSortingEnabled(false);
  list_->header()->setSectionsClickable(false);
  list_->setMinimumSize(FontSize(list_, 45, 12));
  KeepCurrentRowSelected(list_);

  details_ = new QGroupBox(this);
  details_->setObjectName("details");
  auto* grid = new QGridLayout(details_);
  for (int k = 0; k < 10; ++k) {
    QLabel* caption = MakeLabel(details_, QString("caption") + kDetailIds[k], detailLabels[static_cast<size_t>(k)]);
    auto* text = new QLabel(details_);
    text->setObjectName(kDetailIds[k]);
    text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text->setMinimumWidth(FontSize(text, 10, 0).width());
    detailTexts_[static_cast<size_t>(k)] = text;
    // Two rows of five pairs.
    grid->addWidget(caption, (k / 5) * 2, k % 5);
    grid->addWidget(text, (k / 5) * 2 + 1, k % 5);
  }
  connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
}

std::array<std::string, 10> CGeraeteListDlg::DetailTexts() const {
  std::array<std::string, 10> texts;
  for (size_t k = 0; k < texts.size(); ++k) texts[k] = platform::ToCp1252(detailTexts_[k]->text());
  return texts;
}

void CGeraeteListDlg::FillList() {
  list_->clear();
  auto columns = liste_.Columns();
  list_->setColumnCount(static_cast<int>(columns.size()));
  QStringList headers;
  for (const auto& column : columns) headers << platform::ToQString(column.first);
  list_->setHeaderLabels(headers);
  for (int c = 0; c < static_cast<int>(columns.size()); ++c)
    list_->setColumnWidth(c, columns[static_cast<size_t>(c)].second);
  for (size_t row = 0; row < liste_.records.size(); ++row) {
    new QTreeWidgetItem(list_);
    FillRow(static_cast<int>(row));
  }
}

void CGeraeteListDlg::FillRow(int row) {
  QTreeWidgetItem* item = list_->topLevelItem(row);
  if (!item) return;
  auto texts = liste_.RowTexts(liste_.records[static_cast<size_t>(row)]);
  for (int c = 0; c < static_cast<int>(texts.size()) && c < list_->columnCount(); ++c)
    item->setText(c, platform::ToQString(ShownText(texts[static_cast<size_t>(c)])));
}

void CGeraeteListDlg::SelectRow(int row) {
  SelectListRow(list_, row);
  if (list_->topLevelItem(row)) list_->setFocus();
}

int CGeraeteListDlg::SelectedRow() const {
  auto selected = list_->selectedItems();
  return selected.size() == 1 ? list_->indexOfTopLevelItem(selected.front()) : -1;
}

void CGeraeteListDlg::OnSelectionChanged() {
  const int row = SelectedRow();
  std::array<std::string, 10> texts;
  if (row >= 0) {
    chosenRecord = liste_.records[static_cast<size_t>(row)];
    texts = GeraeteDetailTexts(chosenRecord);
  }
  for (size_t k = 0; k < texts.size(); ++k) detailTexts_[k]->setText(platform::ToQString(texts[k]));
}

void CGeraeteListDlg::showEvent(QShowEvent* event) {
  if (!initialised_) {
    initialised_ = true;
    if (!OnInitDialog()) OnInitFailed();
  }
  QDialog::showEvent(event);
}

// --- " Gerätedaten" ---------------------------------------------------------

CGeraetedatenDlg::CGeraetedatenDlg(const std::string& path, QWidget* parent, int kind, const std::string& headers,
                                   const std::string& widths)
    : CGeraeteListDlg(parent, "CGeraetedatenDlg",
                      {"Form", "d1", "h1", "Masse [g]", "Fallhöhe [mm]", "Fallgmasse", "Schichten", "Schläge",
                       "Größtkorn", "max Überk."}) {
  liste_.kind = kind;
  liste_.headers = headers;
  liste_.widths = widths;
  liste_.path = path;
  setWindowTitle(platform::ToQString(liste_.Title()));

  auto* neu = MakeButton(this, "201", "&Neu");
  auto* aendern = MakeButton(this, "202", "&Ändern");
  auto* loeschen = MakeButton(this, "203", "&Löschen");
  auto* duplizieren = MakeButton(this, "5001", "&duplizieren");
  auto* schliessen = MakeButton(this, "204", "&Schließen");
  auto* uebernehmen = MakeButton(this, "1", "Übernehmen");
  uebernehmen->setDefault(true);

  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {neu, aendern, loeschen, duplizieren}) buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(uebernehmen);
  buttons->addWidget(schliessen);
  auto* top = new QHBoxLayout;
  top->addWidget(list_, 1);
  top->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(details_);

  connect(neu, &QPushButton::clicked, this, [this] { OnNew(); });
  connect(aendern, &QPushButton::clicked, this, [this] { OnEdit(); });
  connect(loeschen, &QPushButton::clicked, this, [this] { OnDelete(); });
  connect(duplizieren, &QPushButton::clicked, this, [this] { OnDuplicate(); });
  connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);
  connect(uebernehmen, &QPushButton::clicked, this, &QDialog::accept);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { OnEdit(); });
}

int CGeraetedatenDlg::exec() {
  if (!initialised_) {
    initialised_ = true;
    if (!OnInitDialog()) {
      setResult(QDialog::Rejected);
      return QDialog::Rejected;
    }
  }
  if (newWhenEmpty_ && liste_.records.empty()) QTimer::singleShot(0, this, [this] { OnNew(); });
  return QDialog::exec();
}

bool CGeraetedatenDlg::OnInitDialog() {
  initialised_ = true;
  if (!liste_.Load()) {
    ReportUnreadable();
    return false;
  }
  FillList();
  return true;
}

void CGeraetedatenDlg::ReportUnreadable() const {
  const std::string path = platform::Utf8ToCp1252(liste_.path);
  ShowMessage(" Die Datei \""_cp + path + "\" konnte nicht geöffnet werden!"_cp + UnlesbarHinweis(liste_.path),
              MsgIcon::Error, MsgButtons::Ok, path);
}

int CGeraetedatenDlg::EditRecord(std::string& record) {
  if (liste_.kind != kGeraeteProctor) return -1;
  CGD_ProctorZylDlg dialog(record, this);
  const int result = dialog.exec();
  if (result == QDialog::Accepted) record = dialog.record;
  return result;
}

void CGeraetedatenDlg::OnInitFailed() {
  QTimer::singleShot(0, this, &QDialog::reject);
}

void CGeraetedatenDlg::OnNew() {
  std::string record = "999|";
  if (EditRecord(record) != QDialog::Accepted) return;
  const int row = liste_.Insert(SelectedRow(), record);
  FillList();
  SelectRow(row);
}

void CGeraetedatenDlg::OnEdit() {
  const int row = SelectedRow();
  if (row < 0) return;
  std::string record = liste_.records[static_cast<size_t>(row)];
  if (EditRecord(record) == QDialog::Accepted) {
    liste_.Replace(row, record);
    FillList();
    SelectRow(row);
  }
  chosenRecord = record;
}

void CGeraetedatenDlg::OnDuplicate() {
  const int row = SelectedRow();
  if (row < 0) return;
  const int copy = liste_.Duplicate(row);
  FillList();
  SelectRow(copy);
}

void CGeraetedatenDlg::OnDelete() {
  const int row = SelectedRow();
  if (row < 0) return;
  if (ShowMessage("Wollen Sie den markierten Datensatz wirklich löschen?"_cp, MsgIcon::Question,
                  MsgButtons::YesNoCancel, "Löschen"_cp) != MsgAnswer::Yes)
    return;
  const int next = liste_.Remove(row);
  FillList();
  SelectRow(next);
}

// --- "  Proctor" -----------------------------------------------------------

namespace {

struct ZylField {
  const char* id;
  const char* label;
};
// Fields 1 to 10 of the record.
constexpr ZylField kZylFields[10] = {
    {"1112", " interne  \n Bezeichnung"},  {"1007", " Versuchszylinder d1 [mm]"},
    {"1019", " Versuchszylinder h1 [mm]"}, {"1036", " Fallhöhe [mm]"},
    {"1037", " Fallgewicht Masse [g]"},    {"1008", " Anzahl Schichten"},
    {"1043", " Anzahl Schläge"},           {"1044", " Größtkorn [mm]"},
    {"1045", " max. Überkorn [%]"},        {"1009", " Versuchszylinder Masse [g]"},
};

}  // namespace

CGD_ProctorZylDlg::CGD_ProctorZylDlg(const std::string& recordText, QWidget* parent)
    : CModelDialog(parent), record(recordText) {
  setObjectName("CGD_ProctorZylDlg");
  setWindowTitle("  Proctor");
  auto* grid = new QGridLayout;
  for (int k = 0; k < 10; ++k) {
    QLabel* label = MakeLabel(this, QString("label") + kZylFields[k].id, kZylFields[k].label);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(kZylFields[k].id);
    label->setBuddy(edit);
    edits_[static_cast<size_t>(k)] = edit;
    grid->addWidget(label, k, 0);
    grid->addWidget(edit, k, 1);
  }
  auto* formLabel = new QLabel(" Form", this);
  formLabel->setObjectName("label4000");
  form_ = new QComboBox(this);
  form_->setObjectName("4000");
  form_->addItems({"A", "B", "C"});
  grid->addWidget(formLabel, 10, 0);
  grid->addWidget(form_, 10, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(MakeOkCancelRow(this));

  model.LoadRecord(record);
  UpdateData(false);

  connect(form_, &QComboBox::activated, this, [this] { OnFormChanged(); });
  // d1, h1 and the drop height are rounded when they are left.
  for (int k : {1, 2, 3}) OnFocusOut(edits_[static_cast<size_t>(k)], HandlerContext(), [this] { OnRound(); });
}

void CGD_ProctorZylDlg::UpdateData(bool fromControls) {
  if (fromControls) {
    for (size_t k = 0; k < edits_.size(); ++k) model.fields[k] = platform::ToCp1252(edits_[k]->text());
    model.formIndex = form_->currentIndex();
    return;
  }
  for (size_t k = 0; k < edits_.size(); ++k) {
    QString text = platform::ToQString(model.fields[k]);
    if (edits_[k]->text() != text) edits_[k]->setText(text);
  }
  form_->setCurrentIndex(model.formIndex >= 0 && model.formIndex < form_->count() ? model.formIndex : -1);
}

void CGD_ProctorZylDlg::OnFormChanged() {
  UpdateData(true);
  model.ApplyFormDefaults(model.formIndex);
  UpdateData(false);
}

void CGD_ProctorZylDlg::OnRound() {
  UpdateData(true);
  model.RoundFields();
  UpdateData(false);
}

void CGD_ProctorZylDlg::accept() {
  UpdateData(true);
  record = model.BuildRecord();
  QDialog::accept();
}

// --- " Proctor - Zylinder" ---------------------------------------------------

CProctorGeraetauswahlDlg::CProctorGeraetauswahlDlg(const std::string& path, const std::string& heading, QWidget* parent)
    : CGeraeteListDlg(
          parent, "CProctorGeraetauswahlDlg",
          {"Form", "d1", "h1", "Masse", "Fallhöhe", "Fallgmasse", "Schichten", "Schläge", "Größtkorn", "max Überk."}) {
  liste_.kind = kGeraeteProctor;
  liste_.headers = "Bezeichnung (nur intern)|Form";
  liste_.widths = "250|50";
  liste_.path = path;
  setWindowTitle(" Proctor - Zylinder");

  auto* headingLabel = new QLabel(platform::ToQString(heading), this);
  headingLabel->setObjectName("4001");
  auto* ok = MakeButton(this, "203", "OK");
  ok->setDefault(true);
  auto* cancel = MakeButton(this, "204", "Abbrechen");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(headingLabel);
  layout->addWidget(list_, 1);
  layout->addWidget(details_);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool CProctorGeraetauswahlDlg::OnInitDialog() {
  initialised_ = true;
  const bool read = liste_.Load();
  if (!read)
    ShowMessage(" Die Datei \"gd_proctor.db\" konnte nicht geöffnet werden"_cp + UnlesbarHinweis(liste_.path),
                MsgIcon::Error, MsgButtons::Ok, " Proctor - Zylinder");
  FillList();
  return read;
}

void CProctorGeraetauswahlDlg::OnOK() {
  const int row = SelectedRow();
  if (row < 0) return;
  chosenRecord = liste_.records[static_cast<size_t>(row)];
  accept();
}
