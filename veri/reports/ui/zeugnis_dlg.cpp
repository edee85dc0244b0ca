#include "veri/reports/ui/zeugnis_dlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "common/focus_frame.h"
#include "common/messages.h"
#include "common/shown_text.h"
#include "common/ui/column_widths.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/qpainter_canvas.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"
#include "veri/reports/ui/einstellungen_zeugnis_dlg.h"
#include "veri/reports/ui/zeugnis_neu_dlg.h"
#include "veri/reports/ui/zeugnis_pdf_lauf.h"
#include "veri/reports/zeugnis_liste.h"
#include "veri/reports/zeugnis_neu.h"
#include "veri/workspace/veri_app.h"

class CZeugnisBefundListCtrl::Delegate : public QStyledItemDelegate {
 public:
  explicit Delegate(CZeugnisBefundListCtrl& list) : QStyledItemDelegate(&list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const ZeugnisDlgZeile* zeile = list_.Zeile(index.row());
    if (!zeile) return;
    painter->save();
    QPainterCanvas canvas(*painter);
    const QRectF r = option.rect;
    DrawZeugnisDlgZelle(canvas, *zeile, index.column(), {r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                        option.state & QStyle::State_Selected,
                        QPainterCanvas::FromQColor(option.palette.color(QPalette::Highlight)),
                        QPainterCanvas::FromQColor(option.palette.color(QPalette::HighlightedText)));
    if (option.state & QStyle::State_HasFocus)
      DrawFocusFrame(canvas, {r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(option.fontMetrics.height() + 8);
    return size;
  }

 private:
  CZeugnisBefundListCtrl& list_;
};

CZeugnisBefundListCtrl::CZeugnisBefundListCtrl(CZeugnisDlg& owner, QWidget* parent)
    : QTreeWidget(parent), owner_(owner) {
  setObjectName("4002");
  std::vector<ListColumn> spalten;
  for (int c = 0; c < kZeugnisDlgSpalten; ++c)
    spalten.push_back({GetZeugnisDlgSpalte(c).header, GetZeugnisDlgSpalte(c).width});
  SetupReportList(this, spalten);
  // The button captions are read in full, whatever the font.
  for (int c : {kSpalteEinstellungen, kSpalteErstellen, kSpalteOeffnen}) {
    const int caption = fontMetrics().horizontalAdvance(platform::ToQString(GetZeugnisDlgSpalte(c).header)) + 24;
    header()->resizeSection(c, std::max(GetZeugnisDlgSpalte(c).width, caption));
  }
  setItemDelegate(new Delegate(*this));
  header()->setSectionsClickable(false);
}

void CZeugnisBefundListCtrl::SetZeilen(const std::vector<ZeugnisDlgZeile>& zeilen) {
  zeilen_ = zeilen;
  clear();
  for (const ZeugnisDlgZeile& z : zeilen_) {
    auto* item = new QTreeWidgetItem(this);
    item->setText(kSpalteNr, platform::ToQString(ShownText(z.nummer)));
    item->setText(kSpalteVorschrift, platform::ToQString(ShownText(z.vorschrift)));
    item->setText(kSpalteZbu, platform::ToQString(ShownText(z.wert)));
    item->setText(kSpalteId, platform::ToQString(ShownText(z.id)));
    // Designations that differ only at their end are told apart in full.
    item->setToolTip(kSpalteVorschrift, platform::ToQString(ShownText(z.vorschrift)));
  }
  FitColumnsToContents(this);
  // Room beside the columns shows more of a long designation; where the
  // screen is too narrow, the designation (whole in its tool tip) gives
  // way, so the actions beside it are seen without scrolling.
  GiveRoomToCutColumns(this, kSpalteVorschrift);
}

const ZeugnisDlgZeile* CZeugnisBefundListCtrl::Zeile(int row) const {
  return row >= 0 && row < static_cast<int>(zeilen_.size()) ? &zeilen_[static_cast<size_t>(row)] : nullptr;
}

void CZeugnisBefundListCtrl::SetWert(int row, const std::string& wert) {
  if (!Zeile(row)) return;
  zeilen_[static_cast<size_t>(row)].wert = wert;
  topLevelItem(row)->setText(kSpalteZbu, platform::ToQString(ShownText(wert)));
  viewport()->update();
}

void CZeugnisBefundListCtrl::mousePressEvent(QMouseEvent* event) {
  QTreeWidget::mousePressEvent(event);
  const QModelIndex index = indexAt(event->position().toPoint());
  if (!index.isValid() || event->button() != Qt::LeftButton) return;
  // Dialogs open after the click is through, not inside it.
  QMetaObject::invokeMethod(
      this, [this, row = index.row(), column = index.column()] { owner_.OnZelle(row, column); }, Qt::QueuedConnection);
}

QModelIndex CZeugnisBefundListCtrl::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex current = currentIndex();
  if ((action != MoveLeft && action != MoveRight) || !current.isValid())
    return QTreeWidget::moveCursor(action, modifiers);
  // Left and Right walk the shown cells of the row.
  const int step = action == MoveLeft ? -1 : 1;
  for (int visual = header()->visualIndex(current.column()) + step; visual >= 0 && visual < header()->count();
       visual += step) {
    const int column = header()->logicalIndex(visual);
    if (!isColumnHidden(column) && header()->sectionSize(column) > 0) return current.siblingAtColumn(column);
  }
  return current;
}

void CZeugnisBefundListCtrl::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const QModelIndex current = currentIndex();
  const ZeugnisDlgZeile* zeile = current.isValid() ? Zeile(current.row()) : nullptr;
  if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && zeile &&
      GetZeugnisDlgAktion(*zeile, current.column()) != ZeugnisDlgAktion::Keine) {
    // As a click into the cell, after the key has been handled.
    QMetaObject::invokeMethod(
        this, [this, row = current.row(), column = current.column()] { owner_.OnZelle(row, column); },
        Qt::QueuedConnection);
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

CZeugnisDlg::CZeugnisDlg(CVeriApp& app, ZEUGN_ITEM& zeugnis, QWidget* parent)
    : QDialog(parent), app_(app), zeugnis_(zeugnis) {
  setObjectName("CZeugnisDlg");
  setWindowTitle(QString::fromUtf8("Prüfbericht"));
  liste_ = new CZeugnisBefundListCtrl(*this, this);

  auto* deckblatt = new QPushButton("Deckblattdaten", this);
  deckblatt->setObjectName("1038");
  auto* schliessen = new QPushButton(QString::fromUtf8("Schließen"), this);
  schliessen->setObjectName("1");
  schliessen->setDefault(true);
  // Esc and the close box still cancel, which closes like "Schließen".
  auto* abbrechen = new QPushButton("Abbrechen", this);
  abbrechen->setObjectName("2");
  abbrechen->hide();
  connect(deckblatt, &QPushButton::clicked, this, &CZeugnisDlg::OnDeckblattdaten);
  connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
  connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(deckblatt);
  buttons->addStretch();
  buttons->addWidget(schliessen);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(liste_, 1);
  layout->addLayout(buttons);
  ResizeForFont(this, 147, 31);

  // An unreadable catalogue is told by the reader; the list stays empty.
  katalogGelesen_ = LoadVorschriftenKatalog(vorschriften_, app_.systemPath);
  if (!katalogGelesen_) return;
  setWindowTitle(QString::fromUtf8("Prüfbericht- / Befund-Nr.: ") +
                 platform::ToQString(ShownText(zeugnis_.GetValue("NR"))));
  FillRows();
  // As wide as the filled columns need with their designations whole, where
  // the screen allows; the list gives that room to the cut designations.
  ResizeOnScreen(this, {WidthForWholeColumns(liste_) + 2 * layout->contentsMargins().left(), height()});
}

void CZeugnisDlg::FillRows() {
  liste_->SetZeilen(BuildZeugnisDlgZeilen(zeugnis_, vorschriften_));
}

void CZeugnisDlg::OnZelle(int row, int column) {
  const ZeugnisDlgZeile* zeile = liste_->Zeile(row);
  if (!zeile) return;
  switch (GetZeugnisDlgAktion(*zeile, column)) {
    case ZeugnisDlgAktion::Einstellungen:
      EditEinstellungen(row);
      break;
    case ZeugnisDlgAktion::Erstellen:
      CreatePdf(row, true);
      break;
    case ZeugnisDlgAktion::Ansehen:
      CreatePdf(row, false);
      break;
    case ZeugnisDlgAktion::Keine:
      break;
  }
}

void CZeugnisDlg::EditEinstellungen(int row) {
  const ZeugnisDlgZeile* zeile = liste_->Zeile(row);
  if (!zeile) return;
  const ZeugnisDlgZeile copy = *zeile;
  if (!EditZeugnisEinstellungen(this, app_, zeugnis_, copy)) return;
  liste_->SetWert(row, ZeugnisOderBefund(zeugnis_, copy.id));
  // Dated before the save, so the file holds the date of the change.
  zeugnis_.values["ZEITPUNKT_GEAENDERT"] = HeutigesDatumText();
  Save();
}

PdfErgebnis CZeugnisDlg::CreatePdf(int row, bool create) {
  const ZeugnisDlgZeile* zeile = liste_->Zeile(row);
  if (!zeile) return PdfErgebnis::Fertig;
  return MakePdfErzeugung(app_, this).CreateZeugnisPdf(zeile->id, zeile->nummer, zeugnis_.path, create, true);
}

void CZeugnisDlg::OnDeckblattdaten() {
  const std::string heute = HeutigesDatumText();
  CDeckblattZeugnisDlg dialog(LoadDeckblatt(zeugnis_, heute), &app_.comboboxTexte, this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (StoreDeckblatt(zeugnis_, dialog.Daten(), heute)) Save();
}

void CZeugnisDlg::Save() {
  SaveZeugnis(zeugnis_);
}

void CZeugnisDlg::done(int) {
  // Without the catalogue the summary would lose every specification.
  if (katalogGelesen_) zeugnis_.values["TMP_VORSCHRIFTEN"] = FormatTmpVorschriften(zeugnis_, vorschriften_);
  QDialog::done(Accepted);
}
