// Every window of the programs by keyboard alone, opened on the demo plant as
// the programs open it, with the programs' keyboard rules: Tab leads from
// every control through the window to its closing button in the reading
// order of the layout, display-only fields are no Tab stops, no button
// answers Enter but the one the window names, and every control shows its
// focus plainly (focus_checks.h). Beside it the
// keyboard roads the programs promise: dates typed over the date shown in
// every date field, the focus after a dialog's OK and where a window starts,
// Enter on list rows.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/datum.h"
#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/about_dlg.h"
#include "common/ui/datum_edit.h"
#include "common/ui/keyboard_rules.h"
#include "common/ui/screen_fit.h"
#include "gradix/ui/material_dlg.h"
#include "gradix/ui/materialien_dlg.h"
#include "platform/clock.h"
#include "tests/support/hang_bound.h"
#include "tests/support/test_screen.h"
#include "tests/support/when_open.h"
#include "tests/tools/every_window_table.h"
#include "tests/tools/focus_checks.h"
#include "veri/reports/ui/zeugnis_dlg.h"
#include "veri/reports/ui/zeugnis_neu_dlg.h"
#include "veri/workspace/ui/labor_nr_allgemeines_dlg.h"

namespace {

// Where a window names another default than its OK ("1").
KeyboardExpectations Expected(const std::string& window) {
  static const std::map<std::string, KeyboardExpectations> table = {
      // Enter in the material list opens the selected material, as "Ändern" does.
      {"gradix_CMaterialienDlg", {"1024"}},
      // The cylinder choice's OK has an id of its own.
      {"CProctorGeraetauswahlDlg", {"203"}},
  };
  const auto it = table.find(window);
  return it == table.end() ? KeyboardExpectations{} : it->second;
}

// Closes a dialog that a key opened on top of the window under test, so that
// the test goes on, and names it.
class OpenedOnTop {
 public:
  explicit OpenedOnTop(QWidget& window) {
    QObject::connect(&timer_, &QTimer::timeout, [this, &window] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || modal == &window) return;
      titles.push_back(modal->windowTitle().toStdString());
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
      else
        modal->close();
    });
    timer_.start(50);
  }
  std::vector<std::string> titles;

 private:
  QTimer timer_;
};

class KeyboardWindow : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override {
    InstallScreenFit();
    InstallKeyboardRules();
  }

  MessageCapture messages_;
};

TEST_P(KeyboardWindow, TabLeadsThroughEveryControlInReadingOrder) {
  const Window& row = EveryWindowTable()[GetParam()];
  DemoPlant plant;
  std::unique_ptr<QWidget> window = row.make(plant);
  std::vector<std::string> problems;
  std::vector<std::string> opened;
  bool shown = false;
  auto inspect = [&] {
    if (!window->isVisible()) return;
    shown = true;
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get(), testing_support::kHangBoundMs)) << row.name;
    QTest::qWait(20);
    OpenedOnTop onTop(*window);
    problems = KeyboardProblems(*window, Expected(row.name));
    for (std::string& problem : FocusMarkProblems(*window)) problems.push_back(std::move(problem));
    opened = onTop.titles;
  };
  ShowAsTheProgramsDo(*window, inspect);
  EXPECT_TRUE(shown) << row.name << " did not open";
  std::string all;
  for (const std::string& problem : problems) all += "\n  " + problem;
  EXPECT_TRUE(problems.empty()) << row.name << ":" << all;
  EXPECT_TRUE(opened.empty()) << row.name << ": Tab opened \"" << (opened.empty() ? "" : opened[0]) << "\"";
}

INSTANTIATE_TEST_SUITE_P(EveryWindowTable, KeyboardWindow, ::testing::Range<size_t>(0, EveryWindowTable().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return EveryWindowTable()[info.param].name;
                         });

// --- Date fields ------------------------------------------------------------------

// A date field of the programs: opened on the demo plant, typed into, and the
// date the plant keeps after OK ("%Y%m%d").
struct DateField {
  const char* name;
  // Opens the field's dialog modally; `typing` runs on it once it shows.
  std::function<void(DemoPlant&, std::function<void(QDialog*)> typing)> open;
  std::function<std::string(DemoPlant&)> stored;
};

template <typename Dialog>
void WhenDialogShows(std::function<void(QDialog*)> typing, bool* seen) {
  testing_support::WhenShown<Dialog>([typing](Dialog* dialog) { typing(dialog); }, seen);
}

const std::vector<DateField>& DateFields() {
  static const std::vector<DateField> fields = {
      {"Datum der Probenahme",
       [](DemoPlant& p, std::function<void(QDialog*)> typing) {
         bool seen = false;
         WhenDialogShows<CLaborNrAllgemeinesDlg>(typing, &seen);
         EditLaborNrAllgemeines(nullptr, p.Sand(), false, "[1] Sand");
         EXPECT_TRUE(seen);
       },
       [](DemoPlant& p) { return p.Sand().GetValue("PROBENAHME_DATUM"); }},
      {"Prüfbericht / Befund Datum",
       [](DemoPlant& p, std::function<void(QDialog*)> typing) {
         bool seen = false;
         WhenDialogShows<CDeckblattZeugnisDlg>(typing, &seen);
         CZeugnisDlg zeugnis(p.veri, p.Zeugnis());
         zeugnis.OnDeckblattdaten();
         EXPECT_TRUE(seen);
       },
       [](DemoPlant& p) { return p.Zeugnis().GetValue("DB_DATUM"); }},
  };
  return fields;
}

// How the focus reaches the date field before the date is typed.
enum class Reached { AsTheDialogOpens, ByTab };

class DateFieldTest : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override {
    InstallKeyboardRules();
    // Today is 10 March 2024: the latest possible date is 10.03.2025.
    platform::SetClock(
        [] { return platform::FromUtcTime({.tm_hour = 12, .tm_mday = 10, .tm_mon = 2, .tm_year = 124}); });
  }
  void TearDown() override { platform::SetClock(nullptr); }

  // Types the text key by key where the focus is, once it is in the date
  // field, then presses Enter (OK); gives back what the field shows then,
  // and leaves the dialog open when OK refused the date (closed with Esc
  // afterwards).
  std::string Type(DemoPlant& plant, const std::string& typed, Reached reached) {
    std::string shownAfter;
    DateFields()[GetParam()].open(plant, [&](QDialog* dialog) {
      auto* field = dialog->findChild<CDatumEdit*>("1037");
      ASSERT_TRUE(field);
      ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, testing_support::kHangBoundMs));
      QCoreApplication::processEvents();
      ASSERT_EQ(QApplication::focusWidget(), field) << "the dialog opens on its date";
      if (reached == Reached::ByTab) {
        // Once round the dialog, back to the date.
        for (int press = 0; press < 20; ++press) {
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
          if (QApplication::focusWidget() == field) break;
        }
        ASSERT_EQ(QApplication::focusWidget(), field) << "Tab leads back to the date";
      }
      QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(typed));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      shownAfter = field->text().toStdString();
      if (dialog->isVisible()) QTest::keyClick(field, Qt::Key_Escape);
    });
    return shownAfter;
  }

  MessageCapture messages_;
};

TEST_P(DateFieldTest, ATypedDateReplacesTheDateShownAndAnImpossibleOneIsRefused) {
  const DateField& field = DateFields()[GetParam()];
  DemoPlant plant;
  struct {
    const char* typed;
    const char* stored;  // empty: refused, nothing stored
  } cases[] = {
      {"05.01.2023", "20230105"}, {"6.2.2023", "20230206"}, {"07032023", "20230307"}, {"10.03.2025", "20250310"},
      {"31.02.2023", ""},         {"05010223", ""},         {"01.01.3000", ""},       {"11.03.2025", ""},
  };
  for (Reached reached : {Reached::AsTheDialogOpens, Reached::ByTab}) {
    const char* how = reached == Reached::ByTab ? " after Tab" : " as the dialog opens";
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(field.name) + ": " + c.typed + how);
      const std::string before = field.stored(plant);
      const size_t toldBefore = messages_.Texts().size();
      const std::string shown = Type(plant, c.typed, reached);
      const std::vector<std::string> all = messages_.Texts();
      const std::vector<std::string> told(all.begin() + static_cast<std::ptrdiff_t>(toldBefore), all.end());
      if (*c.stored) {
        EXPECT_EQ(field.stored(plant), c.stored);
        EXPECT_EQ(shown, FormatDatumEingabe(*ParseDatumEingabe(c.typed)));
        EXPECT_TRUE(told.empty());
        continue;
      }
      EXPECT_EQ(shown, c.typed) << "kept as typed, never turned into another date";
      EXPECT_EQ(field.stored(plant), before) << "nothing stored";
      const std::string message =
          ParseDatumEingabe(c.typed) ? DatumZeitraumFehlerText(c.typed, {2024, 3, 10}) : DatumFehlerText(c.typed);
      EXPECT_EQ(told, std::vector<std::string>{message});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDateField, DateFieldTest, ::testing::Range<size_t>(0, DateFields().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           std::string name;
                           for (char c : std::string(DateFields()[info.param].name))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

// The window of EveryWindowTable() of that name.
std::unique_ptr<QWidget> MakeWindow(const std::string& name, DemoPlant& plant) {
  for (const Window& row : EveryWindowTable())
    if (row.name == name) return row.make(plant);
  ADD_FAILURE() << "no window " << name;
  return std::make_unique<QWidget>();
}

// --- After a dialog's OK ------------------------------------------------------------

// A dialog that a push button of a window opens: after its OK, Enter goes on
// to the window's default button instead of opening it again.
struct SubDialogRoad {
  const char* name;
  const char* window;           // row of EveryWindowTable()
  const char* opener;           // objectName of the button that opens the dialog
  const char* typedFirst = "";  // typed where the window starts, before the button
  const char* typedAfter = "";  // typed where the focus is after the dialog's OK
};

const std::vector<SubDialogRoad>& SubDialogRoads() {
  static const std::vector<SubDialogRoad> roads = {
      {"MaterialOfANewLabNumber", "CLaborNrNeuDlg", "1012", "4711"},
      {"ClientOfANewReport", "CZeugnNeuDlg", "1022", "12"},
      // Without a number the report is not complete: the focus goes on to it.
      {"ClientOfANewReportBeforeItsNumber", "CZeugnNeuDlg", "1022", "", "12"},
      {"CalculationSheetOfAResult", "C_PCDlg_standard", "1013"},
      {"LabNumbersOfTheReportSettings", "CEinstellungenZeugnisDlg", "1017"},
      {"AboutBoxOfTheVersionDialog", "CVersioninfoDlg", "4003"},
  };
  return roads;
}

QPushButton* DefaultButton(QWidget& window) {
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->window() == &window && button->isDefault() && button->isVisible()) return button;
  return nullptr;
}

// Runs `act` on the next modal dialog above `window` once it is active and
// has the focus (a key sent before would reach the window below).
void OnDialogAbove(QWidget& window, std::function<void(QDialog&)> act, bool* seen, int triesLeft = 200) {
  QTimer::singleShot(10, [&window, act, seen, triesLeft] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog && dialog != &window && QTest::qWaitForWindowActive(dialog)) {
      *seen = true;
      if (QTest::qWaitFor([dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); })) {
        act(*dialog);
      } else {
        ADD_FAILURE() << Describe(dialog) << " opened without the focus";
        dialog->reject();
      }
    } else if (triesLeft > 0) {
      OnDialogAbove(window, act, seen, triesLeft - 1);
    }
  });
}

// The window active again once the dialog above it has closed, as the
// desktop makes it (the offscreen platform leaves that to the test).
bool BackTo(QWidget& window) {
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

class SubDialogOk : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override { InstallKeyboardRules(); }
  MessageCapture messages_;
};

TEST_P(SubDialogOk, OneEnterThenReachesTheDefaultButtonOfTheWindow) {
  const SubDialogRoad& road = SubDialogRoads()[GetParam()];
  DemoPlant plant;
  std::unique_ptr<QWidget> window = MakeWindow(road.window, plant);
  ShowAsTheProgramsDo(*window, [&] {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), testing_support::kHangBoundMs));
    QCoreApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), road.typedFirst);
    auto* opener = window->findChild<QPushButton*>(road.opener);
    ASSERT_TRUE(opener);
    opener->setFocus(Qt::TabFocusReason);

    // The dialog by Space, its first entry chosen by keys where it lists
    // some, OK by Enter.
    bool seen = false;
    OnDialogAbove(
        *window,
        [](QDialog& dialog) {
          if (auto* list = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
              list && !list->currentIndex().isValid())
            QTest::keyClick(list, Qt::Key_Home);
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
          if (!dialog.isVisible()) return;
          ADD_FAILURE() << "Enter in " << Describe(QApplication::focusWidget()) << " did not close "
                        << Describe(&dialog);
          dialog.reject();
        },
        &seen);
    QTest::keyClick(opener, Qt::Key_Space);
    ASSERT_TRUE(seen) << road.opener << " opened nothing";
    ASSERT_TRUE(BackTo(*window));
    QCoreApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), road.typedAfter);

    QPushButton* defaultButton = DefaultButton(*window);
    ASSERT_TRUE(defaultButton);
    ASSERT_NE(QApplication::focusWidget(), opener) << "the focus stays on the button";
    QSignalSpy pressed(defaultButton, &QAbstractButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 1) << "Enter in " << Describe(QApplication::focusWidget());
  });
  EXPECT_TRUE(messages_.Empty()) << messages_.Texts()[0];
}

INSTANTIATE_TEST_SUITE_P(Roads, SubDialogOk, ::testing::Range<size_t>(0, SubDialogRoads().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return SubDialogRoads()[info.param].name;
                         });

TEST(SubDialogCancel, LeavesTheFocusOnTheButtonThatOpenedIt) {
  InstallKeyboardRules();
  MessageCapture messages;
  DemoPlant plant;
  CVersioninfoDlg dialog;
  ShowAsTheProgramsDo(dialog, [&] {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, testing_support::kHangBoundMs));
    QCoreApplication::processEvents();
    auto* about = dialog.findChild<QPushButton*>("4003");
    about->setFocus(Qt::TabFocusReason);
    bool seen = false;
    OnDialogAbove(
        dialog, [](QDialog&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, &seen);
    QTest::keyClick(about, Qt::Key_Space);
    ASSERT_TRUE(seen);
    ASSERT_TRUE(BackTo(dialog));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), about) << Describe(QApplication::focusWidget());
  });
}

// A page without a default button whose "Neu" makes a row: after the dialog's
// OK the focus is on the new row, and Enter opens it, not another "Neu".
struct NewRowRoad {
  const char* name;
  const char* window;  // row of EveryWindowTable()
  const char* opener;  // objectName of "Neu"
  int tabs;            // Tab presses in the dialog before the typing
  const char* typed;   // typed there, then OK
  const char* opens;   // part of the title of what Enter on the new row opens
};

TEST(NewRow, HasTheFocusAfterOkAndEnterOpensIt) {
  InstallKeyboardRules();
  MessageCapture messages;
  const NewRowRoad roads[] = {
      {"report page", "CMainFrame_Pruefberichte", "1010", 0, "12", "/12-#/"},
      // Past the number the register offers, to the name.
      {"address register", "CAddressbookFrame", "1004", 1, "Kieswerk Zwei", "Adresse ändern"},
  };
  for (const NewRowRoad& road : roads) {
    SCOPED_TRACE(road.name);
    DemoPlant plant;
    std::unique_ptr<QWidget> window = MakeWindow(road.window, plant);
    ShowAsTheProgramsDo(*window, [&] {
      ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), testing_support::kHangBoundMs));
      QCoreApplication::processEvents();
      QPushButton* neu = nullptr;  // on the page shown (each page has its "Neu")
      for (QPushButton* button : window->findChildren<QPushButton*>(road.opener))
        if (button->isVisible()) neu = button;
      ASSERT_TRUE(neu);
      neu->setFocus(Qt::TabFocusReason);
      std::string neuTitle;
      bool seen = false;
      OnDialogAbove(
          *window,
          [&](QDialog& dialog) {
            neuTitle = dialog.windowTitle().toStdString();
            for (int i = 0; i < road.tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(road.typed));
            if (QPushButton* ok = DefaultButton(dialog)) QTest::keyClick(ok, Qt::Key_Space);
            if (!dialog.isVisible()) return;
            ADD_FAILURE() << "OK did not close " << Describe(&dialog);
            dialog.reject();
          },
          &seen);
      QTest::keyClick(neu, Qt::Key_Space);
      ASSERT_TRUE(seen) << road.opener << " opened nothing";
      ASSERT_TRUE(BackTo(*window));
      QCoreApplication::processEvents();

      auto* list = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
      ASSERT_TRUE(list) << "the focus is on " << Describe(QApplication::focusWidget());
      const QModelIndex current = list->currentIndex();
      ASSERT_TRUE(current.isValid());
      EXPECT_TRUE(list->selectionModel()->isRowSelected(current.row(), current.parent()));
      QString row;
      for (int column = 0; column < list->model()->columnCount(); ++column)
        row += current.siblingAtColumn(column).data().toString() + "|";
      EXPECT_TRUE(row.contains(QString::fromUtf8(road.typed))) << "the current row: " << row.toStdString();

      OpenedOnTop onTop(*window);
      QTest::keyClick(list, Qt::Key_Return);
      ASSERT_TRUE(QTest::qWaitFor([&] { return !onTop.titles.empty(); }, testing_support::kHangBoundMs));
      EXPECT_NE(onTop.titles[0], neuTitle);
      EXPECT_NE(onTop.titles[0].find(road.opens), std::string::npos) << onTop.titles[0];
    });
  }
  EXPECT_TRUE(messages.Empty()) << messages.Texts()[0];
}

// --- A page that scrolls ------------------------------------------------------------

// The windows whose pages scroll where the screen is low (CMakeLists.txt runs
// them on the 1280x720 screen at 150 % with a panel too, where the report
// settings' page scrolls as the program opens it).
const char* const kScrollingPages[] = {
    "CEinstellungenZeugnisDlg",  "CZeugnisAllgemeineAngabenDlg", "CRCAnlageDlg", "CGeo_b_PlattigkeitDlg",
    "C_PCDlg_B_Schuettelabrieb", "CMainFrame_AllgDaten",         "CProctor2",
};

std::string WhereInView(QScrollArea& area, QWidget* control) {
  const QRect rect(control->mapTo(area.viewport(), QPoint(0, 0)), control->size());
  if (area.viewport()->rect().contains(rect)) return "";
  return Describe(control) + " at y " + std::to_string(rect.top()) + " to " + std::to_string(rect.bottom()) +
         " of a page shown to " + std::to_string(area.viewport()->height());
}

class ScrolledPage : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    InstallScreenFit();
    InstallKeyboardRules();
    ASSERT_TRUE(TestScreenSet());
    SetScreenReserve(QMargins(0, 0, 0, qEnvironmentVariableIntValue("GRAVIMO_SCREEN_PANEL")));
  }
  void TearDown() override { SetScreenReserve({}); }
  MessageCapture messages_;
};

// Tab and Shift+Tab into the page from the controls beside it: the page shows
// the control that takes the focus whole.
TEST_P(ScrolledPage, ShowsTheControlTabOrShiftTabBringsTheFocusTo) {
  DemoPlant plant;
  std::unique_ptr<QWidget> window = MakeWindow(GetParam(), plant);
  ShowAsTheProgramsDo(*window, [&] {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), testing_support::kHangBoundMs));
    QCoreApplication::processEvents();
    // The Tab stops one round (a cycle), as Tab goes through the window.
    const std::vector<QWidget*> stops = TabStops(*window);
    const size_t n = stops.size();
    int pages = 0;
    for (QScrollArea* area : window->findChildren<QScrollArea*>()) {
      if (!area->isVisible() || !area->widget()) continue;
      auto inside = [&](size_t i) { return area->widget()->isAncestorOf(stops[i % n]); };
      // The page's first stop (the one before it is outside) and its last.
      std::optional<size_t> first, last;
      for (size_t i = 0; i < n; ++i) {
        if (inside(i) && !inside(i + n - 1)) first = i;
        if (inside(i) && !inside(i + 1)) last = i;
      }
      if (!first || !last) continue;
      ++pages;
      SCOPED_TRACE(Describe(area));
      QScrollBar* bar = area->verticalScrollBar();
      if (bar->maximum() == 0) {
        // The page fits this screen: the window as low as it may be.
        window->resize(window->width(), 1);
        (void)QTest::qWaitFor([&] { return bar->maximum() > 0; }, testing_support::kHangBoundMs);
      }
      ASSERT_GT(bar->maximum(), 0) << "the page does not scroll";
      QWidget* after = stops[(*last + 1) % n];
      bar->setValue(0);
      after->setFocus(Qt::TabFocusReason);
      QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
      EXPECT_EQ(QApplication::focusWidget(), stops[*last]) << Describe(QApplication::focusWidget());
      EXPECT_EQ(WhereInView(*area, stops[*last]), "") << "after Shift+Tab";
      QWidget* before = stops[(*first + n - 1) % n];
      bar->setValue(bar->maximum());
      before->setFocus(Qt::TabFocusReason);
      QTest::keyClick(before, Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), stops[*first]) << Describe(QApplication::focusWidget());
      EXPECT_EQ(WhereInView(*area, stops[*first]), "") << "after Tab";
    }
    EXPECT_GT(pages, 0) << "no page with controls";
  });
  EXPECT_TRUE(messages_.Empty()) << messages_.Texts()[0];
}

INSTANTIATE_TEST_SUITE_P(Windows, ScrolledPage, ::testing::ValuesIn(kScrollingPages),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// --- Where a window starts ----------------------------------------------------------

TEST(StartFocus, IsTheCheckedChoiceOrTheDefaultButton) {
  InstallKeyboardRules();
  MessageCapture messages;
  struct {
    const char* window;
    const char* start;  // objectName
  } cases[] = {
      // The report's kind is chosen: the settings open on it, not on "noch unbestimmt".
      {"CEinstellungenZeugnisDlg", "1033"},
      // An information dialog: Enter closes it.
      {"CVersioninfoDlg", "1"},
      {"CAboutDlg", "1"},
  };
  for (const auto& c : cases) {
    DemoPlant plant;
    std::unique_ptr<QWidget> window = MakeWindow(c.window, plant);
    std::string start;
    ShowAsTheProgramsDo(*window, [&] {
      ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), testing_support::kHangBoundMs));
      QCoreApplication::processEvents();
      if (QWidget* focus = QApplication::focusWidget()) start = focus->objectName().toStdString();
    });
    EXPECT_EQ(start, c.start) << c.window;
  }
}

// --- Enter on a list row -------------------------------------------------------------

// A list whose double click on a row opens a dialog.
struct RowList {
  const char* window;  // row of EveryWindowTable()
  const char* list;    // objectName
};

// What the event on the list's second row opened: the titles of the dialogs.
std::vector<std::string> Opened(QWidget& window, QAbstractItemView& list, const std::function<void()>& event) {
  list.setFocus(Qt::TabFocusReason);
  QTest::keyClick(&list, Qt::Key_Home);
  QTest::keyClick(&list, Qt::Key_Down);
  OpenedOnTop onTop(window);
  event();
  return onTop.titles;
}

TEST(ListRowKeys, EnterOnARowOpensWhatADoubleClickOpens) {
  InstallKeyboardRules();
  MessageCapture messages;
  const RowList lists[] = {
      {"CMainFrame_Labornummern", "4002"},
      {"CMainFrame_Pruefberichte", "4002"},
      {"CAddressbookFrame", "4002"},
  };
  for (const RowList& l : lists) {
    DemoPlant plant;
    std::unique_ptr<QWidget> window = MakeWindow(l.window, plant);
    ShowAsTheProgramsDo(*window, [&] {
      ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), testing_support::kHangBoundMs));
      QAbstractItemView* list = nullptr;
      for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>(l.list))
        if (view->isVisible()) list = view;
      ASSERT_TRUE(list) << l.window;
      const std::vector<std::string> byDoubleClick = Opened(*window, *list, [&] {
        const QPoint cell = list->visualRect(list->currentIndex()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell);
      });
      const std::vector<std::string> byEnter = Opened(*window, *list, [&] { QTest::keyClick(list, Qt::Key_Return); });
      EXPECT_FALSE(byDoubleClick.empty()) << l.window << ": a double click opens the row";
      EXPECT_EQ(byEnter, byDoubleClick) << l.window;
    });
  }
  EXPECT_TRUE(messages.Empty());
}

// --- gradix's material list -------------------------------------------------------

std::vector<std::string> Rows(gradix::CMaterialienDlg& dialog) {
  std::vector<std::string> rows;
  for (int row = 0; row < dialog.List()->topLevelItemCount(); ++row)
    rows.push_back(dialog.List()->topLevelItem(row)->text(3).toStdString());
  return rows;
}

TEST(MaterialListKeys, EnterOpensTheSelectedMaterialAndKeepsTheOrder) {
  InstallKeyboardRules();
  MessageCapture messages;
  DemoPlant plant;
  gradix::CMaterialienDlg dialog(plant.gradix);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, testing_support::kHangBoundMs));
  const std::vector<std::string> before = Rows(dialog);
  ASSERT_GE(before.size(), 3u);

  // To the list and its second row by keys.
  dialog.List()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(dialog.List(), Qt::Key_Home);
  QTest::keyClick(dialog.List(), Qt::Key_Down);
  ASSERT_EQ(dialog.SelectedRow(), 1);

  bool seen = false;
  std::string opened;
  testing_support::WhenShown<CMaterialDlg>(
      [&](CMaterialDlg* material) {
        opened = material->findChild<QLineEdit*>("1047")->text().toStdString();
        material->reject();
      },
      &seen);
  QTest::keyClick(dialog.List(), Qt::Key_Return);
  EXPECT_TRUE(seen) << "Enter opens the material";
  EXPECT_EQ(opened, before[1]);
  EXPECT_EQ(Rows(dialog), before) << "the order is unchanged";
  EXPECT_EQ(dialog.SelectedRow(), 1);
  EXPECT_TRUE(messages.Empty());
}

}  // namespace
