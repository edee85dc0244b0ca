#include "veri/reports/ui/zeugnis_pdf_lauf.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/launch.h"
#include "veri/workspace/veri_app.h"

CPdfWartenDlg::CPdfWartenDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("CPdfWartenDlg");
  setWindowTitle("Moment bitte!");
  // Modal while shown: nothing else of the program takes input meanwhile.
  setWindowModality(Qt::ApplicationModal);
  auto* text = new QLabel(QString::fromUtf8("Die PDF-Datei wird erstellt ..."), this);
  text->setObjectName("pdfWartenText");
  auto* cancel = new QPushButton("Abbrechen", this);
  cancel->setObjectName("2");
  connect(cancel, &QPushButton::clicked, this, &CPdfWartenDlg::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(cancel, 0, Qt::AlignHCenter);
}

void CPdfWartenDlg::reject() {
  abgebrochen = true;
}

GeneratorEnde RunGenerator(const std::vector<std::string>& aufruf, const std::string& dataPath, QWidget* parent,
                           std::chrono::milliseconds zeitlimit) {
  CPdfWartenDlg warten(parent);
  warten.show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto outcome = LaunchProgramAndWait(aufruf, dataPath, zeitlimit, [&] { return warten.abgebrochen; });
  QApplication::restoreOverrideCursor();
  switch (outcome.result) {
    case platform::RunResult::Finished:
    case platform::RunResult::Crashed:
      return {GeneratorLauf::Beendet, GeneratorMeldung(outcome.errorOutput)};
    case platform::RunResult::FailedToStart:
      return GeneratorLauf::NichtGestartet;
    case platform::RunResult::Cancelled:
      return GeneratorLauf::Abgebrochen;
    case platform::RunResult::TimedOut:
      return GeneratorLauf::Zeitueberschreitung;
  }
  return GeneratorLauf::Beendet;
}

CZeugnisPdfErzeugung MakePdfErzeugung(const CVeriApp& app, QWidget* parent) {
  CZeugnisPdfErzeugung erzeugung;
  erzeugung.dataPath = app.dataPath;
  erzeugung.installPath = app.installPath;
  erzeugung.werkName = app.veriDatei.GetValue("NAME");
  erzeugung.run = [dataPath = app.dataPath, parent](const std::vector<std::string>& aufruf) {
    return RunGenerator(aufruf, dataPath, parent);
  };
  erzeugung.open = [](const std::string& path) { return OpenFileOnDesktop(path); };
  return erzeugung;
}
