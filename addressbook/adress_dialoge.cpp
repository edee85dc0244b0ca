#include "addressbook/adress_dialoge.h"

#include "addressbook/addressbook_doc.h"
#include "common/cr_marker.h"
#include "common/record_string.h"

AdressFelder AdressFelderVon(const CAdresse& adresse) {
  return {adresse.GetNr(), DecodeCrMarker(adresse.GetName()), adresse.GetStrasse(), adresse.GetPLZ(), adresse.GetOrt()};
}

std::string AdressFeldText(std::string_view text) {
  std::string clean = CleanRecordText(text);
  LineBreaksToBlanks(clean);
  TrimText(clean);
  return clean;
}

std::string AdressNameText(std::string_view lines) {
  return EncodeCrMarker(TrimmedCopy(CleanRecordText(lines)));
}

std::string AdressZeile(const AdressFelder& felder, std::string_view zeitstempel) {
  return FormatAdresseLine(AdressFeldText(felder.nr), AdressNameText(felder.name), AdressFeldText(felder.strasse),
                           AdressFeldText(felder.plz), AdressFeldText(felder.ort), AdressFeldText(zeitstempel));
}

void CNeuDlgModel::LoadFrom(const CAddressbookDoc& doc) {
  felder = AdressFelder{};
  felder.nr = doc.NeueNummer();
  zeitstempel.clear();
}

bool CNeuDlgModel::Accept(const CAddressbookDoc& doc, std::string_view jetzt) {
  if (!doc.IsNrFrei(AdressFeldText(felder.nr))) return false;
  zeitstempel = std::string(jetzt);
  return true;
}

CAdresse& CNeuDlgModel::StoreTo(CAddressbookDoc& doc) const {
  return doc.AddAdresse(AdressZeile(felder, zeitstempel));
}

void CAendDlgModel::LoadFrom(const CAdresse& adresse) {
  felder = AdressFelderVon(adresse);
  zeitstempel = adresse.GetZeitstempel();
}

void CAendDlgModel::Accept(std::string_view jetzt) {
  zeitstempel = std::string(jetzt);
}

bool CAendDlgModel::StoreTo(CAddressbookDoc& doc, CAdresse& adresse) const {
  AdressFelder neu = felder;
  neu.nr = adresse.GetNr();
  const CAdresse geaendert(AdressZeile(neu, zeitstempel));
  bool same = true;
  for (int feld = 0; feld < 5; ++feld) same = same && geaendert.GetFeld(feld) == adresse.GetFeld(feld);
  if (same) return false;
  doc.ChangeAdresse(adresse, geaendert.GetLine());
  return true;
}
