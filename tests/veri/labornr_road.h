#pragma once
// The road of a result dialog for its widget test: a demo plant, the
// lab-number dialog on one of its numbers, the criterion's entry chosen, the
// result dialog acted on by the test, its OK, "Schließen", and the lab-number
// file read back. A dialog's road test is a few lines:
//
//   TEST_F(LabornrRoad, JaNeinStoresTheAnswer) {
//     Require(Sand(), {60}, "fg|1||ja||");
//     ASSERT_TRUE(EnterResult<C_PCDlg_ja_nein>(Sand(), 60, [](C_PCDlg_ja_nein* d) { ... }));
//     EXPECT_EQ(FileValue(Sand(), "PC_..."), "[1]...");
//   }
//
// The demo plant: 23-001 a sand (concrete 0010 and mortar 0012), 23-004 a
// frost-protection mixture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <string>

#include "common/messages.h"
#include "common/record_string.h"
#include "common/ui/button_listbox.h"
#include "platform/qt/settings.h"
#include "tests/support/hang_bound.h"
#include "tests/support/temp_dir.h"
#include "tests/support/when_open.h"
#include "tests/veri/workspace/plant_folder.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/ui/labornr_dlg.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/veri_app.h"

class LabornrRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings_.str()));
    ASSERT_TRUE(folder_.AddPlant(PlantFolder::kPlantId, "Kieswerk Nord", 4, true));
    app_.InitPathsFrom(folder_.install);
    ASSERT_TRUE(app_.OpenPlant(folder_.PlantPath()));
  }

  CLaborNr& Sand() { return *app_.laborNummern[0]; }
  CLaborNr& Frostschutz() { return *app_.laborNummern[3]; }

  // The material of the record requires the criteria (in its first
  // specification, with this requirement) and the record is saved so.
  void Require(CLaborNr& record, std::initializer_list<int> ids, const std::string& anforderung) {
    for (int id : ids)
      record.GetMaterial()->SetAnforderung(record.GetVorschriften().front().ID, FindPruefkriterium(id).code,
                                           anforderung);
    ASSERT_TRUE(record.Save());
  }

  // Opens the lab-number dialog on the record and the criterion's entry; `act`
  // fills the result dialog, which then gets its OK (unless `act` closed it;
  // a dialog that refuses OK is cancelled), and the lab-number dialog is
  // closed with "Schließen". True when the result dialog showed.
  template <typename Dialog>
  bool EnterResult(CLaborNr& record, int pruefkriteriumId, const std::function<void(Dialog*)>& act) {
    CLabornrDlg hub(record, false, app_);
    hub.show();
    QApplication::setActiveWindow(&hub);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&hub, testing_support::kHangBoundMs));
    CButtonListbox* liste = nullptr;
    int row = -1;
    for (CButtonListbox* l : hub.findChildren<CButtonListbox*>())
      for (int r = 0; r < l->GetCount(); ++r)
        if (TextToInt(GetField(l->GetText(r), '|', 2)) == pruefkriteriumId) liste = l, row = r;
    EXPECT_NE(liste, nullptr) << "no entry for " << pruefkriteriumId;
    if (!liste) return false;

    bool seen = false, finished = false;
    testing_support::WhenShown<Dialog>(
        [&](Dialog* dialog) {
          act(dialog);
          if (!dialog->isVisible()) return;
          if (auto* ok = dialog->template findChild<QPushButton*>("1")) QTest::mouseClick(ok, Qt::LeftButton);
          if (dialog->isVisible()) dialog->reject();
        },
        &seen, testing_support::kUntilShown, &finished);
    hub.OpenPruefkriteriumDlg(liste, row, false);
    EXPECT_TRUE(testing_support::WaitUntilFinished(finished));
    hub.accept();
    return seen;
  }

  // The value under the key as the record's file holds it.
  std::string FileValue(const CLaborNr& record, const std::string& key) {
    CLaborNr gelesen;
    EXPECT_TRUE(gelesen.Load(record.GetPath(), PlantFolder::kPlantId, app_.vorschriften));
    return gelesen.GetValue(key);
  }

  testing_support::TempDir settings_;
  PlantFolder folder_;
  MessageCapture messages_;
  CVeriApp app_;
};
