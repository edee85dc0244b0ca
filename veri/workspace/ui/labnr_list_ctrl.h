#pragma once
// The list of a plant's lab numbers: on the page "  Labornummern  " with a
// single selection, in the dialog "Labornummern auswählen" with check boxes.
// A model/view list (CPersListCtrl): each row points to its record (owned by
// the application) and keeps the texts and sort keys it showed last, taken
// from the record when the row is first shown or sorted and again when the
// row is updated; rows are drawn by a delegate (status tiles in "Stand"), so
// ten thousand numbers list and sort at once.
//
// A click on a column header sorts by it (first ascending, then descending);
// the sort, widths and column order are kept in the settings ("LaborNrListe",
// "SpaltenInfo"). Ctrl+X opens the data-file viewer on the selected number's
// file.
#include <QAbstractTableModel>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/pers_list_ctrl.h"
#include "veri/workspace/labnr_liste.h"

class CLaborNr;

class CLabNrListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // DisplayRole: the row's text; CPersListCtrl::kSortKeyRole: its sort key.
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // All rows at once, in this order.
  void SetRecords(const std::vector<CLaborNr*>& records);
  // Inserts a row at the index (0 for -1) and returns it.
  int InsertRow(int row, CLaborNr* record);
  // Takes the texts and sort keys from the record again (the row's own when null).
  void UpdateRow(int row, CLaborNr* record = nullptr);
  // Every row at once (one change for the whole list).
  void UpdateAllRows();
  void RemoveRow(int row);

  CLaborNr* Record(int row) const;
  int RowOf(const CLaborNr* record) const;
  // Windows-1252 text of a cell.
  const std::string& Text(int row, int column) const;
  bool Komplett(int row) const;
  // The status tiles, worked out when the row is first drawn.
  const std::vector<std::string>& Strips(int row) const;

 private:
  // What a row shows, taken from its record when first asked for.
  struct Texte {
    std::array<std::string, labnr_liste::kSpalten> texts;
    bool komplett = false;
  };
  // A row is small until it is shown or sorted: the parts are made when
  // first asked for.
  using Keys = std::array<std::optional<QVariant>, labnr_liste::kSpalten>;
  struct Row {
    CLaborNr* record = nullptr;
    mutable std::unique_ptr<Texte> texte;
    mutable std::unique_ptr<Keys> keys;
    mutable std::optional<std::vector<std::string>> strips;
  };
  const Texte& RowTexte(int row) const;
  const QVariant& SortKey(int row, int column) const;

  std::vector<Row> rows_;
};

class CLabNrListCtrl : public CPersListCtrl {
  Q_OBJECT

 public:
  // `sortierung`: the sort offsets shared by the plant's lab-number lists;
  // they outlive the list.
  explicit CLabNrListCtrl(labnr_liste::Sortierung& sortierung, QWidget* parent = nullptr);

  // Sets up the columns, restores the stored layout and lists the records,
  // the last one first; sorts by the stored sort info.
  void InitList(const std::vector<std::unique_ptr<CLaborNr>>& records, bool checkBoxes);
  bool CheckBoxes() const { return checkBoxes_; }

  // Rows are rows of the model (the list shows them sorted).
  int InsertRow(int row, CLaborNr* record);
  void UpdateRow(int row, CLaborNr* record = nullptr);
  void DeleteRow(int row);
  CLabNrListModel* Model() const { return model_; }

  // The first selected row (in the order shown) and its record; -1 / null
  // without a selection.
  int SelectedRow() const;
  CLaborNr* SelectedRecord() const;
  // Selects, focuses and shows the row.
  void SelectRow(int row);

  // Check-box mode: every row is checked when the selection holds
  // "[" + its number + "]", also as its initial state.
  void SetSelection(const std::string& auswahl);
  // "[" + number + "]" of every checked row, in the order shown.
  std::string GetSelection() const;
  // The numbers of the checked rows, in the order shown.
  std::vector<std::string> CheckedNumbers() const;
  void ToggleCheck(int row);

  // Sorts again by the current sort info (nothing when there is none).
  void Resort();
  // A click on a column header.
  void OnColumnClick(int column);
  // Ctrl+X: the data-file viewer on the selected number's file.
  void OnEditRequest();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  CLabNrListModel* model_;
  labnr_liste::Sortierung& sortierung_;
  bool checkBoxes_ = false;
};
