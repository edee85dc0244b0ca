#pragma once
// The small box "Moment bitte!" shown while a long list loads (the laboratory
// numbers of a plant, a plant's materials). No title bar, above all other
// windows, centred on the screen. The caller creates it, shows it with
// ShowNow (painted before the work starts), does the work and lets the box
// go, which closes it.
#include <QDialog>

class CMomentBitteDlg : public QDialog {
  Q_OBJECT
 public:
  CMomentBitteDlg();

  // Creates the (hidden) window.
  virtual bool Create();
  // Shows the box centred on the screen and paints it at once.
  void ShowNow();
};
