#pragma once
// The report tests' plant: the demo folder of the report generator's tests
// (one report, specification 0001 with two lab numbers) opened as `veri`
// opens it, with the generator of the build in the installation folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>

#include "common/messages.h"
#include "tests/makepdf/zeugnis_ordner.h"
#include "tests/support/when_open.h"
#include "veri/reports/ui/zeugnis_dlg.h"
#include "veri/workspace/veri_app.h"

namespace zeugnis_ui {

namespace fs = std::filesystem;

inline const std::string kPdf = "4711_12-TL_24_Grube_Sued.pdf";

// Cancels the dialog of the class once it is open, after the check.
template <typename Dialog>
void WhenOpenCancel(std::function<void(Dialog*)> check, bool* seen) {
  testing_support::WhenShown<Dialog>(
      [check](Dialog* dialog) {
        check(dialog);
        dialog->reject();
      },
      seen);
}

class ZeugnisUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ordner_.ok) << ordner_.error;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings_.str()));
  }

  // Opens the plant as `veri` does; the generator of the build stands in the
  // installation folder unless told otherwise.
  void Open(bool mitGenerator = true) {
    if (mitGenerator) fs::create_symlink(GRAVIMO_INSTALL_DIR "/makepdf", ordner_.install + "/makepdf");
    app_.InitPathsFrom(ordner_.install);
    ASSERT_TRUE(app_.OpenPlant(ordner_.PlantPath()));
  }
  // The report of the folder, loaded as the plant loads it.
  ZEUGN_ITEM& Zeugnis(const std::string& nr = "4711/12-#/24", const std::string& extra = "") {
    const std::string path = ordner_.WriteZeugnis(nr, extra);
    app_.zeugnisse.push_back(app_.LoadZeugnisFile(path));
    return *app_.zeugnisse.back();
  }
  // Clicks into a cell of the report dialog's list and lets the click act.
  static void ClickCell(CZeugnisDlg& dialog, int row, int column) {
    auto* list = dialog.Liste();
    const QRect rect = list->visualRect(list->model()->index(row, column));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QCoreApplication::processEvents();
  }
  std::string Pdf() const { return ordner_.data + "/" + kPdf; }

  testing_support::TempDir settings_;
  ZeugnisOrdner ordner_;
  MessageCapture messages_;
  CVeriApp app_;
};

inline QString PdfText(const std::string& pdf) {
  QProcess process;
  process.start("pdftotext", {QString::fromStdString(pdf), "-"});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace zeugnis_ui
