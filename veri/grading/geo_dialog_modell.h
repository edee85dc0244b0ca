#pragma once
// The common part of the models of the geometric property dialogs that the
// lab-number dialog opens from its buttons: particle shape, flakiness, shell
// content, crushed surfaces, flow coefficient and constituents.
//
// It is a CPruefDialogModel (veri/dialogs/pruef_dialog_model.h): one way in
// (LoadFrom) and one way out (StoreTo), as every dialog of the lab-number
// dialog. A model overrides TakeAufruf (the base's first), Load (the start
// from the inputs) and BuildErgebnis (the record from the members).
//
// The records of these tests are "@" lists; typed texts go into them
// through GeoFeldText.
#include <string>
#include <string_view>

#include "veri/dialogs/pruef_dialog_model.h"

class CGeoDialogModel : public CPruefDialogModel {
 public:
  ~CGeoDialogModel() override;

  // The start from the inputs; the base sets up the requirement list (table
  // tests that set the inputs themselves call it directly).
  void Load() override;
  // Builds the record (BuildErgebnis) and hands it back.
  void StoreTo(PruefErgebnis& ergebnis) override;

  // The material's key of the requirement the list judges against; empty
  // for a dialog that judges by itself (the constituents).
  const std::string anforderungKey;

 protected:
  CGeoDialogModel(int pruefkriteriumId, std::string anforderungKey);

  // ergebnis, ergebnisAusgewertet and erfuelltStatus from the members; the
  // calculation records through SetBerechnung.
  virtual void BuildErgebnis() = 0;
  // The dialogs with a sheet of their own (particle shape, flakiness,
  // crushed surfaces): the sheet's record under key + "_B" and the
  // "Berechnen" flag under key + "_B_BOOL" ("1" or "0").
  void TakeBlattSaetze(std::string& berechnung, bool& berechnen) const;
  void SetBlattSaetze(const std::string& berechnung, bool berechnen);

  // The record filled once per row of the list and the list's outcome code.
  void FillFromSollListe(const std::string& record);
};

// A typed text made safe for an "@" record that is stored per specification:
// "@", the byte 0xBF and line breaks become blanks.
std::string GeoFeldText(std::string_view text);

// Sub-value n of an "@" record; empty when it is missing.
std::string GeoFeld(std::string_view record, int n);
