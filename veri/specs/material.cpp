#include "veri/specs/material.h"

#include "common/block_text.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/file_io.h"

namespace {

std::string Lookup(const MaterialWerte& map, std::string_view key) {
  auto it = map.find(key);
  return it == map.end() ? std::string() : it->second;
}

void Store(MaterialWerte& map, std::string_view key, std::string_view value) {
  // Files list their keys in order: such a key goes to the end at once.
  if (map.empty() || map.rbegin()->first < key) {
    map.emplace_hint(map.end(), key, value);
    return;
  }
  auto it = map.find(key);
  if (it == map.end())
    map.emplace(std::string(key), std::string(value));
  else
    it->second = value;
}

void AppendLines(std::string& text, const MaterialWerte& map) {
  for (const auto& [key, value] : map)
    if (!value.empty()) text += key + "=" + value + "\n";
}

constexpr const char* kRcKatNames[kRcKatCount] = {"rc_kat_rc", "rc_kat_ru", "rc_kat_ruS", "rc_kat_rb",
                                                  "rc_kat_bk", "rc_kat_bm", "rc_kat_ra",  "rc_kat_rg",
                                                  "rc_kat_X",  "rc_kat_ry", "rc_kat_Xi",  "rc_kat_fl"};

}  // namespace

// --- CMaterialVorschriftDaten ------------------------------------------------

std::string CMaterialVorschriftDaten::FormatText() const {
  std::string text;
  AppendLines(text, values);
  return text;
}

std::string CMaterialVorschriftDaten::GetValue(std::string_view key) const {
  return Lookup(values, key);
}

void CMaterialVorschriftDaten::SetValue(std::string_view key, std::string_view value) {
  Store(values, key, value);
}

// --- CMaterial: file ---------------------------------------------------------

// Reads the lines of a definition one after the other: the values outside
// the blocks are the material's, those of a block its specification's.
class CMaterial::Leser {
 public:
  explicit Leser(CMaterial& material) : material_(material) {}

  void operator()(BlockLine kind, size_t, std::string_view line) {
    if (kind == BlockLine::Start) {
      block_.values.clear();  // a block still open is dropped
      return;
    }
    if (kind == BlockLine::Stop) {
      auto id = block_.values.find("ID");
      if (id == block_.values.end()) id = block_.values.emplace("ID", "").first;
      const std::string key = id->second;
      material_.blocks[key].values = std::move(block_.values);
      block_.values.clear();
      return;
    }
    std::string_view key, value;
    if (!SplitBlockValue(line, key, value) || value.empty()) return;
    Store(kind == BlockLine::Inside ? block_.values : material_.values, key, value);
  }

 private:
  CMaterial& material_;
  CMaterialVorschriftDaten block_;
};

namespace {

constexpr std::string_view kVorschriftBlock[] = {"VORSCHRIFT"};

}  // namespace

bool CMaterial::Load(const std::string& filePath) {
  path = filePath;
  std::string bytes;
  if (platform::ReadFileBytes(filePath, bytes, platform::kMaterialFile) != platform::ReadOutcome::Read) return false;
  // The lines of ReadTextFile's text, taken from the bytes without a copy.
  Leser leser(*this);
  ReadBlockLines(bytes, true, kVorschriftBlock, leser);
  return true;
}

bool CMaterial::ParseText(std::string_view text) {
  Leser leser(*this);
  ReadBlockLines(text, false, kVorschriftBlock, leser);
  return true;
}

bool CMaterial::ParseLines(const std::vector<std::string>& lines) {
  Leser leser(*this);
  BlockLines reader(kVorschriftBlock, leser);
  for (const std::string& line : lines) reader(line);
  return true;
}

bool CMaterial::ParseLineText(std::string_view lines) {
  Leser leser(*this);
  BlockLines reader(kVorschriftBlock, leser);
  for (size_t start = 0, end; start < lines.size(); start = end + 1) {
    end = lines.find('\n', start);
    if (end == std::string_view::npos) end = lines.size();
    reader(lines.substr(start, end - start));
  }
  return true;
}

std::string CMaterial::FormatText() const {
  std::string text;
  AppendLines(text, values);
  text += "\n\n";
  for (const auto& [id, block] : blocks) {
    text += "VORSCHRIFT_START\n";
    text += block.FormatText();
    text += "VORSCHRIFT_STOPP\n\n";
  }
  return text;
}

bool CMaterial::Save() const {
  if (path.empty()) return false;
  const std::string text = FormatText();
  if (platform::CrLfSize(text) > platform::kMaterialFile.largest) return false;
  return platform::WriteTextFileAtomically(path, text);
}

bool CMaterial::IsTooLargeToSave() const {
  return platform::CrLfSize(FormatText()) > platform::kMaterialFile.largest;
}

std::string MaterialZuGrossText(const CMaterial& material) {
  return "Das Material \""_cp + ShownText(material.GetValue("BEZEICHNUNG")) +
         "\" kann nicht gespeichert werden: seine Datei wäre mit "_cp +
         GroesseText(platform::CrLfSize(material.FormatText())) + " größer als die "_cp +
         GroesseText(platform::kMaterialFile.largest) +
         ", die die Programme von einer Materialdefinition lesen, damit jede Labornummer mit dem Material lesbar "
         "bleibt.\n\nBitte kürzen Sie lange Texte des Materials."_cp;
}

bool CMaterial::IsMaterialOfVeri(const std::string& filePath, std::string_view veriId) {
  std::vector<std::string> lines;
  if (!platform::ReadTextLines(filePath, lines)) return false;
  for (const std::string& line : lines)
    if (line.starts_with("VERI_ID=")) return std::string_view(line).substr(8) == veriId;
  return false;
}

// --- CMaterial: values and requirements ---------------------------------------

std::string CMaterial::GetValue(std::string_view key) const {
  return Lookup(values, key);
}

void CMaterial::SetValue(std::string_view key, std::string_view value) {
  Store(values, key, value);
}

std::string CMaterial::FindAnforderung(std::string_view vorschriftId, std::string_view key) const {
  auto it = blocks.find(vorschriftId);
  return it == blocks.end() ? std::string() : it->second.GetValue(key);
}

void CMaterial::SetAnforderung(std::string_view vorschriftId, std::string_view key, std::string_view value) {
  auto it = blocks.find(vorschriftId);
  if (it == blocks.end()) {
    it = blocks.emplace(std::string(vorschriftId), CMaterialVorschriftDaten{}).first;
    it->second.SetValue("ID", vorschriftId);
  }
  it->second.SetValue(key, value);
}

void CMaterial::GetRelevantVorschriften(std::vector<std::string>& ids) const {
  for (const auto& [id, block] : blocks)
    if (block.GetValue("RELEVANT") == "1") ids.push_back(id);
}

std::string CMaterial::FormatKorngroessen() const {
  return GetValue("KL_D") + "/" + GetValue("GR_D");
}

std::string CMaterial::GetDruckBezeichnung() const {
  std::string ausdruck = GetValue("GESTEINSKOERNUNG_AUSDRUCK");
  return ausdruck.empty() ? FormatKorngroessen() : ausdruck;
}

std::string CMaterial::GetDruckBezeichnungMitErgaenzung(std::string_view vorschriftId) const {
  return GetDruckBezeichnung() + " " + FindAnforderung(vorschriftId, "ERGAENZENDE_BEZ");
}

std::string CMaterial::GetSollkurven(std::string_view vorschriftId) const {
  return FindAnforderung(vorschriftId, "SOLLKURVEN");
}

std::string CMaterial::GetKornverteilungsNorm() const {
  const std::string norm = TrimmedCopy(GetValue("KGV_DIN"));
  if (!norm.empty()) return norm;
  return GetValue("BEZEICHNUNG").starts_with("Füller"_cp) ? "DIN EN 933-10" : "DIN EN 933-1";
}

std::string CMaterial::GetBasisturm() const {
  return GetValue("BASISTURM");
}

std::string CMaterial::FindBasisturmValue(std::string_view sieve) const {
  const std::string turm = GetBasisturm();
  std::string_view rest = turm;
  // Tokens are taken one by one up to the first empty one (the end of the
  // value or two blanks in a row).
  auto next = [&rest]() {
    size_t blank = rest.find(' ');
    std::string_view token = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    return token;
  };
  for (std::string_view token = next(); !token.empty(); token = next())
    if (token == sieve) return std::string(next());
  return {};
}

// --- CMaterial: identity -----------------------------------------------------

bool CMaterial::InitNew(const std::string& newPath, const std::string& veriId) {
  SetValue("BEZEICHNUNG", "unbenannt");
  SetValue("VERI_ID", veriId);
  path = newPath;
  return true;
}

std::string CMaterial::GetFileName() const {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// --- Recycled-material constituents ------------------------------------------

std::string GetRcKatName(int index) {
  if (index < 0 || index >= kRcKatCount) return {};
  return kRcKatNames[index];
}

int FindRcKatIndex(std::string_view key) {
  if (!key.starts_with("rc_")) return -1;
  for (int i = 0; i < kRcKatCount; ++i)
    if (key == kRcKatNames[i]) return i;
  return -1;
}
