#pragma once
// The plant list of `werke` (control 4002): shows the rows of a CWerkeListe
// in their own order (the list sorts itself on a header click, toggling each
// column's direction), and opens the data-file viewer on the selected plant
// file with Ctrl+X. A cell shows its whole text as its tool tip; room the list
// has right of its columns goes to the columns that cut an entry.
#include <QAbstractTableModel>
#include <QPoint>
#include <string>
#include <vector>

#include "common/ui/pers_list_ctrl.h"

class CWerkeListe;
class QTimer;

// The rows of a CWerkeListe as a table; told by the list when they change.
class CWerkeListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit CWerkeListModel(CWerkeListe& liste, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void Reset();
  void RowChanged(int row);

 private:
  CWerkeListe& liste_;
};

class CWerkeListCtrl : public CPersListCtrl {
  Q_OBJECT
 public:
  explicit CWerkeListCtrl(CWerkeListe& liste, QWidget* parent = nullptr);

  // Default widths of the seven columns.
  static constexpr int kDefaultWidths[] = {20, 130, 180, 140, 50, 130, 130};

  // The plant files of the selected rows. Taken before the list changes:
  // afterwards the view's rows no longer match the list's.
  std::vector<std::string> SelectedPlants() const;
  // Shows the rows anew after the list changed; the plants given (from
  // SelectedPlants before the change) that are still listed are selected.
  void Reload(const std::vector<std::string>& keepSelected = {});
  // Shows one row's texts anew.
  void UpdateRow(int row);

  // Selected rows of the list, top to bottom.
  std::vector<int> SelectedRows() const;
  // The first selected row; -1 when none is.
  int SelectedRow() const;
  // Makes the row the only selected and current one.
  void SelectRow(int row);

  // A header click: sorts by the column, toggling its direction.
  void OnColumnClick(int column);
  // Ctrl+X: the data-file viewer on the selected row's plant file.
  void OnOpenXDlg();

 signals:
  void rowDoubleClicked();
  void rowRightDoubleClicked();

 protected:
  // A right click's menu (the window's) waits for the double-click time: a
  // second press makes the click a right double click, which opens the plant
  // file instead. The menu key opens it at once, at the current row.
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void ShowWindowMenu();

  CWerkeListe& liste_;
  CWerkeListModel* model_;
  QTimer* menuPending_;
  QPoint menuAt_;
};
