/*
 * Shows category entries as a list that measures and paints its own rows. SetEintraege splits each
 * entry into its parts, measures them with the widget's font and derives two shared values: the
 * start of the requirement column and the width of the widest entry. The delegate reads that
 * column through Tab() at each paint, so all rows line up, while sizeHint() turns the width into
 * the size a dialog asks for. A caller therefore fills the list first, then chooses a row and asks
 * for the size.
 */
#include "gradix/ui/kategorie_list_box.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "common/ui/qpainter_canvas.h"
#include "gradix/eigenschaften_zeichnen.h"
#include "platform/qt/text_convert.h"

namespace {

// The indent of the first part, as the painter draws it.
constexpr int kEinzug = 10;

}  // namespace

class CKategorieListBox::Delegate : public QStyledItemDelegate {
 public:
  explicit Delegate(CKategorieListBox& liste) : QStyledItemDelegate(&liste), liste_(liste) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    const bool gewaehlt = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    painter->fillRect(option.rect, gewaehlt ? palette.highlight() : palette.base());
    QPainterCanvas canvas(*painter);
    canvas.SetFont(QPainterCanvas::FromQFont(option.font));
    canvas.SetTextColor(QPainterCanvas::FromQColor(gewaehlt ? palette.color(QPalette::HighlightedText)
                                                            : palette.color(QPalette::Text)));
    // QRect::right() is left + width - 1, hence the + 1 on the right and bottom edges handed to
    // the canvas below: left 0 and width 200 give a right edge of 200, not 199.
    const QRect r = option.rect;
    // One pixel below the top for the line, room for raised parts above it.
    const double oben = r.top() + (r.height() - option.fontMetrics.height()) / 2.0;
    DrawKategorieEintrag(canvas, {double(r.left()), oben, double(r.right() + 1), double(r.bottom() + 1)},
                         platform::ToCp1252(index.data(Qt::DisplayRole).toString()), liste_.Tab());
    painter->restore();
  }

 private:
  CKategorieListBox& liste_;
};

CKategorieListBox::CKategorieListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new Delegate(*this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
}

void CKategorieListBox::SetEintraege(const std::vector<std::string>& eintraege) {
  const QFontMetrics fm = fontMetrics();
  // Room for a lowered or raised part above and below the line.
  const int hoehe = fm.height() + 8;
  int kategorie = 0;
  std::vector<std::vector<std::string>> teile;
  for (const std::string& eintrag : eintraege) {
    // The parts are kept for the second loop, which needs the column position and so can start
    // only when the widest category is known. front() relies on at least one part per entry.
    teile.push_back(KategorieEintragTeile(eintrag));
    kategorie = std::max(kategorie, fm.horizontalAdvance(platform::ToQString(teile.back().front())));
  }
  // With an average character width of 7, a widest category of 100 gives max(10 + 100 + 21, 154) =
  // 154, one of 150 gives 181. Short categories thus still leave a column of 22 characters.
  tab_ = std::max(kEinzug + kategorie + 3 * fm.averageCharWidth(), 22 * fm.averageCharWidth());
  breite_ = 0;
  clear();
  for (size_t i = 0; i < eintraege.size(); ++i) {
    int breite = kEinzug + fm.horizontalAdvance(platform::ToQString(teile[i].front()));
    double x = tab_;
    // The parts after the first start 50 pixels apart from the column on, at 154, 204 and so on
    // for a column at 154. The widest end counts, since a long early part can reach further than a
    // short last one.
    for (size_t t = 1; t < teile[i].size(); ++t, x += 50)
      breite = std::max(breite, int(x) + fm.horizontalAdvance(platform::ToQString(teile[i][t])));
    breite += fm.averageCharWidth();
    breite_ = std::max(breite_, breite);
    auto* item = new QListWidgetItem(platform::ToQString(eintraege[i]), this);
    item->setSizeHint(QSize(breite, hoehe));
  }
}

void CKategorieListBox::ChooseZeile(int row) {
  if (row < 0 || row >= count()) {
    clearSelection();
    setCurrentRow(-1);
    return;
  }
  // A row can be current without being selected, so both are checked before the choice is left as
  // it is.
  if (currentRow() != row || !item(row)->isSelected()) setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  scrollToItem(item(row));
}

QSize CKategorieListBox::sizeHint() const {
  QSize size = QListWidget::sizeHint();
  const int rahmen = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  size.setWidth(std::max(size.width(), breite_ + rahmen));
  return size;
}
