#pragma once
// The material dialog "Materialdefinition" as data: one material definition
// with its names, grading standard, sieve set, plant-typical grading and,
// per specification of the catalogue, its relevance and the requirement
// values of the two property lists.
//
//   CMaterialDlgModel model(app.vorschriften);
//   model.LoadFrom(material);       // the caller's copy
//   ... the sieve and grading dialogs change model.material at once,
//   ... the lists change cells and relevance
//   model.StoreTo(material);        // OK: the material to save
#include <string>
#include <vector>

#include "gradix/eigenschaften_liste.h"
#include "veri/specs/material.h"
#include "veri/specs/vorschrift.h"

class CMaterialDlgModel {
 public:
  explicit CMaterialDlgModel(const VorschriftListe& vorschriften);

  void LoadFrom(const CMaterial& material);
  // The material with the dialog's names and standard and one requirement
  // block per specification of the catalogue ("ID", "RELEVANT", every row's
  // value under its code, "GEOSEITE_IDS"); other values and blocks are kept.
  void StoreTo(CMaterial& material) const;

  const VorschriftListe& Vorschriften() const { return vorschriften_; }
  int VorschriftAnzahl() const { return static_cast<int>(vorschriften_.size()); }

  // The material as edited so far: the sieve and grading dialogs write here.
  CMaterial material;

  // The fields of the dialog.
  std::string bezeichnung;       // BEZEICHNUNG, "Materialbezeichnung (nur intern ...)"
  std::string gesteinsart;       // WERKUNABH_GESTEINSART
  std::string druckBezeichnung;  // GESTEINSKOERNUNG_AUSDRUCK; empty: d/D is printed
  std::string kgvDin;            // KGV_DIN; empty when none of the standards is chosen

  // The grading standards offered, and the one the stored text chooses: the
  // first that begins with it (letter case ignored), -1 when none or empty.
  static const std::vector<std::string>& KgvNormen();
  static int KgvNormIndex(const std::string& text);

  // "KL_D/GR_D", the base tower, the sieving tower of the material.
  std::string KorngroessenText() const;
  // The characteristic sieves, one "name = value" line each (fixed pitch).
  std::string SiebAngaben() const;
  // The plant-typical grading as shown ("0.063/5%,  2/40%").
  std::string WerktypText() const;

  CEigenschaftsListe geometrie;
  CEigenschaftsListe physik;

  // Relevance of specification k: a specification that is not relevant
  // cannot be edited in either list.
  bool IsRelevant(int k) const;
  void SetRelevant(int k, bool relevant);

  // Takes over what the sieve dialog changed in `material`: the sieves shown
  // in the "Dimension" column of the undersize and oversize rows.
  void RefreshSiebAngaben();
  // Recomputes the cells that derive from others (the category of row 10).
  void RefreshAbgeleiteteZellen();
  std::string GetGeoSeiteIds(int k) const { return GeoSeiteIds(geometrie, k); }

 private:
  const VorschriftListe& vorschriften_;
  std::vector<bool> relevant_;  // one per specification of the catalogue
};
