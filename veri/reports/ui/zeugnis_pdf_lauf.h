#pragma once
// Running the report generator from the windows of `veri`: a wait box with
// "Abbrechen" shows and takes the input while the generator runs, the
// windows keep painting, and the generator is ended after the time limit.
#include <QDialog>
#include <chrono>
#include <string>
#include <vector>

#include "veri/reports/zeugnis_pdf.h"

class CVeriApp;

// "Moment bitte!": shown while the generator runs; "Abbrechen" (2) ends it.
class CPdfWartenDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CPdfWartenDlg(QWidget* parent);
  bool abgebrochen = false;

 protected:
  // Esc and the close box cancel like the button.
  void reject() override;
};

// Runs the argument vector in the data folder and waits for its end, with
// what it said on standard error; a program that cannot be started is told
// to the user.
GeneratorEnde RunGenerator(const std::vector<std::string>& aufruf, const std::string& dataPath, QWidget* parent,
                           std::chrono::milliseconds zeitlimit = kGeneratorZeitlimit);

// The PDF export of the open plant: the generator of the installation, the
// plant's name, the desktop to open the PDF.
CZeugnisPdfErzeugung MakePdfErzeugung(const CVeriApp& app, QWidget* parent);
