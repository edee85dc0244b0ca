#pragma once
// "Sollkurven auswählen für das Kornsummendiagramm": the target grading
// curves of "#sollkurven" written for the material's d/D, one checked row
// per curve the cell holds (list "1095": the curve's name and its group,
// "allg." or "MDV"). Checking a curve unchecks the others but a curve of
// the other group with the same size code. OK gives the cell's new value
// (Wert()); Cancel changes nothing.
#include <string>
#include <vector>

#include "common/ui/model_dialog.h"
#include "gradix/sollkurven_dlg_model.h"

class QTreeWidget;
class QTreeWidgetItem;
struct ZellenAufruf;

class CSollkurvenDlg : public CModelDialog<CSollkurvenDlgModel> {
  Q_OBJECT
 public:
  // `angeboten`: the records offered to the material; `wert`: the cell's value.
  CSollkurvenDlg(const std::vector<std::string>& angeboten, const std::string& wert, QWidget* parent = nullptr);

  std::string Wert() const;

 private:
  void OnItemChanged(QTreeWidgetItem* item);
  // Shows the model's check marks without reacting to them.
  void ShowChecks();

  QTreeWidget* liste_;
  bool zeigt_ = false;
};

// The editor of the cells "Sollkurven für Diagramm": reads "#sollkurven"
// anew each time; when it cannot be read nothing opens and the cell stays.
bool EditSollkurven(ZellenAufruf& aufruf, QWidget* parent);
