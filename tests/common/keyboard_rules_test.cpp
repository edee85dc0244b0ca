#include "common/ui/keyboard_rules.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "tests/support/hang_bound.h"

namespace {

QLineEdit* Edit(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  return edit;
}

std::vector<std::string> Names(const std::vector<QWidget*>& widgets) {
  std::vector<std::string> names;
  for (QWidget* widget : widgets) names.push_back(widget->objectName().toStdString());
  return names;
}

// The Tab stops from the first one, one round.
std::vector<std::string> TabRound(QWidget* first) {
  first->setFocus(Qt::TabFocusReason);
  std::vector<std::string> names{first->objectName().toStdString()};
  for (int i = 0; i < 20; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (QApplication::focusWidget() == first) break;
    names.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  return names;
}

class KeyboardRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallKeyboardRules(); }

  void Show(QDialog& dialog) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, testing_support::kHangBoundMs));
    QCoreApplication::processEvents();
  }
};

TEST_F(KeyboardRulesTest, TabFollowsTheLayoutNotTheOrderTheControlsWereMade) {
  QDialog dialog;
  // Made from the bottom up, laid out from the top down.
  QHBoxLayout* buttons = MakeOkCancelRow(&dialog);
  QLineEdit* unten = Edit(&dialog, "unten");
  QLineEdit* rechts = Edit(&dialog, "rechts");
  QLineEdit* links = Edit(&dialog, "links");
  QLineEdit* feld = Edit(&dialog, "feld");
  auto* tabs = new QTabWidget(&dialog);
  tabs->setObjectName("tabs");
  auto* seite = new QWidget;
  auto* seitenLayout = new QVBoxLayout(seite);
  seitenLayout->addWidget(Edit(seite, "seite"));
  tabs->addTab(seite, "Seite");

  auto* form = new QFormLayout;
  form->addRow("Feld:", feld);
  auto* grid = new QGridLayout;
  grid->addWidget(rechts, 0, 1);
  grid->addWidget(links, 0, 0);
  grid->addWidget(unten, 1, 0, 1, 2);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addLayout(grid);
  layout->addWidget(tabs);
  layout->addLayout(buttons);

  const std::vector<std::string> reading = {"feld",  "links", "rechts", "unten", "qt_tabwidget_tabbar",
                                            "seite", "1",     "2"};
  EXPECT_EQ(Names(ReadingOrder(&dialog)), reading);
  Show(dialog);
  EXPECT_EQ(TabRound(feld), reading);
}

TEST_F(KeyboardRulesTest, DisplayOnlyFieldsAreNoTabStopsUntilTheyBecomeEditable) {
  QDialog dialog;
  QLineEdit* erstes = Edit(&dialog, "erstes");
  QLineEdit* anzeige = Edit(&dialog, "anzeige");
  anzeige->setReadOnly(true);
  auto* text = new QPlainTextEdit(&dialog);
  text->setObjectName("text");
  text->setReadOnly(true);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(erstes);
  layout->addWidget(anzeige);
  layout->addWidget(text);
  layout->addLayout(MakeOkCancelRow(&dialog));
  Show(dialog);
  EXPECT_EQ(TabRound(erstes), (std::vector<std::string>{"erstes", "1", "2"}));

  // A click still puts the focus there (to copy from it).
  anzeige->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), anzeige);

  anzeige->setReadOnly(false);
  text->setReadOnly(false);
  EXPECT_EQ(TabRound(erstes), (std::vector<std::string>{"erstes", "anzeige", "text", "1", "2"}))
      << "Tab leaves the multi-line edit too";
}

TEST_F(KeyboardRulesTest, AGridIsOneTabStopWithTheArrowKeysInside) {
  QDialog dialog;
  auto* grid = new QTableWidget(3, 3, &dialog);
  grid->setObjectName("grid");
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(grid);
  layout->addLayout(MakeOkCancelRow(&dialog));
  Show(dialog);
  EXPECT_EQ(TabRound(grid), (std::vector<std::string>{"grid", "1", "2"}));
  grid->setFocus(Qt::TabFocusReason);
  grid->setCurrentCell(0, 0);
  QTest::keyClick(grid, Qt::Key_Right);
  EXPECT_EQ(grid->currentColumn(), 1);
}

TEST_F(KeyboardRulesTest, OnlyTheDefaultButtonAnswersEnterAndAFocusedButtonAnswersItself) {
  QDialog dialog;
  QLineEdit* feld = Edit(&dialog, "feld");
  // An arrow button made before OK, not through MakeButton: it would be
  // Qt's default for a dialog whose OK is no default.
  auto* pfeil = new QPushButton("^", &dialog);
  pfeil->setObjectName("pfeil");
  auto* ok = new QPushButton("OK", &dialog);
  ok->setObjectName("1");
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(feld);
  layout->addWidget(pfeil);
  layout->addWidget(ok);
  int pfeilGedrueckt = 0;
  QObject::connect(pfeil, &QPushButton::clicked, [&] { ++pfeilGedrueckt; });
  Show(dialog);
  EXPECT_FALSE(pfeil->isDefault());
  EXPECT_FALSE(ok->isDefault());

  // No default: Enter in the field does nothing.
  feld->setFocus(Qt::TabFocusReason);
  QTest::keyClick(feld, Qt::Key_Return);
  EXPECT_EQ(pfeilGedrueckt, 0);
  EXPECT_TRUE(dialog.isVisible());

  // Enter on the focused button presses it, not OK.
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  pfeil->setFocus(Qt::TabFocusReason);
  QTest::keyClick(pfeil, Qt::Key_Return);
  EXPECT_EQ(pfeilGedrueckt, 1);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(pfeil->isDefault()) << "the focus does not make it the default";

  // Enter in the field: the default.
  feld->setFocus(Qt::TabFocusReason);
  QTest::keyClick(feld, Qt::Key_Return);
  EXPECT_EQ(pfeilGedrueckt, 1);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace

namespace {

// Three choices above a field; the choice `checked` is checked (-1: none).
void AddChoices(QDialog& dialog, int checked) {
  auto* layout = new QVBoxLayout(&dialog);
  for (int i = 0; i < 3; ++i) {
    auto* choice = new QRadioButton(QString("Wahl %1").arg(i), &dialog);
    choice->setObjectName(QString("wahl%1").arg(i));
    choice->setChecked(i == checked);
    layout->addWidget(choice);
  }
  layout->addWidget(Edit(&dialog, "feld"));
}

TEST_F(KeyboardRulesTest, ARadioGroupIsOneTabStopOnItsCheckedChoice) {
  QDialog dialog;
  AddChoices(dialog, 1);
  Show(dialog);
  auto* feld = dialog.findChild<QLineEdit*>("feld");
  ASSERT_TRUE(QApplication::focusWidget());
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "wahl1") << "the window starts on the checked choice";
  EXPECT_EQ(TabRound(feld), (std::vector<std::string>{"feld", "wahl1"}));

  // The arrow keys move the choice; the Tab stop follows it.
  auto* wahl1 = dialog.findChild<QRadioButton*>("wahl1");
  wahl1->setFocus(Qt::TabFocusReason);
  QTest::keyClick(wahl1, Qt::Key_Down);
  EXPECT_TRUE(dialog.findChild<QRadioButton*>("wahl2")->isChecked());
  EXPECT_EQ(TabRound(feld), (std::vector<std::string>{"feld", "wahl2"}));

  // Nothing checked: the first choice is the stop.
  QDialog open;
  AddChoices(open, -1);
  Show(open);
  EXPECT_EQ(TabRound(open.findChild<QLineEdit*>("feld")), (std::vector<std::string>{"feld", "wahl0"}));
}

TEST_F(KeyboardRulesTest, AWindowStartsOnItsDefaultButtonRatherThanOnAnotherButton) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = new QPlainTextEdit("nur zum Lesen", &dialog);
  text->setReadOnly(true);
  layout->addWidget(text);
  layout->addWidget(MakeButton(&dialog, "mehr", "Mehr ..."));
  layout->addLayout(MakeOkCancelRow(&dialog));
  Show(dialog);
  ASSERT_TRUE(QApplication::focusWidget());
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "1");
}

}  // namespace
