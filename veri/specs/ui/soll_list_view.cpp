#include "veri/specs/ui/soll_list_view.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

#include "common/shown_text.h"
#include "common/ui/column_widths.h"
#include "common/ui/qpainter_canvas.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"
#include "veri/specs/soll_liste.h"

namespace {

Color FaceColor(const QWidget& widget) {
  return QPainterCanvas::FromQColor(widget.palette().color(QPalette::Button));
}

}  // namespace

class CSollListView::ItemModel : public QAbstractTableModel {
 public:
  ItemModel(CSollListView& view, CSollListe& liste) : QAbstractTableModel(&view), view_(view), liste_(liste) {}

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : liste_.GetRowCount(); }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(liste_.GetSpalten().size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return platform::ToQString(ShownText(liste_.GetCell(index.row(), index.column())));
    if (role == Qt::BackgroundRole)
      return QPainterCanvas::ToQColor(liste_.GetRowColor(index.row()).value_or(FaceColor(view_)));
    if (role == Qt::SizeHintRole) return QSize(ContentWidth(index) + 4, view_.fontMetrics().height() + 6);
    if (role == Qt::ToolTipRole) {
      const std::string tip = liste_.GetCellTip(index.row(), index.column());
      if (!tip.empty()) return platform::ToQString(ShownText(tip));
    }
    return {};
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    const auto& spalten = liste_.GetSpalten();
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(spalten.size())) return {};
    if (role == Qt::DisplayRole) return platform::ToQString(spalten[static_cast<size_t>(section)].header);
    return {};
  }

  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  // What the cell's drawn texts need, in the view's font.
  int ContentWidth(const QModelIndex& index) const {
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(view_.font());
    QPainterCanvas metrics(painter);
    return static_cast<int>(std::ceil(liste_.CellContentWidth(metrics, index.row(), index.column())));
  }

  CSollListView& view_;
  CSollListe& liste_;
};

class CSollListView::Delegate : public QStyledItemDelegate {
 public:
  Delegate(CSollListView& view, CSollListe& liste) : QStyledItemDelegate(&view), view_(view), liste_(liste) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    QPainterCanvas canvas(*painter);
    canvas.SetTextColor(QPainterCanvas::FromQColor(option.palette.color(QPalette::Text)));
    const QRectF r = option.rect;
    liste_.DrawCell(canvas, index.row(), index.column(), {r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                    FaceColor(view_));
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(option.fontMetrics.height() + 6);
    return size;
  }

 private:
  CSollListView& view_;
  CSollListe& liste_;
};

CSollListView::CSollListView(CSollListe& liste, QWidget* parent)
    : QTreeView(parent), liste_(liste), model_(new ItemModel(*this, liste)) {
  setModel(model_);
  setItemDelegate(new Delegate(*this, liste));
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setIndentation(0);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::NoSelection);
  setAllColumnsShowFocus(false);
  // It only shows what its dialog judged: nothing to do by keys, no Tab stop.
  setFocusPolicy(Qt::NoFocus);
  // Where no row stands, the list shows the colour of button faces.
  QPalette pal = palette();
  pal.setColor(QPalette::Base, pal.color(QPalette::Button));
  setPalette(pal);

  header()->setStretchLastSection(false);
  header()->setMinimumSectionSize(1);  // the narrow ID column hides the ID
  header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The template's widths at the least; a column of 2 pixels or less (the
  // specification's ID) is not shown.
  const auto& spalten = liste.GetSpalten();
  for (int i = 0; i < static_cast<int>(spalten.size()); ++i) {
    const int width = spalten[static_cast<size_t>(i)].width;
    header()->resizeSection(i, width);
    setColumnHidden(i, width <= 2);
  }
  FitColumns();

  liste_.SetChangedCallback([this] { Refresh(); });
}

CSollListView::~CSollListView() {
  liste_.SetChangedCallback(nullptr);
}

void CSollListView::Refresh() {
  // A reset would give the columns their default widths: keep the user's.
  std::vector<int> widths;
  for (int i = 0; i < header()->count(); ++i) widths.push_back(header()->sectionSize(i));
  model_->Reset();
  for (int i = 0; i < static_cast<int>(widths.size()) && i < header()->count(); ++i)
    header()->resizeSection(i, widths[static_cast<size_t>(i)]);
  FitColumns();
  viewport()->update();
}

void CSollListView::FitColumns() {
  // Texts are read whole; a designation longer than 50 characters shows its
  // start and its whole in the tool tip, so that dialogs with two lists side
  // by side still fit a small screen.
  FitColumnsToContents(this, {}, FontSize(this, 50, 0).width());
  fittedWidth_ = header()->length();
  updateGeometry();
  WidenCutColumnsIntoRoom(this);
}

QSize CSollListView::minimumSizeHint() const {
  QSize size = QTreeView::minimumSizeHint();
  const int columns = fittedWidth_ + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  size.setWidth(std::max(size.width(), std::min(columns, AvailableScreenArea(window()).width() * 2 / 3)));
  return size;
}

bool CSollListView::event(QEvent* event) {
  const bool handled = QTreeView::event(event);
  if (event->type() == QEvent::Paint && frameWidth() > 0) PaintFrameOnDevicePixels();
  return handled;
}

void CSollListView::PaintFrameOnDevicePixels() {
  QPainter painter(this);
  QPainterCanvas canvas(painter);
  const RectF whole{0, 0, double(width()), double(height())};
  const RectF r = canvas.AlignedToPixels(whole);
  if (r.left == whole.left && r.top == whole.top && r.right == whole.right && r.bottom == whole.bottom) return;
  // What the style left of its frame goes; the lines come in the style's
  // frame colour, one thin line wide.
  const Color behind = QPainterCanvas::FromQColor(palette().color(QPalette::Window));
  const double band = frameWidth();
  canvas.FillRect({whole.left, whole.top, whole.right, band}, behind);
  canvas.FillRect({whole.left, whole.bottom - band, whole.right, whole.bottom}, behind);
  canvas.FillRect({whole.left, whole.top, band, whole.bottom}, behind);
  canvas.FillRect({whole.right - band, whole.top, whole.right, whole.bottom}, behind);
  const double line = canvas.ThinLineWidth();
  const Color frame = QPainterCanvas::FromQColor(palette().color(QPalette::Mid));
  canvas.FillRect({r.left, r.top, r.right, r.top + line}, frame);
  canvas.FillRect({r.left, r.bottom - line, r.right, r.bottom}, frame);
  canvas.FillRect({r.left, r.top, r.left + line, r.bottom}, frame);
  canvas.FillRect({r.right - line, r.top, r.right, r.bottom}, frame);
}

void CSollListView::resizeEvent(QResizeEvent* event) {
  QTreeView::resizeEvent(event);
  WidenCutColumnsIntoRoom(this);
}

void CSollListView::showEvent(QShowEvent* event) {
  QTreeView::showEvent(event);
  if (shown_) return;
  shown_ = true;
  WidenWindowForWholeColumns(this);
}
