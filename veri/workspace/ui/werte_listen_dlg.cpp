#include "veri/workspace/ui/werte_listen_dlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/month_list.h"
#include "common/text_literal.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/list_selection.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"
#include "veri/workspace/veri_datei.h"

namespace {

template <typename Dialog>
bool EditWerte(CVeriDatei& plant, const char* key, QWidget* parent) {
  Dialog dialog(plant.GetValue(key), parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  return StoreWerteListe(plant, key, dialog.stored);
}

QLineEdit* ReadOnlyCentredEdit(QWidget* parent, const char* id) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(id);
  edit->setReadOnly(true);
  edit->setAlignment(Qt::AlignCenter);
  edit->setFocusPolicy(Qt::NoFocus);
  return edit;
}

}  // namespace

bool EditPsvWerte(CVeriDatei& plant, QWidget* parent) {
  return EditWerte<CPsvDlg>(plant, kPsvKey, parent);
}

bool EditSchlagWerte(CVeriDatei& plant, QWidget* parent) {
  return EditWerte<CSchlagDlg>(plant, kSchlagKey, parent);
}

// --- New entry -------------------------------------------------------------

CWerteNeuDlg::CWerteNeuDlg(const WerteArt& art, const char* name, const char* title, const char* valuesLabel,
                           QWidget* parent)
    : CModelDialog(parent, art) {
  setObjectName(name);
  setWindowTitle(QString::fromUtf8(title));

  // The month is chosen from the list only, so every entry has a month 1 to 12.
  month_ = new QComboBox(this);
  month_->setObjectName("1037");
  for (int month = 1; month <= 12; ++month) month_->addItem(platform::ToQString(WerteMonatsname(month)));
  month_->setCurrentIndex(-1);
  year_ = new QComboBox(this);
  year_->setObjectName("1013");
  for (const std::string& year : WerteJahre(CurrentLocalYear())) year_->addItem(platform::ToQString(year));
  year_->setCurrentIndex(-1);

  auto* valuesRow = new QHBoxLayout;
  valuesRow->addWidget(MakeLabel(this, "labelWerte", valuesLabel));
  for (int k = 0; k < art.valueCount; ++k) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::number(1039 + k));
    edit->setMaximumWidth(FontSize(edit, 12, 0).width());
    values_.push_back(edit);
    valuesRow->addWidget(edit);
  }
  valuesRow->addWidget(MakeLabel(this, "labelMittel", "i.M."));
  mean_ = ReadOnlyCentredEdit(this, "1043");
  mean_->setMaximumWidth(FontSize(mean_, 12, 0).width());
  valuesRow->addWidget(mean_);

  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(MakeLabel(this, "labelMonat", "Monat:"));
  dateRow->addWidget(month_);
  dateRow->addSpacing(20);
  dateRow->addWidget(MakeLabel(this, "labelJahr", "Jahr:"));
  dateRow->addWidget(year_);
  dateRow->addStretch();

  QHBoxLayout* buttons = MakeOkCancelRow(this, "OK", &ok_);
  ok_->setEnabled(false);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(dateRow);
  layout->addLayout(valuesRow);
  layout->addLayout(buttons);

  for (QLineEdit* edit : values_) {
    OnFocusOut(edit, HandlerContext(), [this] { OnChange(); });
    // OK follows the typing, so the entry can be confirmed right after the last value.
    connect(edit, &QLineEdit::textChanged, this, [this] { EnableOk(); });
  }
  connect(month_, &QComboBox::currentIndexChanged, this, [this] { OnChange(); });
  connect(year_, &QComboBox::currentIndexChanged, this, [this] { OnChange(); });
}

void CWerteNeuDlg::TakeControls() {
  for (size_t k = 0; k < values_.size(); ++k) model.values[k] = platform::ToCp1252(values_[k]->text());
  model.year = platform::ToCp1252(year_->currentText());
  model.month = month_->currentIndex() + 1;
}

void CWerteNeuDlg::OnChange() {
  TakeControls();
  model.Recalculate();
  for (size_t k = 0; k < values_.size(); ++k) {
    QString text = platform::ToQString(model.values[k]);
    if (values_[k]->text() != text) values_[k]->setText(text);
  }
  mean_->setText(platform::ToQString(model.mean));
  EnableOk();
}

void CWerteNeuDlg::EnableOk() {
  TakeControls();
  ok_->setEnabled(model.CanConfirm());
}

void CWerteNeuDlg::accept() {
  TakeControls();
  if (!model.CanConfirm()) return;
  entry = model.BuildEntry();
  QDialog::accept();
}

CPSVNeuDlg::CPSVNeuDlg(QWidget* parent)
    : CWerteNeuDlg(kPsvArt, "CPSVNeuDlg", "neuer PSV-Eintrag", "PSV-Werte:", parent) {}

CSchlagNeuDlg::CSchlagNeuDlg(QWidget* parent)
    : CWerteNeuDlg(kSchlagArt, "CSchlagNeuDlg", "neuer Schlagversuchs-Eintrag", "Schlag-Werte:", parent) {}

// --- List ------------------------------------------------------------------

CWerteListeDlg::CWerteListeDlg(const WerteArt& art, const std::string& storedValue, const char* name, QWidget* parent)
    : QDialog(parent), stored(storedValue), liste_(art) {
  setObjectName(name);
  list_ = new QListWidget(this);
  list_->setObjectName("4002");
  SetCourierFont(this, "4002");
  list_->setMinimumSize(FontSize(list_, 80, 10));
  KeepCurrentRowSelected(list_);
  new_ = MakeButton(this, "1027", "neuer Eintrag");
  delete_ = MakeButton(this, "1026", "Eintrag löschen");
  close_ = MakeButton(this, "1", "Beenden");

  liste_.Load(stored);
  connect(new_, &QPushButton::clicked, this, [this] { OnNew(); });
  connect(delete_, &QPushButton::clicked, this, [this] { OnDelete(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}

void CWerteListeDlg::Refresh() {
  list_->clear();
  for (const std::string& line : liste_.Lines()) list_->addItem(platform::ToQString(line));
  if (meanOfMeans_) meanOfMeans_->setText(platform::ToQString(liste_.MeanOfMeans()));
}

void CWerteListeDlg::OnNew() {
  std::string entry = RunNewEntryDialog();
  if (entry.empty()) return;
  liste_.Append(entry);
  Refresh();
}

void CWerteListeDlg::OnDelete() {
  const auto selected = list_->selectedItems();
  if (selected.isEmpty()) {
    ShowMessage(kWerteNoSelection, MsgIcon::Warning, MsgButtons::Ok);
    return;
  }
  const int row = list_->row(selected.front());
  if (ShowMessage(WerteDeleteQuestion(platform::ToCp1252(selected.front()->text())), MsgIcon::Question,
                  MsgButtons::YesNoCancel) != MsgAnswer::Yes)
    return;
  liste_.Remove(row);
  Refresh();
}

void CWerteListeDlg::accept() {
  stored = liste_.StoredValue();
  QDialog::accept();
}

CPsvDlg::CPsvDlg(const std::string& storedValue, QWidget* parent)
    : CWerteListeDlg(kPsvArt, storedValue, "CPsvDlg", parent) {
  setWindowTitle("PSV-Daten");
  meanOfMeans_ = ReadOnlyCentredEdit(this, "1033");
  meanOfMeans_->setMaximumWidth(FontSize(meanOfMeans_, 13, 0).width());

  auto* top = new QHBoxLayout;
  top->addWidget(new_);
  top->addWidget(delete_);
  top->addStretch();
  auto* notes = new QVBoxLayout;
  notes->addWidget(MakeLabel(this, "labelMarkiert", "mit * markierte Einträge erscheinen im Prüfbericht"));
  auto* meanRow = new QHBoxLayout;
  meanRow->addWidget(MakeLabel(this, "labelMittel", "Mittelwert der Mittelwerte der markierten Einträge:"));
  meanRow->addWidget(meanOfMeans_);
  meanRow->addStretch();
  notes->addLayout(meanRow);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(notes, 1);
  bottom->addWidget(close_, 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(list_, 1);
  layout->addLayout(bottom);
  Refresh();
}

std::string CPsvDlg::RunNewEntryDialog() {
  CPSVNeuDlg dialog(this);
  return dialog.exec() == QDialog::Accepted ? dialog.entry : std::string();
}

CSchlagDlg::CSchlagDlg(const std::string& storedValue, QWidget* parent)
    : CWerteListeDlg(kSchlagArt, storedValue, "CSchlagDlg", parent) {
  setWindowTitle("Schlagversuches-Daten");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new_);
  buttons->addWidget(delete_);
  buttons->addStretch();
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
  Refresh();
}

std::string CSchlagDlg::RunNewEntryDialog() {
  CSchlagNeuDlg dialog(this);
  return dialog.exec() == QDialog::Accepted ? dialog.entry : std::string();
}
