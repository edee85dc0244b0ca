#pragma once
// The address list of `addressbook` (control 4002): shows the rows of a
// CAdressListe in their own order (the list sorts itself on a header click),
// so thousands of addresses list and sort at once. The current row is the
// selected one; it follows the list's current row.
#include <QAbstractTableModel>

#include "common/ui/pers_list_ctrl.h"

class CAddressbookDoc;
class CAdresse;
class CAdressListe;

// The rows of a CAdressListe as a table; told by the control when they change.
class CAdressListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit CAdressListModel(CAdressListe& liste, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void Reset();
  // The list changes inside these, so the views follow.
  int AppendRow(CAdresse& adresse);
  bool DeleteCurrent(CAddressbookDoc& doc);
  void RowChanged(int row);

 private:
  CAdressListe& liste_;
};

class CAdressListCtrl : public CPersListCtrl {
  Q_OBJECT
 public:
  explicit CAdressListCtrl(CAdressListe& liste, QWidget* parent = nullptr);

  // The settings' column widths ("ListWidth"/"AdressInfo", "%d;" each, at
  // least 10); without them the first-time widths from the font and entries.
  void RestoreColumnWidths();
  void SaveColumnWidths() const;

  // Shows the list's rows anew (after a fill or a sort); the current row stays
  // on its record.
  void Reload();
  // A row for the record at the end (the list is not sorted again); the
  // current row stays.
  void AppendRow(CAdresse& adresse);
  // Flags the current row's record deleted in the document and removes its
  // row. False without a current row.
  bool DeleteCurrent(CAddressbookDoc& doc);
  // Shows the row's texts anew.
  void UpdateRow(int row);
  // Makes the row current and selected.
  void SelectRow(int row);

  // A header click: sorts by the column (again: the other way round).
  void OnColumnClick(int column);

 signals:
  // The current row changed (-1: none); the list knows it already.
  void currentRowChanged(int row);

 private:
  void OnCurrentChanged();

  CAdressListe& liste_;
  CAdressListModel* model_;
};
