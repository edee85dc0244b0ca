#pragma once
// The sieve set dialog as data: the base towers offered, the choice of d and
// D among the tower's nominal sizes, the characteristic sieves derived from
// them and the sieving tower, with or without every sieve above the upper
// characteristic sieve.
//
//   CSiebeDlgModel model(app.basistuerme, app.nennkornsiebeNachWert);
//   model.LoadFrom(material);          // the stored set shown again
//   model.ChooseTurm(0); model.ChooseKlD(2); model.ChooseGrD(5);
//   if (model.CanUebernehmen()) model.StoreTo(material);
#include <map>
#include <string>
#include <vector>

#include "gradix/basistuerme.h"
#include "gradix/siebsatz.h"
#include "veri/specs/material.h"

class CSiebeDlgModel {
 public:
  CSiebeDlgModel(const std::vector<BASISTURM>& tuerme, const std::map<std::string, std::string>& nennkornsiebeNachWert);

  // Takes the material's set: its base tower is chosen again when offered
  // (the last equal one), d and D are chosen again, and the check box is set
  // when the stored tower is the variant with all sieves above.
  void LoadFrom(const CMaterial& material);
  // BASISTURM, SIEBTURM, KL_D, GR_D and the characteristic sieves.
  void StoreTo(CMaterial& material) const;

  // The towers offered: those that hold "0.063 ".
  const std::vector<BASISTURM>& Angebot() const { return angebot_; }
  int Turm() const { return turm_; }
  // Another tower (-1: none): empties the d and D choices, the derived
  // sieves and the tower.
  void ChooseTurm(int row);

  // d among "0" and every nominal size of the tower but the largest, D among
  // every nominal size; -1: nothing chosen.
  const std::vector<std::string>& KlDListe() const { return auswahl_.d; }
  const std::vector<std::string>& GrDListe() const { return auswahl_.D; }
  int KlD() const { return klD_; }
  int GrD() const { return grD_; }
  void ChooseKlD(int index);
  void ChooseGrD(int index);

  // "alle Siebe oberhalb 2D mit in den Turm aufnehmen"
  bool AlleOberhalb() const { return alleOberhalb_; }
  void SetAlleOberhalb(bool alle);

  const std::string& Basisturm() const { return basisturm_; }
  const std::string& Siebturm() const { return siebturm_; }
  // The table of the characteristic values (FormatSiebkennwerte); empty
  // until d and D are chosen.
  const std::string& Info() const { return info_; }
  const Siebkennwerte& Werte() const { return werte_; }

  // OK needs a tower ("Daten sind unvollständig!" otherwise).
  bool CanUebernehmen() const { return !siebturm_.empty(); }

 private:
  // The derived sieves and the tower from the chosen d and D; nothing
  // changes while one of them is not chosen.
  void UpdateSiebturm();

  const std::map<std::string, std::string>& nachWert_;
  std::vector<BASISTURM> angebot_;
  int turm_ = -1;
  NennkornAuswahl auswahl_;
  int klD_ = -1;
  int grD_ = -1;
  bool alleOberhalb_ = false;
  std::string basisturm_;
  std::string siebturm_;
  std::string info_;
  Siebkennwerte werte_;
};
