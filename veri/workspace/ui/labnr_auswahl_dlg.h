#pragma once
// "Labornummern auswählen": every lab number of the plant with a check box;
// the caller sets `auswahl` ("[" + number + "]" items), runs the dialog and
// reads it back after OK. Numbers kept keep their place; numbers checked
// anew follow in the order shown.
#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "veri/workspace/labnr_liste.h"

class CLaborNr;
class CLabNrListCtrl;

class CLabNrAuswahlDlg : public QDialog {
  Q_OBJECT

 public:
  CLabNrAuswahlDlg(const std::vector<std::unique_ptr<CLaborNr>>& records, labnr_liste::Sortierung& sortierung,
                   QWidget* parent = nullptr);

  std::string auswahl;  // Windows-1252

  CLabNrListCtrl* List() const { return list_; }
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const std::vector<std::unique_ptr<CLaborNr>>& records_;
  CLabNrListCtrl* list_;
  bool initialised_ = false;
};
