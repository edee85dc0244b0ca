#pragma once
// "Texte zur Summenliniengrafik": the line printed above a specification's
// cumulative grading chart ("Text über der Grafik:") and the text below it
// ("Text unter der Grafik:", several lines). A cell never edited proposes
// the material's d/D above the chart. OK gives the cell's new value
// (Wert()); Cancel changes nothing.
#include <string>

#include "common/ui/model_dialog.h"
#include "gradix/texte_grafik_dlg_model.h"

class QLineEdit;
class QPlainTextEdit;
struct ZellenAufruf;

class CTexteGrafikDlg : public CModelDialog<CTexteGrafikDlgModel> {
  Q_OBJECT
 public:
  // `vorgabeOben`: the material's d/D; `wert`: the cell's value.
  CTexteGrafikDlg(const std::string& vorgabeOben, const std::string& wert, QWidget* parent = nullptr);

  std::string Wert() const;

  void accept() override;

 private:
  QLineEdit* oben_;
  QPlainTextEdit* unten_;
};

// The editor of the cells "Texte für die Grafik".
bool EditTexteGrafik(ZellenAufruf& aufruf, QWidget* parent);
