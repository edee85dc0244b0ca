#include "gradix/siebe_dlg_model.h"

#include "common/case_folding.h"

CSiebeDlgModel::CSiebeDlgModel(const std::vector<BASISTURM>& tuerme,
                               const std::map<std::string, std::string>& nennkornsiebeNachWert)
    : nachWert_(nennkornsiebeNachWert) {
  for (const BASISTURM& turm : tuerme)
    if (turm.siebe.find("0.063 ") != std::string::npos) angebot_.push_back(turm);
}

void CSiebeDlgModel::LoadFrom(const CMaterial& m) {
  basisturm_ = m.GetValue("BASISTURM");
  siebturm_ = m.GetValue("SIEBTURM");
  werte_ = {};
  werte_.d = m.GetValue("KL_D");
  werte_.D = m.GetValue("GR_D");
  werte_.dHalbe = m.GetValue("KL_D_DURCH_2");
  werte_.DMal14 = m.GetValue("GR_D_MAL_14");
  werte_.DMal2 = m.GetValue("GR_D_MAL_2");
  werte_.DDurch14 = m.GetValue("GR_D_DURCH_14");
  werte_.DHalbe = m.GetValue("GR_D_DURCH_2");
  const std::string gespeicherterTurm = siebturm_;

  int gleich = -1;
  for (size_t i = 0; i < angebot_.size(); ++i)
    if (angebot_[i].siebe == basisturm_) gleich = static_cast<int>(i);
  turm_ = -1;
  auswahl_ = {};
  klD_ = grD_ = -1;
  if (gleich >= 0) ChooseTurm(gleich);
  klD_ = FindPrefixNoCaseCp1252(auswahl_.d, werte_.d);
  grD_ = FindPrefixNoCaseCp1252(auswahl_.D, werte_.D);

  // The check box shows whether the stored tower is the variant with every
  // sieve above the upper one.
  alleOberhalb_ = true;
  UpdateSiebturm();
  if (siebturm_ != gespeicherterTurm) {
    alleOberhalb_ = false;
    UpdateSiebturm();
  }
}

void CSiebeDlgModel::StoreTo(CMaterial& m) const {
  m.SetValue("BASISTURM", basisturm_);
  m.SetValue("SIEBTURM", siebturm_);
  m.SetValue("KL_D", werte_.d);
  m.SetValue("GR_D", werte_.D);
  m.SetValue("KL_D_DURCH_2", werte_.dHalbe);
  m.SetValue("GR_D_MAL_14", werte_.DMal14);
  m.SetValue("GR_D_MAL_2", werte_.DMal2);
  m.SetValue("GR_D_DURCH_14", werte_.DDurch14);
  m.SetValue("GR_D_DURCH_2", werte_.DHalbe);
  m.SetValue("GR_D_DURCH_KL_D", werte_.DDurchKlD);
}

void CSiebeDlgModel::ChooseTurm(int row) {
  auswahl_ = {};
  klD_ = grD_ = -1;
  werte_ = Siebkennwerte{werte_.d, werte_.D};
  siebturm_.clear();
  info_.clear();
  turm_ = row >= 0 && row < static_cast<int>(angebot_.size()) ? row : -1;
  if (turm_ < 0) return;
  basisturm_ = angebot_[static_cast<size_t>(turm_)].siebe;
  auswahl_ = NennkornAuswahlFuer(basisturm_, nachWert_);
}

void CSiebeDlgModel::ChooseKlD(int index) {
  klD_ = index >= 0 && index < static_cast<int>(auswahl_.d.size()) ? index : -1;
  UpdateSiebturm();
}

void CSiebeDlgModel::ChooseGrD(int index) {
  grD_ = index >= 0 && index < static_cast<int>(auswahl_.D.size()) ? index : -1;
  UpdateSiebturm();
}

void CSiebeDlgModel::SetAlleOberhalb(bool alle) {
  alleOberhalb_ = alle;
  UpdateSiebturm();
}

void CSiebeDlgModel::UpdateSiebturm() {
  werte_.d = klD_ < 0 ? std::string() : auswahl_.d[static_cast<size_t>(klD_)];
  werte_.D = grD_ < 0 ? std::string() : auswahl_.D[static_cast<size_t>(grD_)];
  if (werte_.d.empty() || werte_.D.empty()) return;
  werte_ = ComputeSiebkennwerte(basisturm_, werte_.d, werte_.D);
  info_ = FormatSiebkennwerte(werte_);
  siebturm_ = ComputeSiebturm(basisturm_, werte_, alleOberhalb_);
}
