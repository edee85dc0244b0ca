#include "veri/workspace/labor_nr.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <utility>

#include "common/aufgegeben.h"
#include "common/block_text.h"
#include "common/key_value_file.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/system_helpers.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "common/value_list.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"

namespace {

constexpr std::string_view kStatusSuffix = "_ROT_GRUEN_STATUS";

// Requirement keys whose evaluations are dropped with their requirement; the
// first 18 are the intermediate sieves, which also go when switched off.
constexpr const char* kBewertungsSchluessel[] = {
    "ZWSIEB_A0",   "ZWSIEB_A1",          "ZWSIEB_A2",         "ZWSIEB_A3",
    "ZWSIEB_A4",   "ZWSIEB_A5",          "ZWSIEB_B0",         "ZWSIEB_B1",
    "ZWSIEB_B2",   "ZWSIEB_B3",          "ZWSIEB_B4",         "ZWSIEB_B5",
    "ZWSIEB_C0",   "ZWSIEB_C1",          "ZWSIEB_C2",         "ZWSIEB_C3",
    "ZWSIEB_C4",   "ZWSIEB_C5",          "UNTERK_KL_D",       "UNTERK_KL_D_DURCH_2",
    "UEBERK_GR_D", "UEBERK_GR_D_MAL_14", "UEBERK_GR_D_MAL_2", "STOFFL_ZUSAMMENSETZUNG"};
constexpr int kZwischensiebCount = 18;

// The blocks of a lab-number file: the material's lines and the
// specifications; the values outside them are the record's.
constexpr std::string_view kLaborNrBloecke[] = {"MATERIALDEF", "VORSCHRIFTEN"};

// Whether the lines of a lab-number file end as its writer ends it: the
// writer always closes the file with the material block ("MATERIALDEF"), so
// a file is whole once a material block was closed and no block opened
// after it. What else a writer of the format may have written reads whole
// too: no specification block at all (older files: their specifications
// come from the catalogue), value lines after the material block (the
// reader takes a value line anywhere). Any earlier end lacks the closed
// material block. Fed every line the block reader hands over (blocks in the
// order of kLaborNrBloecke).
class WriterEnde {
 public:
  void operator()(BlockLine kind, size_t block) {
    if (kind == BlockLine::Start)
      ende_ = false;
    else if (kind == BlockLine::Stop && block == 0)
      ende_ = true;
  }
  // Whether the file is whole: it ended so, with every block closed and its
  // last line ended (a file ending inside a line was cut in it).
  bool Ganz(bool allClosed, std::string_view bytes) const { return ende_ && allClosed && EndsWithWholeLine(bytes); }

 private:
  bool ende_ = false;
};

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

const std::string kOpenMark = "<\xBF<";
const std::string kCloseMark = ">\xBF>";

}  // namespace

const std::vector<int>& GetStatusReihenfolge() {
  static const std::vector<int> order = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 17, 16, 18, 19, 20,
                                         22, 21, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 39,
                                         46, 50, 41, 51, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66,
                                         67, 68, 69, 70, 71, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85,
                                         86, 87, 88, 89, 90, 91, 93, 94, 95, 96, 97, 98, 99, 100};
  return order;
}

CLaborNr::CLaborNr() = default;

CLaborNr::~CLaborNr() = default;

CLaborNr::CLaborNr(const CLaborNr& other) = default;

CLaborNr& CLaborNr::operator=(const CLaborNr& other) = default;

CMaterial* CLaborNr::GetMaterial() {
  if (material && material.use_count() > 1) material = std::make_shared<CMaterial>(*material);
  return material.get();
}

VorschriftListe& CLaborNr::GetVorschriften() {
  if (!vorschriften)
    vorschriften = std::make_shared<VorschriftListe>();
  else if (vorschriften.use_count() > 1)
    vorschriften = std::make_shared<VorschriftListe>(*vorschriften);
  return *vorschriften;
}

const VorschriftListe& CLaborNr::GetVorschriften() const {
  static const VorschriftListe keine;
  return vorschriften ? *vorschriften : keine;
}

// --- Shared parts ------------------------------------------------------------

namespace {

// What a thread met last among the texts of one loader (told by its serial
// number): a thread reading numbers of a few materials finds them here,
// without hashing their text or taking the loader's lock.
template <typename T>
class Zuletzt {
 public:
  std::shared_ptr<T> Find(uint64_t loader, std::string_view text) {
    if (loader != loader_) {
      entries_ = {};
      loader_ = loader;
    }
    for (const auto& [kept, value] : entries_)
      if (value && kept == text) return value;
    return nullptr;
  }
  void Keep(std::string_view text, const std::shared_ptr<T>& value) {
    auto& [kept, kept_value] = entries_[next_++ % entries_.size()];
    kept.assign(text);
    kept_value = value;
  }

 private:
  uint64_t loader_ = 0;
  std::array<std::pair<std::string, std::shared_ptr<T>>, 8> entries_;
  size_t next_ = 0;
};

uint64_t NextLoaderSerial() {
  static std::atomic<uint64_t> serial{0};
  return ++serial;
}

}  // namespace

CLaborNrGemeinsam::CLaborNrGemeinsam() : serial_(NextLoaderSerial()), arena_(std::make_shared<ValueArena>()) {}

std::shared_ptr<CMaterial> CLaborNrGemeinsam::Material(std::string_view lines) {
  thread_local Zuletzt<CMaterial> zuletzt;
  if (auto material = zuletzt.Find(serial_, lines)) return material;
  std::shared_ptr<CMaterial> material;
  {
    std::lock_guard lock(mutex_);
    if (auto it = materialien_.find(lines); it != materialien_.end()) material = it->second;
  }
  if (!material) {
    // Read outside the lock; of two threads reading the same text, the
    // first to return keeps its copy.
    auto read = std::make_shared<CMaterial>();
    read->ParseLineText(lines);
    std::lock_guard lock(mutex_);
    material = materialien_.try_emplace(std::string(lines), std::move(read)).first->second;
  }
  zuletzt.Keep(lines, material);
  return material;
}

std::shared_ptr<VorschriftListe> CLaborNrGemeinsam::Vorschriften(std::string_view text) {
  thread_local Zuletzt<VorschriftListe> zuletzt;
  if (auto list = zuletzt.Find(serial_, text)) return list;
  std::shared_ptr<VorschriftListe> list;
  {
    std::lock_guard lock(mutex_);
    if (auto it = vorschriften_.find(text); it != vorschriften_.end()) list = it->second;
  }
  if (!list) {
    auto read = std::make_shared<VorschriftListe>();
    ParseVorschriften(*read, text);
    std::lock_guard lock(mutex_);
    list = vorschriften_.try_emplace(std::string(text), std::move(read)).first->second;
  }
  zuletzt.Keep(text, list);
  return list;
}

// --- File ------------------------------------------------------------------

bool CLaborNr::Load(const std::string& filePath, const std::string& plantId, const VorschriftListe& katalog) {
  path = filePath;
  std::string bytes;
  if (platform::ReadFileBytes(filePath, bytes, platform::kSharedDataFile) != platform::ReadOutcome::Read) return false;
  return ParseFileBytes(bytes, plantId, katalog);
}

LaborNrKopf ReadLaborNrKopf(std::string_view bytes) {
  LaborNrKopf kopf;
  WriterEnde ende;
  const bool closed = ReadBlockLines(WholeLines(bytes), true, kLaborNrBloecke,
                                     [&](BlockLine kind, size_t block, std::string_view line) {
                                       ende(kind, block);
                                       if (kind != BlockLine::Outside) return;
                                       auto pair = SplitKeyValueLine(line);
                                       if (!pair || pair->value.empty()) return;
                                       if (pair->key == "VERI_ID")
                                         kopf.veriId = pair->value;
                                       else if (pair->key == "LABORNUMMER")
                                         kopf.nummer = pair->value;
                                     });
  kopf.ganz = ende.Ganz(closed, bytes);
  return kopf;
}

bool CLaborNr::ParseText(std::string_view text, const std::string& plantId, const VorschriftListe& katalog) {
  return Parse(text, false, plantId, katalog, nullptr, nullptr);
}

bool CLaborNr::ParseFileBytes(std::string_view bytes, const std::string& plantId, const VorschriftListe& katalog,
                              CLaborNrGemeinsam* gemeinsam, LaborNrKopf* kopf) {
  return Parse(bytes, true, plantId, katalog, gemeinsam, kopf);
}

bool CLaborNr::Parse(std::string_view text, bool fileBytes, const std::string& plantId, const VorschriftListe& katalog,
                     CLaborNrGemeinsam* gemeinsam, LaborNrKopf* kopf) {
  // The material's lines and the specification block, each line ended by
  // "\n": read as a whole below, or found among those read before. The
  // buffers serve the thread's next file too.
  thread_local std::string materialLines;
  thread_local std::string vorschriftenText;
  materialLines.clear();
  vorschriftenText.clear();
  // The values are read into a table the thread keeps for its next file,
  // then copied in their own size (into the loader's arena where there is
  // one): no memory given back and taken again for every file.
  // (Values a record holds already are added to in place.)
  thread_local ValueTable gelesen;
  gelesen.Clear();
  ValueTable& ziel = values.empty() ? gelesen : values;
  // Lines of the material block and of the specification block, one after
  // the other; the values outside them are the record's.
  WriterEnde ende;
  const bool closed =
      ReadBlockLines(text, fileBytes, kLaborNrBloecke, [&](BlockLine kind, size_t block, std::string_view line) {
        ende(kind, block);
        if (kind == BlockLine::Inside) {
          (block == 0 ? materialLines : vorschriftenText).append(line).push_back('\n');
        } else if (kind == BlockLine::Outside) {
          if (auto pair = SplitKeyValueLine(line); pair && !pair->value.empty()) ziel.Set(pair->key, pair->value);
        }
      });
  if (&ziel == &gelesen) values.AssignCompact(gelesen, gemeinsam ? gemeinsam->Arena() : nullptr);
  // The plant field and number of a file cut short come from its whole
  // lines alone: its cut line could read as another number.
  if (kopf)
    *kopf = ende.Ganz(closed, text) ? LaborNrKopf{GetValue("VERI_ID"), GetValue("LABORNUMMER"), true}
                                    : ReadLaborNrKopf(text);

  if (GetValue("VERI_ID") != plantId) return false;

  if (gemeinsam) {
    material = gemeinsam->Material(materialLines);
  } else {
    material = std::make_shared<CMaterial>();
    material->ParseLineText(materialLines);
  }

  if (!vorschriftenText.empty() && vorschriftenText.find("FEINANTEILE_KEIN_SOLLIST_VERGLEICH") != std::string::npos) {
    if (gemeinsam) {
      vorschriften = gemeinsam->Vorschriften(vorschriftenText);
    } else {
      vorschriften = std::make_shared<VorschriftListe>();
      ParseVorschriften(*vorschriften, vorschriftenText);
    }
  } else {
    // Written before the fines flag existed, or without a block.
    auto list = std::make_shared<VorschriftListe>(katalog);
    std::vector<std::string> relevant;
    material->GetRelevantVorschriften(relevant);
    FilterVorschriften(*list, relevant);
    vorschriften = std::move(list);
  }

  if (GetValue("PROBENAHME_JAHR").empty()) {
    // The year digits of a "%Y%m%d" date; cut like every value read, so that
    // the record reads back as it was written.
    std::string datum = GetValue("PROBENAHME_DATUM");
    std::string jahr = datum.empty() ? std::string("??") : datum.size() > 2 ? datum.substr(2, 2) : std::string();
    TrimRight(jahr);
    SetValue("PROBENAHME_JAHR", jahr);
  }
  return true;
}

std::string CLaborNr::FormatText() const {
  if (!material) return {};
  std::string text = FormatKeyValueText(values);
  text += "\nVORSCHRIFTEN_START";
  text += "\n" + FormatVorschriften(GetVorschriften());
  text += "\nVORSCHRIFTEN_STOPP";
  text += "\n\n\n\n";
  text += "\nMATERIALDEF_START";
  text += "\n" + material->FormatText();
  text += "\nMATERIALDEF_STOPP";
  text += "\n\n";
  return text;
}

bool CLaborNr::Save() {
  if (!material) return false;  // a record is only ever stored with its material
  PruneEvaluations();
  const std::string text = FormatText();
  // A file its readers would hide as too large is never written.
  if (!platform::FitsReadBound(text)) return false;
  return platform::WriteTextFileAtomically(path, text);
}

bool CLaborNr::SaveAsNewFile(const std::string& folder) {
  if (!material) return false;
  PruneEvaluations();
  const std::string text = FormatText();
  if (!platform::FitsReadBound(text)) return false;
  return CreateUniqueDataFile(text, path, folder, "labnr");
}

std::string CLaborNr::SaveErrorText() const {
  const std::string nummer = ShownText(GetValue("LABORNUMMER"));
  if (!material)
    return "Die Labornummer \""_cp + nummer +
           "\" kann nicht gespeichert werden: ihr ist kein Material zugeordnet.\n\nBitte wählen Sie zuerst ein Material."_cp;
  if (const std::size_t size = platform::CrLfSize(FormatText()); size > platform::kSharedDataFile.largest)
    return "Die Labornummer \""_cp + nummer + "\" kann nicht gespeichert werden: ihre Datei wäre mit "_cp +
           GroesseText(size) +
           " größer, als die Programme eine Labornummer lesen.\n\nBitte kürzen Sie lange Texte der Labornummer "
           "oder wählen Sie ein Material mit kürzeren Texten."_cp +
           (path.empty() ? std::string() : "\n\nDatei: "_cp + platform::FileNameToCp1252(path));
  return "Die Labornummer \""_cp + nummer + "\" konnte nicht gespeichert werden.\n\nDatei: "_cp + path +
         AufgegebenHinweis();
}

// --- Values and results --------------------------------------------------------

std::string CLaborNr::GetValue(std::string_view key) const {
  return std::string(values.Find(key));
}

void CLaborNr::SetValue(std::string_view key, std::string_view value) {
  values.Set(key, value);
}

void CLaborNr::RemoveValue(std::string_view key) {
  values.Remove(key);
}

void CLaborNr::SetResult(std::string_view key, std::string_view result, std::string_view evaluations,
                         std::string_view status) {
  SetValue(key, result);
  for (int n = 0;; ++n) {
    std::string item = GetEnclosedText(evaluations, kOpenMark, kCloseMark, n);
    if (item.empty()) break;
    SetValue(GetField(item, '\xBF', 0) + "#" + std::string(key), GetField(item, '\xBF', 1));
  }
  SetStatus(key, status);
}

bool CLaborNr::StoreResult(std::string_view key, std::string_view result, std::string_view evaluations,
                           std::string_view status) {
  SetResult(key, result, evaluations, status);
  return Save();
}

void CLaborNr::SetStatus(std::string_view key, std::string_view status) {
  SetValue(std::string(key) + std::string(kStatusSuffix), status);
}

int CLaborNr::GetStatus(std::string_view key) const {
  std::string stored = GetValue(std::string(key) + std::string(kStatusSuffix));
  if (!stored.empty()) return TextToInt(stored);
  return StartsWith(GetValue(key), "[1]") ? 0 : 9;
}

bool CLaborNr::IsEntered(std::string_view key) const {
  return StartsWith(GetValue(key), "[1]");
}

std::string CLaborNr::GetAuswaagen() const {
  return GetListValue(GetValue("KORNSUMMENLINIE"), "AUSWAAGEN");
}

std::string CLaborNr::GetGesteinskoernungAusdruck() const {
  return material ? material->GetValue("GESTEINSKOERNUNG_AUSDRUCK") : std::string();
}

void CLaborNr::SetMaterialBezeichnung(std::string_view text) {
  SetValue("MATERIALBEZEICHNUNG", text);
  size_t blank = text.find(' ');
  SetValue("MATERIALBEZEICHNUNG_NUR_ZUSATZ",
           blank != std::string_view::npos && blank > 0 ? text.substr(blank + 1) : std::string_view());
}

// --- Material and specifications -------------------------------------------------

bool CLaborNr::SetMaterialFromSystemData(std::unique_ptr<CMaterial> newMaterial, const std::string& systemPath) {
  if (!newMaterial) return false;
  // A catalogue that cannot be read has been reported; the list then keeps
  // what it had and is only reduced to the new material's specifications.
  VorschriftListe katalog = std::as_const(*this).GetVorschriften();
  LoadVorschriftenKatalog(katalog, systemPath);
  return SetMaterial(std::move(newMaterial), katalog);
}

bool CLaborNr::SetMaterial(std::unique_ptr<CMaterial> newMaterial, const VorschriftListe& katalog) {
  if (!newMaterial) return false;
  material = std::move(newMaterial);
  auto list = std::make_shared<VorschriftListe>(katalog);
  std::vector<std::string> relevant;
  material->GetRelevantVorschriften(relevant);
  FilterVorschriften(*list, relevant);
  vorschriften = std::move(list);
  return true;
}

bool CLaborNr::IsRequired(int id) const {
  switch (id) {
    case 46:
      return IsRequired(42) && IsRequired(43) && IsRequired(44) && IsRequired(45);
    case 50:
      return IsRequired(47) && IsRequired(48) && IsRequired(49);
    case 41:
      if (!IsRequired(40)) return false;
      break;
    case 12:
      if (!IsRequired(13)) return false;
      break;
    default:
      break;
  }
  if (!material) return false;
  const PRUEFKRITERIUM& record = FindPruefkriterium(id);
  for (const VORSCHRIFT& vorschrift : GetVorschriften())
    if (!material->FindAnforderung(vorschrift.ID, record.code).empty()) return true;
  return false;
}

bool CLaborNr::IsPruefkriteriumRequired(const PRUEFKRITERIUM& record) const {
  return !IsTeilkriterium(record) && IsRequired(record.id);
}

std::string CLaborNr::GetStatusDigits(int first, int end) const {
  std::string digits;
  for (int id : GetStatusReihenfolge()) {
    if (id < first || id >= end) continue;
    const PRUEFKRITERIUM& record = FindPruefkriterium(id);
    if (!IsTeilkriterium(record) && IsRequired(id))
      digits += std::to_string(GetStatus(GetPruefkriteriumResultKey(record)));
  }
  return digits;
}

std::string CLaborNr::GetAllStatusDigits() const {
  std::string digits;
  for (int id : GetStatusReihenfolge()) {
    if (IsRequired(id)) digits += std::to_string(GetStatus(GetPruefkriteriumResultKey(FindPruefkriterium(id))));
  }
  return digits;
}

void CLaborNr::PruneEvaluations() {
  if (!material) return;
  for (const VORSCHRIFT& vorschrift : std::as_const(*this).GetVorschriften()) {
    for (int k = 0; k < static_cast<int>(std::size(kBewertungsSchluessel)); ++k) {
      std::string anforderung = material->FindAnforderung(vorschrift.ID, kBewertungsSchluessel[k]);
      bool switchedOff = k < kZwischensiebCount && StartsWith(anforderung, "0");
      if (anforderung.empty() || switchedOff) RemoveValue(vorschrift.ID + "#" + kBewertungsSchluessel[k]);
    }
  }
}
