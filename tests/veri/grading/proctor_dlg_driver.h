#pragma once
// Drives the Proctor test dialog in widget tests: the cylinder taken over
// from the equipment list and five points typed by hand (w 7 to 15 %,
// cylinder Z1: d1 100 mm, h1 120 mm, 4000 g), which give the optimum
// 10.8 % at 1.950 Mg/m³.
#include <gtest/gtest.h>

#include <QTreeWidget>
#include <array>
#include <string>

#include "tests/veri/workspace/dialog_driver.h"
#include "veri/grading/ui/proctor2_dlg.h"
#include "veri/grading/ui/proctor_messwerte_page.h"
#include "veri/workspace/ui/geraetedaten_dlg.h"

namespace proctor_driver {

// The file "gd_proctor.db" with the one cylinder Z1.
inline constexpr const char* kZylinderDatei = "\r\n[999|Z1|100|120|300|2500|3|25|20||4000||||0]\r\n\r\n";

// "Gerätedaten" with the first cylinder of the list taken over.
inline void ChooseFirstCylinder(CProctor2* d) {
  using namespace testing_support;
  bool seen = false;
  WhenDialogOpens<CGeraetedatenDlg>(
      [](CGeraetedatenDlg* liste) {
        auto* list = Find<QTreeWidget>(liste, "4002");
        ASSERT_GE(list->topLevelItemCount(), 1);
        list->topLevelItem(0)->setSelected(true);
        Click(liste, "1");
      },
      &seen);
  Click(d, "201");
  EXPECT_TRUE(seen);
}

// The five points: manual water contents, delta and mz + mf; grain density.
inline void TypeFivePoints(CProctor2* d) {
  using namespace testing_support;
  constexpr std::array<const char*, 5> kW{"7", "9", "11", "13", "15"};
  constexpr std::array<const char*, 5> kMzf{"5865.7", "5972.5", "6040.0", "6034.2", "5994.3"};
  QWidget* seite = d->Messwerte();
  Click(seite, "30003");
  for (size_t c = 0; c < kW.size(); ++c) {
    Type(seite, std::to_string(40704 + c).c_str(), kW[c]);
    Type(seite, std::to_string(42004 + c).c_str(), "0");
    Type(seite, std::to_string(41104 + c).c_str(), kMzf[c]);
  }
  Type(seite, "41904", "2,70");
}

}  // namespace proctor_driver
