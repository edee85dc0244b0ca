#pragma once
// Results of dialogs with a form of their own, entered for 23-002 of the
// report folder through their models and stored as the lab-number dialog
// stores them: the verbal result of 68, the stabilising index (77), the CBR
// value (11), the CBR classes with their difference (12, judged by 13's
// requirement) and a filler's shaking abrasion (82), each required by
// specification 0001.
#include "tests/makepdf/zeugnis_ordner.h"
#include "veri/procedures/pcdlg_cbr_model.h"
#include "veri/procedures/pcdlg_ja_nein_model.h"
#include "veri/procedures/pcdlg_schuettelabrieb_model.h"
#include "veri/procedures/pcdlg_stabiindex_fueller_model.h"
#include "veri/procedures/pcdlg_std2klassen_model.h"

namespace eigene_dialoge {

inline bool StoreResults(const ZeugnisOrdner& ordner) {
  const std::string nr = "23-002";
  const char* ermitteln = "x|y|nur ermitteln|NURERMITTELN|";
  for (int id : {68, 77, 82})
    if (!ordner.Require(nr, id, ermitteln)) return false;
  if (!ordner.Require(nr, 11, "x|y|CBR30|GE_30|") || !ordner.Require(nr, 12, "x|y|K3|GE_3|") ||
      !ordner.Require(nr, 13, "x|y|D0|GE_0|"))
    return false;
  return ordner.StoreDialogResult<C_PCDlg_ja_neinModel>(nr, 68, [](auto& m) {
    m.auswahl = C_PCDlg_ja_neinModel::kGut;
  }) && ordner.StoreDialogResult<C_PCDlg_StabiIndexfuellerModel>(nr, 77, [](auto& m) {
    m.erweichungspunkte = {"47", "62", "72", "80"};
  }) && ordner.StoreDialogResult<C_PCDlg_cbrModel>(nr, 11, [](auto& m) {
    m.lagerung = "96";
    m.eindringtiefe = "2.5";
    m.cbrWert = "35,5";
  }) && ordner.StoreDialogResult<C_PCDlg_Std2KlassenModel>(nr, 12, [](auto& m) {
    m.einzelwerte[0] = "3";
    m.einzelwerte2[0] = "2";
  }) && ordner.StoreDialogResult<C_PCDlg_schuettelabriebModel>(nr, 82, [](auto& m) {
    m.einzelwerte[0] = "5.77";
    m.einzelwerte[3] = "0.4";
    m.einzelwerte[7] = "3.85";
  });
}

}  // namespace eigene_dialoge
