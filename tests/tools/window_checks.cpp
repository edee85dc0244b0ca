// The checks of window_checks.h.
#include "tests/tools/window_checks.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBackingStore>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTableView>
#include <QTextLayout>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <map>

#include "common/ui/column_widths.h"
#include "common/ui/combo_width.h"
#include "common/ui/screen_fit.h"

namespace {

std::string Describe(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
         std::to_string(r.y());
}

std::string Name(const QObject* object) {
  const std::string name = object->objectName().toStdString();
  return std::string(object->metaObject()->className()) + (name.empty() ? "" : " \"" + name + "\"");
}

bool IsFree(const std::vector<FreeColumn>& free, const QObject* list, int column) {
  for (const FreeColumn& f : free)
    if (f.list == list->objectName().toStdString() && f.column == column) return true;
  return false;
}

// The frame as the window manager placed it (or with the frame the programs
// assume where the platform has none) lies on the free area of the screen,
// and the window can shrink to what a desktop leaves of it.
void CheckFrame(const QWidget& window, std::vector<std::string>& problems) {
  const QRect area = AvailableScreenArea(&window);
  const QMargins margins = WindowFrameMargins(&window);
  // Every device pixel of the frame on the area.
  const QRect deviceArea = DeviceScreenArea(&window);
  const QRect frame = DeviceFrameGeometry(&window);
  if (frame.top() < deviceArea.top())
    problems.push_back("its title bar (" + Describe(frame) + ") lies above the free screen area (" +
                       Describe(deviceArea) + "), in device pixels");
  else if (!deviceArea.contains(frame))
    problems.push_back("the window (" + Describe(frame) + ") does not lie on the free screen area (" +
                       Describe(deviceArea) + "), in device pixels");
  QSize room = area.size() - QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
  if (area == window.screen()->geometry()) room.rheight() -= kDesktopPanel;
  const QSize minimum = window.layout() ? window.layout()->totalMinimumSize() : window.minimumSize();
  if (minimum.width() > room.width() || minimum.height() > room.height())
    problems.push_back("the window cannot shrink below " + std::to_string(minimum.width()) + "x" +
                       std::to_string(minimum.height()) + ", a desktop leaves " + std::to_string(room.width()) + "x" +
                       std::to_string(room.height()));
}

// The title bar shows the title at least up to the lab number ("... [23-001]").
void CheckTitle(const QWidget& window, std::vector<std::string>& problems) {
  const QString title = window.windowTitle();
  const int open = title.lastIndexOf('[');
  const int close = open < 0 ? -1 : title.indexOf(']', open);
  if (close < 0) return;
  const int needed = TitleBarWidth(&window, title.left(close + 1));
  const int frameWidth = (window.geometry() + WindowFrameMargins(&window)).width();
  if (needed > frameWidth)
    problems.push_back("the title bar (" + std::to_string(frameWidth) + ") cannot show the lab number of \"" +
                       title.toStdString() + "\" (needs " + std::to_string(needed) + ")");
}

// Entries of the list that are wider than their column (or, in a list
// without columns, than the list), and columns beyond the list's right edge.
void CheckList(const QAbstractItemView* view, const std::vector<FreeColumn>& free, std::vector<std::string>& problems) {
  const QAbstractItemModel* model = view->model();
  if (!model) return;
  const QHeaderView* header = nullptr;
  if (auto* tree = qobject_cast<const QTreeView*>(view)) header = tree->header();
  if (auto* table = qobject_cast<const QTableView*>(view)) header = table->horizontalHeader();
  const int columns = header ? header->count() : 1;
  const int rows = std::min(model->rowCount(view->rootIndex()), kMeasuredRows);
  // Width the list leaves unused right of its columns.
  const int spare = header ? view->viewport()->width() - header->length() : 0;
  // Width the window could still grow by on its screen.
  const QWidget* window = view->window();
  const int screenRoom =
      std::min(AvailableScreenArea(window).width() - (window->geometry() + WindowFrameMargins(window)).width(),
               window->maximumWidth() - window->width());
  for (int column = 0; column < columns; ++column) {
    if (header && (header->isSectionHidden(column) || header->sectionSize(column) == 0)) continue;
    const bool freeText = IsFree(free, view, column);
    const int width = header ? header->sectionSize(column) : view->viewport()->width();
    const std::string caption = header ? model->headerData(column, Qt::Horizontal).toString().toStdString() : "";
    if (header && !freeText && HeaderWidthNeeded(header, column) > width)
      problems.push_back(Name(view) + " column " + std::to_string(column) + ": the header \"" + caption + "\" needs " +
                         std::to_string(HeaderWidthNeeded(header, column)) + ", has " + std::to_string(width));
    // A column of its own beyond the right edge can only be seen by scrolling
    // (an empty filler column may stand there).
    if (header && !freeText && !caption.empty() && header->sectionPosition(column) + width > view->viewport()->width())
      problems.push_back(Name(view) + " column " + std::to_string(column) + " \"" + caption + "\" ends at " +
                         std::to_string(header->sectionPosition(column) + width) + ", beyond the list's right edge (" +
                         std::to_string(view->viewport()->width()) + ")");
    for (int row = 0; row < rows; ++row) {
      const QModelIndex index = model->index(row, column, view->rootIndex());
      int needed = CellWidthNeeded(view, index);
      if (!header) needed = std::max(needed, view->sizeHintForIndex(index).width());
      if (needed <= width) continue;
      const std::string cut = Name(view) + " column " + std::to_string(column) + ": \"" +
                              index.data().toString().toStdString() + "\" needs " + std::to_string(needed) + ", has " +
                              std::to_string(width);
      // Free text and a text too long for the screen (its whole in a tool
      // tip) may be cut, but not while the list has room for more of it.
      if (spare > 0) {
        problems.push_back(cut + ": it is cut although the list has " + std::to_string(spare) + " pixels to spare");
        break;
      }
      if (freeText) continue;
      // A window that could grow on its screen to show the entry whole does so.
      if (header && needed - width <= screenRoom) {
        problems.push_back(cut + ": it is cut although the screen has " + std::to_string(screenRoom) +
                           " pixels to spare");
        break;
      }
      if (!index.data(Qt::ToolTipRole).toString().isEmpty()) continue;
      problems.push_back(cut);
      break;
    }
  }
}

// Tabs hidden behind the tab bar's arrows or with a cut title.
void CheckTabs(const QWidget& window, std::vector<std::string>& problems) {
  for (const QTabBar* bar : window.findChildren<QTabBar*>()) {
    if (!bar->isVisible() || bar->window() != &window) continue;
    for (int i = 0; i < bar->count(); ++i) {
      if (!bar->isTabVisible(i)) continue;
      const QString text = bar->tabText(i);
      QStyleOptionTab option;
      option.initFrom(bar);
      option.rect = bar->tabRect(i);
      option.text = text;
      option.shape = bar->shape();
      const QRect textRect = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
      QString shown = text;
      shown.remove(QRegularExpression("&(?!&)"));
      const int needed = bar->fontMetrics().horizontalAdvance(shown);
      if (!bar->rect().contains(option.rect))
        problems.push_back(Name(bar) + ": the tab \"" + text.toStdString() + "\" lies beyond the tab bar (" +
                           Describe(option.rect) + " of " + Describe(bar->rect()) + ")");
      else if (needed > textRect.width())
        problems.push_back(Name(bar) + ": the tab \"" + text.toStdString() + "\" needs " + std::to_string(needed) +
                           ", has " + std::to_string(textRect.width()));
    }
  }
}

// Labels and buttons whose text is wider than they are.
void CheckTexts(const QWidget& window, std::vector<std::string>& problems) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull() ||
        Qt::mightBeRichText(label->text()))
      continue;
    // What the label asks for (a caption with markup measures as drawn).
    const int needed = label->sizeHint().width();
    if (needed > label->width())
      problems.push_back(Name(label) + ": \"" + label->text().toStdString() + "\" needs " + std::to_string(needed) +
                         ", has " + std::to_string(label->width()));
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || button->text().isEmpty()) continue;
    if (button->sizeHint().width() > button->width())
      problems.push_back(Name(button) + ": \"" + button->text().toStdString() + "\" needs " +
                         std::to_string(button->sizeHint().width()) + ", has " + std::to_string(button->width()));
  }
}

// Combo boxes whose current text, or longest entry, is wider than the box
// shows: only a text too long for the screen may be cut, its whole in the
// tool tip (of the box for the current text, of the entry for the others).
void CheckComboBoxes(const QWidget& window, std::vector<std::string>& problems) {
  for (const QComboBox* box : window.findChildren<QComboBox*>()) {
    if (!box->isVisible() || box->window() != &window) continue;
    const int room = ComboTextRoom(box);
    const QString current = box->currentText();
    if (ComboTextWidth(box, current) > room && box->toolTip() != current) {
      problems.push_back(Name(box) + ": \"" + current.toStdString() + "\" needs " +
                         std::to_string(ComboTextWidth(box, current)) + ", has " + std::to_string(room));
      continue;
    }
    int longest = -1;
    for (int i = 0; i < std::min(box->count(), kMeasuredRows); ++i)
      if (longest < 0 || ComboTextWidth(box, box->itemText(i)) > ComboTextWidth(box, box->itemText(longest)))
        longest = i;
    if (longest < 0 || longest == box->currentIndex()) continue;
    const QString entry = box->itemText(longest);
    if (ComboTextWidth(box, entry) > room && box->itemData(longest, Qt::ToolTipRole).toString() != entry)
      problems.push_back(Name(box) + ": the entry \"" + entry.toStdString() + "\" needs " +
                         std::to_string(ComboTextWidth(box, entry)) + ", has " + std::to_string(room));
  }
}

// Combo boxes and line edits at least as high as they need for one line of
// their font: a window squeezed below its layout's minimum (a desktop may
// force it onto a small screen) cuts the text typed into them.
void CheckControlHeights(const QWidget& window, std::vector<std::string>& problems) {
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisible() || control->window() != &window) continue;
    if (!qobject_cast<const QComboBox*>(control) && !qobject_cast<const QLineEdit*>(control)) continue;
    // A combo box's own edit is as high as the box lets it be.
    if (qobject_cast<const QComboBox*>(control->parentWidget())) continue;
    const int needed = std::max(control->minimumSizeHint().height(), control->fontMetrics().height());
    if (control->height() < needed)
      problems.push_back(Name(control) + ": " + std::to_string(control->height()) +
                         " pixels high, its line of text needs " + std::to_string(needed));
  }
}

// A paint device that draws nothing and keeps every text drawn on it with
// the font it was drawn in: a widget rendered onto it tells what it draws.
class TextRecorder : public QPaintDevice {
 public:
  struct Drawn {
    QString text;
    QFont font;
    // Where its glyphs lie, ink only (an accent above a capital included),
    // in the widget's coordinates.
    QRectF glyphs;
  };

  explicit TextRecorder(const QWidget& like) : like_(like), engine_(like, drawn_) {}

  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<Drawn>& Texts() const { return drawn_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return like_.width();
      case PdmHeight:
        return like_.height();
      case PdmWidthMM:
        return like_.widthMM();
      case PdmHeightMM:
        return like_.heightMM();
      case PdmNumColors:
        return like_.colorCount();
      case PdmDepth:
        return like_.depth();
      case PdmDpiX:
        return like_.logicalDpiX();
      case PdmDpiY:
        return like_.logicalDpiY();
      case PdmPhysicalDpiX:
        return like_.physicalDpiX();
      case PdmPhysicalDpiY:
        return like_.physicalDpiY();
      case PdmDevicePixelRatio:
        return like_.devicePixelRatio();
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(like_.devicePixelRatioF() * devicePixelRatioFScale());
      default:
        return QPaintDevice::metric(metric);
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    Engine(const QWidget& like, std::vector<Drawn>& drawn)
        : QPaintEngine(QPaintEngine::AllFeatures), like_(like), drawn_(drawn) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
      const QRectF ink = QFontMetricsF(item.font(), &like_).tightBoundingRect(item.text()).translated(at);
      // The painter's transform scales to the device's pixels as well.
      const QRectF scaled = painter()->combinedTransform().mapRect(ink);
      const qreal ratio = like_.devicePixelRatioF();
      drawn_.push_back({item.text(), item.font(), QRectF(scaled.topLeft() / ratio, scaled.size() / ratio)});
    }
    Type type() const override { return QPaintEngine::User; }

   private:
    const QWidget& like_;
    std::vector<Drawn>& drawn_;
  };

  const QWidget& like_;
  std::vector<Drawn> drawn_;
  mutable Engine engine_;
};

// The glyphs of every text a label or a button draws lie within its height:
// an accent above a capital ("Ü"), a descender or a raised index is not
// cut off by its edge. Half a pixel is left to the rounding of the glyphs'
// edges. (How wide a text is, CheckTexts looks at.)
void CheckGlyphs(const QWidget& widget, const std::vector<TextRecorder::Drawn>& texts,
                 std::vector<std::string>& problems) {
  if (!qobject_cast<const QLabel*>(&widget) && !qobject_cast<const QAbstractButton*>(&widget)) return;
  for (const TextRecorder::Drawn& drawn : texts) {
    const QRectF& g = drawn.glyphs;
    if (g.isEmpty()) continue;
    const double above = -g.top();
    const double below = g.bottom() - widget.height();
    if (above <= 0.5 && below <= 0.5) continue;
    auto pixels = [](double d) { return std::to_string(static_cast<int>(std::ceil(d))); };
    const std::string where = above > 0.5 ? pixels(above) + " above its top" : pixels(below) + " below its bottom";
    problems.push_back(Name(&widget) + ": the glyphs of \"" + drawn.text.toStdString() + "\" are clipped (" + where +
                       ", " + std::to_string(widget.width()) + "x" + std::to_string(widget.height()) + ")");
    return;
  }
}

// Every text the window's widgets draw (labels, buttons, tabs, column
// headers, list cells, captions with markup) drawn in a font that has its
// letters.
void CheckLetters(const QWidget& window, std::vector<std::string>& problems) {
  std::vector<const QWidget*> widgets{&window};
  for (const QWidget* child : window.findChildren<QWidget*>())
    if (child->isVisible() && child->window() == &window) widgets.push_back(child);
  for (const QWidget* widget : widgets) {
    TextRecorder recorder(*widget);
    // Each widget alone, so that a fault names the widget that draws it.
    const_cast<QWidget*>(widget)->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
    for (const TextRecorder::Drawn& drawn : recorder.Texts()) {
      const QString missing = MissingLetters(drawn.text, drawn.font);
      if (missing.isEmpty()) continue;
      problems.push_back(Name(widget) + ": \"" + drawn.text.toStdString() + "\" drawn in \"" +
                         drawn.font.family().toStdString() + "\" lacks \"" + missing.toStdString() + "\"");
      break;
    }
    CheckGlyphs(*widget, recorder.Texts(), problems);
  }
}

}  // namespace

QString MissingLetters(const QString& text, const QFont& font) {
  // Each letter once per font: a window draws the same letters many times.
  static std::map<std::pair<QString, char32_t>, bool> known;
  QString missing;
  for (char32_t letter : text.toUcs4()) {
    if (!QChar::isPrint(letter) || QChar::isSpace(letter)) continue;
    auto [entry, fresh] = known.try_emplace({font.key(), letter}, false);
    if (fresh) {
      QTextLayout layout(QString::fromUcs4(&letter, 1), font);
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes()) entry->second = entry->second || glyph == 0;
    }
    if (entry->second && !missing.contains(QString::fromUcs4(&letter, 1))) missing += QString::fromUcs4(&letter, 1);
  }
  return missing;
}

std::vector<std::string> WindowProblems(const QWidget& window, const std::vector<FreeColumn>& free) {
  std::vector<std::string> problems;
  CheckFrame(window, problems);
  CheckTitle(window, problems);
  for (const QAbstractItemView* view : window.findChildren<QAbstractItemView*>())
    if (view->isVisible() && view->window() == &window && !qobject_cast<const QHeaderView*>(view))
      CheckList(view, free, problems);
  CheckTabs(window, problems);
  CheckTexts(window, problems);
  CheckComboBoxes(window, problems);
  CheckControlHeights(window, problems);
  CheckLetters(window, problems);
  return problems;
}

void SaveScreenshot(QWidget& window, const std::string& name) {
  const QByteArray folder = qgetenv("GRAVIMO_SCREENSHOTS");
  if (folder.isEmpty()) return;
  const QString file = QString::fromUtf8(folder) + "/" + QString::fromStdString(name) + ".png";
  // What the screen shows of the window, painted as on a desktop (a widget
  // rendered apart loses the clipped parts of custom-painted cells).
  window.repaint();
  // The window's picture in the screen's pixels, as many as the scale gives.
  QPixmap shown;
  if (QBackingStore* store = window.backingStore())
    if (const auto* image = dynamic_cast<const QImage*>(store->paintDevice()))
      shown = QPixmap::fromImage(image->copy(QRect(QPoint(), window.size() * window.devicePixelRatioF())));
  if (shown.isNull()) shown = window.grab();
  EXPECT_TRUE(shown.save(file)) << file.toStdString();
}
