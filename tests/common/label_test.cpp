#include "common/ui/label.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>
#include <functional>

#include "common/recording_canvas.h"
#include "common/text_literal.h"
#include "common/ui/dialog_helpers.h"
#include "tests/common/desktop_stand_in.h"

namespace {

TEST(Label, SettersChainAndShapeWhatIsPainted) {
  CLabel label;
  label.resize(120, 20);
  label.SetText("Kornform"_cp).SetTextColor({0, 0, 255}).SetBkColor({255, 255, 0}).SetFontBold(true).SetFontSize(12);
  EXPECT_EQ(label.Text(), "Kornform");
  RecordingCanvas canvas;
  label.PaintOn(canvas);
  auto fills = canvas.ItemsOf(DrawnItem::Kind::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].pen, (Color{255, 255, 0}));
  auto texts = canvas.ItemsOf(DrawnItem::Kind::TextInRect);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "Kornform");
  EXPECT_EQ(texts[0].pen, (Color{0, 0, 255}));
  EXPECT_TRUE(texts[0].font.bold);
  EXPECT_TRUE(label.font().bold());

  label.setAlignment(Qt::AlignRight);
  EXPECT_EQ(label.Look().align, LabelAlign::Right);
  label.SetBkColor({255, 0, 0}, {0, 0, 255}, 1);
  canvas.Clear();
  label.PaintOn(canvas);
  EXPECT_EQ(canvas.ItemsOf(DrawnItem::Kind::FillRect).size(), 100u);
}

TEST(Label, FlashingRunsOnAHalfSecondTimerUntilStopped) {
  CLabel label;
  label.FlashText(true);
  EXPECT_TRUE(label.IsFlashing());
  EXPECT_EQ(label.Look().flashKind, 1);
  EXPECT_EQ(label.Look().flashPhase, 0);
  auto* timer = label.findChild<QTimer*>();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 500);
  QTimerEvent tick(timer->timerId());  // one period passes
  QCoreApplication::sendEvent(timer, &tick);
  EXPECT_EQ(label.Look().flashPhase, 1);
  label.FlashText(false);
  EXPECT_FALSE(label.IsFlashing());
  EXPECT_EQ(label.Look().flashKind, 0);
  label.FlashBackground(true);
  EXPECT_EQ(label.Look().flashKind, 2);
  label.FlashBackground(false);
  EXPECT_FALSE(label.IsFlashing());
}

TEST(Label, LinksOpenThroughTheDesktop) {
  DesktopStandIn desktop;
  CLabel document;
  document.resize(100, 20);
  document.SetText("https://www.korvelt.de").SetLink(true, false);
  QTest::mouseClick(&document, Qt::LeftButton);
  EXPECT_EQ(desktop.WaitForCalls(1), "https://www.korvelt.de\n--\n");

  document.SetLinkTarget("/daten/Handbuch Labor.pdf");
  QTest::mouseClick(&document, Qt::LeftButton);
  EXPECT_EQ(desktop.WaitForCalls(2), "https://www.korvelt.de\n--\n/daten/Handbuch Labor.pdf\n--\n");

  CLabel mail;
  mail.resize(100, 20);
  mail.SetText("support@korvelt.de").SetMailLink(true, false);
  QTest::mouseClick(&mail, Qt::LeftButton);
  EXPECT_EQ(desktop.WaitForCalls(3),
            "https://www.korvelt.de\n--\n/daten/Handbuch Labor.pdf\n--\nmailto:support@korvelt.de\n--\n");
}

TEST(Label, NotifyModeOnlyTellsTheParent) {
  DesktopStandIn desktop;
  CLabel label;
  label.resize(100, 20);
  label.SetText("https://www.korvelt.de").SetLink(true, true);
  QSignalSpy notified(&label, &CLabel::notifyParent);
  QTest::mouseClick(&label, Qt::LeftButton);
  EXPECT_EQ(notified.count(), 1);
  EXPECT_EQ(desktop.RecordedAfterPause(), "");

  CLabel plain;  // no link: a click opens nothing
  plain.resize(100, 20);
  plain.SetText("https://www.korvelt.de");
  QTest::mouseClick(&plain, Qt::LeftButton);
  EXPECT_EQ(desktop.RecordedAfterPause(), "");
}

TEST(StatusStatic, RecoloursWheneverItsTextChanges) {
  CStatusStatic status;
  status.checkType = 2;
  const Color normalText = status.Look().textColor;
  status.SetText("100,5");
  EXPECT_EQ(status.Look().textColor, kBlack);
  EXPECT_EQ(status.Look().backgroundColor, (Color{255, 185, 63}));
  status.SetText("-0,1");
  EXPECT_EQ(status.Look().textColor, kWhite);
  EXPECT_EQ(status.Look().backgroundColor, (Color{255, 0, 0}));
  // Back in range: the warning colours go.
  status.SetText("55");
  EXPECT_EQ(status.Look().textColor, normalText);
  EXPECT_TRUE(status.Look().hasBackground);
  EXPECT_EQ(status.Look().backgroundColor, status.Look().defaultBackground);
  status.SetText("");
  EXPECT_EQ(status.Look().textColor, normalText);
  EXPECT_EQ(status.Text(), "");
}

// The dialogs set texts through their helpers and Qt's own setter as well:
// every route recolours, and the painted label shows the colours.
TEST(StatusStatic, RecoloursWhateverRouteChangesItsText) {
  QWidget dialog;
  auto* status = new CStatusStatic(&dialog);
  status->setObjectName("31704");
  status->checkType = 2;
  status->resize(60, 20);
  const Color normalText = status->Look().textColor;
  const std::function<void(const char*)> routes[] = {
      [&](const char* text) { status->setText(QString::fromLatin1(text)); },
      [&](const char* text) { SetDlgItemTextIfChanged(&dialog, "31704", text); },
      [&](const char* text) { status->SetText(text); },
  };
  for (size_t route = 0; route < std::size(routes); ++route) {
    routes[route]("-0,1");
    EXPECT_EQ(status->Look().textColor, kWhite) << route;
    EXPECT_EQ(status->Look().backgroundColor, (Color{255, 0, 0})) << route;
    RecordingCanvas canvas;
    status->PaintOn(canvas);
    auto fills = canvas.ItemsOf(DrawnItem::Kind::FillRect);
    ASSERT_EQ(fills.size(), 1u) << route;
    EXPECT_EQ(fills[0].pen, (Color{255, 0, 0})) << route;
    routes[route]("100,5");
    EXPECT_EQ(status->Look().backgroundColor, (Color{255, 185, 63})) << route;
    routes[route]("42");
    EXPECT_EQ(status->Look().textColor, normalText) << route;
    EXPECT_EQ(status->Look().backgroundColor, status->Look().defaultBackground) << route;
  }
}

}  // namespace
