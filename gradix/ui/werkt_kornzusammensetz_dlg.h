#pragma once
// "werktypische Kornzusammensetzung": the typical passing of the material at
// each sieve of its sieving tower. Choose a sieve, type its passing and take
// it over with "<- übernehmen" (a decimal comma becomes a point; an empty
// passing removes the sieve's entry); OK gives the new value.
#include <string>

#include "common/ui/model_dialog.h"
#include "gradix/werkt_kornzusammensetzung.h"

class QLineEdit;
class QTreeWidget;

class CWerktKornzusammensetzDlg : public CModelDialog<CWerktKornzusammensetzModel> {
  Q_OBJECT
 public:
  // The sieving tower and the stored "WERKTYP_KORNZUSAMMENSETZUNG".
  CWerktKornzusammensetzDlg(const std::string& siebturm, const std::string& wert, QWidget* parent = nullptr);

  // The value after OK.
  std::string Wert() const { return model.Wert(); }

  void OnUebernehmen();

 private:
  void OnAuswahl();
  int SelectedRow() const;

  QTreeWidget* siebe_;
  QLineEdit* durchgang_;
  QLineEdit* sieb_;
};
