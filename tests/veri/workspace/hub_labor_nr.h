#pragma once
// The lab number the tests of the lab-number dialog's model and of the
// dispatch to its dialogs work on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/text_literal.h"
#include "tests/support/temp_dir.h"
#include "veri/specs/material.h"
#include "veri/workspace/labor_nr.h"

// A saved lab number of a sand for concrete (0010) and mortar (0012).
class HubLaborNr : public ::testing::Test {
 protected:
  static constexpr const char* kWerk = "230517101500";

  void SetUp() override {
    auto material = std::make_unique<CMaterial>();
    material->SetValue("GESTEINSKOERNUNG_AUSDRUCK", "0/2 Natursand");
    material->SetValue("SIEBTURM", "0.063 0.125 0.25 0.5 1 2 4");
    for (const char* id : {"0010", "0012"}) material->SetAnforderung(id, "RELEVANT", "1");
    material->SetAnforderung("0012", "METHYLEN_BLAU", "fg|1||LE_1.5||[@@@@LE_1.5]");
    material->SetAnforderung("0010", "SANDAEQUIVALENT", "fg|1||GE_70||[@@@@GE_70]");
    material->SetAnforderung("0010", "WASSERDU", "||NURERMITTELN|NURERMITTELN|");
    record.SetMaterial(std::move(material), {{"0010", "DIN 1045", "EN 12620", "Beton", "0"},
                                             {"0012", "Mörtel"_cp, "EN 13139", "Mörtel"_cp, "0"}});
    record.SetValue("LABORNUMMER", "24-017");
    record.SetValue("VERI_ID", kWerk);
    record.SetMaterialBezeichnung("0/2 Sand gewaschen");
    record.SetPath(dir / "#240301080000.labnr");
    ASSERT_TRUE(record.Save());
  }

  testing_support::TempDir dir;
  CLaborNr record;
};
