#include "veri/reports/ui/pp_2.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/messages.h"
#include "common/system_helpers.h"
#include "common/text_literal.h"
#include "common/ui/column_widths.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/open_row.h"
#include "common/ui/x_dlg.h"
#include "platform/file_system.h"
#include "platform/qt/text_convert.h"
#include "veri/reports/ui/zeugnis_dlg.h"
#include "veri/reports/ui/zeugnis_neu_dlg.h"
#include "veri/reports/ui/zeugnis_pdf_lauf.h"
#include "veri/reports/zeugnis_liste.h"
#include "veri/workspace/veri_app.h"

namespace {

// Column headers and widths (0: hidden).
std::vector<ListColumn> Spalten() {
  return {{"", 20},
          {"Nr.", 150},
          {"Typ", 0},
          {"angelegt", 150},
          {"zuletzt geändert"_cp, 150},
          {"verwendete Vorschriften", 200}};
}

}  // namespace

CZeugnListCtrl::CZeugnListCtrl(QWidget* parent) : QTreeWidget(parent) {
  setObjectName("4002");
  SetupReportList(this, Spalten());
  setAllColumnsShowFocus(true);
  setTextElideMode(Qt::ElideRight);
  header()->setSectionsMovable(true);
  header()->setSectionsClickable(true);
  header()->setSortIndicatorShown(false);
  connect(header(), &QHeaderView::sectionClicked, this, &CZeugnListCtrl::OnColumnClick);
}

QTreeWidgetItem* CZeugnListCtrl::InsertZeugnis(ZEUGN_ITEM* zeugnis, int position) {
  auto* item = new QTreeWidgetItem;
  item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(zeugnis)));
  insertTopLevelItem(position, item);
  UpdateItem(item);
  return item;
}

void CZeugnListCtrl::UpdateItem(QTreeWidgetItem* item) {
  const ZEUGN_ITEM* zeugnis = Zeugnis(item);
  if (!zeugnis) return;
  for (int c = 1; c < kZeugnisSpalten; ++c) item->setText(c, platform::ToQString(ZeugnisSpaltenText(*zeugnis, c)));
}

ZEUGN_ITEM* CZeugnListCtrl::Zeugnis(const QTreeWidgetItem* item) {
  return item ? reinterpret_cast<ZEUGN_ITEM*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

ZEUGN_ITEM* CZeugnListCtrl::SelectedZeugnis() const {
  const auto selected = selectedItems();
  return selected.isEmpty() ? nullptr : Zeugnis(selected.first());
}

void CZeugnListCtrl::OnColumnClick(int column) {
  const int parameter = sortierung_.Klick(column);
  QTreeWidgetItem* current = currentItem();
  std::vector<QTreeWidgetItem*> items;
  while (topLevelItemCount() > 0) items.push_back(takeTopLevelItem(0));
  std::stable_sort(items.begin(), items.end(), [parameter](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
    return CompareZeugnItems(*Zeugnis(a), *Zeugnis(b), parameter) < 0;
  });
  for (QTreeWidgetItem* item : items) addTopLevelItem(item);
  if (current) setCurrentItem(current);
}

void CZeugnListCtrl::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_X && (event->modifiers() & Qt::ControlModifier))
    QMetaObject::invokeMethod(this, &CZeugnListCtrl::OnEditRequest, Qt::QueuedConnection);
  QTreeWidget::keyPressEvent(event);
}

void CZeugnListCtrl::OnEditRequest() {
  const ZEUGN_ITEM* zeugnis = SelectedZeugnis();
  if (!zeugnis) return;
  CXDlg viewer(this);
  viewer.path = platform::AbsolutePath(zeugnis->path).string();
  viewer.exec();
}

CPP_2::CPP_2(CVeriApp& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName("CPP_2");
  auto button = [this](const char* text, const char* id) {
    auto* b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(id);
    return b;
  };
  auto* neu = button("Neu", "1010");
  auto* bearbeiten = button("Bearbeiten", "1011");
  auto* loeschen = button("Löschen", "1012");
  alleErzeugen_ = button("Alle Erzeugen", "1013");
  // Kept from the page's template; nothing shows or fills it.
  auto* unused = new QListWidget(this);
  unused->setObjectName("1005");
  unused->hide();
  list_ = new CZeugnListCtrl(this);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {neu, bearbeiten, loeschen, alleErzeugen_}) buttons->addWidget(b);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 5, 10, 5);
  layout->addLayout(buttons);
  layout->addWidget(list_, 1);

  alleErzeugen_->setVisible(app_.alleErzeugenFreigabe);
  // Each report at the top: the list shows them in reverse order of loading.
  for (const auto& zeugnis : app_.zeugnisse) list_->InsertZeugnis(zeugnis.get(), 0);
  FitColumnsToContents(list_);

  connect(neu, &QPushButton::clicked, this, &CPP_2::OnNeu);
  connect(bearbeiten, &QPushButton::clicked, this, &CPP_2::OnBearbeiten);
  connect(loeschen, &QPushButton::clicked, this, &CPP_2::OnLoeschen);
  connect(alleErzeugen_, &QPushButton::clicked, this, &CPP_2::OnAlleErzeugen);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, &CPP_2::OnBearbeiten);
  OpenRowOnEnter(list_, [this] { OnBearbeiten(); });
}

void CPP_2::OnNeu() {
  // Neither the index nor the folder tells the plant's reports: a new one
  // would be in no index and lost from the list at the next start.
  if (app_.zeugnisseUnbekannt) {
    ShowMessage(NeuerZeugnisGesperrtText(app_.ZeugnisOrdner()), MsgIcon::Warning);
    return;
  }
  CZeugnNeuDlg dialog(app_.dataPath, app_.auftraggeberSortierung, app_.veriDatei.GetValue("AUFTRAGGEBERADRESSE"), this);
  if (dialog.exec() != QDialog::Accepted) return;
  auto zeugnis =
      NewZeugnis(dialog.ZeugnisNummer(), app_.veriDatei.id, app_.vorschriftKuerzel, HeutigesDatumText(), std::string());
  // A report whose file cannot be written is not shown as created.
  if (!SaveNewZeugnis(*zeugnis, app_.dataPath + "/#daten/#zeugnisse")) return;
  QTreeWidgetItem* item = list_->InsertZeugnis(zeugnis.get(), 0);
  list_->setCurrentItem(item);
  if (!app_.AddZeugnis(std::move(zeugnis)))
    ShowMessage(ZeugnisIndexNichtGeschriebenText(app_.ZeugnisIndexPath()), MsgIcon::Error);
}

void CPP_2::OnBearbeiten() {
  QTreeWidgetItem* item = list_->currentItem();
  ZEUGN_ITEM* zeugnis = list_->SelectedZeugnis();
  if (!zeugnis || !item) return;
  CZeugnisDlg dialog(app_, *zeugnis, this);
  dialog.exec();
  SaveZeugnis(*zeugnis);
  list_->UpdateItem(item);
}

void CPP_2::OnLoeschen() {
  QTreeWidgetItem* item = list_->currentItem();
  ZEUGN_ITEM* zeugnis = list_->SelectedZeugnis();
  if (!zeugnis || !item) return;
  if (ShowMessage(ZeugnisLoeschenFrage(*zeugnis), MsgIcon::None, MsgButtons::YesNoCancel, "Prüfbericht löschen"_cp) !=
      MsgAnswer::Yes)
    return;
  // A report whose file stays is not shown as deleted.
  if (!MoveZeugnisToDeleted(*zeugnis)) {
    ShowMessage(ZeugnisNichtGeloeschtText(*zeugnis), MsgIcon::Error);
    return;
  }
  delete item;
  if (!app_.RemoveZeugnis(zeugnis))
    ShowMessage(ZeugnisIndexNichtGeschriebenText(app_.ZeugnisIndexPath()), MsgIcon::Error);
}

void CPP_2::OnAlleErzeugen() {
  VorschriftListe katalog;
  if (!LoadVorschriftenKatalog(katalog, app_.systemPath)) return;
  const CZeugnisPdfErzeugung erzeugung = MakePdfErzeugung(app_, this);
  for (int row = 0; row < list_->topLevelItemCount(); ++row) {
    const ZEUGN_ITEM* zeugnis = CZeugnListCtrl::Zeugnis(list_->topLevelItem(row));
    for (const VORSCHRIFT& v : katalog) {
      if (!IsZeugnisOderBefund(ZeugnisOderBefund(*zeugnis, v.ID))) continue;
      // A generator that cannot run, or that the user stopped, ends the run:
      // the same failure is not told once per PDF.
      const PdfErgebnis ergebnis =
          erzeugung.CreateZeugnisPdf(v.ID, ZeugnisNummer(*zeugnis, v.ID), zeugnis->path, true, false);
      if (ergebnis == PdfErgebnis::NichtGestartet || ergebnis == PdfErgebnis::Abgebrochen) return;
    }
  }
}
