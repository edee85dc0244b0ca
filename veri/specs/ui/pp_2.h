#pragma once
// The page "  Prüfberichte/Befunde  " of the main window: the plant's test
// reports.
#include <QWidget>

class CVeriApp;

class CPP_2 : public QWidget {
  Q_OBJECT
 public:
  CPP_2(CVeriApp& app, QWidget* parent);

 private:
  CVeriApp& app_;
};
