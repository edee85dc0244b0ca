#include "veri/workspace/ui/auftraggeber_dlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/ui/column_widths.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/list_selection.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"

namespace {

// Column headers and widths (0: hidden).
struct Spalte {
  const char* header;
  int width;
};
constexpr Spalte kSpalten[kAuftraggeberSpalten] = {{"Nr.", 50}, {"Name", 345}, {"Strasse", 0},
                                                   {"PLZ", 45}, {"Ort", 150},  {"Zeitstempel", 0}};

}  // namespace

CAuftraggeberDlg::CAuftraggeberDlg(const std::string& dataPath, AuftraggeberSortierung& sortierung, QWidget* parent)
    : QDialog(parent), path_(AuftraggeberadressenPfad(dataPath)), sortierung_(sortierung) {
  setObjectName("CAuftraggeberDlg");
  setWindowTitle(QString::fromUtf8("Auftraggeber auswählen"));

  list_ = new QTableWidget(0, kAuftraggeberSpalten, this);
  list_->setObjectName("4002");
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setShowGrid(true);
  list_->verticalHeader()->hide();
  list_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  list_->horizontalHeader()->setStretchLastSection(false);
  list_->horizontalHeader()->setSectionsClickable(true);
  for (int c = 0; c < kAuftraggeberSpalten; ++c) {
    list_->setHorizontalHeaderItem(c, new QTableWidgetItem(kSpalten[c].header));
    if (kSpalten[c].width == 0)
      list_->setColumnHidden(c, true);
    else
      list_->setColumnWidth(c, kSpalten[c].width);
  }
  connect(list_->horizontalHeader(), &QHeaderView::sectionClicked, this, &CAuftraggeberDlg::OnColumnClick);
  KeepCurrentRowSelected(list_);

  // "Auswählen" takes the selected client before it accepts; the row stands
  // in the middle.
  QPushButton* ok = nullptr;
  QHBoxLayout* buttons = MakeOkCancelRow(this, "Auswählen", &ok);
  disconnect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(ok, &QPushButton::clicked, this, &CAuftraggeberDlg::OnOK);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);

  status_ = LoadAuftraggeberadressen(path_, adressen_);
  // The register's own order is by number.
  SortAuftraggeber(adressen_, 0, false);
  FillRows();
  // Names, postcodes and places are read whole.
  FitColumnsToContents(list_);
  list_->setMinimumWidth(WidthForColumns(list_));
  ResizeForFont(this, 100, 24);
}

int CAuftraggeberDlg::exec() {
  if (status_ != AdressenStatus::Gelesen) {
    ShowMessage(AuftraggeberadressenFehlerText(status_, path_), MsgIcon::Warning);
    setResult(Rejected);
    return Rejected;
  }
  return QDialog::exec();
}

void CAuftraggeberDlg::FillRows() {
  list_->setRowCount(static_cast<int>(adressen_.size()));
  for (int row = 0; row < static_cast<int>(adressen_.size()); ++row)
    for (int c = 0; c < kAuftraggeberSpalten; ++c)
      list_->setItem(row, c,
                     new QTableWidgetItem(platform::ToQString(AuftraggeberSpaltenText(adressen_[size_t(row)], c))));
  list_->resizeRowsToContents();
}

void CAuftraggeberDlg::OnColumnClick(int column) {
  // The selected address stays selected in its new place.
  const int selected = list_->currentRow();
  const std::string chosen =
      selected >= 0 && selected < static_cast<int>(adressen_.size()) ? adressen_[size_t(selected)] : std::string();
  sortierung_.Klick(column);
  SortAuftraggeber(adressen_, column, sortierung_.absteigend);
  FillRows();
  list_->clearSelection();
  for (int row = 0; !chosen.empty() && row < static_cast<int>(adressen_.size()); ++row)
    if (adressen_[size_t(row)] == chosen) list_->selectRow(row);
}

void CAuftraggeberDlg::OnOK() {
  const auto rows = list_->selectionModel()->selectedRows();
  if (rows.isEmpty()) return;
  const int row = rows.first().row();
  if (row < 0 || row >= static_cast<int>(adressen_.size())) return;
  result = adressen_[size_t(row)];
  accept();
}
