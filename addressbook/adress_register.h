#pragma once
// The client register "#daten/#auftraggeberadressen", written by `addressbook`
// and read by `veri` (client selection, reports) through these functions.
//
//   lines before "START"   ignored on reading, not written
//   "START"                marker: a line beginning with "START"
//   one line per record    "[Nr|Name|Strasse|PLZ|Ort|Zeitstempel]"
//   "STOPP"                marker: a line beginning with "STOPP"; without it
//                          the records run to the end of the file
//   lines after "STOPP"    ignored on reading, not written
//
// Every line between the markers is a record, an empty one too. A line break
// inside a field is stored as "{{CR}}"; "|", "[" and "]" typed into a field
// are stored as ";", "(" and ")", so a record can never shift its fields or
// end early. The time stamp is the local time of the last creation or change,
// "%Y%m%d%H%M" followed by "N" (created) or "C" (changed). Text is
// Windows-1252; the file has CR LF line ends.
#include <string>
#include <string_view>
#include <vector>

// "<data>/#daten/#auftraggeberadressen".
std::string AuftraggeberadressenPfad(const std::string& dataPath);

// The record lines of a register's text: the lines after the first one
// beginning "START" up to one beginning "STOPP" (or the end); further lines
// beginning "START" are markers, not records. No "START" line: none, and
// hasStart (when given) becomes false; hasStop tells whether the records
// ended with a "STOPP" line (a register without it is cut off).
std::vector<std::string> AdressRegisterZeilen(std::string_view text, bool* hasStart = nullptr, bool* hasStop = nullptr);

// The register's text of the record lines ("\n" line ends): "START", each
// line with its line breaks as "{{CR}}", "STOPP".
std::string FormatAdressRegister(const std::vector<std::string>& zeilen);

// The address text of a record line: between its first "[" and the first "]"
// after it; empty when either is missing.
std::string AdressText(std::string_view zeile);

// The record line of the fields as given (the caller cleans them).
std::string FormatAdresseLine(std::string_view nr, std::string_view name, std::string_view strasse,
                              std::string_view plz, std::string_view ort, std::string_view zeitstempel);

// "%Y%m%d%H%M" of the local time followed by the letter.
inline constexpr char kZeitstempelNeu = 'N';
inline constexpr char kZeitstempelGeaendert = 'C';
std::string AdressZeitstempel(char art);

// One record of the register: its line as it was given, and the six fields of
// the address text, each without white space at its ends (fields the text
// lacks are empty; anything after the sixth is ignored). A record keeps its
// line, so one that is not edited is written back exactly as it was read.
class CAdresse {
 public:
  CAdresse() = default;
  explicit CAdresse(std::string_view line) { SetFromLine(line); }

  void SetFromLine(std::string_view line);

  const std::string& GetNr() const { return nr_; }
  const std::string& GetZeitstempel() const { return zeitstempel_; }
  // With "{{CR}}" for each line break.
  const std::string& GetName() const { return name_; }
  const std::string& GetStrasse() const { return strasse_; }
  const std::string& GetPLZ() const { return plz_; }
  const std::string& GetOrt() const { return ort_; }
  // Field 0-5 in the order of the line.
  const std::string& GetFeld(int feld) const;
  const std::string& GetLine() const { return line_; }

  bool IsDeleted() const { return deleted_; }
  void SetDeleted() { deleted_ = true; }

 private:
  std::string nr_, zeitstempel_, name_, strasse_, plz_, ort_;
  bool deleted_ = false;
  std::string line_;
};
