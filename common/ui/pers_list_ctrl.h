#pragma once
// CPersListCtrl: a report-style list (model/view, so thousands of rows list
// and sort at once) that remembers per list the widths of its columns, the
// order in which the user dragged them and the derived list's sort state, in
// the settings (platform::OpenSettings), all in one section:
//   <entry>       column widths in column order, "%d;" each ("20;100;80;")
//   "iOrder"      the columns as shown from left to right, "%d;" each
//   "iSortInfo"   the sort info (an integer whose meaning the derived list
//                 decides); written only when it is not -1
// The order is kept under the section's fixed name "iOrder": two lists that
// share a section share one column order.
//
// Without a stored layout the columns get their first-time widths from the
// font and the content when the list is first shown (FitColumnsToContents:
// headers, the typical entries given, the rows present), never narrower than
// the default widths; room the list has right of them goes to columns whose
// entries are cut (GiveRoomToCutColumns). The row that looks current is the selected row
// (KeepCurrentRowSelected).
//
// The derived list supplies a table model (SetSourceModel); the control shows
// it through a sorting proxy. SortByColumn orders the rows by the model's
// kSortKeyRole values (texts without regard to case, by the one Windows-1252
// case folding: a QByteArray of Windows-1252 bytes, or a QString; numbers by
// value; rows without a key compare equal and keep their order).
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <string>
#include <vector>

class CPersListCtrl : public QTreeView {
  Q_OBJECT

 public:
  static constexpr int kSortKeyRole = Qt::UserRole + 100;

  explicit CPersListCtrl(QWidget* parent = nullptr);
  ~CPersListCtrl() override;

  // The rows to show; not owned (give it a parent that outlives the view).
  void SetSourceModel(QAbstractItemModel* model);
  QAbstractItemModel* SourceModel() const { return proxy_->sourceModel(); }
  QSortFilterProxyModel* SortModel() const { return proxy_; }
  // Row of the source model shown at a view row and back; -1 when none.
  int SourceRow(int viewRow) const;
  int ViewRow(int sourceRow) const;
  // The source row of the current row; -1 without one.
  int CurrentSourceRow() const;
  void SelectSourceRow(int sourceRow);

  // Call after the columns exist: binds the list to its section and restores
  // widths (defaults "20;100;" when nothing is stored, widened to the content
  // when first shown), column order and sort info.
  void RestoreLayout(const std::string& section, const std::string& entry, const std::string& defaultWidths);
  // The longest typical entry of each column, for the first-time widths.
  void SetTypicalEntries(std::vector<QString> typical) { typical_ = std::move(typical); }
  // Writes the layout; nothing before RestoreLayout was called.
  void SaveLayout();

  void SortByColumn(int column, bool ascending);

  int sortInfo = -1;

 signals:
  // A click on a column header; the derived list decides how to sort.
  void columnClicked(int column);

 protected:
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Without a stored layout: the first-time widths, once.
  void FitColumnsOnFirstUse();

  QSortFilterProxyModel* proxy_;
  std::string section_;
  std::string entry_;
  std::vector<QString> typical_;
  bool fitColumnsWhenShown_ = false;
};
