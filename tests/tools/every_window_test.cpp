// Every window of the programs on a small screen: opened on the demo plant
// the way the programs open it (modal dialogs through exec), its frame must
// lie whole on the free area of the screen, its title bar must show the lab
// number of its title, and every shown column of its lists, its combo boxes,
// tabs, labels and buttons must show their texts whole, every letter in a
// font that has it. The windows are the rows of EveryWindowTable(); the checks are in
// window_checks.cpp.
//
// The screen is set by the environment before the application starts
// (tests/support/test_screen.h; CMakeLists.txt runs the test on several, and
// once on a real X server with a window manager):
//   GRAVIMO_SCREEN        the logical size, "1366x768" unless given
//   QT_SCALE_FACTOR       the scale; the screen has as many more pixels
//   GRAVIMO_SCREEN_PANEL  a panel of this height at the bottom
//   GRAVIMO_SCREEN_X      "1": on a real X server (skipped without one)
//   GRAVIMO_SYMBOL_FONT   the family "Symbol" must resolve to (a run with a
//                         font configuration of its own)
// With GRAVIMO_SCREENSHOTS=<folder> each window is also written there as
// <name>.png (tools/screenshots.sh).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/messages.h"
#include "common/ui/column_widths.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/multi_static.h"
#include "common/ui/screen_fit.h"
#include "tests/support/hang_bound.h"
#include "tests/support/test_screen.h"
#include "tests/tools/every_window_table.h"
#include "tests/tools/window_checks.h"
#include "werke/ui/werke_dlg.h"
#include "werke/ui/werke_list_ctrl.h"

namespace {

void SetUpScreen() {
  if (!XDesktopMissing().empty()) GTEST_SKIP() << XDesktopMissing();
  InstallScreenFit();
  ASSERT_TRUE(TestScreenSet());
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(QPoint(0, 0), LogicalScreen()));
  ReserveTestScreenPanel();
  const QString symbol = qEnvironmentVariable("GRAVIMO_SYMBOL_FONT");
  // Its name may carry the foundry: "Standard Symbols PS [URW ]".
  const QString family = QFontInfo(QFont("Symbol")).family();
  if (!symbol.isEmpty()) {
    ASSERT_TRUE(family.startsWith(symbol)) << family.toStdString() << ": the font set-up of this run needs "
                                           << "fonts-urw-base35 (tools/setup.sh installs it)";
  }
}

// Shown and laid out, and moved where the programs' screen fit moves it.
void Settle(QWidget& window) {
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, testing_support::kHangBoundMs));
  QTest::qWait(20);
  // On a real desktop the window manager frames the window after it is
  // shown, and the screen fit corrects it once more with that frame.
  // Settled however long a busy machine takes; whether it then lies whole
  // on the free area is CheckFrame's to say.
  EXPECT_TRUE(QTest::qWaitFor([&] { return IsSettledOnScreen(&window); }, testing_support::kHangBoundMs));
}

std::string Lines(const std::vector<std::string>& problems) {
  std::string all;
  for (const std::string& problem : problems) all += "\n  " + problem;
  return all;
}

class EveryWindow : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override { SetUpScreen(); }

  MessageCapture messages_;
};

TEST_P(EveryWindow, LiesOnTheScreenAndShowsItsTextsWhole) {
  const Window& row = EveryWindowTable()[GetParam()];
  DemoPlant plant;
  std::unique_ptr<QWidget> window = row.make(plant);
  std::vector<std::string> problems;
  bool shown = false;
  auto inspect = [&] {
    if (!window->isVisible()) return;
    shown = true;
    Settle(*window);
    problems = WindowProblems(*window, row.freeColumns);
    SaveScreenshot(*window, row.name);
  };
  ShowAsTheProgramsDo(*window, inspect);
  EXPECT_TRUE(shown) << row.name << " did not open";
  EXPECT_TRUE(problems.empty()) << row.name << ":" << Lines(problems);
  EXPECT_TRUE(messages_.Empty()) << row.name << ": " << (messages_.Empty() ? "" : messages_.Texts()[0]);
}

INSTANTIATE_TEST_SUITE_P(EveryWindowTable, EveryWindow, ::testing::Range<size_t>(0, EveryWindowTable().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return EveryWindowTable()[info.param].name;
                         });

// The checks themselves find the faults they are there for.
class WindowChecks : public ::testing::Test {
 protected:
  void SetUp() override { SetUpScreen(); }

  static bool Names(const std::vector<std::string>& problems, const std::string& what) {
    for (const std::string& problem : problems)
      if (problem.find(what) != std::string::npos) return true;
    return false;
  }
};

TEST_F(WindowChecks, FindATitleBarAboveTheScreen) {
  QDialog dialog;
  dialog.setWindowTitle("Korngr\u00f6\u00dfenverteilung: [23-001] Sand 0/2");
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, testing_support::kHangBoundMs));
  Settle(dialog);
  EXPECT_TRUE(WindowProblems(dialog, {}).empty()) << Lines(WindowProblems(dialog, {}));
  // Where a window without the programs' screen fit would put it.
  const QRect area = AvailableScreenArea(&dialog);
  dialog.setGeometry(area.left(), area.top(), dialog.width(), area.height());
  EXPECT_TRUE(Names(WindowProblems(dialog, {}), "title bar")) << Lines(WindowProblems(dialog, {}));
}

TEST_F(WindowChecks, FindALetterTheFontCannotDraw) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* caption = new CMultiStatic(&dialog);
  caption->SetText("Trockendichte (<fs>r<fn><t>d<n>), <fs>D<fn>CBR<t>28");
  layout->addWidget(caption);
  // A cuneiform sign: no font of a lab's desktop has it.
  const char32_t keilschrift = 0x12000;
  auto* label = new QLabel("Wassergehalt " + QString::fromUcs4(&keilschrift, 1), &dialog);
  label->setObjectName("ohneZeichen");
  layout->addWidget(label);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, testing_support::kHangBoundMs));
  const std::vector<std::string> problems = WindowProblems(dialog, {});
  EXPECT_TRUE(Names(problems, "\"ohneZeichen\"")) << Lines(problems);
  EXPECT_FALSE(Names(problems, "CMultiStatic")) << Lines(problems);
  EXPECT_EQ(MissingLetters(QString::fromUtf8("ρΔ²³≤"), dialog.font()), "");
}

// A dialog with a list ("liste") whose first column is too narrow for a
// specification's long designation, the whole in the entry's tool tip, and a
// column of values beside it; the dialog `columns` average characters wide.
QTreeWidget* ListWithALongDesignation(QDialog& dialog, double columns) {
  const QString vorschrift = QString::fromUtf8(
      "TL Gestein-StB 04/23 / DIN EN 13043 / Asphalt und Oberfl\u00e4chenbehandlungen f\u00fcr Stra\u00dfen");
  auto* layout = new QVBoxLayout(&dialog);
  auto* list = new QTreeWidget(&dialog);
  list->setObjectName("liste");
  list->setRootIsDecorated(false);
  list->setHeaderLabels({"Vorschrift", "Wert"});
  list->header()->setStretchLastSection(false);
  auto* item = new QTreeWidgetItem(list, {vorschrift, "0.5"});
  item->setToolTip(0, vorschrift);
  layout->addWidget(list);
  dialog.resize(FontSize(&dialog, columns, 12));
  list->setColumnWidth(0, FontSize(list, 20, 0).width());
  list->setColumnWidth(1, FontSize(list, 8, 0).width());
  return list;
}

// The value column takes the room the list has right of its columns.
void TakeTheListsRoom(QTreeWidget* list) {
  list->setColumnWidth(1, list->viewport()->width() - list->columnWidth(0));
}

// A column cut while its list has room right of its columns, free text or
// with its whole in a tool tip: the room is there to show it.
TEST_F(WindowChecks, FindAColumnCutWhileItsListHasRoom) {
  struct Case {
    const char* what;
    bool free;
    bool widened;    // the list gave its room to the cut column
    bool roomTaken;  // a column takes the list's whole width
    bool found;
  };
  const Case cases[] = {
      {"a cut entry with its tool tip", false, false, false, true},
      {"cut free text", true, false, false, true},
      {"free text given the room", true, true, false, false},
      {"free text in a list without room", true, false, true, false},
  };
  for (const Case& c : cases) {
    QDialog dialog;
    QTreeWidget* list = ListWithALongDesignation(dialog, 140);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, testing_support::kHangBoundMs));
    if (c.widened) WidenCutColumnsIntoRoom(list);
    if (c.roomTaken) TakeTheListsRoom(list);
    std::vector<FreeColumn> free;
    if (c.free) free.push_back({"liste", 0});
    const std::vector<std::string> problems = WindowProblems(dialog, free);
    EXPECT_EQ(Names(problems, "the list has"), c.found) << c.what << Lines(problems);
  }
}

// A column cut while its window could grow on the screen to show it whole:
// cut texts only where the screen lacks room, free text excepted.
TEST_F(WindowChecks, FindAColumnCutWhileTheScreenHasRoom) {
  struct Case {
    const char* what;
    bool free;
    bool wholeScreen;  // the window is as wide as it may be
    bool found;
  };
  const Case cases[] = {
      {"a cut entry with its tool tip", false, false, true},
      {"free text", true, false, false},
      {"a cut entry in a window as wide as it may be", false, true, false},
  };
  for (const Case& c : cases) {
    QDialog dialog;
    QTreeWidget* list = ListWithALongDesignation(dialog, 40);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, testing_support::kHangBoundMs));
    Settle(dialog);
    TakeTheListsRoom(list);
    if (c.wholeScreen) dialog.setMaximumWidth(dialog.width());
    std::vector<FreeColumn> free;
    if (c.free) free.push_back({"liste", 0});
    const std::vector<std::string> problems = WindowProblems(dialog, free);
    EXPECT_EQ(Names(problems, "the screen has"), c.found) << c.what << Lines(problems);
  }
}

// werke's plant list as a second start finds it (the widths of the first,
// a client in a place with a long name) shows its columns whole; narrowed by
// hand while the list has room, or in a narrowed window while the screen has
// room, a cut column is found.
TEST_F(WindowChecks, FindACutColumnInWerke) {
  struct Case {
    const char* what;
    std::function<void(CWerkeDlg&)> change;
    const char* found;  // what the fault says; nullptr: none
  };
  const Case cases[] = {
      {"as werke opens it", [](CWerkeDlg&) {}, nullptr},
      {"the place's column narrowed by hand",
       [](CWerkeDlg& d) { d.List()->header()->resizeSection(3, d.List()->header()->sectionSize(3) / 2); },
       "the list has"},
      {"the window narrowed", [](CWerkeDlg& d) { d.resize(d.minimumSizeHint().width(), d.height()); },
       "the screen has"},
  };
  const auto row = std::find_if(EveryWindowTable().begin(), EveryWindowTable().end(),
                                [](const Window& w) { return w.name == "CWerkeDlgZweiterStart"; });
  ASSERT_NE(row, EveryWindowTable().end());
  DemoPlant plant;
  for (const Case& c : cases) {
    std::unique_ptr<QWidget> window = row->make(plant);
    auto& dialog = static_cast<CWerkeDlg&>(*window);
    dialog.show();
    Settle(dialog);
    c.change(dialog);
    QTest::qWait(20);
    const std::vector<std::string> problems = WindowProblems(dialog, {});
    if (c.found)
      EXPECT_TRUE(Names(problems, "\"4002\" column 3") && Names(problems, c.found)) << c.what << Lines(problems);
    else
      EXPECT_TRUE(problems.empty()) << c.what << Lines(problems);
  }
}

// The glyphs of a label's text lie inside the label: the dots of "\u00dc"
// above a label that holds its capitals whole but no more are found (a word
// without them in the same label is whole), as is a label lower than its
// capitals; MakeLabel's label and a caption with a raised index are whole.
TEST_F(WindowChecks, FindAClippedGlyph) {
  // As high as the capitals and the line below them need, and a pixel more;
  // the text stands at its bottom.
  auto capitalsOnly = [](QLabel* label) {
    const QFontMetricsF metrics(label->font());
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    label->setFixedHeight(static_cast<int>(std::ceil(metrics.capHeight() + metrics.descent())) + 1);
    return label;
  };
  struct Case {
    const char* what;
    std::function<QLabel*(QWidget*)> make;
    bool found;
  };
  const Case cases[] = {
      {"accents above a label of capitals",
       [&](QWidget* p) { return capitalsOnly(new QLabel(QString::fromUtf8("\u00dcberkorn:"), p)); }, true},
      {"no accents in a label of capitals", [&](QWidget* p) { return capitalsOnly(new QLabel("Ueberkorn:", p)); },
       false},
      {"a label lower than its capitals",
       [](QWidget* p) {
         QLabel* label = MakeLabel(p, "ueberkorn", "\u00dcberkorn:");
         label->setFixedHeight(label->fontMetrics().capHeight());
         return label;
       },
       true},
      {"a label of MakeLabel", [](QWidget* p) { return MakeLabel(p, "ueberkorn", "\u00dcberkorn:"); }, false},
      {"a caption with a raised index",
       [](QWidget* p) { return MakeMarkupLabel(p, "einheit", "Korndichte (\u00dc) Mg/m<h>3"); }, false},
  };
  for (const Case& c : cases) {
    QDialog dialog;
    // A row of labels alone, as the heads of a table: nothing makes it higher.
    auto* layout = new QVBoxLayout(&dialog);
    auto* row = new QHBoxLayout;
    row->addWidget(c.make(&dialog));
    row->addWidget(new QLabel("ohne", &dialog));
    layout->addLayout(row);
    layout->addStretch();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, testing_support::kHangBoundMs));
    const std::vector<std::string> problems = WindowProblems(dialog, {});
    EXPECT_EQ(Names(problems, "clipped"), c.found) << c.what << Lines(problems);
  }
}

// A combo box shows its current text and its longest entry whole, or, where
// the screen is too small for it, has the whole text as its tool tip.
TEST_F(WindowChecks, FindACutComboBox) {
  const QString lang = QString::fromUtf8(
      "ZTV SoB-StB 20 / DIN EN 13242 / Frostschutzschichten und Schichten aus frostunempfindlichem Material");
  struct Case {
    const char* what;
    bool editable;
    bool current;   // the long entry is the current one
    bool boxTip;    // the box has the long text as its tool tip
    bool entryTip;  // the long entry has its text as its tool tip
    bool found;
  };
  const Case cases[] = {
      {"a cut current text", false, true, false, false, true},
      {"a cut current text in its tool tip", false, true, true, false, false},
      {"a cut entry", false, false, false, false, true},
      {"a cut entry in its tool tip", false, false, false, true, false},
      {"a cut text typed", true, true, false, false, true},
  };
  for (const Case& c : cases) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* box = new QComboBox(&dialog);
    box->setObjectName("vorschrift");
    box->setEditable(c.editable);
    box->addItems({"TL Gestein-StB 04/23", lang});
    if (c.entryTip) box->setItemData(1, lang, Qt::ToolTipRole);
    if (c.boxTip) box->setToolTip(lang);
    box->setCurrentIndex(c.current ? 1 : 0);
    box->setFixedWidth(FontSize(box, 30, 0).width());
    layout->addWidget(box);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, testing_support::kHangBoundMs));
    const std::vector<std::string> problems = WindowProblems(dialog, {});
    EXPECT_EQ(Names(problems, "\"vorschrift\""), c.found) << c.what << Lines(problems);
  }
}

}  // namespace
