#include "veri/diagrams/druck_tabelle.h"

#include <algorithm>
#include <optional>

#include "common/record_string.h"
#include "platform/cp1252.h"
#include "veri/diagrams/druck_daten.h"

namespace {

constexpr std::uint16_t kOrdinal = 0xFFFF;
constexpr std::uint32_t kDsSetFont = 0x40;

// A reader over the template bytes that refuses to step beyond them.
class VorlageLeser {
 public:
  explicit VorlageLeser(std::string_view bytes) : bytes_(bytes) {}

  bool Word(std::uint16_t& out) {
    if (!Has(2)) return false;
    out = static_cast<std::uint16_t>(Byte(pos_) | Byte(pos_ + 1) << 8);
    pos_ += 2;
    return true;
  }
  bool DWord(std::uint32_t& out) {
    std::uint16_t low = 0, high = 0;
    if (!Has(4) || !Word(low) || !Word(high)) return false;
    out = low | static_cast<std::uint32_t>(high) << 16;
    return true;
  }
  bool Skip(size_t count) {
    if (!Has(count)) return false;
    pos_ += count;
    return true;
  }
  bool AlignToDWord() { return Skip((4 - pos_ % 4) % 4); }
  bool Seek(size_t pos) {
    if (pos > bytes_.size()) return false;
    pos_ = pos;
    return true;
  }

  // A zero-terminated UTF-16 string.
  bool String(std::u32string* out) {
    for (;;) {
      std::uint16_t unit = 0;
      if (!Word(unit)) return false;
      if (unit == 0) return true;
      if (out) out->push_back(unit);
    }
  }
  // A name or an ordinal: 0xFFFF and a word, or a string. `ordinal` tells which.
  bool NameOrOrdinal(std::u32string* name, bool* ordinal) {
    std::uint16_t first = 0;
    if (!Word(first)) return false;
    if (ordinal) *ordinal = first == kOrdinal;
    if (first == kOrdinal) return Skip(2);
    if (first == 0) return true;
    if (name) name->push_back(first);
    return String(name);
  }

 private:
  bool Has(size_t count) const { return count <= bytes_.size() - pos_; }
  unsigned Byte(size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

  std::string_view bytes_;
  size_t pos_ = 0;
};

// UTF-16 code units (surrogates as they stand) to Windows-1252; what the code
// page cannot hold becomes "?".
std::string ToCp1252(const std::u32string& units) {
  std::string text;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t cp = units[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
    const std::optional<unsigned char> byte = platform::CodePointToCp1252(cp);
    text += byte ? static_cast<char>(*byte) : '?';
  }
  return text;
}

struct Kopf {
  bool erweitert = false;
  std::uint16_t anzahl = 0;
  std::uint32_t style = 0;
};

// Header, menu, class, title and font: leaves the reader at the first item.
bool ReadKopf(VorlageLeser& leser, Kopf& kopf) {
  std::uint16_t version = 0, signatur = 0;
  if (!leser.Word(version) || !leser.Word(signatur)) return false;
  kopf.erweitert = signatur == kOrdinal;
  std::uint32_t wert = 0;
  if (kopf.erweitert) {
    // helpID, exStyle, style, cDlgItems, x, y, cx, cy: 26 bytes in all.
    if (!leser.DWord(wert) || !leser.DWord(wert) || !leser.DWord(kopf.style) || !leser.Word(kopf.anzahl) ||
        !leser.Skip(8))
      return false;
  } else {
    // style, exStyle, cdit, x, y, cx, cy: 18 bytes in all.
    if (!leser.Seek(0) || !leser.DWord(kopf.style) || !leser.DWord(wert) || !leser.Word(kopf.anzahl) || !leser.Skip(8))
      return false;
  }
  if (!leser.NameOrOrdinal(nullptr, nullptr) || !leser.NameOrOrdinal(nullptr, nullptr) || !leser.String(nullptr))
    return false;
  if (kopf.style & kDsSetFont) {
    // Point size; in the extended layout also weight, italic flag and character set.
    if (!leser.Skip(kopf.erweitert ? 6 : 2) || !leser.String(nullptr)) return false;
  }
  return leser.AlignToDWord();
}

}  // namespace

bool CDruckTabelle::FindDialogItem(std::string_view vorlage, int controlId, DRUCK_ZELLE& zelle) {
  zelle = DRUCK_ZELLE();
  VorlageLeser leser(vorlage);
  Kopf kopf;
  if (!ReadKopf(leser, kopf)) return false;
  for (int i = 0; i < kopf.anzahl; ++i) {
    std::uint32_t helpId = 0, style = 0, exStyle = 0, id = 0;
    std::uint16_t x = 0, y = 0, cx = 0, cy = 0, id16 = 0;
    if (kopf.erweitert) {
      if (!leser.DWord(helpId) || !leser.DWord(exStyle) || !leser.DWord(style)) return false;
    } else {
      if (!leser.DWord(style) || !leser.DWord(exStyle)) return false;
    }
    if (!leser.Word(x) || !leser.Word(y) || !leser.Word(cx) || !leser.Word(cy)) return false;
    if (kopf.erweitert) {
      if (!leser.DWord(id)) return false;
    } else {
      if (!leser.Word(id16)) return false;
      id = id16;
    }
    std::u32string titel;
    bool titelIstOrdinal = false;
    std::uint16_t extra = 0;
    if (!leser.NameOrOrdinal(nullptr, nullptr) || !leser.NameOrOrdinal(&titel, &titelIstOrdinal) || !leser.Word(extra))
      return false;
    if (static_cast<int>(id) == controlId) {
      if (titelIstOrdinal) return false;
      zelle.text = ToCp1252(titel);
      zelle.style = static_cast<std::int32_t>(style);
      zelle.exStyle = static_cast<std::int32_t>(exStyle);
      zelle.breite = static_cast<std::int16_t>(cx);
      zelle.hoehe = static_cast<std::int16_t>(cy);
      if (style & 1) zelle.flags |= kDruckZelleZentriert;
      if (style & 2) zelle.flags |= kDruckZelleRechts;
      return true;
    }
    // The standard layout counts the size word in its creation data.
    const size_t daten = !kopf.erweitert && extra != 0 ? extra - std::min<size_t>(extra, 2) : extra;
    if (!leser.Skip(daten) || !leser.AlignToDWord()) return false;
  }
  return false;
}

void CDruckTabelle::FillRow(DRUCK_ZEILE& zeile, std::string_view vorlage, int firstId, int count) {
  for (int i = 0; i < kDruckZellenProZeile; ++i) {
    DRUCK_ZELLE& zelle = zeile.zellen[static_cast<size_t>(i)];
    if (i >= count) {
      zelle = DRUCK_ZELLE();
      continue;
    }
    if (FindDialogItem(vorlage, firstId + i, zelle)) {
      const size_t erstes = zelle.text.find_first_not_of(' ');
      zelle.text.erase(0, erstes == std::string::npos ? zelle.text.size() : erstes);
    } else {
      zelle.text.clear();
      zelle.flags |= kDruckZelleFehlt;
    }
  }
}

void CDruckTabelle::AddRow(std::string_view vorlage, int firstId, int count) {
  zeilen_.emplace_back();
  FillRow(zeilen_.back(), vorlage, firstId, count);
}

void CDruckTabelle::AddRows(std::string_view vorlage, int firstId, int proZeile, int zeilen) {
  for (int k = 0; k < zeilen; ++k) AddRow(vorlage, firstId + 100 * k, proZeile);
}

void CDruckTabelle::FillFromDruckDaten(int firstRow, int firstColumn, int rowCount, int columnCount,
                                       const CDruckDaten& werte, int firstField) {
  for (int k = 0; k < rowCount; ++k) {
    const std::string feld = werte.GetFeld(firstField + k);
    const int vorhanden = CountFields(feld, '@');
    for (int i = 0; i < columnCount && i < vorhanden; ++i)
      SetText(firstRow + k, firstColumn + i, GetField(feld, '@', i));
  }
}

DRUCK_ZELLE* CDruckTabelle::Cell(int row, int column) {
  if (row < 0 || row >= RowCount() || column < 0 || column >= kDruckZellenProZeile) return nullptr;
  return &zeilen_[static_cast<size_t>(row)].zellen[static_cast<size_t>(column)];
}

const DRUCK_ZELLE* CDruckTabelle::GetCell(int row, int column) const {
  return const_cast<CDruckTabelle*>(this)->Cell(row, column);
}

void CDruckTabelle::SetText(int row, int column, const std::string& text) {
  DRUCK_ZELLE* zelle = Cell(row, column);
  if (zelle && !(zelle->flags & kDruckZelleFehlt)) zelle->text = text;
}

void CDruckTabelle::SetTextAlways(int row, int column, const std::string& text) {
  if (DRUCK_ZELLE* zelle = Cell(row, column)) zelle->text = text;
}

std::int32_t CDruckTabelle::AddFlags(int row, int column, std::int32_t flags) {
  DRUCK_ZELLE* zelle = Cell(row, column);
  if (!zelle) return 0;
  zelle->flags |= flags;
  return flags;
}

std::string CDruckTabelle::GetText(int row, int column, std::int32_t& flags) const {
  const DRUCK_ZELLE* zelle = GetCell(row, column);
  if (!zelle) {
    flags = kDruckZelleFehlt;
    return {};
  }
  flags = zelle->flags;
  return zelle->text;
}
