#include "veri/reports/ui/unterschriftentexte_dlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/list_selection.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"

namespace {

QPushButton* Button(const char* id, const char* utf8, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(utf8), parent);
  button->setObjectName(id);
  return button;
}

}  // namespace

CUnterschriftentextBearbeitenDlg::CUnterschriftentextBearbeitenDlg(const std::array<std::string, 3>& zeilen,
                                                                   QWidget* parent)
    : QDialog(parent) {
  setObjectName("179");
  setWindowTitle("Unterschriftentext bearbeiten");
  auto* form = new QFormLayout;
  constexpr std::array<const char*, 3> ids{"1112", "1007", "1019"};
  constexpr std::array<const char*, 3> labels{"1. Zeile:", "2. Zeile:", "3. Zeile:"};
  for (size_t i = 0; i < zeilen_.size(); ++i) {
    zeilen_[i] = new QLineEdit(platform::ToQString(zeilen[i]), this);
    zeilen_[i]->setObjectName(ids[i]);
    zeilen_[i]->setMinimumWidth(FontSize(zeilen_[i], 53, 0).width());
    auto* label = new QLabel(labels[i], this);
    label->setObjectName(QString("label ") + ids[i]);
    form->addRow(label, zeilen_[i]);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(MakeOkCancelRow(this));
}

std::array<std::string, 3> CUnterschriftentextBearbeitenDlg::Zeilen() const {
  return {platform::ToCp1252(zeilen_[0]->text()), platform::ToCp1252(zeilen_[1]->text()),
          platform::ToCp1252(zeilen_[2]->text())};
}

CUnterschTexteDlg::CUnterschTexteDlg(const std::string& path, QWidget* parent) : QDialog(parent), model_(path) {
  setObjectName("178");
  setWindowTitle("Unterschriftentexte");
  liste_ = new QListWidget(this);
  liste_->setObjectName("4002");
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  KeepCurrentRowSelected(liste_);
  auto* neu = Button("1027", "Neu", this);
  auto* bearbeiten = Button("1019", "Bearbeiten", this);
  auto* loeschen = Button("1020", "Löschen", this);
  auto* schliessen = Button("2", "Schließen", this);
  connect(neu, &QPushButton::clicked, this, &CUnterschTexteDlg::OnNeu);
  connect(bearbeiten, &QPushButton::clicked, this, &CUnterschTexteDlg::OnBearbeiten);
  connect(loeschen, &QPushButton::clicked, this, &CUnterschTexteDlg::OnLoeschen);
  connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);
  connect(liste_, &QListWidget::itemDoubleClicked, this, &CUnterschTexteDlg::OnBearbeiten);

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {neu, bearbeiten, loeschen}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(schliessen);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(liste_, 1);
  layout->addLayout(buttons);
  ResizeForFont(this, 93, 21);

  if (model_.Load() == UnterschriftenDatei::Unlesbar)
    ShowMessage(UnterschriftentexteUnlesbarText(model_.Path()), MsgIcon::Warning);
  FillList();
}

void CUnterschTexteDlg::FillList() {
  liste_->clear();
  for (const std::string& text : model_.texte) liste_->addItem(platform::ToQString(ShownText(text)));
  liste_->setCurrentRow(model_.auswahl);
  if (model_.auswahl < 0) liste_->clearSelection();
}

void CUnterschTexteDlg::OnNeu() {
  EditText(-1);
}

int CUnterschTexteDlg::SelectedRow() const {
  const QList<QListWidgetItem*> items = liste_->selectedItems();
  return items.isEmpty() ? -1 : liste_->row(items.first());
}

void CUnterschTexteDlg::OnBearbeiten() {
  if (const int row = SelectedRow(); row >= 0) EditText(row);
}

void CUnterschTexteDlg::OnLoeschen() {
  model_.auswahl = SelectedRow();
  const std::string* text = model_.Ausgewaehlt();
  if (!text || !AskYesNo(UnterschriftentextLoeschenFrage(*text), "Unterschriftentext löschen"_cp)) return;
  model_.Loeschen();
  FillList();
}

void CUnterschTexteDlg::EditText(int index) {
  model_.auswahl = SelectedRow();
  std::array<std::string, 3> zeilen;
  if (index >= 0) zeilen = SplitUnterschrift(model_.texte.at(static_cast<size_t>(index)));
  CUnterschriftentextBearbeitenDlg dialog(zeilen, this);
  if (dialog.exec() != QDialog::Accepted) return;
  const std::string text = JoinUnterschrift(dialog.Zeilen());
  if (index < 0)
    model_.Neu(text);
  else
    model_.Aendern(index, text);
  FillList();
}

void CUnterschTexteDlg::done(int) {
  SaveUnterschriftentexte(model_);
  QDialog::done(Rejected);
}
