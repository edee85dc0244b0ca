#include "veri/workspace/labor_nr_neu.h"

#include <algorithm>

#include "common/messages.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/system_helpers.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/labor_nr_aendern.h"
#include "veri/workspace/labor_nr_dateien.h"
#include "veri/workspace/veri_app.h"

namespace {

// Every character is in the set; control characters never are (the set
// holds backspace only as an editing key).
bool IsValidNummer(std::string_view allowed, std::string_view nummer) {
  return std::all_of(nummer.begin(), nummer.end(),
                     [allowed](char c) { return static_cast<unsigned char>(c) >= 0x20 && IsAllowedChar(allowed, c); });
}

std::string LaborNrFolder(const CVeriApp& app) {
  return app.dataPath + "/#daten/#labornummern";
}

std::string SaveFailedText(const CLaborNr& record, std::string_view consequence) {
  return record.SaveErrorText() + "\n\n" + std::string(consequence);
}

// Writes the number's file, then lets it join the plant (index rewritten).
// A number whose file does not exist would be gone at the next start: when
// the file cannot be written nothing is created.
CLaborNr* SaveAndAdd(CVeriApp& app, std::unique_ptr<CLaborNr> record, std::string_view notCreated,
                     std::string& meldung) {
  if (!record->SaveAsNewFile(LaborNrFolder(app))) {
    meldung = SaveFailedText(*record, notCreated);
    return nullptr;
  }
  CLaborNr* added = record.get();
  if (!app.AddLaborNr(std::move(record))) meldung = LaborNrIndexErrorText(app);
  return added;
}

}  // namespace

std::string FormatMaterialText(const CMaterial& material) {
  return material.GetValue("KL_D") + "/" + material.GetValue("GR_D") + " " + material.GetValue("BEZEICHNUNG");
}

void CLaborNrNeuModel::ChooseMaterial(std::unique_ptr<CMaterial> chosen) {
  if (!chosen) return;
  materialText = FormatMaterialText(*chosen);
  druckText = chosen->GetValue("GESTEINSKOERNUNG_AUSDRUCK");
  material = std::move(chosen);
}

std::string CLaborNrNeuModel::CheckOk(const std::map<std::string, std::string>& laborNrPfade) {
  TrimText(nummer);
  TrimText(materialText);
  if (nummer.empty() || materialText.empty() || (!kopie && !material)) return "Angaben sind unvollständig!"_cp;
  // Pasted or set text may hold what the edit refuses when typed; "]" or "|"
  // would break the selection lists and records that carry the number.
  if (NummerEditierbar() && !IsValidNummer(allowed, nummer))
    return "Die Labornummer enthält unzulässige Zeichen!\n\n"
           "Erlaubt sind Ziffern, die Buchstaben A bis Z und a bis z, \"-\" und \"_\"."_cp;
  if (neueNummer && sperre)
    if (std::string gesperrt = sperre(nummer); !gesperrt.empty()) return gesperrt;
  if (neueNummer && laborNrPfade.count(nummer)) return "Die Labornummer ist bereits vergeben!";
  return {};
}

namespace {

// Why a file that holds a number is not shown, as it was found at the start
// (its size, or what stands at its name, as they are now).
std::string GehaltenGrund(const std::string& path, LaborNrArt art) {
  switch (art) {
    case LaborNrArt::Doppelt:
      // Asked only while no shown number holds it: the file shown at the
      // start was deleted since, and this one follows it at the next start.
      return "hatte beim Start dieselbe Labornummer wie eine angezeigte Datei und wird erst nach einem Neustart von "
             "Veri angezeigt"_cp;
    case LaborNrArt::Unvollstaendig:
      return UnvollstaendigGrund();
    case LaborNrArt::Beschaedigt:
      return "ist beschädigt oder hat keine gültige Werkskennung (VERI_ID)"_cp;
    case LaborNrArt::ZuGross:
      return ZuGrossGrund(path);
    case LaborNrArt::Unlesbar:
      return UnlesbarGrund(path);
    default:
      return "wird erst nach einem Neustart von Veri angezeigt"_cp;
  }
}

// The refusal of a number that files not shown hold: each named with why
// it is not shown; empty when every such file is gone (the number is then
// free, unless a shown number holds it).
std::string VonDateienGehalten(CVeriApp& app, const std::string& nummer) {
  const std::string folder = LaborNrFolder(app);
  std::vector<std::string> halten;
  auto [from, to] = app.laborNrGehalten.equal_range(nummer);
  auto pfad = app.laborNrPfade.find(nummer);
  bool gezeigt = pfad != app.laborNrPfade.end();
  for (auto it = from; it != to;) {
    const std::string path = folder + "/" + it->second.datei;
    if (gezeigt && pfad->second == path) gezeigt = false;  // the number is this file's, not a shown one's
    if (platform::NameTaken(path)) {
      halten.push_back(QuotedPath(it->second.datei) + " " + GehaltenGrund(path, it->second.art));
      ++it;
    } else {
      // Removed: it holds the number no longer.
      if (pfad != app.laborNrPfade.end() && pfad->second == path) {
        app.laborNrPfade.erase(pfad);
        pfad = app.laborNrPfade.end();
      }
      it = app.laborNrGehalten.erase(it);
    }
  }
  // A number shown in the list is refused as taken (CheckOk).
  if (halten.empty() || gezeigt) return {};
  const bool eine = halten.size() == 1;
  std::string text = "Die Labornummer ist bereits vergeben!\n\n"_cp +
                     (eine ? "Diese Datei im Ordner der Labornummern enthält die Labornummer \""_cp
                           : "Diese Dateien im Ordner der Labornummern enthalten die Labornummer \""_cp) +
                     ShownText(nummer) +
                     (eine ? "\", wird aber nicht angezeigt:"_cp : "\", werden aber nicht angezeigt:"_cp);
  for (const std::string& datei : halten) text += "\n   " + datei;
  return text + "\n\nDamit keine Labornummer doppelt vergeben wird, ist sie erst wieder frei, wenn "_cp +
         (eine ? "die Datei entfernt wurde."_cp : "die Dateien entfernt wurden."_cp);
}

}  // namespace

std::string NeueNummerGesperrt(CVeriApp& app, const std::string& nummer) {
  const std::string folder = LaborNrFolder(app);
  if (app.laborNrOrdnerUngelesen) {
    // Whether it can be listed now only changes what to do: the files no
    // index names are looked at by a start alone.
    const bool jetzt = platform::ForEachNameInFolder(folder, [](std::string_view, unsigned long long) {});
    return "Es kann zurzeit keine neue Labornummer vergeben werden: der Ordner der Labornummern "_cp +
           QuotedPath(folder) +
           (jetzt ? " konnte beim Start von Veri nicht aufgelistet werden"_cp
                  : " kann nicht aufgelistet werden (es fehlt das Recht, ihn zu lesen)"_cp) +
           ", und welche Labornummern die Dateien dort enthalten, die kein Verzeichnis nennt, ist unbekannt.\n\n"_cp +
           (jetzt ? "Bitte beenden Sie Veri und starten Sie es neu: dann werden alle Dateien des Ordners gelesen."_cp
                  : "Bitte lassen Sie den Benutzern des Labors vom Systembetreuer das Recht geben, den Ordner zu "
                    "lesen, und starten Sie Veri danach neu."_cp);
  }
  // The files whose numbers nothing told, as they stand now.
  std::vector<std::string> bleiben;
  const auto werkBekannt = WerkBekannt(app.dataPath);
  for (const std::string& name : app.laborNrNummerUnbekannt) {
    const std::string path = folder + "/" + name;
    if (!platform::NameTaken(path)) continue;
    std::string bytes;
    const platform::ReadOutcome read = platform::ReadFileBytes(path, bytes, platform::kSharedDataFile);
    if (read != platform::ReadOutcome::Failed) {
      const LaborNrKopf kopf = ReadLaborNrKopf(bytes);
      const bool desWerks = kopf.veriId.empty() || kopf.veriId == app.veriDatei.id;
      if (desWerks && !kopf.nummer.empty()) {
        // It tells its number now: that number stays taken while the file
        // is there.
        app.HoldLaborNr(kopf.nummer, path,
                        read == platform::ReadOutcome::TooLarge ? LaborNrArt::ZuGross
                        : !kopf.ganz                            ? LaborNrArt::Unvollstaendig
                        : kopf.veriId.empty()                   ? LaborNrArt::Beschaedigt
                                                                : LaborNrArt::Nummer);
        continue;
      }
      if (!desWerks && werkBekannt(kopf.veriId)) continue;
    }
    bleiben.push_back(name);
  }
  app.laborNrNummerUnbekannt = std::move(bleiben);
  const std::vector<std::string>& unbekannt = app.laborNrNummerUnbekannt;
  if (unbekannt.empty()) return VonDateienGehalten(app, nummer);
  const bool eine = unbekannt.size() == 1;
  std::string dateien;
  for (size_t i = 0; i < unbekannt.size() && i < 3; ++i) dateien += (i ? ", " : "") + QuotedPath(unbekannt[i]);
  if (!eine && unbekannt.size() > 3) dateien += " und " + std::to_string(unbekannt.size() - 3) + " weitere";
  return "Es kann zurzeit keine neue Labornummer vergeben werden: "_cp +
         (eine ? "die Datei "_cp + dateien +
                     " im Ordner der Labornummern ist nicht lesbar oder unvollständig, und welche Labornummer sie "
                     "enthält, ist unbekannt."_cp
               : "die Dateien "_cp + dateien +
                     " im Ordner der Labornummern sind nicht lesbar oder unvollständig, und welche Labornummern "
                     "sie enthalten, ist unbekannt."_cp) +
         "\n\nDamit keine Labornummer doppelt vergeben wird, legen Sie neue Labornummern bitte erst an, wenn "_cp +
         (eine ? "die Datei wieder vollständig und lesbar ist oder entfernt wurde."_cp
               : "die Dateien wieder vollständig und lesbar sind oder entfernt wurden."_cp);
}

CLaborNr* CreateLaborNr(CVeriApp& app, CLaborNrNeuModel& dialog, std::string& meldung) {
  meldung.clear();
  auto record = std::make_unique<CLaborNr>();
  record->SetMaterialFromSystemData(std::move(dialog.material), app.systemPath);
  record->SetValue("LABORNUMMER", dialog.nummer);
  record->SetMaterialBezeichnung(dialog.materialText);
  record->SetValue("VERI_ID", app.veriDatei.id);
  record->initialSelectionMark = record->selectionMark = -1;
  return SaveAndAdd(app, std::move(record), "Die Labornummer wurde nicht angelegt.", meldung);
}

bool ChangeLaborNrMaterial(CLaborNr& record, CLaborNrNeuModel& dialog, const std::string& systemPath,
                           std::string& meldung) {
  meldung.clear();
  // The record keeps its material unless the file takes the new one.
  auto change = [&dialog, &systemPath](CLaborNr& changed) {
    if (dialog.material) changed.SetMaterialFromSystemData(std::move(dialog.material), systemPath);
    changed.SetValue("LABORNUMMER", dialog.nummer);
    changed.SetMaterialBezeichnung(dialog.materialText);
    changed.initialSelectionMark = changed.selectionMark = -1;
  };
  if (SaveLaborNrChange(record, change, &meldung)) return true;
  meldung += "\n\nDas Material wurde nicht geändert."_cp;
  return false;
}

std::unique_ptr<CLaborNr> LoadLaborNrCopy(const CVeriApp& app, const CLaborNr& source, std::string& meldung) {
  meldung.clear();
  auto copy = std::make_unique<CLaborNr>();
  copy->SetPath(source.GetPath());
  std::string bytes;
  LaborNrKopf kopf;
  const platform::ReadOutcome read = platform::ReadFileBytes(source.GetPath(), bytes, platform::kSharedDataFile);
  const bool gelesen = read == platform::ReadOutcome::Read &&
                       copy->ParseFileBytes(bytes, app.veriDatei.id, app.vorschriften, nullptr, &kopf) &&
                       copy->GetMaterial();
  // A file cut short since the start would give a copy that lacks its end.
  if (!gelesen || !kopf.ganz) {
    meldung = "Die Labornummer \""_cp + source.GetValue("LABORNUMMER") +
              "\" kann nicht dupliziert werden: ihre Datei "_cp +
              (gelesen                                   ? UnvollstaendigGrund()
               : read == platform::ReadOutcome::TooLarge ? ZuGrossGrund(source.GetPath())
                                                         : "kann nicht gelesen werden"_cp) +
              ".\n\nDatei: "_cp + platform::FileNameToCp1252(source.GetPath());
    return nullptr;
  }
  copy->SetValue("LABORNUMMER", source.GetValue("LABORNUMMER") + "-Kopie");
  copy->SetPath(MakeUniqueFileName(LaborNrFolder(app), "labnr"));
  return copy;
}

CLaborNr* AddLaborNrCopy(CVeriApp& app, std::unique_ptr<CLaborNr> copy, const CLaborNrNeuModel& dialog,
                         std::string& meldung) {
  meldung.clear();
  copy->SetValue("LABORNUMMER", dialog.nummer);
  copy->SetMaterialBezeichnung(dialog.materialText);
  return SaveAndAdd(app, std::move(copy), "Die Kopie wurde nicht angelegt.", meldung);
}

std::string DeleteQuestion(const CLaborNr& record) {
  return "Wollen Sie die Labornummer\n\n   \"" + ShownText(record.GetValue("LABORNUMMER")) + "\"\n\nlöschen ?"_cp;
}

std::string DeleteCaption() {
  return "Labornummer löschen"_cp;
}

LaborNrLoeschung RemoveLaborNr(CVeriApp& app, const CLaborNr* record, std::string& meldung) {
  meldung.clear();
  const LaborNrLoeschung result = app.DeleteLaborNr(record);
  if (result == LaborNrLoeschung::DateiBleibt)
    meldung = "Die Labornummer \""_cp + record->GetValue("LABORNUMMER") + "\" konnte nicht gelöscht werden:\n\""_cp +
              platform::FileNameToCp1252(record->GetPath()) +
              "\"\n\nDie Datei ließ sich nicht umbenennen; die Labornummer bleibt erhalten."_cp;
  else if (result == LaborNrLoeschung::IndexNichtGeschrieben)
    meldung = LaborNrIndexErrorText(app);
  return result;
}

std::string LaborNrIndexErrorText(const CVeriApp& app) {
  return LaborNrIndexNichtGeschriebenText(app.LaborNrIndexPath());
}
