#pragma once
// "Werke", the main window of `werke`: the plant list in one of three views
// (normal, archived, deleted) with the buttons to create, open, delete,
// archive and restore plants. Opening a plant starts `veri` of the
// installation folder on its file; when the window is activated again, that
// plant's row is read anew. Keeps its placement ("WinPos"/"WerkeMain") and
// column widths ("VeriDialog"/"Spalteninfo") in the settings.
#include <QDialog>
#include <string>

#include "common/ui/model_dialog.h"
#include "werke/werke_liste.h"

class CGravimoApp;
class CWerkeListCtrl;
class QPushButton;

// The plant list lives in the holder base: it outlives the list control
// that shows it.
class CWerkeDlg : public CModelDialog<CWerkeListe> {
  Q_OBJECT
 public:
  // `app` gives the installation and data folders; it outlives the dialog.
  explicit CWerkeDlg(const CGravimoApp& app, QWidget* parent = nullptr);

  CWerkeListe& Liste() { return model; }
  CWerkeListCtrl* List() const { return list_; }

  void OnNeuesVeri();
  void OnVeriOeffnen();
  void OnVeriLoeschen();
  void OnArchivieren();
  void OnDearchivieren();
  void OnArchivNormal();
  // Right double click: the plant file in the desktop's program for it.
  void OnRDblClkList();
  void OnAbout();
  // Buttons, selection mode and title of the current view.
  void SetAnsicht();
  // The window was activated: the plant last opened in `veri` is read anew.
  void OnActivate();

  void done(int result) override;

 protected:
  bool event(QEvent* event) override;

 private:
  // Asks the question; then archives or deletes the selected plant.
  void RenameSelectedWerke(const std::string& question, bool archive);
  QPushButton* AddButton(const char* id, const char* text);

  const CGravimoApp& app_;
  CWerkeListCtrl* list_;
};
