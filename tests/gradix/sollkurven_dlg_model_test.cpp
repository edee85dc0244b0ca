#include "gradix/sollkurven_dlg_model.h"

#include <gtest/gtest.h>

#include "gradix/sollkurven.h"

namespace {

using Liste = std::vector<std::string>;

// Two general curves and two declared-value curves of 0/32, one of 0/8.
const Liste kRecords = {"[0/32][A][0 0|32 100][0 10|32 100][]", "[0/32][B][0 5|32 100][0 15|32 100][]",
                        "[0/32][M][1 10|16 60][1 40|16 90][MDV]", "[0/32][S][1 20|16 70][][SDV]",
                        "[0/8][C][0 0|8 100][0 10|8 100][]"};

std::vector<bool> Checked(const CSollkurvenDlgModel& model) {
  std::vector<bool> checked;
  for (const SollkurvenZeile& zeile : model.zeilen) checked.push_back(zeile.checked);
  return checked;
}

std::string Wert(const CSollkurvenDlgModel& model) {
  std::string wert = "alt";
  model.StoreTo(wert);
  return wert;
}

TEST(SollkurvenDlgModel, OffersTheMaterialsCurvesCheckedByTheValue) {
  CSollkurvenDlgModel model;
  model.LoadFrom(kRecords[1] + "\xBF" + kRecords[3], FilterSollkurven(kRecords, "0/32"));
  ASSERT_EQ(model.zeilen.size(), 4u) << "only the 0/32 records";
  EXPECT_EQ(model.zeilen[0].name, "A");
  EXPECT_EQ(CSollkurvenDlgModel::GruppenText(model.zeilen[0]), "allg.");
  EXPECT_EQ(CSollkurvenDlgModel::GruppenText(model.zeilen[2]), "MDV");
  EXPECT_EQ(CSollkurvenDlgModel::GruppenText(model.zeilen[3]), "MDV") << "SDV is of the MDV group";
  EXPECT_EQ(Checked(model), (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(Wert(model), kRecords[1] + "\xBF" + kRecords[3]);

  // A material of another size is offered its own curves, a 0/8 ones too.
  model.LoadFrom("", FilterSollkurven(kRecords, "0/8"));
  ASSERT_EQ(model.zeilen.size(), 1u);
  EXPECT_EQ(model.zeilen[0].name, "C");
}

TEST(SollkurvenDlgModel, OneGeneralCurveAndOneDeclaredValueCurve) {
  CSollkurvenDlgModel model;
  model.LoadFrom("", FilterSollkurven(kRecords, "0/32"));
  model.SetChecked(0, true);
  model.SetChecked(1, true);
  EXPECT_EQ(Checked(model), (std::vector<bool>{false, true, false, false})) << "a second general curve";
  model.SetChecked(2, true);
  EXPECT_EQ(Checked(model), (std::vector<bool>{false, true, true, false})) << "the general curve stays";
  model.SetChecked(3, true);
  EXPECT_EQ(Checked(model), (std::vector<bool>{false, true, false, true})) << "SDV replaces MDV";
  EXPECT_EQ(Wert(model), kRecords[1] + "\xBF" + kRecords[3]);
  model.SetChecked(1, false);
  EXPECT_EQ(Checked(model), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(Wert(model), kRecords[3]);
  model.SetChecked(3, false);
  EXPECT_EQ(Wert(model), "");
}

TEST(SollkurvenDlgModel, StoredValuesOutsideTheRules) {
  CSollkurvenDlgModel model;
  // Two curves of one group: OK keeps the first and a following one of the
  // other group.
  model.LoadFrom(kRecords[0] + "\xBF" + kRecords[1] + "\xBF" + kRecords[2], FilterSollkurven(kRecords, "0/32"));
  EXPECT_EQ(Checked(model), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(Wert(model), kRecords[0] + "\xBF" + kRecords[2]);

  // Records no longer in the file (or changed there) are not recognised:
  // OK without a change empties the value.
  model.LoadFrom("[0/32][A][0 0|32 100][0 11|32 100][]", FilterSollkurven(kRecords, "0/32"));
  EXPECT_EQ(Checked(model), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(Wert(model), "");

  // No curve for the size: an empty list, OK stores an empty value.
  model.LoadFrom(kRecords[0], FilterSollkurven(kRecords, "2/8"));
  EXPECT_TRUE(model.zeilen.empty());
  EXPECT_EQ(Wert(model), "");
}

// A value keeps at most one curve of each group whatever was stored: the one
// the user checked last, else the first checked of the group.
TEST(SollkurvenDlgModel, AtMostOneCurveOfEachGroup) {
  // A general curve, a declared-value curve, a second general curve and an
  // SDV curve, in this order in the file.
  const Liste records = {kRecords[0], kRecords[2], kRecords[1], kRecords[3]};
  struct Fall {
    const char* name;
    std::vector<size_t> gespeichert;  // rows of the stored value
    std::vector<size_t> geklickt;     // rows the user checks, in order
    std::vector<size_t> erwartet;     // rows of the value after OK
  };
  const Fall faelle[] = {
      {"general, MDV, general", {0, 1, 2}, {}, {0, 1}},
      {"two general curves", {0, 2}, {}, {0}},
      {"MDV and SDV", {1, 3}, {}, {1}},
      {"all four", {0, 1, 2, 3}, {}, {0, 1}},
      {"the second of each", {2, 3}, {}, {2, 3}},
      {"the later general curve checked", {0, 1, 2}, {2}, {1, 2}},
      {"the SDV curve checked", {0, 1}, {3}, {0, 3}},
      {"one after the other", {}, {0, 2, 1, 3, 0}, {0, 3}},
  };
  for (const Fall& fall : faelle) {
    std::string wert;
    for (size_t row : fall.gespeichert) wert += (wert.empty() ? "" : "\xBF") + records[row];
    CSollkurvenDlgModel model;
    model.LoadFrom(wert, records);
    for (size_t row : fall.geklickt) model.SetChecked(static_cast<int>(row), true);
    std::string erwartet;
    for (size_t row : fall.erwartet) erwartet += (erwartet.empty() ? "" : "\xBF") + records[row];
    EXPECT_EQ(Wert(model), erwartet) << fall.name;
  }
}

}  // namespace
