// A client from its entry in `addressbook` to the test report: entered in the
// address window, chosen in `veri`'s client selection of the plant page, made
// the client of a new report and printed by the report generator `makepdf`
// (the program of the build, run as `veri` runs it).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

#include "addressbook/addressbook_app.h"
#include "addressbook/ui/addressbook_frame.h"
#include "addressbook/ui/addressbook_view.h"
#include "addressbook/ui/adress_dlg.h"
#include "common/messages.h"
#include "tests/makepdf/zeugnis_ordner.h"
#include "tests/support/when_open.h"
#include "veri/reports/zeugnis_neu.h"
#include "veri/workspace/ui/auftraggeber_dlg.h"
#include "veri/workspace/ui/pp_0.h"
#include "veri/workspace/veri_app.h"

namespace {

using testing_support::WhenOpen;
using testing_support::WhenShown;

QString RunProgram(const QString& program, const QStringList& args, const std::string& folder, int& exitCode) {
  QProcess process;
  process.setWorkingDirectory(QString::fromStdString(folder));
  process.start(program, args);
  EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
  exitCode = process.exitCode();
  return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

class AdresseBisZumBericht : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ordner_.ok) << ordner_.error;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings_.str()));
  }

  testing_support::TempDir settings_;
  ZeugnisOrdner ordner_;
  MessageCapture messages_;
};

TEST_F(AdresseBisZumBericht, AClientEnteredInTheAddressbookIsChosenInVeriAndPrintedOnTheReport) {
  // addressbook: "Neue Adresse hinzufügen" with the proposed number (the highest of the register, the fixture's client
  // 4711, and one).
  {
    CAddressbookApp adressen;
    adressen.InitPathsFrom(ordner_.install);
    ASSERT_TRUE(adressen.OpenRegister());
    CAddressbookFrame frame(adressen);
    frame.ActivateFrame();
    bool seen = false;
    WhenOpen<CNeuDlg>(
        [](CNeuDlg* dialog) {
          EXPECT_EQ(dialog->findChild<QLineEdit*>("1007")->text(), "4712");
          dialog->findChild<QPlainTextEdit*>("1008")->setPlainText(
              QString::fromUtf8("Kieswerk Sandner\nZweigstelle Süd"));
          dialog->findChild<QLineEdit*>("1009")->setText("Am Anger [Nord] 2|4");
          dialog->findChild<QLineEdit*>("1011")->setText("84051");
          dialog->findChild<QLineEdit*>("1010")->setText("Essenbach");
        },
        &seen);
    QTest::mouseClick(frame.View()->findChild<QPushButton*>("1004"), Qt::LeftButton);
    ASSERT_TRUE(seen);
    QTest::mouseClick(frame.View()->findChild<QPushButton*>("1006"), Qt::LeftButton);
    EXPECT_FALSE(frame.isVisible());
  }

  // veri: the plant page's "..." beside the client offers it whole.
  CVeriApp veri;
  veri.InitPathsFrom(ordner_.install);
  ASSERT_TRUE(veri.OpenPlant(ordner_.PlantPath()));
  CPP_0 page(veri, nullptr);
  bool seen = false, finished = false;
  WhenShown<CAuftraggeberDlg>(
      [](CAuftraggeberDlg* dialog) {
        auto* list = dialog->findChild<QTableWidget*>("4002");
        int found = -1;
        for (int row = 0; row < list->rowCount(); ++row)
          if (list->item(row, 0)->text() == "4712") found = row;
        ASSERT_GE(found, 0);
        EXPECT_EQ(list->item(found, 1)->text(), QString::fromUtf8("Kieswerk Sandner, Zweigstelle Süd"));
        EXPECT_EQ(list->item(found, 3)->text(), "84051");
        EXPECT_EQ(list->item(found, 4)->text(), "Essenbach");
        list->selectRow(found);
        QTest::mouseClick(dialog->findChild<QPushButton*>("1"), Qt::LeftButton);
      },
      &seen, testing_support::kUntilShown, &finished);
  QTest::mouseClick(page.findChild<QPushButton*>("1022"), Qt::LeftButton);
  EXPECT_TRUE(testing_support::WaitUntilFinished(finished));
  ASSERT_TRUE(seen);
  const std::string adresse = veri.veriDatei.GetValue("AUFTRAGGEBERADRESSE");
  EXPECT_EQ(adresse.substr(0, adresse.rfind('|')),
            "4712|Kieswerk Sandner{{CR}}Zweigstelle S\xFC"
            "d|Am Anger (Nord) 2;4|84051|Essenbach");

  // A new report of the plant's client, printed by the report generator.
  CZeugnNeu neu(adresse, 2024);
  neu.nummer = "12";
  neu.UpdateNummer();
  EXPECT_EQ(neu.zeugnisNummer, "4712/12-#/24");
  const std::string zeugnis = ordner_.WriteZeugnis(neu.zeugnisNummer);
  ASSERT_FALSE(zeugnis.empty());
  int exitCode = -1;
  const QString errors = RunProgram(GRAVIMO_INSTALL_DIR "/makepdf",
                                    {QString::fromStdString(zeugnis), "0001", "bericht.pdf"}, ordner_.data, exitCode);
  ASSERT_EQ(exitCode, 0) << errors.toStdString();
  const QString text =
      RunProgram("pdftotext", {QString::fromStdString(ordner_.data + "/bericht.pdf"), "-"}, ordner_.data, exitCode);
  for (const char* expected :
       {"Kieswerk Sandner", "Zweigstelle Süd", "Am Anger (Nord) 2;4", "84051 Essenbach", "Auftraggeber-Nr. 4712"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  EXPECT_TRUE(messages_.Empty()) << messages_.Texts().front();
}

}  // namespace
