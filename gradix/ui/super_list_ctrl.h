#pragma once
// The two property lists of the material dialog: CEditListCtrl (list 1008,
// "Geometrie / Kategorien") and CEdit3ListCtrl (list 1010, "Physik, Chemie,
// Füller und Sand") on their common base CSuperListCtrl. Each shows a
// CEigenschaftsListe of the dialog's model: the label columns, one column
// per specification with a header of four lines (ID, national and European
// designation, range of application) and the row label again at the end.
//
// A click on a cell of a relevant specification runs the row's editor
// (zellen_editoren.h); Enter or the space bar does the same for the current
// cell, which the arrow keys move and a frame shows while the list has the
// focus (Tab leaves the list). The box in the top right corner of a cell of the geometry list's first row
// switches the specification's relevance; cells of specifications that are
// not relevant cannot be edited. The lists live as long as the model's
// dialog and show its model directly.
#include <QHeaderView>
#include <QTableView>
#include <string>
#include <vector>

#include "gradix/eigenschaften_liste.h"

class CGradixApp;
class CMaterialDlgModel;

// The header of the lists: sections framed like buttons, texts in lines from
// the top left corner (a section narrower than two characters shows only its
// frame); tall enough for four lines.
class CCtrlListHeaderEx : public QHeaderView {
  Q_OBJECT
 public:
  explicit CCtrlListHeaderEx(QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

class CSuperListCtrl : public QTableView {
  Q_OBJECT
 public:
  CSuperListCtrl(CGradixApp& app, CMaterialDlgModel& model, CEigenschaftsListe& liste, QWidget* parent);
  ~CSuperListCtrl() override;

  CEigenschaftsListe& Liste() const { return liste_; }
  int SpaltenAnzahl() const;

  // Column widths as the column-width file keeps them (FormatColumnWidths).
  void ApplyColumnWidths(const std::string& text, int minWidth);
  std::string FormatColumnWidths() const;
  std::vector<int> ColumnWidths() const;
  void SetColumnWidths(const std::vector<int>& widths);
  // "><" and "<>": the columns of specifications that are not relevant
  // narrow (just their relevance box) or back to the usual width.
  void SetColumnsNarrow(bool narrow);

  // Shows the model again (after a change of the relevance or the sieves).
  void Refresh();

  // The cell of row and specification k, and the relevance box of
  // specification k in the first row, in viewport coordinates.
  QRect ZellenRect(int row, int k) const;
  QRect RelevanzRect(int k) const;
  // The cell framed under the mouse pointer (geometry list only); invalid
  // when there is none. An editor that starts takes the frame away.
  QModelIndex HoverZelle() const { return hover_; }

  // The side of the relevance box and the usual width of a specification
  // column, both from the font.
  int KaestchenSeite() const;
  int VorschriftBreite() const;

 signals:
  // A cell or a specification's relevance changed.
  void geaendert();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  class ItemModel;
  class Delegate;

  // The cell was clicked at the point (viewport coordinates; none from the
  // keyboard): the relevance box, the row's editor or typing in place.
  void OnZelle(const QModelIndex& index, const QPoint* punkt);
  void DefaultColumnWidths();
  void SetHover(const QModelIndex& index);

  CGradixApp& app_;
  CMaterialDlgModel& model_;
  CEigenschaftsListe& liste_;
  ItemModel* itemModel_;
  QPersistentModelIndex hover_;
};

// List 1008.
class CEditListCtrl : public CSuperListCtrl {
  Q_OBJECT
 public:
  CEditListCtrl(CGradixApp& app, CMaterialDlgModel& model, QWidget* parent);
};

// List 1010.
class CEdit3ListCtrl : public CSuperListCtrl {
  Q_OBJECT
 public:
  CEdit3ListCtrl(CGradixApp& app, CMaterialDlgModel& model, QWidget* parent);
};
