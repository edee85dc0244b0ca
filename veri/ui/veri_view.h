#pragma once
// The form of the main window: a tab control with the plant's three pages
// ("  Allg. Daten  ", "  Labornummern  ", "  Prüfberichte/Befunde  "), the
// button "Beenden" at the bottom right and the version label at the bottom
// left. It also starts the material-definition editor `gradix` for the plant.
#include <QWidget>

class CPP_0;
class CPP_1;
class CPP_2;
class CVeriApp;
class CVersionStatic;
class QPushButton;
class QTabWidget;

class CVeriView : public QWidget {
  Q_OBJECT
 public:
  CVeriView(CVeriApp& app, QWidget* parent = nullptr);

  // Puts the plant's name into the frame's title and shows the plant's
  // general data.
  void OnInitialUpdate();

  // "Beenden": rewrites the report index, then closes the main window.
  void OnBeenden();

  // "Materialdefinitionen" of the first page (StartMaterialEditor).
  bool StartMaterialEditor();

  CPP_0* Page0() const { return page0_; }
  CPP_1* Page1() const { return page1_; }
  CPP_2* Page2() const { return page2_; }

 private:
  CVeriApp& app_;
  CVersionStatic* version_;
  QTabWidget* tabs_;
  QPushButton* beenden_;
  CPP_0* page0_;
  CPP_1* page1_;
  CPP_2* page2_;
};
