// The main windows of the four programs reopened at their stored places, on
// a screen of 1280x720 at 150 % with a panel: on a real X server with a
// window manager (Xvfb and openbox) where the machine has one, else on the
// offscreen platform (tests/support/test_screen.h, CMakeLists.txt). Each
// opens whole on the free screen area, at the stored place where it fits
// there, moved just onto the area where it does not, and never larger than
// the area.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "addressbook/ui/addressbook_frame.h"
#include "common/messages.h"
#include "common/ui/screen_fit.h"
#include "gradix/ui/material_dlg.h"
#include "gradix/ui/reg_value.h"
#include "platform/qt/settings.h"
#include "tests/support/hang_bound.h"
#include "tests/support/test_screen.h"
#include "tests/tools/every_window_table.h"
#include "veri/ui/main_frame.h"
#include "werke/ui/werke_dlg.h"

namespace {

// A program's main window: how it is made, where its place is stored and
// how the program opens it.
struct Program {
  const char* name;
  std::function<std::unique_ptr<QWidget>(DemoPlant&)> make;
  // Stores the place (left, top, width, height) as the program keeps it.
  std::function<void(const QRect&)> store;
  // How a main window that is no dialog is opened (a dialog runs through exec).
  std::function<void(QWidget&)> open;
};

void StoreWinPos(const char* key, const QRect& r, int screenWidth) {
  platform::OpenSettings()->setValue(
      QString("WinPos/") + key,
      QString("%1,%2,%3,%4,%5,0").arg(screenWidth).arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height()));
}

const Program kPrograms[] = {
    {"werke", [](DemoPlant& p) { return std::make_unique<CWerkeDlg>(p.werke); },
     [](const QRect& r) { StoreWinPos("WerkeMain", r, 1920); }, nullptr},
    {"addressbook", [](DemoPlant& p) { return std::make_unique<CAddressbookFrame>(p.adressen); },
     [](const QRect& r) { StoreWinPos("Adressverwaltung", r, 1920); },
     [](QWidget& w) { static_cast<CAddressbookFrame&>(w).ActivateFrame(); }},
    {"veri", [](DemoPlant& p) { return std::make_unique<CMainFrame>(p.veri); },
     [](const QRect& r) { StoreWinPos("VeriMainFrame", r, 1920); },
     [](QWidget& w) { static_cast<CMainFrame&>(w).ActivateFrame(); }},
    // gradix keeps the material dialog's rectangle as left, top, right, bottom.
    {"gradix", [](DemoPlant& p) { return std::make_unique<CMaterialDlg>(p.gradix, p.GradixMaterial(), nullptr); },
     [](const QRect& r) {
       CRegValue(CMaterialDlg::kRechteckPfad)
           .Set(std::to_string(r.left()) + " " + std::to_string(r.top()) + " " + std::to_string(r.left() + r.width()) +
                " " + std::to_string(r.top() + r.height()));
     },
     nullptr},
};

struct Place {
  const char* what;
  QRect stored;
  // Where it fits: the window opens exactly there.
  bool fits;
  // Only moved (its size fits the area): it keeps its size, just onto the area.
  bool moved;
};

// In logical pixels of the 1280x720 screen, whose free area is 1280x672 (as
// wide as werke's columns need: a narrower werke is widened to them).
const Place kPlaces[] = {
    {"stored inside the free area", {100, 80, 1040, 540}, true, false},
    {"stored at 100 % on a 1920x1080 screen, reopened at 150 %", {260, 140, 1400, 860}, false, false},
    {"stored half off the free area", {760, 360, 1040, 540}, false, true},
    {"stored larger than the free area", {-40, -30, 1600, 900}, false, false},
};

class WindowPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(TestScreenSet());
    InstallScreenFit();
    ReserveTestScreenPanel();
    if (!XDesktopMissing().empty()) std::cout << "on the offscreen platform: " << XDesktopMissing() << "\n";
  }

  MessageCapture messages_;
};

// The frame as the window manager drew it (or as the programs assume it).
QRect FrameOf(const QWidget& window) {
  return window.geometry() + WindowFrameMargins(&window);
}

std::string Describe(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
         std::to_string(r.y());
}

TEST_F(WindowPlacement, AWindowOpensWholeAtItsStoredPlaceWhereItFits) {
  for (const Program& program : kPrograms) {
    for (const Place& place : kPlaces) {
      std::string what = std::string(program.name) + ", " + place.what;
      DemoPlant plant;
      program.store(place.stored);
      std::unique_ptr<QWidget> window = program.make(plant);
      QRect opened;
      QRect frame;
      QRect area;
      auto inspect = [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), testing_support::kHangBoundMs)) << what;
        // Until the window manager has framed it and the programs' screen fit
        // has fitted it with that frame.
        (void)QTest::qWaitFor(
            [&] {
              return IsSettledOnScreen(window.get()) && AvailableScreenArea(window.get()).contains(FrameOf(*window));
            },
            testing_support::kHangBoundMs);
        opened = window->geometry();
        frame = FrameOf(*window);
        area = AvailableScreenArea(window.get());
      };
      ShowAsTheProgramsDo(*window, inspect, program.open);
      what += " (opened at " + Describe(opened) + ", its frame " + Describe(frame) + ")";
      EXPECT_TRUE(area.contains(frame)) << what << ": the window (" << Describe(frame)
                                        << ") is not whole on the free area (" << Describe(area) << ")";
      if (place.fits) {
        EXPECT_EQ(opened, place.stored) << what;
      }
      if (place.moved) {
        EXPECT_EQ(opened.size(), place.stored.size()) << what;
        // Moved just onto the area, to its right and bottom edges, with the
        // frame assumed before the window manager framed the window.
        EXPECT_LE(area.right() - frame.right(), kAssumedWindowFrame.right()) << what;
        EXPECT_LE(area.bottom() - frame.bottom(), kAssumedWindowFrame.bottom()) << what;
      }
      EXPECT_TRUE(messages_.Empty()) << what;
    }
  }
}

// A start on the same desktop: the window closed just below the top edge of
// the free area (its title bar whole, as the window manager draws it) opens
// exactly there again, although the title bar the programs assume before a
// window is framed is higher: the frame of the last run is kept beside the
// placement.
TEST_F(WindowPlacement, AWindowClosedNearTheTopOpensThereAgain) {
  DemoPlant plant;
  auto open = [&] {
    auto frame = std::make_unique<CAddressbookFrame>(plant.adressen);
    frame->ActivateFrame();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(frame.get(), testing_support::kHangBoundMs));
    (void)QTest::qWaitFor([&] { return IsSettledOnScreen(frame.get()); }, testing_support::kHangBoundMs);
    return frame;
  };
  std::unique_ptr<CAddressbookFrame> first = open();
  const QRect area = AvailableScreenArea(first.get());
  const QMargins frame = WindowFrameMargins(first.get());
  const QRect closedAt(area.left() + frame.left() + 30, area.top() + frame.top() + 2, 700, 450);
  first->setGeometry(closedAt);
  (void)QTest::qWaitFor([&] { return first->geometry() == closedAt && IsSettledOnScreen(first.get()); },
                        testing_support::kHangBoundMs);
  ASSERT_EQ(first->geometry(), closedAt);
  first->close();
  first.reset();

  // As a new start finds it.
  SetAssumedWindowFrame(kAssumedWindowFrame);
  std::unique_ptr<CAddressbookFrame> second = open();
  EXPECT_EQ(second->geometry(), closedAt)
      << "its frame " << Describe(second->geometry() + WindowFrameMargins(second.get()));
  EXPECT_TRUE(messages_.Empty());
}

}  // namespace
