// Every window of the programs by keyboard alone, opened on the demo plant as
// the programs open it, with the programs' keyboard rules: Tab leads from
// every control through the window to its closing button in the reading
// order of the layout, display-only fields are no Tab stops, and no button
// answers Enter but the one the window names (focus_checks.h). Beside it the
// keyboard roads the programs promise: dates typed the German way into every
// date field, Enter in gradix's material list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/datum_edit.h"
#include "common/ui/keyboard_rules.h"
#include "common/ui/screen_fit.h"
#include "gradix/ui/material_dlg.h"
#include "gradix/ui/materialien_dlg.h"
#include "tests/support/when_open.h"
#include "tests/tools/every_window_table.h"
#include "tests/tools/focus_checks.h"
#include "tests/tools/test_screen.h"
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
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get())) << row.name;
    QTest::qWait(20);
    OpenedOnTop onTop(*window);
    problems = KeyboardProblems(*window, Expected(row.name));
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

class DateFieldTest : public ::testing::TestWithParam<size_t> {
 protected:
  void SetUp() override { InstallKeyboardRules(); }

  // Types the text key by key over what the field shows, then presses Enter
  // (OK); gives back what the field shows then, and leaves the dialog open
  // when OK refused the date (closed with Esc afterwards).
  std::string Type(DemoPlant& plant, const std::string& typed) {
    std::string shownAfter;
    DateFields()[GetParam()].open(plant, [&](QDialog* dialog) {
      auto* field = dialog->findChild<CDatumEdit*>("1037");
      ASSERT_TRUE(field);
      field->setFocus(Qt::TabFocusReason);
      QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(field, QString::fromStdString(typed));
      QTest::keyClick(field, Qt::Key_Return);
      shownAfter = field->text().toStdString();
      if (dialog->isVisible()) QTest::keyClick(field, Qt::Key_Escape);
    });
    return shownAfter;
  }

  MessageCapture messages_;
};

TEST_P(DateFieldTest, TakesTheGermanFormsAndRefusesADayThatDoesNotExist) {
  const DateField& field = DateFields()[GetParam()];
  DemoPlant plant;
  for (const char* typed : {"05.01.2023", "5.1.2023", "05012023"}) {
    EXPECT_EQ(Type(plant, typed), "05.01.2023") << field.name << ": " << typed;
    EXPECT_EQ(field.stored(plant), "20230105") << field.name << ": " << typed;
    EXPECT_TRUE(messages_.Empty()) << field.name << ": " << typed;
  }
  EXPECT_EQ(Type(plant, "31.02.2023"), "31.02.2023") << field.name << ": kept as typed, not turned into 03.03.2023";
  EXPECT_EQ(field.stored(plant), "20230105") << field.name << ": nothing stored";
  ASSERT_EQ(messages_.Texts().size(), 1u) << field.name;
  EXPECT_EQ(messages_.Texts()[0], DatumFehlerText("31.02.2023"));
}

INSTANTIATE_TEST_SUITE_P(EveryDateField, DateFieldTest, ::testing::Range<size_t>(0, DateFields().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           std::string name;
                           for (char c : std::string(DateFields()[info.param].name))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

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
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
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
