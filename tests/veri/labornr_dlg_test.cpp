#include "veri/ui/labornr_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "common/messages.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "common/ui/button_listbox.h"
#include "common/value_list.h"
#include "platform/qt/settings.h"
#include "platform/qt/text_convert.h"
#include "tests/support/hang_bound.h"
#include "tests/support/when_open.h"
#include "tests/veri/labornr_road.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "tests/veri/workspace/plant_folder.h"
#include "veri/grading/ui/kornsummenlinie_dlg.h"
#include "veri/procedures/pruefkriterium_dispatch.h"
#include "veri/procedures/ui/pcdlg_standard.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/ui/main_frame.h"
#include "veri/ui/veri_view.h"
#include "veri/workspace/labnr_liste.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/ui/labnr_list_ctrl.h"
#include "veri/workspace/ui/labor_nr_allgemeines_dlg.h"
#include "veri/workspace/ui/pp_1.h"
#include "veri/workspace/veri_app.h"

namespace {

using testing_support::ReadBytes;
using testing_support::WhenOpen;
using testing_support::WhenShown;
using testing_support::WriteBytes;

// The demo plant: 23-001 is a sand (concrete 0010 and mortar 0012: methylene
// blue, particle density, chlorides, sulfates, sulfur, organic impurities
// required), 23-004 a frost-protection mixture (Proctor required).
class LabornrDlgTest : public LabornrRoad {
 protected:
  CLabornrDlg& Open(CLaborNr& record) {
    hub_ = std::make_unique<CLabornrDlg>(record, false, app_);
    hub_->show();
    QApplication::setActiveWindow(hub_.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(hub_.get(), testing_support::kHangBoundMs));
    return *hub_;
  }

  CButtonListbox* Liste(int id) { return hub_->findChild<CButtonListbox*>(QString::number(id)); }

  // The row of the criterion in the list.
  static int Row(CButtonListbox* liste, int id) {
    for (int row = 0; row < liste->GetCount(); ++row)
      if (TextToInt(GetField(liste->GetText(row), '|', 2)) == id) return row;
    return -1;
  }

  // A click on the criterion's tile; the dialog it opens runs before this returns.
  void Click(int listId, int id, Qt::KeyboardModifiers modifiers = {}) {
    CButtonListbox* liste = Liste(listId);
    QListWidgetItem* item = liste->item(Row(liste, id));
    ASSERT_NE(item, nullptr) << id;
    liste->scrollToItem(item);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, modifiers, liste->visualItemRect(item).center());
    QCoreApplication::processEvents();
  }

  int Status(int listId, int id) { return Liste(listId)->GetItemData(Row(Liste(listId), id)); }

  // The list page's "Bearbeiten" on the record in the main window; `inHub`
  // acts in the lab-number dialog, which "Schließen" then closes.
  void ThroughTheListPage(CLaborNr& record, const std::function<void(CLabornrDlg*)>& inHub) {
    CMainFrame frame(app_);
    frame.resize(1200, 600);
    frame.show();
    CPP_1& page = *frame.View()->Page1();
    frame.findChild<QTabWidget*>("1000")->setCurrentWidget(&page);
    page.List()->SelectRow(page.List()->Model()->RowOf(&record));
    bool hubSeen = false;
    WhenShown<CLabornrDlg>(
        [&](CLabornrDlg* hub) {
          inHub(hub);
          QTest::mouseClick(hub->findChild<QPushButton*>("1"), Qt::LeftButton);
        },
        &hubSeen);
    QTest::mouseClick(page.findChild<QPushButton*>("1011"), Qt::LeftButton);
    EXPECT_TRUE(hubSeen);
  }

  // Checks that nothing opens from the action.
  void ExpectNoDialog(const std::function<void()>& action) {
    bool seen = false;
    bool finished = false;
    WhenShown<C_PCDlg_standard>(
        [&](C_PCDlg_standard* dialog) {
          seen = true;
          dialog->reject();
        },
        &seen, 5, &finished);
    action();
    // The polling must be over before `seen` goes: a late poll would find the
    // next test step's dialog and write through a dangling pointer.
    EXPECT_TRUE(testing_support::WaitUntilFinished(finished));
    EXPECT_FALSE(seen);
  }

  std::unique_ptr<CLabornrDlg> hub_;
};

TEST_F(LabornrDlgTest, ShowsTheNumberItsCriterionListsAndButtons) {
  Open(Sand());
  EXPECT_EQ(hub_->objectName(), "134");
  EXPECT_EQ(platform::ToCp1252(hub_->windowTitle()), "[23-001] 0/2 Sand gewaschen");
  const std::pair<int, int> counts[] = {{1052, 29}, {1056, 5}, {1053, 19}, {1054, 19}, {1055, 8}};
  for (const auto& [id, count] : counts) EXPECT_EQ(Liste(id)->GetCount(), count) << id;
  for (int teil : {16, 18, 21, 23, 26, 29}) EXPECT_EQ(Row(Liste(1052), teil), -1) << teil;
  EXPECT_EQ(Row(Liste(1052), 17), Row(Liste(1052), 15) + 1);
  EXPECT_EQ(Liste(1052)->item(0)->text(), "Methylenblau-Wert");
  EXPECT_EQ(Status(1052, 2), 9) << "required, no result yet";
  EXPECT_EQ(Status(1052, 3), -1) << "not required";
  EXPECT_EQ(Status(1053, 54), 9);

  // The general data, the grain-size distribution (the sand has a sieve set)
  // and the remark are enabled; the geometric properties, which the sand's
  // specifications do not ask for, are not.
  EXPECT_EQ(hub_->findChild<QPushButton*>("1028")->text(), "Allgemeines");
  for (const char* id : {"1028", "1029", "1031"}) EXPECT_TRUE(hub_->findChild<QPushButton*>(id)->isEnabled()) << id;
  for (const char* id : {"1026", "1024", "1023", "1025", "1027", "1030"}) {
    QPushButton* button = hub_->findChild<QPushButton*>(id);
    ASSERT_NE(button, nullptr) << id;
    EXPECT_FALSE(button->isEnabled()) << id;
  }
  EXPECT_EQ(hub_->findChild<QCheckBox*>("1142")->text(), QString::fromUtf8("Eingaben sind vollständig"));
  EXPECT_EQ(hub_->findChild<QPushButton*>("1")->text(), QString::fromUtf8("Schließen"));
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(LabornrDlgTest, ConfirmingCriterion2StoresItAndReopeningShowsTheSameValues) {
  Open(Sand());
  bool seen = false;
  WhenShown<C_PCDlg_standard>(
      [&](C_PCDlg_standard* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Methylenblau-Wert DIN EN 933-9  [g/kg]");
        EXPECT_TRUE(dialog->findChild<QPushButton*>("1")->isEnabled());
        auto* wert = dialog->findChild<QLineEdit*>("1053");
        wert->setFocus();
        QTest::keyClicks(wert, "1,24");
        QTest::keyClick(wert, Qt::Key_Return);  // OK with the value not left yet
      },
      &seen);
  Click(1052, 2);
  ASSERT_TRUE(seen);
  EXPECT_EQ(Status(1052, 2), 1) << "the tile shows the new status at once";

  const std::string bytes = ReadBytes(Sand().GetPath());
  EXPECT_NE(bytes.find("PC_METHYLEN_BLAU=[1][0/2 Natursand{{ERGAENZENDE_BEZ}}|||1.2][1.2][]"
                       "[{{SOLL}}|{{IST}}|{{ERFUELLT}}][]\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("PC_METHYLEN_BLAU_ROT_GRUEN_STATUS=1\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("0012#PC_METHYLEN_BLAU=[1][0/2 Natursand"), std::string::npos)
      << "the evaluation per specification";
  EXPECT_EQ(bytes.find("PC_METHYLEN_BLAU_BERECHNUNG"), std::string::npos) << "no calculation record";
  hub_->reject();

  // Read from the file again: the dialog shows what was confirmed.
  CLaborNr wieder;
  ASSERT_TRUE(wieder.Load(Sand().GetPath(), PlantFolder::kPlantId, app_.vorschriften));
  Open(wieder);
  EXPECT_EQ(Status(1052, 2), 1);
  seen = false;
  WhenShown<C_PCDlg_standard>(
      [&](C_PCDlg_standard* dialog) {
        EXPECT_EQ(dialog->findChild<QLineEdit*>("1053")->text(), "1.2");
        EXPECT_EQ(dialog->findChild<QLineEdit*>("1043")->text(), "1.2");
        dialog->reject();
      },
      &seen);
  Click(1052, 2);
  EXPECT_TRUE(seen);
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(LabornrDlgTest, ANotRequiredCriterionOpensOnlyReadOnly) {
  Open(Sand());
  const std::string before = ReadBytes(Sand().GetPath());
  ExpectNoDialog([&] { Click(1052, 3); });

  // Alt, Ctrl+Alt and the context menu open it read-only.
  const Qt::KeyboardModifiers ways[] = {Qt::AltModifier, Qt::AltModifier | Qt::ControlModifier};
  for (Qt::KeyboardModifiers modifiers : ways) {
    bool seen = false;
    WhenShown<C_PCDlg_standard>(
        [&](C_PCDlg_standard* dialog) {
          EXPECT_FALSE(dialog->findChild<QPushButton*>("1")->isEnabled());
          dialog->reject();
        },
        &seen);
    Click(1052, 3, modifiers);
    EXPECT_TRUE(seen) << modifiers;
    EXPECT_EQ(Status(1052, 3), -1) << "still grey";
  }

  CButtonListbox* liste = Liste(1052);
  const QPoint pos = liste->visualItemRect(liste->item(Row(liste, 5))).center();
  const int current = liste->currentRow();
  ExpectNoDialog([&] {
    QTest::mouseClick(liste->viewport(), Qt::RightButton, {}, pos);
    QCoreApplication::processEvents();
  });
  EXPECT_EQ(liste->currentRow(), current) << "the right button leaves the selection alone";
  bool menuSeen = false, seen = false;
  WhenShown<QMenu>(
      [&](QMenu* menu) {
        QAction* action = menu->findChild<QAction*>("schreibgeschuetztOeffnen");
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8("schreibgeschützt öffnen"));
        action->trigger();
        menu->close();
      },
      &menuSeen);
  WhenShown<C_PCDlg_standard>(
      [&](C_PCDlg_standard* dialog) {
        EXPECT_EQ(dialog->Model().pruefkriteriumId, 5);
        EXPECT_FALSE(dialog->findChild<QPushButton*>("1")->isEnabled());
        dialog->reject();
      },
      &seen);
  QContextMenuEvent event(QContextMenuEvent::Mouse, pos, liste->viewport()->mapToGlobal(pos));
  QApplication::sendEvent(liste->viewport(), &event);
  QCoreApplication::processEvents();
  EXPECT_TRUE(menuSeen);
  EXPECT_TRUE(seen);
  EXPECT_EQ(ReadBytes(Sand().GetPath()), before) << "nothing stored";
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(LabornrDlgTest, TheArrowKeysOpenEachEntryTheSelectionReaches) {
  Open(Sand());
  CButtonListbox* liste = Liste(1053);
  liste->setFocus();
  ExpectNoDialog([&] { liste->SetCurSel(Row(liste, 53)); });  // not chosen by the user

  std::vector<int> opened;
  for (int schritt = 0; schritt < 2; ++schritt) {
    bool seen = false;
    WhenShown<C_PCDlg_standard>(
        [&](C_PCDlg_standard* dialog) {
          opened.push_back(dialog->Model().pruefkriteriumId);
          dialog->reject();
        },
        &seen);
    QTest::keyClick(liste, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen);
  }
  EXPECT_EQ(opened, (std::vector<int>{54, 55}));
  ExpectNoDialog([&] {
    QTest::keyClick(liste, Qt::Key_Down);  // 56: not required
    QCoreApplication::processEvents();
  });
}

// A criterion whose dialog class has no form in this version yet, made
// required (found, so that the test follows the forms that are added).
TEST_F(LabornrDlgTest, SchliessenWritesTheStatusStringsOnlyAfterAChange) {
  const std::string path = Sand().GetPath();
  Open(Sand());
  QTest::mouseClick(hub_->findChild<QPushButton*>("1"), Qt::LeftButton);
  EXPECT_EQ(hub_->result(), QDialog::Accepted);
  std::string bytes = ReadBytes(path);
  EXPECT_NE(bytes.find("STATUS_GEO_V2=09\r\n"), std::string::npos) << "the demo number had none";
  EXPECT_NE(bytes.find("STATUS_PCFS_V2=999999\r\n"), std::string::npos);

  // Nothing changed: the file is not written (the marker line stays).
  WriteBytes(path, ";unberuehrt\r\n" + bytes);
  Open(Sand());
  QTest::mouseClick(hub_->findChild<QPushButton*>("1"), Qt::LeftButton);
  EXPECT_EQ(ReadBytes(path).substr(0, 13), ";unberuehrt\r\n");

  // A confirmed result, then Esc: the strings follow all the same.
  Open(Sand());
  bool seen = false;
  WhenOpen<C_PCDlg_standard>([](C_PCDlg_standard* dialog) { dialog->findChild<QLineEdit*>("1053")->setText("2,0"); },
                             &seen);
  Click(1052, 2);
  EXPECT_TRUE(seen);
  QTest::keyClick(hub_.get(), Qt::Key_Escape);
  EXPECT_EQ(hub_->result(), QDialog::Rejected);
  bytes = ReadBytes(path);
  EXPECT_NE(bytes.find("STATUS_PCFS_V2=299999\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("STATUS_GEO_V2=09\r\n"), std::string::npos);
  EXPECT_EQ(Sand().GetValue("STATUS_PCFS_V2"), "299999");
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(LabornrDlgTest, InputCompleteIsSavedAtOnce) {
  Open(Sand());
  QTest::mouseClick(hub_->findChild<QCheckBox*>("1142"), Qt::LeftButton);
  EXPECT_NE(ReadBytes(Sand().GetPath()).find("BOOL_EINGABE_KOMPLETT=1\r\n"), std::string::npos);
  hub_->reject();
  EXPECT_EQ(Sand().GetValue("BOOL_EINGABE_KOMPLETT"), "1");
  Open(Sand());
  EXPECT_TRUE(hub_->findChild<QCheckBox*>("1142")->isChecked());
}

TEST_F(LabornrDlgTest, AllgemeinesOpensTheGeneralData) {
  Open(Sand());
  bool seen = false;
  WhenOpen<CLaborNrAllgemeinesDlg>(
      [&](CLaborNrAllgemeinesDlg* dialog) {
        EXPECT_EQ(platform::ToCp1252(dialog->windowTitle()), "Allgemeine Angaben :  [23-001] 0/2 Sand gewaschen");
      },
      &seen);
  QTest::mouseClick(hub_->findChild<QPushButton*>("1028"), Qt::LeftButton);
  EXPECT_TRUE(seen);
  EXPECT_EQ(hub_->GetGeoStatus(), "09");
  EXPECT_TRUE(hub_->findChild<QPushButton*>("1028")->isEnabled());
}

// The whole road: the list page's "Bearbeiten", the lab-number dialog, the
// standard dialog, OK, "Schließen"; the file holds the result and the page
// draws the number's tiles.
TEST_F(LabornrDlgTest, FromTheListPageToTheFile) {
  CLaborNr& record = Sand();
  EXPECT_TRUE(labnr_liste::StatusStrips(record).empty()) << "no status strings yet";

  bool seen = false;
  ThroughTheListPage(record, [&](CLabornrDlg* hub) {
    EXPECT_EQ(platform::ToCp1252(hub->windowTitle()), "[23-001] 0/2 Sand gewaschen");
    WhenShown<C_PCDlg_standard>(
        [&](C_PCDlg_standard* dialog) {
          auto* wert = dialog->findChild<QLineEdit*>("1053");
          QTest::keyClicks(wert, "0,8");
          QTest::mouseClick(dialog->findChild<QPushButton*>("1"), Qt::LeftButton);
        },
        &seen);
    CButtonListbox* liste = hub->Liste(1052);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(liste->GetItemData(0), 1);
  });
  ASSERT_TRUE(seen);

  const std::string bytes = ReadBytes(record.GetPath());
  EXPECT_NE(bytes.find("PC_METHYLEN_BLAU=[1][0/2 Natursand{{ERGAENZENDE_BEZ}}|||0.8][0.8]"), std::string::npos);
  EXPECT_NE(bytes.find("PC_METHYLEN_BLAU_ROT_GRUEN_STATUS=1\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("STATUS_GEO_V2=09\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("STATUS_PCFS_V2=199999\r\n"), std::string::npos);
  EXPECT_EQ(labnr_liste::StatusStrips(record), (std::vector<std::string>{"09", "19", "9999"}));
  EXPECT_TRUE(messages_.Empty());
}

// The grain-size road: the list page's "Bearbeiten", the lab-number
// dialog, "Korngrößenverteilung", the masses, OK, "Schließen"; the file holds
// the analysis and the button shows its status.
TEST_F(LabornrDlgTest, FromTheListPageThroughTheGrainSizeDialogToTheFile) {
  CLaborNr& record = Sand();
  bool seen = false;
  ThroughTheListPage(record, [&](CLabornrDlg* hub) {
    WhenShown<CGeo_KornsummenlinieDlg>(
        [&](CGeo_KornsummenlinieDlg* dialog) {
          // Sieve set 0.063 ... 4 with 5.6 next in the base tower.
          EXPECT_EQ(dialog->findChild<QLabel*>("4008")->text(), "4 - 5.6*");
          const char* massen[] = {"30", "70", "200", "300", "250", "100", "30", "0"};
          for (int i = 0; i < 8; ++i) testing_support::Type(dialog, std::to_string(1001 + i).c_str(), massen[i]);
          testing_support::Type(dialog, "1025", "1000");
          EXPECT_EQ(dialog->findChild<QLineEdit*>("1000")->text(), "20.0");
          EXPECT_EQ(dialog->findChild<QLineEdit*>("3005")->text(), "87");
          auto* vorschrift = dialog->findChild<QComboBox*>("1030");
          vorschrift->setCurrentIndex(0);
          emit vorschrift->activated(0);
          QTest::mouseClick(dialog->findChild<QPushButton*>("1"), Qt::LeftButton);
        },
        &seen);
    QTest::mouseClick(hub->findChild<QPushButton*>("1029"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(hub->Model().GetGeoButtonStatus(1029), 1) << "the button's icon: met";
    EXPECT_EQ(hub->GetGeoStatus(), "01");
  });
  ASSERT_TRUE(seen);

  const std::string bytes = ReadBytes(record.GetPath());
  EXPECT_EQ(GetListValue(record.GetValue("KORNSUMMENLINIE"), "SUMPROZ"), "2.0;5;12;32;62;87;97;100;100");
  EXPECT_NE(bytes.find("KORNSUMMENLINIE=" + record.GetValue("KORNSUMMENLINIE") + "\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("KORNSUMMENLINIE_HATDATEN=[1]\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("KORNSUMMENLINIE_KLEINER0063=2.0\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("KORNSUMMENLINIE_ROT_GRUEN_STATUS=1\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("0010#UEBERK_GR_D=2@85-99@87@1\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("STATUS_GEO_V2=01\r\n"), std::string::npos);
  EXPECT_EQ(labnr_liste::StatusStrips(record).front(), "01");
  EXPECT_TRUE(messages_.Empty());
}

// Without a sieve set or grading requirements the grain-size distribution
// opens only read-only: with Alt held, or through the context menu.
TEST_F(LabornrDlgTest, AGrainSizeDistributionNotAskedForOpensOnlyReadOnly) {
  CLaborNr& record = Sand();
  CMaterial& material = *record.GetMaterial();
  material.SetValue("SIEBTURM", "");
  for (const VORSCHRIFT& v : record.GetVorschriften())
    for (int id = 205; id <= 235; ++id) material.SetAnforderung(v.ID, FindPruefkriterium(id).code, "");
  Open(record);
  QPushButton* button = hub_->findChild<QPushButton*>("1029");
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(hub_->GetGeoStatus(), "0") << "no digit of a disabled button";
  const std::string before = ReadBytes(record.GetPath());

  QTest::keyPress(hub_.get(), Qt::Key_Alt, Qt::AltModifier);
  EXPECT_TRUE(button->isEnabled());
  int opened = 0;
  std::function<void(CGeo_KornsummenlinieDlg*)> readOnly = [&](CGeo_KornsummenlinieDlg* dialog) {
    ++opened;
    EXPECT_FALSE(dialog->findChild<QPushButton*>("1")->isEnabled());
    dialog->reject();
  };
  bool seen = false;
  WhenShown<CGeo_KornsummenlinieDlg>(readOnly, &seen);
  QTest::mouseClick(button, Qt::LeftButton, Qt::AltModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(button->isEnabled()) << "set back for the Alt key up";

  bool menuSeen = false;
  WhenShown<QMenu>(
      [&](QMenu* menu) {
        QAction* action = menu->findChild<QAction*>("schreibgeschuetztOeffnen");
        ASSERT_NE(action, nullptr);
        menu->close();
        action->trigger();
      },
      &menuSeen);
  WhenShown<CGeo_KornsummenlinieDlg>(readOnly, &seen);
  const QPoint pos = button->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, pos, button->mapToGlobal(pos));
  QApplication::sendEvent(button, &event);
  QCoreApplication::processEvents();
  EXPECT_TRUE(menuSeen);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(ReadBytes(record.GetPath()), before) << "nothing stored";
  EXPECT_TRUE(messages_.Empty());
}

}  // namespace
