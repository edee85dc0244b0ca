#pragma once
// A result dialog's model on a lab number in memory, the way the lab-number
// dialog calls it: a material "0/2 Natursand" of two specifications, V1 and
// V2, requirements and stored values set per test, the call from
// MakePruefDialogAufruf, LoadFrom, and StoreTo for what the lab number keeps.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "veri/dialogs/bem_dialog_model.h"
#include "veri/procedures/pruefkriterium_dispatch.h"
#include "veri/specs/material.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/workspace/labor_nr.h"

class ErgebnisDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto material = std::make_unique<CMaterial>();
    material->SetValue("GESTEINSKOERNUNG_AUSDRUCK", "0/2 Natursand");
    record_.SetMaterial(std::move(material), {});
    record_.GetVorschriften() = {{"V1", "TL V1", "EN V1", "Asphalt", ""}, {"V2", "TL V2", "EN V2", "Beton", ""}};
  }

  // The requirement of the criterion in the specification.
  void Anforderung(const std::string& vorschrift, int id, const std::string& text) {
    record_.GetMaterial()->SetAnforderung(vorschrift, FindPruefkriterium(id).code, text);
  }
  // A requirement that is only determined, and one the value must reach.
  static std::string NurErmitteln() { return "x|y|nur ermitteln|NURERMITTELN|"; }
  static std::string Mindestens(const std::string& wert) { return "x|y|K" + wert + "|GE_" + wert + "|"; }

  // The lab number's stored value under the key.
  void Gespeichert(const std::string& key, const std::string& wert) { record_.SetValue(key, wert); }

  // The model of the criterion, loaded from the lab-number dialog's call.
  template <typename Model>
  Model& Open(int id, bool nurLesen = false) {
    aufruf_ = MakePruefDialogAufruf(record_, FormatPruefkriteriumZeile(FindPruefkriterium(id)), nurLesen);
    auto model = std::make_unique<Model>(id);
    Model& m = *model;
    model_ = std::move(model);
    m.LoadFrom(aufruf_);
    return m;
  }

  // OK: what the lab number keeps.
  PruefErgebnis Ok() {
    PruefErgebnis ergebnis;
    model_->StoreTo(ergebnis);
    return ergebnis;
  }

  CLaborNr record_;
  PruefDialogAufruf aufruf_;
  std::unique_ptr<CBemDialogModel> model_;
};
