// The report dialog by keyboard alone: Tab to the list, the arrow keys to a
// row and along it to its cells, Space or Enter acts as a click into the cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "common/ui/keyboard_rules.h"
#include "tests/common/desktop_stand_in.h"
#include "tests/support/hang_bound.h"
#include "tests/support/when_open.h"
#include "tests/veri/reports/zeugnis_ui_fixture.h"
#include "veri/reports/ui/einstellungen_zeugnis_dlg.h"
#include "veri/reports/ui/zeugnis_dlg.h"
#include "veri/reports/zeugnis_befund_liste.h"

namespace {

namespace fs = std::filesystem;
using namespace zeugnis_ui;
using testing_support::ReadBytes;
using testing_support::WhenShown;

// A key pressed in the window, which has the keys as on a desktop (the
// offscreen platform gives a window back the keys only when asked).
void Press(QWidget& window, Qt::Key key) {
  if (QApplication::activeWindow() != &window) {
    window.activateWindow();
    EXPECT_TRUE(
        QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }, testing_support::kHangBoundMs));
  }
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus ? focus : &window, key);
}

// Tab until a control of the class has the focus (at most 40 times).
template <typename Control>
Control* TabTo(QWidget& window) {
  for (int i = 0; i < 40 && !qobject_cast<Control*>(QApplication::focusWidget()); ++i) Press(window, Qt::Key_Tab);
  return qobject_cast<Control*>(QApplication::focusWidget());
}

// From the current cell along its row to the column.
void MoveToColumn(CZeugnisDlg& dialog, int column) {
  const Qt::Key key = dialog.Liste()->currentIndex().column() < column ? Qt::Key_Right : Qt::Key_Left;
  for (int i = 0; i < 10 && dialog.Liste()->currentIndex().column() != column; ++i) Press(dialog, key);
  ASSERT_EQ(dialog.Liste()->currentIndex().column(), column);
}

TEST_F(ZeugnisUiTest, AReportIsSetUpWrittenAndViewedByKeysAlone) {
  InstallKeyboardRules();
  Open();
  DesktopStandIn desktop;
  ZEUGN_ITEM& zeugnis = Zeugnis();
  CZeugnisDlg dialog(app_, zeugnis);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, testing_support::kHangBoundMs));
  ASSERT_EQ(TabTo<CZeugnisBefundListCtrl>(dialog), dialog.Liste());

  // The third specification, not in the report yet: "Einstellungen" makes it a report.
  Press(dialog, Qt::Key_Home);
  Press(dialog, Qt::Key_Down);
  Press(dialog, Qt::Key_Down);
  ASSERT_EQ(dialog.Liste()->currentIndex().row(), 2);
  MoveToColumn(dialog, kSpalteEinstellungen);
  bool seen = false;
  WhenShown<CEinstellungenZeugnisDlg>(
      [](CEinstellungenZeugnisDlg* settings) {
        if (!TabTo<QRadioButton>(*settings)) {
          ADD_FAILURE() << "Tab reaches the choice of report or finding";
          settings->reject();
          return;
        }
        // The arrow keys move the choice along the radio buttons.
        for (int i = 0; i < 3 && !settings->findChild<QRadioButton*>("1033")->isChecked(); ++i)
          Press(*settings, Qt::Key_Right);
        Press(*settings, Qt::Key_Return);  // OK
      },
      &seen);
  Press(dialog, Qt::Key_Space);
  QTest::qWait(50);
  ASSERT_TRUE(seen);
  EXPECT_EQ(dialog.Liste()->topLevelItem(2)->text(kSpalteZbu), "1") << "the row is a Z row now";
  EXPECT_NE(ReadBytes(zeugnis.path).find("V_0003_ZEUGNISODERBEFUND=1\r\n"), std::string::npos);

  // The first row's PDF: "Erstellen" writes and opens it, "Ansehen" opens it again.
  Press(dialog, Qt::Key_Up);
  Press(dialog, Qt::Key_Up);
  MoveToColumn(dialog, kSpalteErstellen);
  Press(dialog, Qt::Key_Space);
  QTest::qWait(50);
  ASSERT_TRUE(fs::exists(Pdf())) << (messages_.Empty() ? "" : messages_.Texts()[0]);
  EXPECT_EQ(desktop.WaitForCalls(), Pdf() + "\n--\n");
  MoveToColumn(dialog, kSpalteOeffnen);
  Press(dialog, Qt::Key_Return);
  QTest::qWait(50);
  EXPECT_EQ(desktop.WaitForCalls(2), Pdf() + "\n--\n" + Pdf() + "\n--\n");
  EXPECT_TRUE(dialog.isVisible()) << "Enter on a cell acts on the cell, it does not close the dialog";
  EXPECT_TRUE(messages_.Empty());

  // Enter elsewhere closes the dialog as "Schließen" does.
  MoveToColumn(dialog, kSpalteVorschrift);
  Press(dialog, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
