// The base of the calculation sheets' views: a sheet shows its model's cells
// by their control ids (computed ones read-only), recalculates when an input
// is left, takes the opener's title, and puts the inputs into the model on
// OK only.
#include "veri/dialogs/ui/pcber_dlg.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>

#include "common/numbers.h"
#include "common/ui/dialog_helpers.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "veri/procedures/berechnungsblatt_aufruf.h"

namespace {

using namespace testing_support;

// A sheet of one reading (1033) and its double (1035); the record is
// "[reading]".
class DoppelModel : public CPCBerDlgModel {
 public:
  DoppelModel() : CPCBerDlgModel(BlattArt::LASplittSchotter, 2) {
    AddZelle(1033, ablesung, true);
    AddZelle(1035, doppelt, false);
  }
  void Recalculate() override {
    doppelt = ablesung.empty() ? std::string() : FormatDouble(2 * StringToDouble(ablesung), 1);
  }
  std::string ablesung, doppelt;

 protected:
  void ReadRecord(std::string_view berechnung) override { ablesung = RecordFeld(berechnung, 0, 0); }
  std::string BuildRecord() const override { return "[" + ablesung + "]"; }
};

class DoppelBlatt : public CPCBerDlg {
 public:
  DoppelBlatt(CPCBerDlgModel& blatt, QWidget* parent) : CPCBerDlg(blatt, 189, parent) {
    auto* layout = new QVBoxLayout(this);
    for (const char* id : {"1033", "1035"}) {
      auto* edit = new QLineEdit(this);
      edit->setObjectName(id);
      layout->addWidget(edit);
    }
    layout->addLayout(MakeOkCancelRow(this));
  }
};

TEST(BerechnungsblattView, ShowsTheCellsRecalculatesAndOkPutsTheInputsIn) {
  DoppelModel blatt;
  blatt.titel = "Methylenblau-Wert DIN EN 933-9  [g/kg]";
  std::string berechnung = "[4.5]";
  bool seen = false;
  WhenDialogOpens<QDialog>(
      [](QDialog* d) {
        EXPECT_EQ(d->objectName(), "189");
        EXPECT_EQ(d->windowTitle(), "Methylenblau-Wert DIN EN 933-9  [g/kg]");
        EXPECT_EQ(Text(d, "1033"), "4.5");
        EXPECT_EQ(Text(d, "1035"), "9.0");
        EXPECT_TRUE(Find<QLineEdit>(d, "1035")->isReadOnly());
        Type(d, "1033", "5");
        EXPECT_EQ(Text(d, "1035"), "10.0") << "leaving the input recalculates";
        Find<QLineEdit>(d, "1033")->setText("6");  // confirmed with OK right away
        Click(d, "1");
      },
      &seen);
  EXPECT_TRUE(
      RunBerechnungsblatt(blatt, berechnung, [](CPCBerDlgModel& b) { return StarteBlatt<DoppelBlatt>(b, nullptr); }));
  EXPECT_TRUE(seen);
  EXPECT_EQ(berechnung, "[6]");
  EXPECT_EQ(blatt.Zelle(1035), "12.0");
}

TEST(BerechnungsblattView, CancelLeavesTheRecord) {
  DoppelModel blatt;
  std::string berechnung = "[4.5]";
  WhenDialogOpens<QDialog>([](QDialog* d) {
    Type(d, "1033", "5");
    Click(d, "2");
  });
  EXPECT_FALSE(
      RunBerechnungsblatt(blatt, berechnung, [](CPCBerDlgModel& b) { return StarteBlatt<DoppelBlatt>(b, nullptr); }));
  EXPECT_EQ(berechnung, "[4.5]");
}

}  // namespace
