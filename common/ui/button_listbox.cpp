#include "common/ui/button_listbox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "common/focus_frame.h"
#include "common/status_tile.h"
#include "common/ui/qpainter_canvas.h"
#include "platform/qt/text_convert.h"

namespace {

constexpr int kTextRole = Qt::UserRole + 1;
constexpr int kStatusRole = Qt::UserRole + 2;

class TileDelegate : public QStyledItemDelegate {
 public:
  explicit TileDelegate(CButtonListbox* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (!index.isValid()) return;
    painter->save();
    painter->setFont(option.font);
    QPainterCanvas canvas(*painter);
    const QRect r = option.rect;
    const RectF tile{double(r.left()), double(r.top()), double(r.right() + 1), double(r.bottom() + 1)};
    const QColor text = option.palette.color(QPalette::WindowText);
    status_tile::PaintTile(canvas, tile, index.data(kTextRole).toByteArray().toStdString(),
                           index.data(kStatusRole).toInt(), list_->HoverIndex() == index.row(),
                           {static_cast<std::uint8_t>(text.red()), static_cast<std::uint8_t>(text.green()),
                            static_cast<std::uint8_t>(text.blue())});
    if (option.state & QStyle::State_HasFocus) DrawFocusFrame(canvas, tile);
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(status_tile::kTextLeft + option.fontMetrics.horizontalAdvance(index.data().toString()) + 4,
                 list_->ItemHeight());
  }

 private:
  CButtonListbox* list_;
};

}  // namespace

CButtonListbox::CButtonListbox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new TileDelegate(this));
  setMouseTracking(true);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int CButtonListbox::ItemHeight() const {
  return fontMetrics().height() + 6;
}

int CButtonListbox::WidthForItems() const {
  int widest = 0;
  for (int row = 0; row < count(); ++row) widest = std::max(widest, sizeHintForIndex(model()->index(row, 0)).width());
  return widest + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

int CButtonListbox::AddString(const std::string& text, int status) {
  auto* item = new QListWidgetItem(platform::ToQString(status_tile::ShownText(text)));
  item->setData(kTextRole, QByteArray::fromStdString(text));
  item->setData(kStatusRole, status);
  addItem(item);
  return count() - 1;
}

void CButtonListbox::SetItemData(int index, int status) {
  if (QListWidgetItem* it = item(index)) it->setData(kStatusRole, status);
}

int CButtonListbox::GetItemData(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->data(kStatusRole).toInt() : -1;
}

std::string CButtonListbox::GetText(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->data(kTextRole).toByteArray().toStdString() : std::string();
}

int CButtonListbox::ItemNearest(const QPoint& point) const {
  if (count() == 0) return -1;
  const QModelIndex hit = indexAt(point);
  if (hit.isValid()) return hit.row();
  const QRect last = visualItemRect(item(count() - 1));
  return point.y() >= last.top() ? count() - 1 : 0;
}

void CButtonListbox::mouseMoveEvent(QMouseEvent* event) {
  hoverIndex_ = ItemNearest(event->position().toPoint());
  viewport()->update();
  QListWidget::mouseMoveEvent(event);
}
