#include "common/ui/button_st.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

QIcon RedIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(QColor(255, 0, 0));
  return QIcon(pixmap);
}

// Colour in the middle of the icon at the left margin of a 100 x 40 button.
QColor IconPixel(CButtonST& button) {
  return button.grab().toImage().pixelColor(3 + 8, 20);
}

TEST(ButtonST, OneIconIsAlwaysShownAndGreyedWhenDisabled) {
  CButtonST button("Sieblinie");
  button.resize(100, 40);
  EXPECT_EQ(button.SetIcon(RedIcon()), 0);
  button.SetTooltipText("Korngrößenverteilung");
  button.show();
  EXPECT_EQ(IconPixel(button), QColor(255, 0, 0));
  button.setDown(true);
  EXPECT_EQ(button.grab().toImage().pixelColor(4 + 8, 21), QColor(255, 0, 0));
  button.setDown(false);
  button.setEnabled(false);
  const QColor disabled = IconPixel(button);
  EXPECT_NE(disabled, QColor(255, 0, 0));
  EXPECT_EQ(button.toolTip(), QString::fromUtf8("Korngrößenverteilung"));
}

TEST(ButtonST, AGreySecondIconShowsNormallyAndTheColouredOneWhilePressed) {
  CButtonST button("x");
  button.resize(100, 40);
  ASSERT_EQ(button.SetIcon(RedIcon(), CButtonST::SecondImage::Grey), 0);
  button.show();
  EXPECT_EQ(IconPixel(button), QColor(76, 76, 76));
  button.setDown(true);
  EXPECT_EQ(button.grab().toImage().pixelColor(4 + 8, 21), QColor(255, 0, 0));
}

TEST(ButtonST, CheckBoxModeTogglesOnEachClick) {
  CButtonST button("Alt");
  button.resize(100, 40);
  button.SetCheckBoxMode(true);
  button.show();
  QSignalSpy clicks(&button, &QAbstractButton::clicked);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_TRUE(button.GetCheck());
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_FALSE(button.GetCheck());
  EXPECT_EQ(clicks.count(), 2);
  button.SetCheck(true);
  EXPECT_TRUE(button.GetCheck());
}

TEST(ButtonST, ADoubleClickGivesTwoClicks) {
  CButtonST button("x");
  button.resize(100, 40);
  button.show();
  QSignalSpy clicks(&button, &QAbstractButton::clicked);
  // What the desktop sends for a double click.
  const QPointF at(50, 20);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                            QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, button.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&button, &event);
  }
  EXPECT_EQ(clicks.count(), 2);
}

TEST(ButtonST, SettersRefuseWhatTheyCannotTake) {
  CButtonST button;
  EXPECT_EQ(button.SetAlign(5), 4);
  EXPECT_EQ(button.SetColor(6, Qt::red), 3);
  EXPECT_EQ(button.OffsetColor(2, 300), 5);
  EXPECT_EQ(button.SetColor(2, QColor(100, 100, 100)), 0);
  EXPECT_EQ(button.OffsetColor(2, -20), 0);
  EXPECT_EQ(button.GetColor(2), QColor(80, 80, 80));
  EXPECT_EQ(button.SetIcon(QIcon()), 1);
}

TEST(ButtonST, AFlatButtonLightsUpUnderTheMouse) {
  CButtonST button("x");
  button.resize(100, 40);
  button.SetFlat(true);
  button.SetColor(button_st::kBackActive, QColor(0, 200, 0));
  button.show();
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button.mapToGlobal(QPointF(5, 5)));
  QApplication::sendEvent(&button, &enter);
  EXPECT_TRUE(button.IsHovered());
  EXPECT_EQ(button.grab().toImage().pixelColor(50, 5), QColor(0, 200, 0));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&button, &leave);
  EXPECT_FALSE(button.IsHovered());
}

}  // namespace
