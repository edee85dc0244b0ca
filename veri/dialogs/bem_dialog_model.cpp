#include "veri/dialogs/bem_dialog_model.h"

#include <algorithm>

#include "common/record_string.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/specs/material.h"
#include "veri/specs/pruefkriterium.h"

// --- CBemDialogModel ---------------------------------------------------------

CBemDialogModel::CBemDialogModel(int pruefkriteriumId) : CPruefDialogModel(pruefkriteriumId) {}

CBemDialogModel::~CBemDialogModel() = default;

void CBemDialogModel::TakeAufruf(const PruefDialogAufruf& aufruf) {
  CPruefDialogModel::TakeAufruf(aufruf);
  pruefkriteriumZeile = aufruf.zeile;
}

std::string CBemDialogModel::RecordKey() const {
  return GetZeileKey(pruefkriteriumZeile);
}

std::string CBemDialogModel::Title() const {
  std::string key;
  return FormatPruefkriteriumTitle(pruefkriteriumZeile, key);
}

std::string CBemDialogModel::Fenstertitel() const {
  return Title();
}

std::string CBemDialogModel::LangName() const {
  const PRUEFKRITERIUM& record = FindPruefkriterium(pruefkriteriumId);
  return record.longName != record.name ? record.longName : std::string();
}

std::vector<std::string> CBemDialogModel::GetBemerkungZeilen() const {
  std::vector<std::string> zeilen;
  if (bemerkung.empty()) return zeilen;
  const int count = std::min(CountFields(bemerkung, '|'), maxBemerkungZeilen);
  for (int i = 0; i < count; ++i) zeilen.push_back(GetField(bemerkung, '|', i));
  return zeilen;
}

void CBemDialogModel::SetBemerkungZeilen(const std::vector<std::string>& zeilen) {
  bemerkung.clear();
  const int count = std::min(static_cast<int>(zeilen.size()), maxBemerkungZeilen);
  for (int i = 0; i < count; ++i) {
    if (i > 0) bemerkung += '|';
    bemerkung += CleanRecordText(zeilen[static_cast<size_t>(i)]);
  }
}

std::string CBemDialogModel::BemerkungAlsEintrag() const {
  return ReplaceAllCopy(bemerkung, "|", ";");
}

std::vector<std::string> CBemDialogModel::EintragAlsZeilen(const std::string& eintrag) {
  std::vector<std::string> zeilen;
  const int count = CountFields(eintrag, ';');
  for (int i = 0; i < count; ++i) zeilen.push_back(GetField(eintrag, ';', i));
  return zeilen;
}

// --- CPCDlg1Model ------------------------------------------------------------

CPCDlg1Model::CPCDlg1Model(int pruefkriteriumId) : CBemDialogModel(pruefkriteriumId) {}

void CPCDlg1Model::Load() {
  pruefdatum = GetErgebnisFeld(ergebnis, 1, 1);
  pruefkoernung = GetErgebnisFeld(ergebnis, 1, 2);
  bemerkung = GetErgebnisGruppe(ergebnis, 3);

  if (vorschriften) sollListe.SetVorschriften(*vorschriften);
  sollListe.SetMaterial(material);
  sollListe.LoadAnforderungen(StripKeyPrefix(RecordKey()), pruefkriteriumId);
}

void CPCDlg1Model::BuildResultRecord(bool hatWert, const std::string& werte, const std::string& ergebnisText,
                                     const std::string* tail) {
  ergebnis = hatWert ? "[1]" : "[0]";
  ergebnis += "[" + KopfFelder() + "|" + werte;
  TrimRight(ergebnis);
  ergebnis += "][" + ergebnisText;
  ergebnis += "][" + bemerkung;
  ergebnis += "][{{SOLL}}|{{IST}}|{{ERFUELLT}}]";
  if (tail) ergebnis += *tail;
  AppendExtraGroups();
  ergebnisAusgewertet = sollListe.FillNumberedPlatzhalter(ergebnis, "");
  erfuelltStatus = sollListe.GetErfuelltStatus();
}

std::string CPCDlg1Model::KopfFelder() const {
  const std::string bezeichnung = material ? CleanRecordText(material->GetDruckBezeichnung()) : std::string();
  return bezeichnung + "{{ERGAENZENDE_BEZ}}|" + CleanRecordText(pruefdatum) + "|" + CleanRecordText(pruefkoernung);
}
