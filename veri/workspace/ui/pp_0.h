#pragma once
// The page "  Allg. Daten  " of the main window: the plant's general data.
// So far it holds the button "Materialdefinitionen", which starts the
// material-definition editor for the plant.
#include <QWidget>

class CVeriApp;
class CVeriView;

class CPP_0 : public QWidget {
  Q_OBJECT
 public:
  CPP_0(CVeriApp& app, CVeriView* view);

  // "Materialdefinitionen".
  void OnMaterialdefinitionen();

 private:
  CVeriApp& app_;
  CVeriView* view_;
};
