#pragma once
// The page "  Labornummern  " of the main window: the plant's lab numbers in
// a sortable list with their status tiles, and the buttons "Neu",
// "Bearbeiten", "Löschen", "Material aktualisieren" and "Duplizieren". Every
// confirmed change is written at once (the number's file, then the plant's
// index); a write that fails is told to the user. The page keeps its list in
// step with the application's records itself.
#include <QWidget>
#include <functional>

class CLabNrListCtrl;
class CLaborNr;
class CVeriApp;
class QPushButton;

class CPP_1 : public QWidget {
  Q_OBJECT
 public:
  CPP_1(CVeriApp& app, QWidget* parent);

  CLabNrListCtrl* List() const { return list_; }

  // "Neu" (true) and "Material aktualisieren" (false).
  void NewOrUpdateLaborNr(bool neu);
  // "Bearbeiten" and a double click: the lab-number dialog on the selected
  // number, then its row is refreshed.
  void OpenLaborNr();
  // "Löschen", after asking.
  void DeleteLaborNr();
  // "Duplizieren".
  void DuplicateLaborNr();

  // Shows the lab-number dialog modally on the record (`rcWerk`: the plant is
  // a recycling plant). The lab-number dialog opens the dialogs of every
  // subsystem, so it lives above this page: the main view sets it here
  // (veri/ui/veri_view.cpp). Unset, "Bearbeiten" only refreshes the row.
  std::function<void(CLaborNr& record, bool rcWerk)> labornrDlg;

 private:
  // Inserts the row of a record that has joined the plant where the
  // selected row was, and selects it.
  void ShowNewRecord(CLaborNr* record, int selectedRow);

  CVeriApp& app_;
  CLabNrListCtrl* list_;
};
