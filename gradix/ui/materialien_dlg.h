#pragma once
// The window of `gradix`: "Material/Materialgruppen der Werkes <plant>", the
// material list of the plant it was started for. "Neu", "Duplizieren",
// "Ändern" (or a double click), "Löschen", the arrows that move a row, and
// the material clipboard that carries a material to another plant. Closing
// ("Beenden", Escape) writes the material list and the order file that
// `veri`'s material choice reads. Ctrl+X on a row shows its file's path.
#include <QDialog>
#include <QTreeWidget>

#include "gradix/materialien_liste.h"

class CGradixApp;

// The list of the materials: Ctrl+X asks for the data-file viewer.
class CPreTrMsgListCtrl : public QTreeWidget {
  Q_OBJECT
 public:
  using QTreeWidget::QTreeWidget;

 signals:
  void editRequest();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

namespace gradix {

class CMaterialienDlg : public QDialog {
  Q_OBJECT
 public:
  // Reads the materials of the app's plant while the wait box shows.
  explicit CMaterialienDlg(CGradixApp& app, QWidget* parent = nullptr);

  CMaterialienListe& Liste() { return liste_; }
  CPreTrMsgListCtrl* List() const { return list_; }
  // The selected row; -1 when none.
  int SelectedRow() const;
  void SelectRow(int row);

  void OnAendern();
  void OnNeu();
  void OnDuplizieren();
  void OnLoeschen();
  void OnKopieren();
  void OnEinfuegen();
  void OnNachOben();
  void OnNachUnten();
  // Ctrl+X: the data-file viewer on the selected material's file.
  void OnOpenXDlg();

  // Every close writes the list files (a failure is told).
  void done(int result) override;

 private:
  void UpdateRow(int row);
  // Shows the rows again and selects the row (none for -1).
  void Reload(int selected);

  CGradixApp& app_;
  CMaterialienListe liste_;
  CPreTrMsgListCtrl* list_;
  bool geschlossen_ = false;
};

}  // namespace gradix
