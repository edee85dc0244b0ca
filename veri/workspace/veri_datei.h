#pragma once
// The plant file ("#daten/#werke/#<id>.veri"): every value of one plant as
// "key=value" lines. The record keeps every pair it reads, known or not, and
// writes them all back; values that are lists keep their own separators and
// multi-line texts hold "{{CR}}" for each line break.
#include <map>
#include <string>
#include <string_view>

class CVeriDatei {
 public:
  // Remembers the path (also when the file cannot be read) and adds the
  // file's pairs to `values`; sets `id` from "ID". False when the file cannot
  // be read; an empty file is fine.
  bool Load(const std::string& filePath);

  // Rewrites the file at `path`: one "key=value" line per non-empty value,
  // then two empty lines. False when the file cannot be written (the old file
  // then stays as it was).
  bool Save() const;

  // Writes a new plant file holding only the id and the name, then loads it.
  // False when the file cannot be written.
  bool Create(const std::string& filePath, const std::string& plantId, const std::string& name);

  // The pairs of a plant file's text (CR LF or LF) added to `values`; `id`
  // follows "ID".
  void ParseText(std::string_view text);

  // The file's text as Save writes it (line ends "\n").
  std::string FormatText() const;

  // The value of a key; empty when absent (nothing is added).
  std::string GetValue(const std::string& key) const;

  std::string id;    // the plant id ("ID"); empty when the file has none
  std::string path;  // full path of the plant file
  std::map<std::string, std::string> values;
};

// The text of a new plant file: an empty line, "ID=<id>" and "NAME=<name>".
std::string NewVeriDateiText(const std::string& plantId, const std::string& name);
