#pragma once
// "Prüfbericht": one test report as one row per specification of the
// catalogue, coloured by whether the report covers it (Z green, B magenta,
// U white), with the cells "Einstellungen", "Erstellen" (the PDF, then open
// it) and "Ansehen" (open the PDF that is there): a click acts, and so does
// Space or Enter on the current cell, which Left and Right move along the
// row (Up and Down choose the row). "Deckblattdaten" edits the
// cover sheet. However the dialog is closed ("Schließen", Esc, the close
// box), it writes the report's summary TMP_VORSCHRIFTEN and ends Accepted, so
// the caller saves the report.
#include <QDialog>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "veri/reports/zeugnis_befund_liste.h"
#include "veri/reports/zeugnis_pdf.h"
#include "veri/specs/vorschrift.h"
#include "veri/workspace/zeugn_item.h"

class CVeriApp;
class CZeugnisDlg;

class CZeugnisBefundListCtrl : public QTreeWidget {
  Q_OBJECT
 public:
  CZeugnisBefundListCtrl(CZeugnisDlg& owner, QWidget* parent);

  // Rebuilds the rows.
  void SetZeilen(const std::vector<ZeugnisDlgZeile>& zeilen);
  const ZeugnisDlgZeile* Zeile(int row) const;
  // Column 2 of a row after its settings changed; the row is redrawn.
  void SetWert(int row, const std::string& wert);

 protected:
  // The click selects the row; a click into a button cell then acts (after
  // the click has been handled).
  void mousePressEvent(QMouseEvent* event) override;
  // Left and Right move the current cell along the row.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  // Space or Enter on a button cell acts like a click into it; Enter
  // elsewhere closes the dialog ("Schließen").
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class Delegate;
  CZeugnisDlg& owner_;
  std::vector<ZeugnisDlgZeile> zeilen_;
};

class CZeugnisDlg : public QDialog {
  Q_OBJECT
 public:
  // `zeugnis` is shown and changed in place; it must outlive the dialog.
  CZeugnisDlg(CVeriApp& app, ZEUGN_ITEM& zeugnis, QWidget* parent = nullptr);

  CZeugnisBefundListCtrl* Liste() const { return liste_; }

  void FillRows();
  // What a click into a cell of a row does.
  void OnZelle(int row, int column);
  // "Einstellungen": on a confirmed change the row shows the new choice and
  // the report is saved.
  void EditEinstellungen(int row);
  // "Erstellen" (create) and "Ansehen" of the row's PDF.
  PdfErgebnis CreatePdf(int row, bool create);
  // "Deckblattdaten": a confirmed change is stored and the report saved.
  void OnDeckblattdaten();

  // Every way of closing ends here: TMP_VORSCHRIFTEN, then Accepted.
  void done(int result) override;

 private:
  // Saves the report; a failure is told.
  void Save();

  CVeriApp& app_;
  ZEUGN_ITEM& zeugnis_;
  VorschriftListe vorschriften_;
  bool katalogGelesen_ = false;
  CZeugnisBefundListCtrl* liste_;
};
