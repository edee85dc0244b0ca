#pragma once
// A material definition: one product of the plant (a grading such as 0/2 or
// 2/8, a mixture, a recycled building material) with its own properties and,
// per specification, the required values and categories of the test criteria.
// `gradix` writes the ".material" files; `veri` reads them and keeps a copy
// of the definition inside every laboratory number (same text, FormatText /
// ParseLines).
//
// File text (Windows-1252, CR LF on disk): the value lines "KEY=value" (empty
// values are not written), two empty lines, then per requirement block
// "VORSCHRIFT_START", its "KEY=value" lines (its "ID" among them),
// "VORSCHRIFT_STOPP" and an empty line. Keys are compared exactly; maps are
// kept sorted by key, so the same definition always gives the same text.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using MaterialWerte = std::map<std::string, std::string, std::less<>>;

// One requirement block: the entries of one specification of a material.
class CMaterialVorschriftDaten {
 public:
  // "KEY=value\n" for every entry with a non-empty value.
  std::string FormatText() const;
  // Replaces every entry by the other block's entries.
  void Assign(const CMaterialVorschriftDaten& other) { values = other.values; }

  std::string GetValue(std::string_view key) const;
  void SetValue(std::string_view key, std::string_view value);

  bool operator==(const CMaterialVorschriftDaten&) const = default;

  MaterialWerte values;
};

using MaterialBloecke = std::map<std::string, CMaterialVorschriftDaten, std::less<>>;

class CMaterial {
 public:
  // Reads the file at the path (which is remembered also when reading fails)
  // and adds its values and blocks. False when the file cannot be read.
  bool Load(const std::string& path);
  // Adds the values and blocks of the lines. Never fails on content:
  // comments (";"), lines without "=", empty values, stray "VORSCHRIFT_STOPP"
  // and unclosed blocks are skipped. Always true.
  bool ParseLines(const std::vector<std::string>& lines);
  // The same for lines each ended by "\n", taken exactly as they are.
  bool ParseLineText(std::string_view lines);
  // ParseLines of a text in memory (LF or CR LF line ends).
  bool ParseText(std::string_view text);

  std::string FormatText() const;
  // Writes FormatText crash-safe to the path; false when it cannot be written
  // (also for an empty path) or is too large to be saved. Nothing is shown;
  // the caller tells the user.
  bool Save() const;
  // Whether the file Save would write is larger than its readers take
  // (platform::kMaterialFile): it is never written (MaterialZuGrossText).
  bool IsTooLargeToSave() const;

  std::string GetValue(std::string_view key) const;
  void SetValue(std::string_view key, std::string_view value);

  // The entry of the key in the block of the specification; empty when the
  // block or key is absent or the entry is empty. Never adds anything.
  std::string FindAnforderung(std::string_view vorschriftId, std::string_view key) const;
  // Sets the entry; a block that is new gets its "ID" entry too, so that it
  // is read back under the same specification.
  void SetAnforderung(std::string_view vorschriftId, std::string_view key, std::string_view value);

  // Appends the ID of every block whose "RELEVANT" entry is exactly "1".
  void GetRelevantVorschriften(std::vector<std::string>& ids) const;

  // GESTEINSKOERNUNG_AUSDRUCK, else KL_D + "/" + GR_D.
  std::string GetDruckBezeichnung() const;
  // KL_D + "/" + GR_D.
  std::string FormatKorngroessen() const;
  // GetDruckBezeichnung + " " + the block's ERGAENZENDE_BEZ (the blank stays
  // when that is empty).
  std::string GetDruckBezeichnungMitErgaenzung(std::string_view vorschriftId) const;
  std::string GetSollkurven(std::string_view vorschriftId) const;
  // The standard of the grain-size analysis: KGV_DIN, else "DIN EN 933-10"
  // for a filler (BEZEICHNUNG beginning "Füller"), else "DIN EN 933-1".
  std::string GetKornverteilungsNorm() const;
  std::string GetBasisturm() const;
  // BASISTURM split at every blank: the token following the first token that
  // equals the sieve text (every token is compared); empty when none does,
  // when nothing follows it, or when an empty token comes first.
  std::string FindBasisturmValue(std::string_view sieve) const;

  // A new definition: BEZEICHNUNG "unbenannt", VERI_ID and the path. Always true.
  bool InitNew(const std::string& path, const std::string& veriId);

  const std::string& GetPath() const { return path; }
  void SetPath(const std::string& newPath) { path = newPath; }
  // The part of the path behind its last "/" (or "\"); the whole path when it has none.
  std::string GetFileName() const;

  // Whether the file's first line beginning "VERI_ID=" holds exactly the
  // plant id; false when the file cannot be read or has no such line.
  static bool IsMaterialOfVeri(const std::string& path, std::string_view veriId);

  const MaterialWerte& GetValues() const { return values; }
  const MaterialBloecke& GetBloecke() const { return blocks; }

  bool operator==(const CMaterial&) const = default;

 private:
  class Leser;

  std::string path;
  MaterialWerte values;
  MaterialBloecke blocks;
};

// The message on a material too large to be saved (IsTooLargeToSave).
std::string MaterialZuGrossText(const CMaterial& material);

// The twelve constituent keys of the recycled-material composition.
inline constexpr int kRcKatCount = 12;
// "rc_kat_rc", "rc_kat_ru", ... for 0 to 11; empty for any other index.
std::string GetRcKatName(int index);
// The index of the constituent key (exact comparison); -1 when it is none.
int FindRcKatIndex(std::string_view key);
