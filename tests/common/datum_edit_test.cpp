#include "common/ui/datum_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QTest>

#include "common/messages.h"
#include "tests/support/hang_bound.h"

namespace {

TEST(DatumEdit, ShowsATypedDateInFullOnceLeftAndKeepsWhatIsNoDate) {
  MessageCapture messages;
  QWidget window;
  auto* field = new CDatumEdit(&window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kHangBoundMs));
  field->setFocus();
  QTest::keyClicks(field, "5.1.2023x");
  EXPECT_EQ(field->text(), "5.1.2023") << "letters are not taken";
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(field->text(), "05.01.2023");
  EXPECT_EQ(field->GetDatum(), (Datum{2023, 1, 5}));
  EXPECT_TRUE(field->CheckDatum());

  field->clear();
  QTest::keyClicks(field, "29.02.2023");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(field->text(), "29.02.2023");
  EXPECT_FALSE(field->GetDatum());
  EXPECT_TRUE(messages.Empty()) << "told on OK, not while typing";
  EXPECT_FALSE(field->CheckDatum());
  ASSERT_EQ(messages.Texts().size(), 1u);
  EXPECT_EQ(messages.Texts()[0], DatumFehlerText("29.02.2023"));
  EXPECT_TRUE(field->hasFocus());
  EXPECT_EQ(field->selectedText(), "29.02.2023");
}

TEST(DatumEdit, TheCalendarOpensWithAltDownAndTakesTheDayChosenByKeys) {
  QWidget window;
  auto* field = new CDatumEdit(&window);
  field->SetDatum({2024, 2, 28});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kHangBoundMs));
  field->setFocus();
  QTest::keyClick(field, Qt::Key_Down, Qt::AltModifier);
  auto* kalender = field->findChild<QCalendarWidget*>("kalenderBlatt");
  ASSERT_TRUE(kalender && kalender->isVisible());
  EXPECT_EQ(kalender->selectedDate(), QDate(2024, 2, 28));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(kalender->isVisible());
  EXPECT_EQ(field->text(), "29.02.2024");
}

}  // namespace
