/*
 * Draws a property list as a table with one column per specification between label columns, and
 * edits its cells. ItemModel and Delegate hold no data of their own: they read liste_ and model_
 * through the view on each call, so a change shows once the view is repainted, which Refresh asks
 * for. Mouse and keyboard both end in OnZelle, which toggles a specification's relevance or runs
 * the cell's editor, stores an accepted value and emits geaendert.
 */
#include "gradix/ui/super_list_ctrl.h"

#include <QAbstractTableModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <algorithm>

#include "common/focus_frame.h"
#include "common/shown_text.h"
#include "common/ui/qpainter_canvas.h"
#include "gradix/eigenschaften_zeichnen.h"
#include "gradix/gradix_app.h"
#include "gradix/material_dlg_model.h"
#include "gradix/spaltenbreiten.h"
#include "gradix/ui/zellen_editoren.h"
#include "platform/qt/text_convert.h"

namespace {

// Stored widths beyond any screen are taken as this.
constexpr int kMaxSpaltenbreite = 4000;

}  // namespace

// --- Header -----------------------------------------------------------------

CCtrlListHeaderEx::CCtrlListHeaderEx(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(false);
  setHighlightSections(false);
  setMinimumSectionSize(1);
  setStretchLastSection(false);
}

QSize CCtrlListHeaderEx::sizeHint() const {
  QSize size = QHeaderView::sizeHint();
  // Room for the four lines that headerData gives a specification: with a line spacing of 16
  // pixels the height is 4 * 16 + 8 = 72.
  size.setHeight(4 * fontMetrics().lineSpacing() + 8);
  return size;
}

void CCtrlListHeaderEx::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  if (!rect.isValid()) return;
  painter->save();
  QStyleOptionHeader option;
  initStyleOption(&option);
  option.rect = rect;
  option.section = logicalIndex;
  // The option carries no text, so the style draws only the empty section; the text follows by
  // hand, top left and over several lines. Sections no wider than two average characters stay
  // without text.
  style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
  if (rect.width() > 2 * fontMetrics().averageCharWidth()) {
    const QRect textRect = rect.adjusted(3, 2, -2, -2);
    painter->setClipRect(textRect);
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop,
                      model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString());
  }
  painter->restore();
}

// --- Item model ---------------------------------------------------------------

class CSuperListCtrl::ItemModel : public QAbstractTableModel {
 public:
  ItemModel(CSuperListCtrl& view) : QAbstractTableModel(&view), view_(view) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : view_.liste_.ZeilenAnzahl();
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : view_.SpaltenAnzahl();
  }

  // The specification of the column, -1 for the label columns.
  int Vorschrift(int column) const {
    // The upper check matters for the last column, which repeats the labels: with two
    // specifications, k is 0 or 1 for them and 2 for the last column, which gives -1.
    const int k = column - kErsteVorschriftSpalte;
    return k >= 0 && k < view_.liste_.VorschriftAnzahl() ? k : -1;
  }

  // A cell's whole text is its tool tip too (as far as a line shows it): the
  // columns show the start of long values.
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole)) return {};
    const EigenschaftsZeile& zeile = view_.liste_.Zeile(index.row());
    const int k = Vorschrift(index.column());
    if (k >= 0) return platform::ToQString(ShownText(view_.liste_.Zelle(index.row(), k)));
    switch (index.column()) {
      case 1:
        return platform::ToQString(zeile.norm);
      case 2:
        return platform::ToQString(zeile.einheit);
      default:
        return platform::ToQString(zeile.bezeichnung);
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal) return {};
    const int k = Vorschrift(section);
    if (k >= 0) {
      // k is counted by the list but indexes the model's specifications, so both must hold the
      // same ones in the same order.
      const VORSCHRIFT& v = view_.model_.Vorschriften()[static_cast<size_t>(k)];
      if (role == Qt::DisplayRole)
        return platform::ToQString("(" + v.ID + ")\n" + v.NAT_BEZ + "\n" + v.EURO_BEZ + "\n" + v.ANWENDUNGSBEREICH);
      if (role == Qt::ToolTipRole) return platform::ToQString("(" + v.ID + ") " + v.FormatBezeichnung());
      return {};
    }
    if (role != Qt::DisplayRole) return {};
    switch (section) {
      case 0:
        return QString("Bezeichnung");
      case 1:
        return QString("Vorschrift");
      case 2:
        return QString("Dimension");
      default:
        return QString();
    }
  }

  // Reports new contents, not a new number of rows or columns. An empty table has no corner cells
  // to name, so nothing is sent for it.
  void Changed() {
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  }

 private:
  CSuperListCtrl& view_;
};

// --- Delegate -------------------------------------------------------------------

class CSuperListCtrl::Delegate : public QStyledItemDelegate {
 public:
  explicit Delegate(CSuperListCtrl& view) : QStyledItemDelegate(&view), view_(view) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    QPainterCanvas canvas(*painter);
    canvas.SetFont(QPainterCanvas::FromQFont(option.font));
    const QRect r = option.rect;
    // QRect::right() is the last pixel inside, while RectF gets the edge behind it: left 10 and
    // width 20 give right() 29 and an edge of 30.
    const RectF zelle{double(r.left()), double(r.top()), double(r.right() + 1), double(r.bottom() + 1)};
    ZellenZustand zustand;
    zustand.relevant = view_.model_.IsRelevant(index.column() - kErsteVorschriftSpalte);
    zustand.kaestchenSeite = view_.KaestchenSeite();
    DrawEigenschaftsZelle(canvas, view_.liste_, index.row(), index.column(), zelle, zustand);
    // The frames come after the cell so that it cannot paint over them; the focus frame lies on
    // top.
    if (option.state & QStyle::State_Selected)
      DrawAuswahlRahmen(canvas, zelle, index.column() == 0, index.column() == view_.SpaltenAnzahl() - 1);
    if (index == view_.hover_) DrawHoverRahmen(canvas, zelle);
    if (option.state & QStyle::State_HasFocus) DrawFocusFrame(canvas, zelle);
    painter->restore();
  }

 private:
  CSuperListCtrl& view_;
};

// --- List -------------------------------------------------------------------------

CSuperListCtrl::CSuperListCtrl(CGradixApp& app, CMaterialDlgModel& model, CEigenschaftsListe& liste, QWidget* parent)
    : QTableView(parent), app_(app), model_(model), liste_(liste), itemModel_(new ItemModel(*this)) {
  setHorizontalHeader(new CCtrlListHeaderEx(this));
  setModel(itemModel_);
  setItemDelegate(new Delegate(*this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(false);
  setWordWrap(false);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  // Needs the model in place, since a width can only be set on an existing column.
  DefaultColumnWidths();
  // The geometry list frames the cell under the pointer.
  setMouseTracking(liste_.Art() == ListeArt::Geometrie);
}

CSuperListCtrl::~CSuperListCtrl() = default;

int CSuperListCtrl::SpaltenAnzahl() const {
  return kErsteVorschriftSpalte + liste_.VorschriftAnzahl() + 1;
}

// Half the font height, but at least 7 pixels: 18 gives 9, 12 gives 7. Drawing and hit test both
// use it, so the box has one size for both.
int CSuperListCtrl::KaestchenSeite() const {
  return std::max(7, fontMetrics().height() / 2);
}

int CSuperListCtrl::VorschriftBreite() const {
  return fontMetrics().averageCharWidth() * 19;
}

// Measures headings and cell texts and adds two average characters of margin. Labels are capped at
// 40 characters and norms at 20, the dimension is not. With 7 pixels per character, a label of 300
// pixels is capped at 280 and gets 294 with the margin.
void CSuperListCtrl::DefaultColumnWidths() {
  const QFontMetrics fm = fontMetrics();
  const int rand = 2 * fm.averageCharWidth();
  int label = fm.horizontalAdvance("Bezeichnung");
  int norm = fm.horizontalAdvance("Vorschrift");
  int einheit = fm.horizontalAdvance("Dimension");
  for (int row = 0; row < liste_.ZeilenAnzahl(); ++row) {
    const EigenschaftsZeile& zeile = liste_.Zeile(row);
    label = std::max(label, fm.horizontalAdvance(platform::ToQString(zeile.bezeichnung)));
    norm = std::max(norm, fm.horizontalAdvance(platform::ToQString(zeile.norm)));
    einheit = std::max(einheit, fm.horizontalAdvance(platform::ToQString(zeile.einheit)));
  }
  label = std::min(label, 40 * fm.averageCharWidth());
  norm = std::min(norm, 20 * fm.averageCharWidth());
  std::vector<int> widths(static_cast<size_t>(SpaltenAnzahl()), VorschriftBreite());
  widths.front() = widths.back() = label + rand;
  widths[1] = norm + rand;
  widths[2] = einheit + rand;
  SetColumnWidths(widths);
}

std::vector<int> CSuperListCtrl::ColumnWidths() const {
  std::vector<int> widths;
  for (int i = 0; i < SpaltenAnzahl(); ++i) widths.push_back(columnWidth(i));
  return widths;
}

// Takes a vector of any length: surplus widths are ignored and columns without one keep theirs. A
// width of 0 becomes 1, one of 5000 becomes 4000.
void CSuperListCtrl::SetColumnWidths(const std::vector<int>& widths) {
  for (int i = 0; i < SpaltenAnzahl() && i < static_cast<int>(widths.size()); ++i)
    setColumnWidth(i, std::clamp(widths[static_cast<size_t>(i)], 1, kMaxSpaltenbreite));
}

void CSuperListCtrl::ApplyColumnWidths(const std::string& text, int minWidth) {
  std::vector<int> widths = ColumnWidths();
  ::ApplyColumnWidths(text, minWidth, widths);
  SetColumnWidths(widths);
}

std::string CSuperListCtrl::FormatColumnWidths() const {
  return ::FormatColumnWidths(ColumnWidths());
}

// Touches only the specifications not relevant at the time of the call. Narrow leaves the box and
// 6 pixels, 15 for a box of 9; widening gives the standard width, not the one the column had
// before.
void CSuperListCtrl::SetColumnsNarrow(bool narrow) {
  for (int k = 0; k < liste_.VorschriftAnzahl(); ++k)
    if (!model_.IsRelevant(k))
      setColumnWidth(kErsteVorschriftSpalte + k, narrow ? KaestchenSeite() + 6 : VorschriftBreite());
}

void CSuperListCtrl::Refresh() {
  itemModel_->Changed();
  viewport()->update();
}

QRect CSuperListCtrl::ZellenRect(int row, int k) const {
  return visualRect(itemModel_->index(row, kErsteVorschriftSpalte + k));
}

// Gives the clickable box of specification k in viewport coordinates, so it follows scrolling. The
// right edge of a RectF lies outside the box, so 1 is taken off: 13 to 22 becomes the pixels 13 to
// 21.
QRect CSuperListCtrl::RelevanzRect(int k) const {
  const QRect zelle = ZellenRect(0, k);
  const RectF box = RelevanzKaestchen(
      {double(zelle.left() + 3), double(zelle.top()), double(zelle.right() + 1), double(zelle.bottom() + 1)},
      KaestchenSeite());
  return QRect(QPoint(int(box.left), int(box.top)), QPoint(int(box.right) - 1, int(box.bottom) - 1));
}

void CSuperListCtrl::mousePressEvent(QMouseEvent* event) {
  // The base class goes first, so the clicked row is already selected when an editor opens.
  QTableView::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  const QPoint punkt = event->position().toPoint();
  const QModelIndex index = indexAt(punkt);
  if (index.isValid()) OnZelle(index, &punkt);
}

void CSuperListCtrl::mouseMoveEvent(QMouseEvent* event) {
  QTableView::mouseMoveEvent(event);
  if (liste_.Art() == ListeArt::Geometrie) SetHover(indexAt(event->position().toPoint()));
}

void CSuperListCtrl::leaveEvent(QEvent* event) {
  QTableView::leaveEvent(event);
  SetHover({});
}

// Repaints just the old and the new cell. The old rectangle has to be asked for before hover_
// changes; an invalid index removes the frame.
void CSuperListCtrl::SetHover(const QModelIndex& index) {
  if (index == hover_) return;
  if (hover_.isValid()) viewport()->update(visualRect(hover_));
  hover_ = index;
  if (hover_.isValid()) viewport()->update(visualRect(hover_));
}

void CSuperListCtrl::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_F2:
      // A key acts like a click on the current cell, but without a point; with no current cell it
      // goes on to the base class.
      if (currentIndex().isValid()) {
        OnZelle(currentIndex(), nullptr);
        return;
      }
      break;
    default:
      break;
  }
  QTableView::keyPressEvent(event);
}

// Handles a click (punkt set) or a key (punkt null). Row 0 of the geometry list toggles relevance,
// by mouse only when the box itself is hit. Elsewhere the specification must be relevant and the
// row a criterion with an editor, or nothing happens.
void CSuperListCtrl::OnZelle(const QModelIndex& index, const QPoint* punkt) {
  const int k = itemModel_->Vorschrift(index.column());
  if (k < 0) return;
  const int row = index.row();
  if (liste_.Art() == ListeArt::Geometrie && row == 0) {
    if (punkt && !RelevanzRect(k).contains(*punkt)) return;
    model_.SetRelevant(k, !model_.IsRelevant(k));
    emit geaendert();
    return;
  }
  if (!model_.IsRelevant(k)) return;
  const EigenschaftsZeile& zeile = liste_.Zeile(row);
  if (!zeile.kriterium) return;
  const ZellenEditor editor = FindZellenEditor(zeile.kriteriumId);
  if (!editor) return;
  SetHover({});
  ZellenAufruf aufruf{app_, model_.material, model_.Vorschriften()[static_cast<size_t>(k)], zeile,
                      liste_.Zelle(row, k)};
  if (editor(aufruf, this)) liste_.SetZelle(row, k, aufruf.wert);
  // This and the signal run after a cancelled editor too, so geaendert does not prove that a cell
  // changed.
  model_.RefreshAbgeleiteteZellen();
  emit geaendert();
}

CEditListCtrl::CEditListCtrl(CGradixApp& app, CMaterialDlgModel& model, QWidget* parent)
    : CSuperListCtrl(app, model, model.geometrie, parent) {
  setObjectName("1008");
}

// Shares the model with the geometry list, so relevance toggled there changes the drawing and the
// editing here.
CEdit3ListCtrl::CEdit3ListCtrl(CGradixApp& app, CMaterialDlgModel& model, QWidget* parent)
    : CSuperListCtrl(app, model, model.physik, parent) {
  setObjectName("1010");
}
