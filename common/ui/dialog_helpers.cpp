/*
 * Reads and writes dialog items by their id, builds buttons, labels and report lists, and turns
 * column widths into text and back. The functions that take an id find the widget with Item; its
 * text then goes through TextOf and SetTextOf, which try the widget types in turn. Texts are
 * QString inside the widgets and are converted from or to Windows-1252 on the way in or out,
 * except for the UTF-8 captions of the Make functions. A missing item is tolerated, while the
 * functions given a view or list directly mostly need a real one.
 */
#include "common/ui/dialog_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeView>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/dialog_helpers.h"
#include "common/ui/column_widths.h"
#include "common/ui/list_selection.h"
#include "platform/qt/text_convert.h"

namespace {

// Searches children at any depth, so an id must be unique in the whole dialog, nested group boxes
// included.
QWidget* Item(QWidget* dialog, const char* id) {
  return dialog ? dialog->findChild<QWidget*>(QString::fromLatin1(id)) : nullptr;
}

// A null item fails every cast and ends as nullopt, so callers can pass the result of Item
// unchecked. An empty text is still a value, which keeps "empty" apart from "holds no text".
std::optional<QString> TextOf(QWidget* item) {
  if (auto* edit = qobject_cast<QLineEdit*>(item)) return edit->text();
  if (auto* edit = qobject_cast<QPlainTextEdit*>(item)) return edit->toPlainText();
  if (auto* edit = qobject_cast<QTextEdit*>(item)) return edit->toPlainText();
  if (auto* label = qobject_cast<QLabel*>(item)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(item)) return button->text();
  if (auto* combo = qobject_cast<QComboBox*>(item)) return combo->currentText();
  return std::nullopt;
}

// Takes the same types as TextOf but for one case: a combo box that is not editable can be read,
// yet setting it gives false.
bool SetTextOf(QWidget* item, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(item)) {
    edit->setText(text);
    // A field the user only reads shows the start of a long text, not its end.
    if (edit->isReadOnly()) edit->setCursorPosition(0);
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(item)) {
    edit->setPlainText(text);
  } else if (auto* edit = qobject_cast<QTextEdit*>(item)) {
    edit->setPlainText(text);
  } else if (auto* label = qobject_cast<QLabel*>(item)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(item)) {
    button->setText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(item); combo && combo->isEditable()) {
    combo->setEditText(text);
  } else {
    return false;
  }
  return true;
}

}  // namespace

// The buttons belong to the dialog at once; the row has no parent until the caller puts it into a
// layout.
QHBoxLayout* MakeOkCancelRow(QDialog* dialog, const char* okText, QPushButton** ok) {
  auto* accept = new QPushButton(QString::fromUtf8(okText), dialog);
  accept->setObjectName("1");
  accept->setDefault(true);
  QObject::connect(accept, &QPushButton::clicked, dialog, &QDialog::accept);
  auto* cancel = new QPushButton("Abbrechen", dialog);
  cancel->setObjectName("2");
  // Push buttons in a dialog are auto-default and take Enter over while they have the focus;
  // without this, Enter on the way past "Abbrechen" would reject the dialog.
  cancel->setAutoDefault(false);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(accept);
  row->addWidget(cancel);
  if (ok) *ok = accept;
  return row;
}

namespace {

// A label as high as the ink of its text needs. In many fonts an accent above
// a capital ("Ü") stands above the font's ascent: a label exactly one line
// high, as a row of labels alone gives it, would cut its dots off. The label
// centres its text, so the room goes above and below alike.
class GlyphLabel : public QLabel {
 public:
  using QLabel::QLabel;

  QSize sizeHint() const override { return WithInkRoom(QLabel::sizeHint()); }
  // The minimum needs the room too, or a tight layout could shrink the label back to the height
  // that cuts the ink.
  QSize minimumSizeHint() const override { return WithInkRoom(QLabel::minimumSizeHint()); }

 private:
  // Measures how far the ink of the worst line passes the font's ascent or descent. The rectangle
  // is relative to the baseline with y growing downwards, so -ink.top() is the height above it.
  // With an ascent of 12 and ink up to 14.2, beyond is 2.2, room is ceil(1.7) = 2 and the label
  // grows by 4; with 0.4 beyond, room is 0 and the size stays.
  QSize WithInkRoom(QSize size) const {
    if (!pixmap().isNull()) return size;
    const QFontMetricsF metrics(font());
    double beyond = 0;
    for (const QString& line : text().split('\n')) {
      if (line.isEmpty()) continue;
      const QRectF ink = metrics.tightBoundingRect(line);
      beyond = std::max({beyond, -ink.top() - metrics.ascent(), ink.bottom() - metrics.descent()});
    }
    // Half a pixel beyond is the glyphs' rounding, not ink that is cut.
    const int room = static_cast<int>(std::ceil(beyond - 0.5));
    if (room > 0) size.rheight() += 2 * room;
    return size;
  }
};

}  // namespace

QLabel* MakeLabel(QWidget* parent, const QString& id, const char* utf8) {
  auto* label = new GlyphLabel(QString::fromUtf8(utf8), parent);
  label->setObjectName(id);
  return label;
}

// Has no objectName, so the functions that take an id cannot reach it.
QLabel* MakeSpaltenKopf(QWidget* parent, const char* utf8) {
  auto* label = new GlyphLabel(QString::fromUtf8(utf8), parent);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& id, const char* utf8) {
  auto* button = new QPushButton(QString::fromUtf8(utf8), parent);
  button->setObjectName(id);
  button->setAutoDefault(false);
  return button;
}

void SetTextIfChanged(QLineEdit* edit, std::string_view text) {
  const QString neu = platform::ToQString(text);
  if (edit->text() != neu) edit->setText(neu);
}

void ShowDlgItem(QWidget* dialog, const char* id, bool show) {
  if (QWidget* item = Item(dialog, id)) item->setVisible(show);
}

void EnableItem(QWidget* dialog, const char* id, bool enable) {
  EnableDlgItem(dialog, id, enable);
}

bool EnableDlgItem(QWidget* dialog, const char* id, bool enable) {
  QWidget* item = Item(dialog, id);
  if (!item) return false;
  item->setEnabled(enable);
  return true;
}

std::string GetDlgItemText(QWidget* dialog, const char* id) {
  auto text = TextOf(Item(dialog, id));
  // An empty result can mean an empty item, a missing one or one without text.
  return text ? platform::ToCp1252(*text) : std::string();
}

bool SetDlgItemTextIfChanged(QWidget* dialog, const char* id, std::string_view text) {
  QWidget* item = Item(dialog, id);
  auto current = TextOf(item);
  if (!current) return false;
  // Compared in Windows-1252, the form GetDlgItemText returns. An equal text counts as success
  // even for a combo box that SetTextOf would refuse.
  if (platform::ToCp1252(*current) == text) return true;
  return SetTextOf(item, platform::ToQString(text));
}

void SetCourierFont(QWidget* dialog, const char* id) {
  QWidget* item = Item(dialog, id);
  if (!item) return;
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // pointSizeF() is -1 for a font sized in pixels; the system font then keeps its own size.
  if (dialog->font().pointSizeF() > 0) font.setPointSizeF(dialog->font().pointSizeF());
  item->setFont(font);
}

std::string GetEditLine(const QPlainTextEdit* edit, int line) {
  if (!edit || line < 0) return {};
  // A block is a paragraph, so a line wrapped on the screen counts once.
  QTextBlock block = edit->document()->findBlockByNumber(line);
  if (!block.isValid()) return {};
  return platform::ToCp1252(block.text().left(254));
}

int AddListBoxItem(QListWidget* list, std::string_view text, int value) {
  // Giving the list as parent inserts the item and hands over its ownership. The row is asked of
  // the list afterwards, since a sorting list need not put the item last.
  auto* item = new QListWidgetItem(platform::ToQString(text), list);
  item->setData(Qt::UserRole, value);
  return list->row(item);
}

bool CopyTextToClipboard(std::string_view text) {
  QClipboard* clipboard = QApplication::clipboard();
  if (!clipboard) return false;
  clipboard->setText(platform::ToQString(text));
  return true;
}

std::string GetClipboardText() {
  QClipboard* clipboard = QApplication::clipboard();
  return clipboard ? platform::ToCp1252(clipboard->text()) : std::string();
}

void ApplyColumnWidths(QHeaderView* header, int minimum, std::string_view widths) {
  if (!header) return;
  // With a minimum of 30, "80;;20" sets column 0 to 80, leaves column 1 alone and sets column 2 to
  // 30.
  auto sizes = ColumnWidthsFromText(widths, header->count(), minimum);
  for (int i = 0; i < static_cast<int>(sizes.size()); ++i)
    if (sizes[i]) header->resizeSection(i, *sizes[i]);
}

void ApplyColumnWidths(QTreeView* view, int minimum, std::string_view widths) {
  ApplyColumnWidths(view->header(), minimum, widths);
}

void ApplyColumnWidths(QTableView* view, int minimum, std::string_view widths) {
  ApplyColumnWidths(view->horizontalHeader(), minimum, widths);
}

void SetupReportList(QTreeWidget* list, const std::vector<ListColumn>& columns) {
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  list->setUniformRowHeights(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  // A stretched last column would fill the view, and GetColumnWidths would return that width
  // instead of its own.
  list->header()->setStretchLastSection(false);
  list->header()->setMinimumSectionSize(1);
  list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QStringList headers;
  for (const ListColumn& column : columns) headers << platform::ToQString(column.header);
  // The labels create the columns, so hiding and resizing have to come after them.
  list->setHeaderLabels(headers);
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    const ListColumn& column = columns[static_cast<size_t>(c)];
    list->setColumnHidden(c, column.width == 0);
    // A template width of 80 with 96 needed gives 96; with 60 needed it stays 80.
    if (column.width > 0)
      list->header()->resizeSection(
          c, std::max(column.width, ColumnWidthNeeded(list, list->header(), c, platform::ToQString(column.typical))));
  }
  KeepCurrentRowSelected(list);
}

int GetSelectedRow(const QTreeWidget* list) {
  const QList<QTreeWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.first());
}

void SelectListRow(QTreeWidget* list, int row) {
  list->clearSelection();
  // Gives null for a row outside the list, so the -1 of GetSelectedRow may be passed in.
  QTreeWidgetItem* item = list->topLevelItem(row);
  if (!item) return;
  list->setCurrentItem(item);
  item->setSelected(true);
  list->scrollToItem(item);
}

std::string GetColumnWidths(const QHeaderView* header) {
  std::vector<int> widths;
  // Columns count by logical index, as in ApplyColumnWidths, so columns moved by the user keep
  // their own widths. A hidden one gives 0 and still holds its place in the text.
  if (header)
    for (int i = 0; i < header->count(); ++i) widths.push_back(header->sectionSize(i));
  return ColumnWidthsToText(widths);
}

std::string GetColumnWidths(const QTreeView* view) {
  return GetColumnWidths(view->header());
}
std::string GetColumnWidths(const QTableView* view) {
  return GetColumnWidths(view->horizontalHeader());
}
