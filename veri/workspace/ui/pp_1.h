#pragma once
// The page "  Labornummern  " of the main window: the plant's lab numbers.
#include <QWidget>

class CVeriApp;

class CPP_1 : public QWidget {
  Q_OBJECT
 public:
  CPP_1(CVeriApp& app, QWidget* parent);

 private:
  CVeriApp& app_;
};
