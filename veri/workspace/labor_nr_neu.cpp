#include "veri/workspace/labor_nr_neu.h"

#include <algorithm>

#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/system_helpers.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/labor_nr_aendern.h"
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
  if (neueNummer && laborNrPfade.count(nummer)) return "Die Labornummer ist bereits vergeben!";
  if (neueNummer && !unbekannteDateien.empty()) {
    const bool eine = unbekannteDateien.size() == 1;
    std::string dateien;
    for (size_t i = 0; i < unbekannteDateien.size() && i < 3; ++i)
      dateien += (i ? ", \"" : "\"") + platform::Utf8ToCp1252(unbekannteDateien[i]) + "\"";
    if (!eine && unbekannteDateien.size() > 3)
      dateien += " und " + std::to_string(unbekannteDateien.size() - 3) + " weitere";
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
  return {};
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
  const bool gelesen = platform::ReadFileBytes(source.GetPath(), bytes) &&
                       copy->ParseFileBytes(bytes, app.veriDatei.id, app.vorschriften, nullptr, &kopf) &&
                       copy->GetMaterial();
  // A file cut short since the start would give a copy that lacks its end.
  if (!gelesen || !kopf.ganz) {
    meldung = "Die Labornummer \""_cp + source.GetValue("LABORNUMMER") +
              "\" kann nicht dupliziert werden: ihre Datei "_cp +
              (gelesen ? UnvollstaendigGrund() : "kann nicht gelesen werden"_cp) + ".\n\nDatei: "_cp +
              platform::Utf8ToCp1252(source.GetPath());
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
              platform::Utf8ToCp1252(record->GetPath()) +
              "\"\n\nDie Datei ließ sich nicht umbenennen; die Labornummer bleibt erhalten."_cp;
  else if (result == LaborNrLoeschung::IndexNichtGeschrieben)
    meldung = LaborNrIndexErrorText(app);
  return result;
}

std::string LaborNrIndexErrorText(const CVeriApp& app) {
  return LaborNrIndexNichtGeschriebenText(app.LaborNrIndexPath());
}
