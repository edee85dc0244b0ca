#pragma once
// Results of dialogs with a form of their own, entered for 23-002 of the
// report folder through their models and stored as the lab-number dialog
// stores them: the verbal result of 68, the stabilising index (77), the CBR
// value (11), the CBR classes with their difference (12, judged by 13's
// requirement) and a filler's shaking abrasion (82), each required by
// specification 0001.
#include <functional>
#include <string>

#include "tests/makepdf/zeugnis_ordner.h"
#include "veri/procedures/pcdlg_cbr_model.h"
#include "veri/procedures/pcdlg_ja_nein_model.h"
#include "veri/procedures/pcdlg_schuettelabrieb_model.h"
#include "veri/procedures/pcdlg_stabiindex_fueller_model.h"
#include "veri/procedures/pcdlg_std2klassen_model.h"
#include "veri/workspace/pruefkriterium_dispatch.h"

namespace eigene_dialoge {

template <typename Model>
bool Enter(CLaborNr& record, int id, const std::function<void(Model&)>& eingeben) {
  const PruefDialogAufruf aufruf =
      MakePruefDialogAufruf(record, FormatPruefkriteriumZeile(FindPruefkriterium(id)), false);
  Model model(id);
  model.LoadFrom(aufruf);
  eingeben(model);
  PruefErgebnis ergebnis;
  model.StoreTo(ergebnis);
  std::string fehler;
  return StorePruefErgebnis(record, aufruf, ergebnis, &fehler);
}

inline bool StoreResults(const ZeugnisOrdner& ordner) {
  CLaborNr record;
  if (!ordner.FindRecord("23-002", record)) return false;
  CMaterial& material = *record.GetMaterial();
  const char* ermitteln = "x|y|nur ermitteln|NURERMITTELN|";
  for (int id : {68, 77, 82})
    material.SetAnforderung(ZeugnisOrdner::kVorschrift, FindPruefkriterium(id).code, ermitteln);
  material.SetAnforderung(ZeugnisOrdner::kVorschrift, "CBR", "x|y|CBR30|GE_30|");
  material.SetAnforderung(ZeugnisOrdner::kVorschrift, "CBRKLASSE0", "x|y|K3|GE_3|");
  material.SetAnforderung(ZeugnisOrdner::kVorschrift, "CBRKLASSED28", "x|y|D0|GE_0|");
  return Enter<C_PCDlg_ja_neinModel>(record, 68, [](auto& m) { m.auswahl = C_PCDlg_ja_neinModel::kGut; }) &&
         Enter<C_PCDlg_StabiIndexfuellerModel>(record, 77,
                                               [](auto& m) {
                                                 m.erweichungspunkte = {"47", "62", "72", "80"};
                                               }) &&
         Enter<C_PCDlg_cbrModel>(record, 11,
                                 [](auto& m) {
                                   m.lagerung = "96";
                                   m.eindringtiefe = "2.5";
                                   m.cbrWert = "35,5";
                                 }) &&
         Enter<C_PCDlg_Std2KlassenModel>(record, 12,
                                         [](auto& m) {
                                           m.einzelwerte[0] = "3";
                                           m.einzelwerte2[0] = "2";
                                         }) &&
         Enter<C_PCDlg_schuettelabriebModel>(record, 82, [](auto& m) {
           m.einzelwerte[0] = "5.77";
           m.einzelwerte[3] = "0.4";
           m.einzelwerte[7] = "3.85";
         });
}

}  // namespace eigene_dialoge
