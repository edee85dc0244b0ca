#include "gradix/materialien_liste.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "common/aufgegeben.h"
#include "common/messages.h"
#include "common/ordner_ungelistet.h"
#include "common/shown_text.h"
#include "common/system_helpers.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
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

namespace {

void Melde(const std::string& text) {
  ShowMessage(text, MsgIcon::Warning, MsgButtons::Ok, kGradixTitel);
}

// Deleted by another program (gradix moves a deleted material's file away).
bool IsGone(const std::string& path) {
  return platform::KindOf(path) == platform::PathKind::Missing;
}

// The names whose files are not gone from the folder: one listing of the
// folder answers for the names it holds, a look of its own for each other.
std::vector<std::string> OhneGeloeschte(const std::string& folder, std::vector<std::string> namen) {
  std::vector<std::string> dateien;
  platform::ListFolderFiles(folder, dateien);
  const std::unordered_set<std::string_view> da(dateien.begin(), dateien.end());
  std::erase_if(namen, [&](const std::string& name) { return !da.contains(name) && IsGone(folder + "/" + name); });
  return namen;
}

// "<text>:\n<path>" with the path as the user reads it.
bool Fehler(const std::string& text, const std::string& path) {
  Melde(text + ":\n" + platform::Utf8ToCp1252(path));
  return false;
}

// The same right after a write failed, with why where it was given up.
bool SpeicherFehler(const std::string& text, const std::string& path) {
  Melde(text + ":\n" + platform::Utf8ToCp1252(path) + AufgegebenHinweis());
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
  fundstand_ = {};
  fundstand_.ausListe = ReadMaterialListe(ListePfad(), names);
  const size_t gelistet = fundstand_.ausListe ? names.size() : 0;
  bool listed = false;
  if (fundstand_.ausListe) {
    // Materials that another gradix of the plant made are on no list it left.
    const auto ungelistet = UngelisteteMaterialien(dataPath_, veriId_, names, &listed);
    names.insert(names.end(), ungelistet.begin(), ungelistet.end());
  } else {
    names = ScanMaterialFiles(folder, &listed);
  }
  // A folder that could not be listed is never taken as empty.
  fundstand_.ordnerUngelesen = IsUngelistet(listed, folder);
  // What cannot be read is told (a file no list names may be the plant's:
  // nobody can tell whose it is) and stays on the plant's list.
  std::vector<std::string> ungelesen;
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    CMaterial material;
    if (!material.Load(folder + "/" + name)) {
      if (i < gelistet) nichtGelesen_.push_back(name);
      if (platform::NameTaken(folder + "/" + name)) ungelesen.push_back(name);
      continue;
    }
    // The list names the plant's materials; of the folder only those of the
    // plant belong to it.
    if (i >= gelistet && material.GetValue("VERI_ID") != veriId_) continue;
    rows_.push_back(std::move(material));
  }
  std::string nichtGezeigt = fundstand_.ordnerUngelesen
                                 ? MaterialOrdnerUngelesenText(folder, fundstand_, ListePfad(), "Gradix")
                                 : std::string();
  if (!ungelesen.empty())
    nichtGezeigt += (nichtGezeigt.empty() ? "" : "\n\n") + MaterialienUngelesenText(folder, ungelesen);
  if (!nichtGezeigt.empty()) Melde(nichtGezeigt);
  // A list file there that was not read is told before it is written anew
  // (where the folder could not be listed either, the message above says so).
  if (!fundstand_.ausListe && !fundstand_.ordnerUngelesen && platform::NameTaken(ListePfad()))
    Melde("Die Materialliste des Werks wurde nicht gelesen: die Datei "_cp + QuotedPath(ListePfad()) + " " +
          NichtGanzGrund(ListePfad()) + ".\n\nDie Materialien des Werks wurden im Ordner "_cp + QuotedPath(folder) +
          " gesucht; die Liste wird neu geschrieben."_cp);
  // Each row was put on top of the ones before it.
  std::reverse(rows_.begin(), rows_.end());
  std::vector<std::string> order;
  if (!ReadReihenfolge(ReihenfolgePfad(), order) && platform::NameTaken(ReihenfolgePfad()))
    Melde("Die Reihenfolge der Materialien wurde nicht gelesen: die Datei "_cp + QuotedPath(ReihenfolgePfad()) + " " +
          UnlesbarGrund(ReihenfolgePfad()) +
          ".\n\nDie Materialien stehen in der Reihenfolge ihrer Dateien; die Reihenfolge wird "_cp +
          (fundstand_.Unbekannt() ? "nicht neu geschrieben."_cp : "beim Schließen neu geschrieben."_cp));
  ApplyReihenfolge(rows_, order);
}

namespace {

// A material its readers would not take is never written: told, false.
bool CheckSavable(const CMaterial& material) {
  if (!material.IsTooLargeToSave()) return true;
  Melde(MaterialZuGrossText(material));
  return false;
}

}  // namespace

bool CMaterialienListe::SaveNew(CMaterial& material) const {
  if (!CheckSavable(material)) return false;
  const std::string folder = GetMaterialOrdner(dataPath_);
  std::string path;
  if (!CreateUniqueDataFile(material.FormatText(), path, folder, "material"))
    return SpeicherFehler("Das Material konnte nicht gespeichert werden", path.empty() ? folder : path);
  material.SetPath(path);
  return true;
}

bool CMaterialienListe::KannAnlegen() const {
  if (!fundstand_.Unbekannt()) return true;
  Melde("Es kann zurzeit kein Material angelegt werden: der Ordner der Materialien "_cp +
        QuotedPath(GetMaterialOrdner(dataPath_)) +
        " kann nicht aufgelistet werden, und die Materialliste des Werks konnte nicht gelesen werden. Ein neues "
        "Material stünde in keiner Materialliste und würde beim nächsten Start nicht gefunden.\n\n"_cp +
        OrdnerLeserechtBitte("Gradix"));
  return false;
}

bool CMaterialienListe::Neu() {
  if (!KannAnlegen()) return false;
  CMaterial material;
  material.InitNew({}, veriId_);
  if (!SaveNew(material)) return false;
  rows_.insert(rows_.begin(), std::move(material));
  return SaveVeriMaterialien();
}

bool CMaterialienListe::Duplizieren(int row) {
  if (row < 0 || row >= Count() || !KannAnlegen()) return false;
  CMaterial kopie = At(row);
  kopie.SetValue("BEZEICHNUNG", "Kopie von " + kopie.GetValue("BEZEICHNUNG"));
  if (!SaveNew(kopie)) return false;
  rows_.insert(rows_.begin() + row, std::move(kopie));
  return SaveVeriMaterialien();
}

bool CMaterialienListe::Oeffnen(int row) {
  if (row < 0 || row >= Count()) return false;
  CMaterial& material = rows_[static_cast<size_t>(row)];
  Dateistand stand;
  if (!platform::ReadFileBytes(material.GetPath(), stand.bytes, stand.identity)) {
    geoeffnet_.erase(material.GetPath());
    return false;
  }
  CMaterial aufDisk;
  aufDisk.SetPath(material.GetPath());
  aufDisk.ParseText(stand.bytes);
  geoeffnet_[material.GetPath()] = std::move(stand);
  if (aufDisk == material) return false;
  material = std::move(aufDisk);
  return true;
}

bool CMaterialienListe::Aendern(int row, const CMaterial& geaendert) {
  if (row < 0 || row >= Count()) return false;
  return SaveGeaendert(row, geaendert);
}

namespace {

// What another program did to a material's file, and the user's three answers.
std::string MaterialDateiFrage(const std::string& path, const std::string& wasUndAntworten) {
  return "Die Materialdatei\n\n   \"" + platform::Utf8ToCp1252(path) + "\"\n\nwurde " + wasUndAntworten +
         "\nAbbrechen: weiter bearbeiten.";
}

}  // namespace

std::string MaterialGeaendertFrage(const std::string& path) {
  return MaterialDateiFrage(path,
                            "geändert, seit Sie das Material geöffnet haben (von einem anderen Gradix, "
                            "vielleicht auf einem anderen Rechner).\n\n"
                            "Ja: Ihre Änderungen speichern; die andere Fassung geht verloren.\n"
                            "Nein: die andere Fassung behalten; Ihre Änderungen gehen verloren."_cp);
}

std::string MaterialBelegtText(const std::string& path) {
  return "Das Material konnte nicht gespeichert werden: die Materialdatei\n\n   \""_cp + platform::Utf8ToCp1252(path) +
         "\"\n\nwird gerade von einem anderen Programm gespeichert, oder ihr Übernahmezeichen \""_cp +
         platform::Utf8ToCp1252(platform::TakeOverTokenName(path)) +
         "\" ist belegt.\n\nIhre Änderungen bleiben erhalten; bitte speichern Sie gleich noch einmal."_cp;
}

bool CMaterialienListe::SaveGeaendert(int row, const CMaterial& geaendert) {
  const std::string& path = geaendert.GetPath();
  if (!CheckSavable(geaendert)) return false;
  // A link placed at the file's name is neither read nor written over.
  if (IsVerknuepfung(path)) {
    Melde(VerknuepfungText(path) + "\n\nDas Material wurde nicht gespeichert."_cp);
    return false;
  }
  // A file gone is never written anew unasked: the other program deleted it.
  if (IsGone(path)) return SaveGeloescht(row, geaendert);
  // Nor is a file written over that cannot be read now (no permission, far
  // too large): what it holds is not known, whatever it held when opened.
  if (!platform::IsReadableFile(path) || IsZuGross(path, DateiArt::Material)) {
    Melde("Die Materialdatei "_cp + QuotedPath(path) + " " + UnlesbarGrund(path, DateiArt::Material) +
          ".\n\nDas Material wurde nicht gespeichert; die Datei bleibt unverändert."_cp);
    return false;
  }
  const auto offen = geoeffnet_.find(path);
  platform::ReplaceResult result = platform::ReplaceResult::Failed;
  if (offen == geoeffnet_.end())
    result = geaendert.Save() ? platform::ReplaceResult::Replaced : platform::ReplaceResult::Failed;
  else
    result = platform::ReplaceFileIfUnchanged(path, offen->second.identity, offen->second.bytes,
                                              platform::ToCrLf(geaendert.FormatText()));
  CMaterial& zeile = rows_[static_cast<size_t>(row)];
  if (result == platform::ReplaceResult::Changed) {
    if (IsGone(path)) return SaveGeloescht(row, geaendert);
    switch (ShowMessage(MaterialGeaendertFrage(path), MsgIcon::Warning, MsgButtons::YesNoCancel, kGradixTitel)) {
      case MsgAnswer::Yes:
        result = geaendert.Save() ? platform::ReplaceResult::Replaced : platform::ReplaceResult::Failed;
        break;
      case MsgAnswer::No: {
        // The other version, as it is now.
        CMaterial andere;
        if (!andere.Load(path)) {
          if (IsGone(path)) return SaveGeloescht(row, geaendert);
          return Fehler("Das Material konnte nicht gelesen werden", path);
        }
        zeile = std::move(andere);
        geoeffnet_.erase(path);
        return true;
      }
      default:
        return false;
    }
  }
  if (result == platform::ReplaceResult::Busy) {
    Melde(MaterialBelegtText(path));
    return false;
  }
  if (result == platform::ReplaceResult::Failed)
    return SpeicherFehler("Das Material konnte nicht gespeichert werden", path);
  zeile = geaendert;
  geoeffnet_.erase(path);
  return true;
}

std::string MaterialGeloeschtFrage(const std::string& path) {
  return MaterialDateiFrage(path,
                            "gelöscht (von einem anderen Gradix, vielleicht auf einem anderen Rechner).\n\n"
                            "Ja: das Material mit Ihren Änderungen wiederherstellen.\n"
                            "Nein: das Material aus der Liste nehmen; Ihre Änderungen gehen verloren."_cp);
}

bool CMaterialienListe::SaveGeloescht(int row, const CMaterial& geaendert) {
  const std::string& path = geaendert.GetPath();
  switch (ShowMessage(MaterialGeloeschtFrage(path), MsgIcon::Warning, MsgButtons::YesNoCancel, kGradixTitel)) {
    case MsgAnswer::Yes:
      if (!geaendert.Save()) return SpeicherFehler("Das Material konnte nicht gespeichert werden", path);
      rows_[static_cast<size_t>(row)] = geaendert;
      break;
    case MsgAnswer::No:
      rows_.erase(rows_.begin() + row);
      break;
    default:
      return false;
  }
  geoeffnet_.erase(path);
  return true;
}

std::string CMaterialienListe::LoeschFrage(int row) const {
  const CMaterial& material = At(row);
  // A field of a damaged file is shown no longer than a line.
  return "Wollen Sie das Material\n\n   \"" + ShownText(material.GetValue("KL_D")) + " " +
         ShownText(material.GetValue("GR_D")) + " " + ShownText(material.GetValue("BEZEICHNUNG")) +
         "\"\n\nlöschen ?"_cp;
}

bool CMaterialienListe::Loeschen(int row) {
  if (row < 0 || row >= Count()) return false;
  const std::string path = At(row).GetPath();
  // Deleted by another gradix already: what the user asked for is done.
  if (!platform::RenameReplacing(path, path + "~") && !IsGone(path))
    return Fehler("Das Material konnte nicht gelöscht werden"_cp, path);
  rows_.erase(rows_.begin() + row);
  return true;
}

bool CMaterialienListe::Kopieren(int row) const {
  if (row < 0 || row >= Count()) return false;
  CMaterial kopie = At(row);
  kopie.SetPath(MaterialZwischenablagePfad(dataPath_));
  if (!CheckSavable(kopie)) return false;
  if (!kopie.Save())
    return SpeicherFehler("Die Materialzwischenablage konnte nicht geschrieben werden", kopie.GetPath());
  return true;
}

bool CMaterialienListe::Einfuegen() {
  if (!KannAnlegen()) return false;
  const std::string path = MaterialZwischenablagePfad(dataPath_);
  if (platform::KindOf(path) == platform::PathKind::Missing) {
    Melde("Es befindet sich kein Material in der Zwischenablage!");
    return false;
  }
  CMaterial material;
  if (!material.Load(path)) {
    Melde("Fehler beim Einlesen der Materialdaten!" + UnlesbarHinweis(path, DateiArt::Material));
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
  return OhneGeloeschte(GetMaterialOrdner(dataPath_), std::move(namen));
}

std::vector<std::string> CMaterialienListe::ListenNamen() const {
  std::vector<std::string> namen;
  for (const CMaterial& material : rows_) namen.push_back(material.GetFileName());
  namen.insert(namen.end(), nichtGelesen_.begin(), nichtGelesen_.end());
  return OhneGeloeschte(GetMaterialOrdner(dataPath_), std::move(namen));
}

bool CMaterialienListe::SaveVeriMaterialien() {
  // Never written from a listing the load did not get (told then).
  if (fundstand_.Unbekannt()) return true;
  if (!platform::WriteTextFileAtomically(ListePfad(), FormatMaterialListe(ListenNamen())))
    return SpeicherFehler("Die Materialliste konnte nicht geschrieben werden", ListePfad());
  return true;
}

bool CMaterialienListe::SaveReihenfolge() {
  if (fundstand_.Unbekannt()) return true;
  if (!platform::WriteTextFileAtomically(ReihenfolgePfad(), FormatReihenfolge(RowNamen())))
    return SpeicherFehler("Die Reihenfolge der Materialien konnte nicht gespeichert werden", ReihenfolgePfad());
  return true;
}

bool CMaterialienListe::Schliessen() {
  const bool liste = SaveVeriMaterialien();
  const bool reihenfolge = SaveReihenfolge();
  return liste && reihenfolge;
}
