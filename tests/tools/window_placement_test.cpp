// The main windows of the four programs reopened at their stored places, and
// the dialogs opened over veri's window, on a screen of 1366x768 at 100 %
// and of 1280x720 at 150 % with a panel: on a real X server with a window
// manager (Xvfb and openbox) where the machine has one, else on the
// offscreen platform (tests/support/test_screen.h, CMakeLists.txt). Each
// opens whole on the free screen area, every device pixel of its frame on
// it: a main window at the stored place where it fits there, moved just onto
// the area where it does not, and never larger than the area; a dialog
// centred over its window where it fits there, else as near to that as the
// area lets it. On the X server the frames and the area are measured as the
// server has them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "addressbook/ui/addressbook_frame.h"
#include "common/gravimo_app.h"
#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/column_widths.h"
#include "common/ui/datum_edit.h"
#include "common/ui/message_box.h"
#include "common/ui/screen_fit.h"
#include "gradix/ui/material_dlg.h"
#include "gradix/ui/reg_value.h"
#include "platform/qt/settings.h"
#include "platform/qt/text_convert.h"
#include "tests/support/hang_bound.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_screen.h"
#include "tests/support/when_open.h"
#include "tests/support/x_desktop.h"
#include "tests/tools/every_window_table.h"
#include "veri/reports/ui/zeugnis_dlg.h"
#include "veri/reports/zeugnis_befund_liste.h"
#include "veri/ui/labornr_dlg.h"
#include "veri/ui/main_frame.h"
#include "veri/workspace/ui/werk_angaben_dlg.h"
#include "werke/gruppen_rechte.h"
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

// In logical pixels: the free area of the 1280x720 screen at 150 % is
// 1280x672 (as wide as werke's columns need: a narrower werke is widened to
// them); the 1366x768 screen at 100 % has no panel.
const Place kPlaces[] = {
    {"stored inside the free area", {100, 80, 1040, 540}, true, false},
    {"stored at 100 % on a 1920x1080 screen", {260, 140, 1400, 860}, false, false},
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

QRect ToQRect(const testing_support::XRect& r) {
  return {r.x, r.y, r.width, r.height};
}

// The window with its frame in device pixels: as the X server has it, else
// as the programs compute it (with the frame they assume).
QRect DeviceFrame(const QWidget& window) {
  testing_support::XRect inner;
  testing_support::XRect frame;
  if (OnXDesktop() && testing_support::XWindowOnServer(window.winId(), inner, frame)) return ToQRect(frame);
  return DeviceFrameGeometry(&window);
}

// The window without its frame in device pixels, likewise.
QRect DeviceInner(const QWidget& window) {
  testing_support::XRect inner;
  testing_support::XRect frame;
  if (OnXDesktop() && testing_support::XWindowOnServer(window.winId(), inner, frame)) return ToQRect(inner);
  // Offscreen no window has a frame but the one the programs assume.
  return DeviceFrameGeometry(&window) - AssumedWindowFrame();
}

// The free area of the screen in device pixels: the window manager's work
// area on the X server.
QRect DeviceArea(const QWidget& window) {
  testing_support::XRect area;
  if (OnXDesktop() && testing_support::XWorkArea(area)) return ToQRect(area);
  return DeviceScreenArea(&window);
}

// True once the X server has the window where the program placed it (the
// window manager has answered the program's last move and size).
bool OnServerAsPlaced(const QWidget& window) {
  testing_support::XRect inner;
  testing_support::XRect frame;
  if (!OnXDesktop()) return true;
  if (!testing_support::XWindowOnServer(window.winId(), inner, frame)) return false;
  // Within the pixel the logical place rounds.
  const double scale = window.devicePixelRatioF();
  const QRect r = window.geometry();
  return std::abs(inner.x - r.x() * scale) <= 1 && std::abs(inner.y - r.y() * scale) <= 1 &&
         std::abs(inner.width - r.width() * scale) <= 1 && std::abs(inner.height - r.height() * scale) <= 1;
}

// Shown, framed by the window manager and fitted by the programs' screen fit
// with that frame.
void Settle(QWidget& window, const std::string& what) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testing_support::kHangBoundMs)) << what;
  (void)QTest::qWaitFor(
      [&] {
        return IsSettledOnScreen(&window) && OnServerAsPlaced(window) &&
               DeviceArea(window).contains(DeviceFrame(window));
      },
      testing_support::kHangBoundMs);
}

// How far from an edge "just onto the area" may stand: less than a logical
// pixel, and the pixel the frame's rounding may cost.
int EdgeSlack(const QWidget& window) {
  return static_cast<int>(std::ceil(window.devicePixelRatioF()));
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
      int slack = 0;
      auto inspect = [&] {
        Settle(*window, what);
        opened = window->geometry();
        frame = DeviceFrame(*window);
        area = DeviceArea(*window);
        slack = EdgeSlack(*window);
      };
      ShowAsTheProgramsDo(*window, inspect, program.open);
      what += " (opened at " + Describe(opened) + ", its frame " + Describe(frame) + " in device pixels)";
      EXPECT_TRUE(area.contains(frame)) << what << ": the window is not whole on the free area (" << Describe(area)
                                        << ")";
      if (place.fits) {
        EXPECT_EQ(opened, place.stored) << what;
      }
      if (place.moved) {
        EXPECT_EQ(opened.size(), place.stored.size()) << what;
        // Moved just onto the area, to its right and bottom edges.
        EXPECT_LE(area.right() - frame.right(), slack) << what;
        EXPECT_LE(area.bottom() - frame.bottom(), slack) << what;
      }
      if (!place.fits && !place.moved) {
        // As large as the area, from its top left corner.
        EXPECT_LE(frame.left() - area.left(), slack) << what;
        EXPECT_LE(frame.top() - area.top(), slack) << what;
        EXPECT_LE(area.right() - frame.right(), slack) << what;
        EXPECT_LE(area.bottom() - frame.bottom(), slack) << what;
      }
      EXPECT_TRUE(messages_.Empty()) << what;
    }
  }
}

// A place stored by a run whose windows had another frame (another scale,
// another window manager): the window is placed with the frame assumed from
// it until framed, then with the frame of this run, just as the place asks.
TEST_F(WindowPlacement, APlaceStoredWithAnotherFrameIsFittedWithTheFrameOfThisRun) {
  for (const char* stored : {"1,20,1,5", "4,44,4,12"}) {
    std::string what = std::string("a frame of ") + stored + " stored";
    DemoPlant plant;
    platform::OpenSettings()->setValue("WinPos/Fensterrahmen", stored);
    StoreWinPos("VeriMainFrame", {-40, -30, 1600, 900}, 1920);
    SetAssumedWindowFrame(kAssumedWindowFrame);
    CMainFrame window(plant.veri);
    window.ActivateFrame();
    Settle(window, what);
    const QRect frame = DeviceFrame(window);
    const QRect area = DeviceArea(window);
    what += " (its frame " + Describe(frame) + ", the area " + Describe(area) + ")";
    EXPECT_TRUE(area.contains(frame)) << what;
    EXPECT_LE(frame.left() - area.left(), EdgeSlack(window)) << what;
    EXPECT_LE(frame.top() - area.top(), EdgeSlack(window)) << what;
    EXPECT_LE(area.right() - frame.right(), EdgeSlack(window)) << what;
    EXPECT_LE(area.bottom() - frame.bottom(), EdgeSlack(window)) << what;
    window.close();
  }
  EXPECT_TRUE(messages_.Empty());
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

// Where a dialog's frame should stand on one axis: centred over its window's
// frame, moved onto the area where it does not fit there, from the area's
// start where it is larger.
int CentredStart(int ownerStart, int ownerLength, int length, int areaStart, int areaLength) {
  const int centred = ownerStart + (ownerLength - length) / 2;
  return std::max(std::min(centred, areaStart + areaLength - length), areaStart);
}

// The dialogs of veri over its main window at three places of the free area.
struct OwnerPlace {
  const char* what;
  // The stored place of a window of that size on the area (logical pixels).
  std::function<QRect(const QRect& area, QSize size)> place;
};

const OwnerPlace kOwnerPlaces[] = {
    {"at the top left", [](const QRect& a, QSize s) { return QRect(a.topLeft() - QPoint(100, 100), s); }},
    {"in the middle", [](const QRect& a, QSize s) { return QRect(a.center() - QPoint(s.width(), s.height()) / 2, s); }},
    {"at the bottom right edge",
     [](const QRect& a, QSize s) {
       return QRect(a.bottomRight() - QPoint(s.width(), s.height()) + QPoint(100, 100), s);
     }},
};

// Opens the dialog over the window as the programs do, runs `inspect` on it
// once it is on the screen, and closes it.
struct DialogKind {
  const char* what;
  std::function<void(DemoPlant&, QWidget& owner, const std::function<void(QWidget&)>& inspect)> open;
};

void RunModal(QDialog& dialog, const std::function<void(QWidget&)>& inspect) {
  QTimer::singleShot(0, &dialog, [&] {
    inspect(dialog);
    dialog.done(QDialog::Rejected);
  });
  dialog.exec();
}

const DialogKind kDialogKinds[] = {
    {"\"Angaben \u00e4ndern\"",
     [](DemoPlant& p, QWidget& owner, const std::function<void(QWidget&)>& inspect) {
       CAenderDlg dialog(&p.veri.comboboxTexte, &owner);
       dialog.model.LoadFrom(p.veri.veriDatei);
       RunModal(dialog, inspect);
     }},
    {"a message box",
     [](DemoPlant&, QWidget&, const std::function<void(QWidget&)>& inspect) {
       const MessageHandler before = SetMessageHandler({});
       InstallMessageBoxNotifier();
       QTimer::singleShot(0, [&] {
         for (QWidget* window : QApplication::topLevelWidgets())
           if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
             inspect(*box);
             box->done(QMessageBox::Cancel);
             return;
           }
         ADD_FAILURE() << "no message box";
       });
       ShowMessage("Es ist ein Fehler aufgetreten, der Zeitraum ist zu lang.", MsgIcon::Warning);
       SetMessageHandler(before);
     }},
    {"the lab-number dialog",
     [](DemoPlant& p, QWidget& owner, const std::function<void(QWidget&)>& inspect) {
       CLabornrDlg dialog(p.Sand(), false, p.veri, &owner);
       RunModal(dialog, inspect);
     }},
};

TEST_F(WindowPlacement, ADialogOpensCentredOverItsWindowWhereItFits) {
  for (const OwnerPlace& ownerPlace : kOwnerPlaces) {
    DemoPlant plant;
    const QRect logicalArea = AvailableScreenArea(nullptr);
    StoreWinPos("VeriMainFrame", ownerPlace.place(logicalArea, logicalArea.size() * 0.7), 1920);
    CMainFrame owner(plant.veri);
    owner.ActivateFrame();
    const std::string where = std::string("veri's window ") + ownerPlace.what;
    Settle(owner, where);
    const QRect ownerFrame = DeviceFrame(owner);
    for (const DialogKind& kind : kDialogKinds) {
      std::string what = std::string(kind.what) + " over " + where + " (" + Describe(ownerFrame) + ")";
      // A message box belongs to the active window.
      owner.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&owner, testing_support::kHangBoundMs)) << what;
      bool shown = false;
      kind.open(plant, owner, [&](QWidget& dialog) {
        shown = true;
        Settle(dialog, what);
        const QRect frame = DeviceFrame(dialog);
        const QRect area = DeviceArea(dialog);
        // Centred within the window manager's frame: by the width of its
        // bottom border (the window's frame, as thin as it is there).
        const int slack = std::max(EdgeSlack(dialog), frame.bottom() - DeviceInner(dialog).bottom());
        what += ": its frame " + Describe(frame) + ", the area " + Describe(area);
        EXPECT_TRUE(area.contains(frame)) << what << ": not whole on the free area";
        const QPoint wanted(CentredStart(ownerFrame.x(), ownerFrame.width(), frame.width(), area.x(), area.width()),
                            CentredStart(ownerFrame.y(), ownerFrame.height(), frame.height(), area.y(), area.height()));
        EXPECT_LE(std::abs(frame.x() - wanted.x()), slack) << what << ", wanted at x " << wanted.x();
        EXPECT_LE(std::abs(frame.y() - wanted.y()), slack) << what << ", wanted at y " << wanted.y();
      });
      EXPECT_TRUE(shown) << what;
    }
    owner.close();
  }
  EXPECT_TRUE(messages_.Empty()) << (messages_.Empty() ? "" : messages_.Texts().front());
}

// A dialog that grows after it was shown: a part it shows on demand makes
// its layout larger, or it is sized again through the screen fit's own call.
// It is 40 % of the free area, grows by 35 % of it, and fits the area
// grown. Near the bottom right edge it is moved just onto the area, every
// device pixel of its frame whole, with the size it grew to; a dialog centred
// over its window is not centred again (centred over its window at the
// bottom right edge, grown, it would stand clear of the area's edges).
class GrowingDialog : public QDialog {
 public:
  GrowingDialog(QWidget* owner, QSize more) : QDialog(owner) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Kornsummenlinie", this));
    more_ = new QWidget(this);
    more_->setMinimumSize(more);
    more_->hide();
    layout->addWidget(more_);
  }
  void ShowMore() { more_->show(); }

 private:
  QWidget* more_;
};

struct Growth {
  const char* what;
  void (*grow)(GrowingDialog& dialog, QSize grown);
};

const Growth kGrowths[] = {
    {"its layout grows", [](GrowingDialog& dialog, QSize) { dialog.ShowMore(); }},
    {"the screen fit sizes it larger", [](GrowingDialog& dialog, QSize grown) { ResizeOnScreen(&dialog, grown); }},
};

TEST_F(WindowPlacement, ADialogThatGrowsAfterItWasShownStaysWholeNearTheEdge) {
  const QRect area = AvailableScreenArea(nullptr);
  const QSize small = area.size() * 0.4;
  const QSize grown = area.size() * 0.75;
  // The owner flush with the bottom right corner of the area (stored beyond
  // it), 80 % of it: a dialog centred over it reaches to 80 % of the area.
  QWidget owner;
  PlaceOnScreen(&owner, QRect(area.bottomRight() - QPoint(area.width(), area.height()) * 0.7, area.size() * 0.8));
  owner.show();
  Settle(owner, "the owner");
  for (const bool centred : {false, true}) {
    for (const Growth& growth : kGrowths) {
      std::string what =
          std::string(centred ? "centred over its window" : "placed by the program") + ", " + growth.what;
      GrowingDialog dialog(centred ? &owner : nullptr, grown);
      dialog.resize(small);
      // Its frame a tenth of the area clear of the bottom right corner.
      if (!centred) dialog.move(area.bottomRight() - QPoint(area.width(), area.height()) / 2);
      dialog.show();
      Settle(dialog, what);
      const QRect before = DeviceFrame(dialog);
      growth.grow(dialog, grown);
      ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.width() >= grown.width(); }, testing_support::kHangBoundMs))
          << what << ": it did not grow";
      Settle(dialog, what);
      const QRect frame = DeviceFrame(dialog);
      const QRect deviceArea = DeviceArea(dialog);
      const int slack = EdgeSlack(dialog);
      what += " (its frame " + Describe(before) + " before, " + Describe(frame) + " grown, the area " +
              Describe(deviceArea) + ")";
      EXPECT_TRUE(deviceArea.contains(frame)) << what << ": not whole on the free area";
      EXPECT_GE(dialog.width(), grown.width() - 1) << what;
      EXPECT_GE(dialog.height(), grown.height() - 1) << what;
      // Just onto the area: at its right and bottom edges.
      EXPECT_LE(deviceArea.right() - frame.right(), slack) << what;
      EXPECT_LE(deviceArea.bottom() - frame.bottom(), slack) << what;
      dialog.close();
    }
  }
  EXPECT_TRUE(messages_.Empty());
}

// A popup in device pixels: as the X server has it (a popup has no frame),
// else its rectangle scaled.
QRect DevicePopup(const QWidget& popup) {
  testing_support::XRect inner;
  testing_support::XRect frame;
  if (OnXDesktop() && testing_support::XWindowOnServer(popup.winId(), inner, frame)) return ToQRect(inner);
  const double scale = popup.devicePixelRatioF();
  const QRect r = popup.geometry();
  return {static_cast<int>(std::lround(r.x() * scale)), static_cast<int>(std::lround(r.y() * scale)),
          static_cast<int>(std::lround(r.width() * scale)), static_cast<int>(std::lround(r.height() * scale))};
}

// A window with a date field and a drop-down list at the bottom right
// corner of the free area, the screen's panel below it: the field's calendar
// and the list's entries open whole on the free area, above the field (the
// room below it is the panel's), every device pixel of them.
TEST_F(WindowPlacement, APopupOpensWholeOnTheFreeAreaNearTheBottomRight) {
  const QRect area = AvailableScreenArea(nullptr);
  QDialog window;
  auto* layout = new QVBoxLayout(&window);
  auto* datum = new CDatumEdit(&window);
  auto* liste = new QComboBox(&window);
  for (int i = 1; i <= 12; ++i) liste->addItem(QString("Prüfstelle %1").arg(i));
  layout->addStretch();
  layout->addWidget(datum);
  layout->addWidget(liste);
  window.resize(FontSize(&window, 40, 8));
  window.move(area.bottomRight() - QPoint(window.width(), window.height()));
  window.show();
  Settle(window, "the window");
  ASSERT_TRUE(DeviceArea(window).contains(DeviceFrame(window)));

  struct Popup {
    const char* what;
    QWidget* field;
    std::function<QWidget*()> open;
    bool besideField;  // opens beside its field, not over it (a list over its current entry)
  };
  const Popup popups[] = {
      {"the calendar", datum,
       [&] {
         datum->ShowKalender();
         return datum->findChild<QWidget*>("kalenderBlatt");
       },
       true},
      {"the drop-down list", liste,
       [&] {
         liste->showPopup();
         return liste->view()->window();
       },
       false},
  };
  for (const Popup& popup : popups) {
    QWidget* shown = popup.open();
    ASSERT_TRUE(shown && QTest::qWaitForWindowExposed(shown, testing_support::kHangBoundMs)) << popup.what;
    (void)QTest::qWaitFor([&] { return DeviceArea(window).contains(DevicePopup(*shown)); }, 500);
    const QRect rect = DevicePopup(*shown), free = DeviceArea(window);
    const std::string what = std::string(popup.what) + " " + Describe(rect) + ", the area " + Describe(free);
    EXPECT_TRUE(free.contains(rect)) << what << ": not whole on the free area";
    const QRect field(popup.field->mapToGlobal(QPoint(0, 0)), popup.field->size());
    if (popup.besideField) {
      EXPECT_LE(shown->geometry().bottom(), field.top()) << what << ": not above its field";
    }
    shown->hide();
  }
  EXPECT_TRUE(messages_.Empty());
}

// The messages that give commands and name paths: werke's group warning
// and the missing-folder message, with a long path of blanks, "-" and "/".
// The box shows every command and every quoted path whole on one of its
// lines (the toolkit would break them after a "-" or a "/"), all within the
// box and the box whole on the free area; Ctrl+C copies the message as given.
TEST_F(WindowPlacement, AMessageShowsItsCommandsAndPathsWhole) {
  const std::string ordner = "/srv/labor-daten/Gravimo Prüfstelle-Süd/kieswerk-nord/daten-2024"_cp;
  GruppenRechte rechte;
  rechte.geteilt = true;
  rechte.gruppe = "labor";
  rechte.maengel = {{"#daten/#auftraggeberadressen", 0644, "labor", 4711}, {"#lock", 02755, "labor", 4711}};
  // An installation with its tool `datenordner`, whose commands the message gives.
  testing_support::TempDir dir;
  const std::string install = dir / "Gravimo Installation/build-2024/bin";
  testing_support::WriteBytes(install + "/datenordner", "");
  for (const std::string& text : {GruppenRechteText(rechte, ordner), DatenordnerFehlt(ordner, install)}) {
    std::vector<QString> zeilen;
    bool ganz = false;
    QString kopiert;
    const MessageHandler capture = SetMessageHandler({});
    InstallMessageBoxNotifier();
    testing_support::WhenShown<QMessageBox>(
        [&](QMessageBox* box) {
          Settle(*box, "the message");
          const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
          QTextDocument shown;
          shown.setDefaultFont(label->font());
          shown.setDocumentMargin(0);
          if (label->textFormat() == Qt::RichText)
            shown.setHtml(label->text());
          else
            shown.setPlainText(label->text());
          shown.setTextWidth(label->contentsRect().width());
          shown.documentLayout()->documentSize();
          // The lines as the label lays them out at its width.
          for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
            QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i)
              zeilen.push_back(block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength()));
          }
          ganz =
              shown.idealWidth() <= label->contentsRect().width() + 1 && DeviceArea(*box).contains(DeviceFrame(*box));
          QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
          kopiert = QGuiApplication::clipboard()->text();
          box->buttons().front()->click();
        },
        nullptr);
    ShowMessage(text, MsgIcon::Warning);
    SetMessageHandler(capture);
    std::string gezeigt;
    for (const QString& zeile : zeilen) gezeigt += platform::ToCp1252(zeile) + "|\n";
    // Every quoted part and every command line, each on one line.
    std::vector<std::string> teile;
    std::istringstream zeilenweise(text);
    for (std::string zeile; std::getline(zeilenweise, zeile);) {
      if (IsWholeLine(zeile)) teile.push_back(zeile.substr(zeile.find_first_not_of(' ')));
      for (size_t von = zeile.find('"'), bis; von != std::string::npos; von = zeile.find('"', bis + 1)) {
        if ((bis = zeile.find('"', von + 1)) == std::string::npos) break;
        teile.push_back(zeile.substr(von, bis - von + 1));
      }
    }
    ASSERT_GT(teile.size(), 3u) << text;
    for (const std::string& teil : teile) {
      const QString gesucht = platform::ToQString(teil);
      EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(), [&](const QString& z) { return z.contains(gesucht); }))
          << teil << " broken in\n"
          << gezeigt;
    }
    EXPECT_TRUE(ganz) << gezeigt;
    EXPECT_TRUE(kopiert.contains(platform::ToQString(text))) << kopiert.toStdString();
  }
}

// A data folder's path of about 135 characters, folder names with blanks
// and "-" among them.
const std::string kLangerOrdner =
    "/srv/gravimo/Prüfstelle Süd-Ost (Labor 2)/Kieswerk Nord-West Oberlauterbach/Datenordner 2024-2025 "
    "Labor/Gravimo-Daten Werk Nord-Ost";

// A text of the group warning's shape: the folder, up to eight names, the
// administrator's commands on lines of their own.
std::string GruppenWarnungsText(const std::string& ordner) {
  std::string text = "Der Datenordner "_cp + QuotedPath(ordner) +
                     " ist für die Gruppe \"labor\" freigegeben (sie darf in ihn schreiben), aber 12 Einträge "
                     "darin kann sie nicht lesen und schreiben:\n"_cp;
  for (int i = 0; i < 8; ++i)
    text += "\n#daten/#labornummern/#23010508150" + std::to_string(i) + ".labnr   rw-r--r--   Gruppe \"meier\"";
  return text +
         "\nund 4 weitere\n\nAndere Benutzer der Gruppe können solche Einträge nicht lesen oder nicht ändern. Der "
         "Systembetreuer gibt sie der Gruppe mit diesen Befehlen, in einer Shell als root (zum Beispiel nach \"sudo "
         "-s\"); sie ändern die Einträge aller Benutzer:\n\n"_cp +
         WholeLine("cd " + ShellPath(ordner)) + "\n" + WholeLine("chgrp -R -H labor \"#daten\" \"#lock\"") + "\n" +
         WholeLine("find -H \"#daten\" \"#lock\" -type d -exec chmod g+rwxs {} +") + "\n" +
         WholeLine(
             "find -H \"#daten\" \"#lock\" -type f ! -name '.*' ! \\( -empty -links 1 \\( -perm 0 -o -perm 200 "
             "\\) \\) -exec chmod g+rw {} +") +
         "\n\nJeder Benutzer des Datenordners braucht die Dateimaske 002 (umask 002), sonst entstehen solche "
         "Einträge wieder."_cp;
}

// True once the scroll area shows each scroll bar exactly where its range
// asks for one: the toolkit shows or hides a bar a step after the range
// changed (a queued call), which a check made right after the box settled
// may come before.
bool BarsFollowRanges(const QScrollArea& scroll) {
  for (const QScrollBar* bar : {scroll.horizontalScrollBar(), scroll.verticalScrollBar()})
    if (bar->isVisible() != (bar->maximum() > bar->minimum())) return false;
  return true;
}

// True when the child lies whole within the window.
bool WithinWindow(const QWidget& child, const QWidget& window) {
  return child.isVisible() && window.rect().contains(QRect(child.mapTo(&window, QPoint(0, 0)), child.size()));
}

// Messages wider and taller than a small screen (1366x768 at 150 % and
// 200 % with a panel): the missing folder's message with a long path, and a
// text of the group warning's shape. Each box lies whole on the free area,
// every device pixel of its frame, with its buttons; its text is cut
// nowhere (it scrolls where it is taller than the area), a path is broken
// only after a "/" (each folder's name whole on a line), and the text is
// selectable and copied as the message reads, the path whole.
TEST_F(WindowPlacement, AMessageOnASmallScreenFitsWithItsButtonsAndCopiesWhole) {
  ASSERT_GE(kLangerOrdner.size(), 130u);
  testing_support::TempDir dir;
  const std::string install = dir / "Gravimo Installation/build-2024/bin";
  testing_support::WriteBytes(install + "/datenordner", "");
  const std::string texts[] = {DatenordnerFehlt(kLangerOrdner, install), GruppenWarnungsText(kLangerOrdner)};
  for (const std::string& text : texts) {
    const std::string what = text.substr(0, 40);
    const MessageHandler capture = SetMessageHandler({});
    InstallMessageBoxNotifier();
    bool shown = false;
    testing_support::WhenShown<QMessageBox>(
        [&](QMessageBox* box) {
          shown = true;
          Settle(*box, what);
          const QRect frame = DeviceFrame(*box);
          const QRect area = DeviceArea(*box);
          EXPECT_TRUE(area.contains(frame))
              << what << ": its frame " << Describe(frame) << ", the area " << Describe(area);
          for (QAbstractButton* button : box->buttons()) EXPECT_TRUE(WithinWindow(*button, *box)) << what;
          auto* label = box->findChild<QLabel*>("qt_msgbox_label");
          auto* scroll = box->findChild<QScrollArea*>("gravimoMessageText");
          ASSERT_TRUE(label && scroll) << what;
          EXPECT_TRUE(QTest::qWaitFor([&] { return BarsFollowRanges(*scroll); }, testing_support::kHangBoundMs))
              << what;
          EXPECT_TRUE(WithinWindow(*scroll, *box)) << what;
          // Cut nowhere: no line wider than the text's room, the rest
          // reached by scrolling.
          EXPECT_LE(label->sizeHint().width(), scroll->viewport()->width() + 1) << what;
          EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << what;
          if (label->height() > scroll->viewport()->height())
            EXPECT_TRUE(scroll->verticalScrollBar()->isVisible()) << what;
          // The lines shown.
          QTextDocument document;
          document.setHtml(label->text());
          const QString shownText = document.toPlainText();
          const QStringList lines = shownText.split('\n');
          for (const char* name : {"Prüfstelle Süd-Ost (Labor 2)", "Kieswerk Nord-West Oberlauterbach",
                                   "Datenordner 2024-2025 Labor", "Gravimo-Daten Werk Nord-Ost"}) {
            const QString folder = QString::fromUtf8(name);
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(folder); }))
                << what << ": \"" << name << "\" broken in\n"
                << shownText.toStdString();
          }
          // Selectable, and copied as the message reads: all of it, and the
          // path alone.
          EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse) << what;
          label->setSelection(0, document.characterCount() - 1);
          QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
          EXPECT_EQ(QGuiApplication::clipboard()->text(), platform::ToQString(text)) << what;
          const int from = shownText.indexOf("\"/srv/");
          const int to = shownText.indexOf("Werk Nord-Ost\"", from) + 14;
          label->setSelection(from, to - from);
          QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
          EXPECT_EQ(QGuiApplication::clipboard()->text(), platform::ToQString(QuotedPath(kLangerOrdner))) << what;
          box->buttons().front()->click();
        },
        nullptr);
    ShowMessage(text, MsgIcon::Warning);
    SetMessageHandler(capture);
    EXPECT_TRUE(shown) << what;
  }
}

// "Angaben ändern" of a recycling plant, grown by its environmental
// compatibility when "RC-Veri" turns to "Ja", and opened so: whole on the
// free area of a small screen with its buttons; its fields scroll where the
// area is too low for all of them.
TEST_F(WindowPlacement, AngabenAendernGrownOnASmallScreenStaysWhole) {
  for (const bool rcAtStart : {false, true}) {
    const std::string what = rcAtStart ? "opened with RC-Veri \"Ja\"" : "grown by RC-Veri \"Ja\"";
    DemoPlant plant;
    CAenderDlg dialog(&plant.veri.comboboxTexte);
    dialog.model.LoadFrom(plant.veri.veriDatei);
    dialog.model.rcWerk = rcAtStart;
    bool inspected = false;
    RunModal(dialog, [&](QWidget&) {
      inspected = true;
      Settle(dialog, what);
      auto* rc = dialog.findChild<QComboBox*>("1004");
      auto* umwelt = dialog.findChild<QWidget*>("1147");
      ASSERT_TRUE(rc && umwelt);
      if (!rcAtStart) {
        const int before = dialog.height();
        const int room = LargestOnScreen(&dialog).height();
        rc->setCurrentIndex(1);
        // Grown where the area has room (at 200 % it has none).
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.height() > before || before >= room - 1; },
                                    testing_support::kHangBoundMs))
            << what << ": it did not grow";
        Settle(dialog, what);
      }
      const QRect frame = DeviceFrame(dialog);
      const QRect area = DeviceArea(dialog);
      EXPECT_TRUE(area.contains(frame)) << what << ": its frame " << Describe(frame) << ", the area " << Describe(area);
      for (const char* button : {"1", "2"}) EXPECT_TRUE(WithinWindow(*dialog.findChild<QWidget*>(button), dialog));
      auto* fields = dialog.findChild<QScrollArea*>();
      ASSERT_TRUE(fields);
      // The page laid out with the field (the events it posted are through).
      EXPECT_TRUE(
          QTest::qWaitFor([&] { return fields->widget()->height() >= fields->widget()->minimumSizeHint().height(); },
                          testing_support::kHangBoundMs))
          << what;
      fields->ensureWidgetVisible(umwelt);
      EXPECT_TRUE(WithinWindow(*umwelt, dialog)) << what;
      EXPECT_GE(umwelt->height(), umwelt->minimumHeight()) << what;
    });
    EXPECT_TRUE(inspected) << what;
  }
  EXPECT_TRUE(messages_.Empty()) << (messages_.Empty() ? "" : messages_.Texts().front());
}

// The report dialog on a small screen: its list is narrower than a long
// designation needs, and the designation (whole in its tool tip) gives way,
// so that the actions beside it ("Einstellungen", "Erstellen", "Öffnen")
// lie whole within the list without scrolling it sideways.
TEST_F(WindowPlacement, TheReportDialogOnASmallScreenShowsItsActionsWithoutScrolling) {
  DemoPlant plant;
  CZeugnisDlg dialog(plant.veri, plant.Zeugnis());
  bool inspected = false;
  RunModal(dialog, [&](QWidget&) {
    inspected = true;
    Settle(dialog, "the report dialog");
    auto* liste = dialog.findChild<QTreeWidget*>("4002");
    ASSERT_TRUE(liste);
    ASSERT_GT(liste->topLevelItemCount(), 0);
    EXPECT_TRUE(WithinWindow(*liste, dialog));
    const QHeaderView* header = liste->header();
    for (const int spalte : {kSpalteEinstellungen, kSpalteErstellen, kSpalteOeffnen}) {
      const QString caption = liste->headerItem()->text(spalte);
      EXPECT_GE(header->sectionViewportPosition(spalte), 0) << caption.toStdString();
      EXPECT_LE(header->sectionViewportPosition(spalte) + header->sectionSize(spalte), liste->viewport()->width())
          << caption.toStdString() << " beyond the list's right edge";
      EXPECT_GE(header->sectionSize(spalte), HeaderWidthNeeded(header, spalte)) << caption.toStdString();
    }
    EXPECT_GE(header->sectionSize(kSpalteVorschrift), HeaderWidthNeeded(header, kSpalteVorschrift));
    EXPECT_FALSE(liste->topLevelItem(0)->toolTip(kSpalteVorschrift).isEmpty()) << "the designation whole";
  });
  EXPECT_TRUE(inspected);
}

}  // namespace
