#include "gradix/materialien_liste.h"

#include <algorithm>
#include <utility>

#include "common/messages.h"
#include "common/system_helpers.h"
#include "common/text_literal.h"
#include "gradix/gradix_app.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "veri/specs/material_auswahl.h"

std::string MaterialZwischenablagePfad(const std::string& dataPath) {
  return dataPath + "/#daten/" + kMaterialZwischenablage;
}

std::string FormatMaterialListe(const std::vector<std::string>& namen) {
  std::string text = "v0\n";
  for (const std::string& name : namen) text += name + "\n";
  return text;
}

std::string FormatReihenfolge(const std::vector<std::string>& namen) {
  std::string text;
  for (size_t i = 0; i < namen.size(); ++i) text += (i > 0 ? "\xBF" : "") + namen[i];
  return text + "\n";
}

namespace {

void Melde(const std::string& text) {
  ShowMessage(text, MsgIcon::Warning, MsgButtons::Ok, kGradixTitel);
}

// "<text>:\n<path>" with the path as the user reads it.
bool Fehler(const std::string& text, const std::string& path) {
  Melde(text + ":\n" + platform::Utf8ToCp1252(path));
  return false;
}

}  // namespace

CMaterialienListe::CMaterialienListe(std::string dataPath, std::string veriId)
    : dataPath_(std::move(dataPath)), veriId_(std::move(veriId)) {}

std::string CMaterialienListe::ListePfad() const {
  return GetMaterialListePfad(dataPath_, veriId_);
}

std::string CMaterialienListe::ReihenfolgePfad() const {
  return GetReihenfolgePfad(dataPath_, veriId_);
}

void CMaterialienListe::Load() {
  rows_.clear();
  nichtGelesen_.clear();
  const std::string folder = GetMaterialOrdner(dataPath_);
  std::vector<std::string> names;
  const bool ausListe = ReadMaterialListe(ListePfad(), names);
  if (!ausListe) names = ScanMaterialFiles(folder);
  for (const std::string& name : names) {
    CMaterial material;
    if (!material.Load(folder + "/" + name)) {
      if (ausListe) nichtGelesen_.push_back(name);
      continue;
    }
    // The list names the plant's materials; of the folder only those of the
    // plant belong to it.
    if (!ausListe && material.GetValue("VERI_ID") != veriId_) continue;
    rows_.push_back(std::move(material));
  }
  // Each row was put on top of the ones before it.
  std::reverse(rows_.begin(), rows_.end());
  std::vector<std::string> order;
  ReadReihenfolge(ReihenfolgePfad(), order);
  ApplyReihenfolge(rows_, order);
}

bool CMaterialienListe::SaveNew(CMaterial& material) const {
  const std::string folder = GetMaterialOrdner(dataPath_);
  std::string path;
  if (!CreateUniqueDataFile(material.FormatText(), path, folder, "material"))
    return Fehler("Das Material konnte nicht gespeichert werden", path.empty() ? folder : path);
  material.SetPath(path);
  return true;
}

bool CMaterialienListe::Neu() {
  CMaterial material;
  material.InitNew({}, veriId_);
  if (!SaveNew(material)) return false;
  rows_.insert(rows_.begin(), std::move(material));
  return SaveVeriMaterialien();
}

bool CMaterialienListe::Duplizieren(int row) {
  if (row < 0 || row >= Count()) return false;
  CMaterial kopie = At(row);
  kopie.SetValue("BEZEICHNUNG", "Kopie von " + kopie.GetValue("BEZEICHNUNG"));
  if (!SaveNew(kopie)) return false;
  rows_.insert(rows_.begin() + row, std::move(kopie));
  return SaveVeriMaterialien();
}

bool CMaterialienListe::Aendern(int row, const CMaterial& geaendert) {
  if (row < 0 || row >= Count()) return false;
  if (!geaendert.Save()) return Fehler("Das Material konnte nicht gespeichert werden", geaendert.GetPath());
  rows_[static_cast<size_t>(row)] = geaendert;
  return true;
}

std::string CMaterialienListe::LoeschFrage(int row) const {
  const CMaterial& material = At(row);
  return "Wollen Sie das Material\n\n   \"" + material.GetValue("KL_D") + " " + material.GetValue("GR_D") + " " +
         material.GetValue("BEZEICHNUNG") + "\"\n\nlöschen ?"_cp;
}

bool CMaterialienListe::Loeschen(int row) {
  if (row < 0 || row >= Count()) return false;
  const std::string path = At(row).GetPath();
  if (!platform::RenameReplacing(path, path + "~")) return Fehler("Das Material konnte nicht gelöscht werden"_cp, path);
  rows_.erase(rows_.begin() + row);
  return true;
}

bool CMaterialienListe::Kopieren(int row) const {
  if (row < 0 || row >= Count()) return false;
  CMaterial kopie = At(row);
  kopie.SetPath(MaterialZwischenablagePfad(dataPath_));
  if (!kopie.Save()) return Fehler("Die Materialzwischenablage konnte nicht geschrieben werden", kopie.GetPath());
  return true;
}

bool CMaterialienListe::Einfuegen() {
  const std::string path = MaterialZwischenablagePfad(dataPath_);
  if (platform::KindOf(path) == platform::PathKind::Missing) {
    Melde("Es befindet sich kein Material in der Zwischenablage!");
    return false;
  }
  CMaterial material;
  if (!material.Load(path)) {
    Melde("Fehler beim Einlesen der Materialdaten!");
    return false;
  }
  if (material.GetValue("VERI_ID") == veriId_) {
    Melde("Die Materialdefinition kommt aus diesem Veri!");
    return false;
  }
  material.SetValue("VERI_ID", veriId_);
  // The typical grading belongs to the plant the material comes from.
  material.SetValue("WERKTYP_KORNZUSAMMENSETZUNG", "");
  if (!SaveNew(material)) return false;
  rows_.insert(rows_.begin(), std::move(material));
  return true;
}

bool CMaterialienListe::NachOben(int row) {
  if (row <= 0 || row >= Count()) return false;
  std::swap(rows_[static_cast<size_t>(row) - 1], rows_[static_cast<size_t>(row)]);
  return true;
}

bool CMaterialienListe::NachUnten(int row) {
  if (row < 0 || row + 1 >= Count()) return false;
  std::swap(rows_[static_cast<size_t>(row)], rows_[static_cast<size_t>(row) + 1]);
  return true;
}

std::vector<std::string> CMaterialienListe::RowNamen() const {
  std::vector<std::string> namen;
  for (const CMaterial& material : rows_) namen.push_back(material.GetFileName());
  return namen;
}

std::vector<std::string> CMaterialienListe::ListenNamen() const {
  std::vector<std::string> namen = RowNamen();
  namen.insert(namen.end(), nichtGelesen_.begin(), nichtGelesen_.end());
  return namen;
}

bool CMaterialienListe::SaveVeriMaterialien() {
  if (!platform::WriteTextFileAtomically(ListePfad(), FormatMaterialListe(ListenNamen())))
    return Fehler("Die Materialliste konnte nicht geschrieben werden", ListePfad());
  return true;
}

bool CMaterialienListe::SaveReihenfolge() {
  if (!platform::WriteTextFileAtomically(ReihenfolgePfad(), FormatReihenfolge(RowNamen())))
    return Fehler("Die Reihenfolge der Materialien konnte nicht gespeichert werden", ReihenfolgePfad());
  return true;
}

bool CMaterialienListe::Schliessen() {
  const bool liste = SaveVeriMaterialien();
  const bool reihenfolge = SaveReihenfolge();
  return liste && reihenfolge;
}
