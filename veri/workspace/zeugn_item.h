#pragma once
// One test report of a plant: its values by key and the path of its ".zeugn"
// file in "#daten/#zeugnisse".
//
// File text (Windows-1252, CR LF on disk): "KEY=value" for every non-empty
// value, then two line ends. Values never hold a line end ("{{CR}}" stands
// for one). Readers skip ";" lines, cut trailing white space and split at the
// first "=".
#include <map>
#include <string>
#include <string_view>

struct ZEUGN_ITEM {
  // The map type of the value lists (StringMap), so FormatZeugnisNummer and
  // GetZeugnisOderBefund take it as it is.
  std::map<std::string, std::string> values;
  std::string path;  // empty for a report that was never given a file

  // The value; empty when the key is absent.
  std::string GetValue(std::string_view key) const;

  // The file's text (line ends "\n").
  std::string FormatText() const;
  // Rewrites the file; true without a path (nothing to write). False when the
  // file cannot be written (the old file then stays as it was), or when it
  // would be larger than its readers take (IsTooLargeToSave): then nothing
  // is written.
  bool Save() const;
  // Saves a new report under a fresh "#<time>.zeugn" name in the folder, never
  // over a file another computer created meanwhile; sets the path. Refused
  // as Save is.
  bool SaveAsNewFile(const std::string& folder);
  // Whether the file would be larger, counted as on disk, than the readers of
  // report files take (platform::kSharedDataFile): `veri` would not show it
  // and the report generator would print none.
  bool IsTooLargeToSave() const;
};

// Reads the pairs of a report's text into the item, for the plant of the id:
// reading stops at a "VERI_ID" of another plant before that pair is stored.
// True only when the text named the plant's id as its "VERI_ID".
bool ParseZeugnisText(std::string_view text, const std::string& plantId, ZEUGN_ITEM& item);
