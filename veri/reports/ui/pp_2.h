#pragma once
// The page "  Prüfberichte/Befunde  " of the main window: the plant's test
// reports, newest of this run at the top. "Neu" creates a report, a double
// click or "Bearbeiten" opens it in the report dialog, "Löschen" keeps its
// file as ".DELETED", "Alle Erzeugen" (service only) writes every PDF of
// every report. A column click sorts (ascending, then descending); Ctrl+X
// shows the selected report's file in the data-file viewer.
#include <QTreeWidget>
#include <QWidget>

#include "veri/reports/zeugnis_liste.h"
#include "veri/workspace/zeugn_item.h"

class CVeriApp;
class QPushButton;

class CZeugnListCtrl : public QTreeWidget {
  Q_OBJECT
 public:
  explicit CZeugnListCtrl(QWidget* parent);

  // A row for the report at the position (the list does not own it).
  QTreeWidgetItem* InsertZeugnis(ZEUGN_ITEM* zeugnis, int position);
  // The texts of the row from its report.
  void UpdateItem(QTreeWidgetItem* item);
  static ZEUGN_ITEM* Zeugnis(const QTreeWidgetItem* item);
  // The selected row's report; null without one.
  ZEUGN_ITEM* SelectedZeugnis() const;

  // Sorts by the column: its first click ascending, the next descending.
  void OnColumnClick(int column);
  // Ctrl+X: the data-file viewer on the selected report's file.
  void OnEditRequest();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The sort turn of each column; the list lives as long as the report page,
  // for the whole run of the program.
  ZeugnisSortierung sortierung_;
};

class CPP_2 : public QWidget {
  Q_OBJECT
 public:
  CPP_2(CVeriApp& app, QWidget* parent);

  CZeugnListCtrl* List() const { return list_; }

  void OnNeu();
  void OnBearbeiten();
  void OnLoeschen();
  void OnAlleErzeugen();

 private:
  CVeriApp& app_;
  CZeugnListCtrl* list_;
  QPushButton* alleErzeugen_;
};
