#pragma once
// "Auftraggeber auswählen": the client register as a list to choose one
// address from. The register is read each time the dialog opens; a register
// that cannot be read or holds no address is told to the user, and the
// dialog then ends at once (Rejected) instead of showing an empty list.
#include <QDialog>
#include <string>
#include <vector>

#include "veri/workspace/auftraggeber.h"

class QTableWidget;

class CAuftraggeberDlg : public QDialog {
  Q_OBJECT
 public:
  // Reads the register of the data folder. `sortierung` is the sort order
  // kept for the whole run (CVeriApp::auftraggeberSortierung); it outlives
  // the dialog.
  CAuftraggeberDlg(const std::string& dataPath, AuftraggeberSortierung& sortierung, QWidget* parent = nullptr);

  // After Accepted: the chosen address text ("number|name|street|postal
  // code|town|time stamp"), as the register holds it.
  std::string result;

  int exec() override;

  // "Auswählen": takes the selected row; without one the dialog stays open.
  void OnOK();
  // A click on a column header sorts by that column.
  void OnColumnClick(int column);

 private:
  void FillRows();

  std::string path_;
  std::vector<std::string> adressen_;
  AdressenStatus status_;
  QTableWidget* list_;
  AuftraggeberSortierung& sortierung_;
};
