#pragma once
// CLabornrDlg (template 134): the lab-number dialog, titled
// "[<LABORNUMMER>] <MATERIALBEZEICHNUNG>". Five criterion lists with status
// tiles; choosing an entry (a click, or the arrow keys) opens the result-entry
// dialog of its criterion (OpenPruefkriteriumDlg), which stores a confirmed
// result in the record at once, and the entry's tile takes the new status.
// A criterion the material does not require (grey) opens only read-only:
// with Alt held (Ctrl+Alt counts too, for desktops that take Alt+click
// themselves), or through the lists' context menu "schreibgeschützt öffnen".
//
// The buttons on the left open the general data and the property dialogs
// ("Korngrößenverteilung": CGeo_KornsummenlinieDlg);
// "Eingaben sind vollständig" (1142) is saved at once; "Schließen" (1) and Esc
// write the status strings "STATUS_GEO_V2" and "STATUS_PCFS_V2" when they
// changed. The logic is CLabornrDlgModel (veri/workspace/labornr_dlg_model.h).
#include <QDialog>
#include <map>
#include <string>
#include <vector>

#include "veri/procedures/pruefkriterium_dispatch.h"
#include "veri/workspace/labornr_dlg_model.h"

class CButtonListbox;
class CButtonST;
class CLaborNr;
class CVeriApp;
class QCheckBox;
class QPushButton;
class QVBoxLayout;

class CLabornrDlg : public QDialog {
  Q_OBJECT

 public:
  // `app`: the plant workspace (the remembered entries of the result dialogs,
  // the nominal sieves, the data folder); it outlives the dialog.
  // (may be null).
  CLabornrDlg(CLaborNr& record, bool rcWerk, CVeriApp& app, QWidget* parent = nullptr);
  ~CLabornrDlg() override;

  CLabornrDlgModel& Model() { return model_; }
  CButtonListbox* Liste(int controlId) const;

  // Opens the result-entry dialog of entry `index` of the list: for editing,
  // read-only (a criterion not required, with Alt held; or asked for), or not
  // at all (not required, without Alt). A confirmed result is stored and
  // saved; the entry then shows its new status.
  void OpenPruefkriteriumDlg(CButtonListbox* liste, int index, bool altGedrueckt, bool nurLesenVerlangt = false);

  const std::string& GetGeoStatus() const { return model_.GetGeoStatus(); }
  const std::string& GetPcfsStatus() const { return model_.GetPcfsStatus(); }
  void RefreshPcfsStatus() { model_.RefreshPcfsStatus(); }

  // "Schließen" and Esc.
  void accept() override;
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  // The context menu of a property button (also of a disabled one):
  // "schreibgeschützt öffnen".
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the plant gives the dialogs opened from here.
  WerkUmfeld Umfeld() const;
  QVBoxLayout* CreateListen();
  void OnEingabeKomplett(bool komplett);
  void SaveStatusStrings();

  // --- Property buttons ------------------------------------------------------
  // The general data, the grain-size distribution, the geometric properties
  // and the remark. A button whose property the specifications do not ask
  // for is enabled only while Alt is held, and then opens its dialog
  // read-only; its context menu "schreibgeschützt öffnen" does the same
  // without Alt. The geometric dialogs and the remark come from the table
  // of veri/ui/pruef_dialoge.h; their results are stored like a criterion's
  // and the button takes the status of the result.
  QVBoxLayout* CreateGeoButtons();
  // Enables the buttons for the Alt key held or up.
  void UpdateGeoButtons(bool altGedrueckt);
  // Recomputes the geometric status and the buttons' status icons.
  void UpdateGeoStatus();
  void OnGeoButton(int controlId, bool nurLesen);
  void OnAllgemeines();
  void OnKornsummenlinie(bool nurLesen);
  // The geometric properties and the remark: their dialog from the table
  // (veri/ui/pruef_dialoge.h), or the message that it is not part
  // of this version yet.
  void OnGeoDialog(int controlId, bool nurLesen);

  CLabornrDlgModel model_;
  CVeriApp& app_;
  std::map<int, QPushButton*> geoButtons_;
  std::map<int, CButtonListbox*> listen_;
  QCheckBox* eingabeKomplett_;
  QPushButton* schliessen_;
};

// Runs the lab-number dialog modally on the record (the list page's
// "Bearbeiten" and double click).
void RunLabornrDlg(QWidget* parent, CLaborNr& record, bool rcWerk, CVeriApp& app);
