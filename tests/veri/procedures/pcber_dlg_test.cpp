// The base of the calculation sheets: a sheet made from its call shows the
// record, takes the opener's title, and hands back record and result cells
// on OK only.
#include "veri/procedures/ui/pcber_dlg.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/record_string.h"
#include "common/ui/dialog_helpers.h"
#include "platform/qt/text_convert.h"
#include "tests/veri/workspace/dialog_driver.h"

namespace {

using namespace testing_support;

// A sheet of one reading whose record is the reading followed by ";".
class EinWertModel : public CBerechnungsblattModel {
 public:
  void LoadFrom(const BlattAufruf& aufruf) override { wert = GetField(aufruf.berechnung, ';', 0); }
  void StoreTo(BlattErgebnis& ergebnis) override {
    ergebnis.berechnung = wert + ";";
    ergebnis.zellen[1035] = wert;
  }
  std::string wert;
};

class EinWertBlatt : public CPCBerDlg {
 public:
  EinWertBlatt(const BlattAufruf& aufruf, QWidget* parent)
      : CPCBerDlg(aufruf, std::make_unique<EinWertModel>(), 189, parent) {
    edit_ = new QLineEdit(this);
    edit_->setObjectName("1035");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edit_);
    layout->addLayout(MakeOkCancelRow(this));
  }

 protected:
  void DataToControls() override { edit_->setText(platform::ToQString(ModelAs<EinWertModel>().wert)); }
  void DataFromControls() override { ModelAs<EinWertModel>().wert = platform::ToCp1252(edit_->text()); }

 private:
  QLineEdit* edit_;
};

BlattAufruf Aufruf(bool nurLesen = false) {
  BlattAufruf aufruf;
  aufruf.berechnung = "4.5;";
  aufruf.titel = "Methylenblau-Wert DIN EN 933-9  [g/kg]";
  aufruf.nurLesen = nurLesen;
  return aufruf;
}

TEST(BerechnungsblattBase, OkHandsBackTheRecordAndTheResultCells) {
  bool seen = false;
  WhenDialogOpens<QDialog>(
      [](QDialog* d) {
        EXPECT_EQ(d->objectName(), "189");
        EXPECT_EQ(d->windowTitle(), "Methylenblau-Wert DIN EN 933-9  [g/kg]");
        EXPECT_EQ(Text(d, "1035"), "4.5");
        Type(d, "1035", "5.0");
        Click(d, "1");
      },
      &seen);
  const std::optional<BlattErgebnis> ergebnis = RunBerechnungsblatt<EinWertBlatt>(Aufruf(), nullptr);
  ASSERT_TRUE(seen);
  ASSERT_TRUE(ergebnis);
  EXPECT_EQ(ergebnis->berechnung, "5.0;");
  EXPECT_EQ(ergebnis->Zelle(1035), "5.0");
  EXPECT_EQ(ergebnis->Zelle(1043), "");
}

TEST(BerechnungsblattBase, CancelAndReadOnlyHandBackNothing) {
  WhenDialogOpens<QDialog>([](QDialog* d) {
    Type(d, "1035", "5.0");
    Click(d, "2");
  });
  EXPECT_FALSE(RunBerechnungsblatt<EinWertBlatt>(Aufruf(), nullptr));

  WhenDialogOpens<QDialog>([](QDialog* d) {
    EXPECT_FALSE(Find<QPushButton>(d, "1")->isEnabled());
    d->accept();
    EXPECT_TRUE(d->isVisible()) << "a read-only sheet is not confirmed";
    Click(d, "2");
  });
  EXPECT_FALSE(RunBerechnungsblatt<EinWertBlatt>(Aufruf(true), nullptr));
}

}  // namespace
