/*
 * Carries a sheet's cells between a record text and the model, leaving the reading, computing and
 * building to the derived class. Cells are found by scanning the registered list for their control
 * id, and writes go through stored pointers into the registered strings.
 */
#include "veri/dialogs/pcberdlg_model.h"

#include "common/record_string.h"

CPCBerDlgModel::CPCBerDlgModel(BlattArt art, int pruefkriteriumId) : art(art), pruefkriteriumId(pruefkriteriumId) {}

CPCBerDlgModel::~CPCBerDlgModel() = default;

void CPCBerDlgModel::LoadFrom(std::string_view berechnung) {
  ReadRecord(berechnung);
  Recalculate();
}

void CPCBerDlgModel::StoreTo(std::string& berechnung) {
  Recalculate();
  berechnung = BuildRecord();
}

const std::string& CPCBerDlgModel::Zelle(int id) const {
  // Static because a reference is returned: a local string would be gone before the caller reads
  // it.
  static const std::string leer;
  for (const BlattZelle& zelle : zellen)
    if (zelle.id == id) return *zelle.text;
  return leer;
}

void CPCBerDlgModel::SetZelle(int id, std::string_view text) {
  for (BlattZelle& zelle : zellen)
    if (zelle.id == id) *zelle.text = text;
}

bool CPCBerDlgModel::IstEingabe(int id) const {
  for (const BlattZelle& zelle : zellen)
    if (zelle.id == id) return zelle.eingabe;
  return false;
}

void CPCBerDlgModel::AddZelle(int id, std::string& text, bool eingabe) {
  // Keeps only the address, so the string must outlive this list and stay in place.
  zellen.push_back({id, &text, eingabe});
}

std::string CPCBerDlgModel::RecordFeld(std::string_view berechnung, int gruppe, int feld) {
  return GetField(GetEnclosed(berechnung, '[', ']', gruppe), ';', feld);
}

bool RunBerechnungsblatt(CPCBerDlgModel& blatt, std::string& berechnung, const BlattStarter& starten) {
  blatt.LoadFrom(berechnung);
  // Tested before the call because an empty std::function throws when called.
  if (!starten || !starten(blatt)) return false;
  blatt.StoreTo(berechnung);
  return true;
}
