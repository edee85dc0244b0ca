#pragma once
// The Qt view of a requirement list (CSollListCtrl_eineAnford or
// CSollListCtrl_eineVorsch): a report-style list whose rows show their
// verdict colour, requirement texts with sub- and superscripts and the
// sieve labels in colour. Nothing in it is chosen: it takes no focus (its
// tool tips show under the mouse).
//
// The view shows a list that lives elsewhere (in the dialog's model) and
// follows every change of it; the list must outlive the view:
//   CSollListCtrl_eineAnford liste;            // member of the dialog model
//   auto* view = new CSollListView(liste, this);
//   view->setObjectName("5024");
//   liste.EvaluateIstwert("20.4");             // the view repaints
#include <QTreeView>

class CSollListe;

class CSollListView : public QTreeView {
  Q_OBJECT

 public:
  explicit CSollListView(CSollListe& liste, QWidget* parent = nullptr);
  ~CSollListView() override;

  CSollListe& Liste() const { return liste_; }

  // Reads the list again; the list calls it after every change.
  void Refresh();

  // At least as wide as its columns need (as far as the screen allows), so
  // that no column lies beyond its right edge.
  QSize minimumSizeHint() const override;

 protected:
  // Room beyond the columns goes to entries that are cut.
  void resizeEvent(QResizeEvent* event) override;
  // The first time: its columns, the verdicts among them, and its long
  // designations are read whole where the screen allows: the window opens
  // as wide as they need once its dialog has filled the list.
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The frame lines again on whole device pixels where the style's fell
  // between them (a list at a fractional position at 125 % or 150 %).
  void PaintFrameOnDevicePixels();
  // Widens the columns to what their cells draw (never narrows them).
  void FitColumns();

  class ItemModel;
  class Delegate;

  CSollListe& liste_;
  ItemModel* model_;
  // The columns' width as fitted, before they took room the list had spare.
  int fittedWidth_ = 0;
  bool shown_ = false;
};
