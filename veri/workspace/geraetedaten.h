#pragma once
// Equipment master data: small record files of the laboratory's test
// equipment in the data folder's "#daten", above all the Proctor cylinders
// ("gd_proctor.db"), which the Proctor test takes over when the user chooses
// one. Every computer on the data folder shares the files.
//
// File: for each record "\n[record]", then "\n\n" (CR LF on disk), so it
// begins and ends with an empty line. Reading takes the text between the
// first "[" and the next "]" of every line that is empty or begins with "[";
// empty texts and other lines are skipped. A record is fields separated by
// "|"; user text is cleaned (SanitizeRecordField) so no field can break it.
//
// The file is written to a copy named like it with "~" appended, which is
// then copied over the file, with a few tries in case another computer holds
// it just then; the copy stays.
#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kProctorGeraeteDatei = "gd_proctor.db";

// Kinds of equipment lists. Only the Proctor cylinders have an editor; the
// others are shown and duplicated only.
enum GeraeteArt {
  kGeraeteProctor = 5,
  kGeraeteBindemittel = 7,
  kGeraeteFusstext = 9,
  kGeraeteVorschriften = 10,
};

// "<data>/#daten/gd_proctor.db".
std::string ProctorGeraeteDateiPath(const std::string& dataPath);

// The record texts of a file's text (CR LF or LF), in file order.
std::vector<std::string> ParseGeraeteRecords(std::string_view text);
// The file's text as it is written (line ends "\n").
std::string FormatGeraeteDatei(const std::vector<std::string>& records);
// False when the file cannot be read.
bool ReadGeraeteDatei(const std::string& path, std::vector<std::string>& records);
// Writes "<path>~", then the file from the same text (the copy is never read
// back); a failed write of the file is tried again after the pause, `tries`
// times in all. False when the copy cannot be written or every try failed
// (the file then stays as it was). A link or a file that cannot be read at
// the copy's name is left alone (common/sicherungskopie.h): the file is written
// without it and `copyKept` (when given) is set.
bool WriteGeraeteDatei(const std::string& path, const std::vector<std::string>& records, int tries = 5,
                       std::chrono::milliseconds pause = std::chrono::milliseconds(200), bool* copyKept = nullptr);
// The message after a failed save (Windows-1252; the path is file-system text).
std::string GeraeteDateiSaveErrorText(const std::string& path);

// User text made safe for a field: "[" -> "(", "]" -> ")", "|" -> ";", "@"
// removed, a line break -> " ", white space cut at both ends.
std::string SanitizeRecordField(std::string_view text);

// --- Proctor cylinders -----------------------------------------------------
// Fields: 0 "999", 1 designation, 2 d1 [mm], 3 h1 [mm], 4 drop height [mm],
// 5 rammer mass [g], 6 layers, 7 blows per layer, 8 maximum grain [mm],
// 9 maximum oversize [%], 10 cylinder mass [g], 11-13 empty, 14 form index
// (0, 1, 2 for "A", "B", "C").

// "A", "B" or "C"; any index but 0 and 1 gives "C".
std::string ProctorFormLetter(int formIndex);
// The form letter of a record's field 14 (its leading integer).
std::string ProctorFormLetterOf(std::string_view record);
// Fields 2 to 9 of a form's standard cylinder (the oversize empty).
std::array<std::string, 8> ProctorFormDefaults(int formIndex);

// The ten detail texts shown for a chosen record: the form letter, then
// fields 2, 3, 10, 4, 5, 6, 7, 8 and 9.
std::array<std::string, 10> GeraeteDetailTexts(std::string_view record);

// The form of one Proctor cylinder (dialog 3001).
class CGD_ProctorZylModel {
 public:
  // Fields 1 to 10 of the record: fields[0] is field 1 (the designation).
  std::array<std::string, 10> fields;
  int formIndex = -1;

  // Takes fields 1 to 10; a record without form gets form A with its
  // standard values. The numbers are rounded.
  void LoadRecord(std::string_view record);
  // Fields 2 to 9 become the form's standard values.
  void ApplyFormDefaults(int form);
  // Fields 2, 3, 4, 8, 9 to one decimal, 5, 6, 7, 10 to none; empty stays empty.
  void RoundFields();
  // "999|", each cleaned field and "|", then "|||" and the form index.
  std::string BuildRecord() const;
};

// The list of one equipment file (dialogs 3002 and 3004). Every change is
// written to the file at once; a failed write is reported to the user and
// the list keeps the change.
class CGeraeteListe {
 public:
  int kind = kGeraeteProctor;
  std::string headers = "Bezeichnung|Form";  // column headers separated by "|"
  std::string widths = "200|50";             // column widths in pixels separated by "|"
  std::string path;                          // the equipment file
  std::vector<std::string> records;          // in list order
  std::chrono::milliseconds retryPause{200};

  // Reads the file; false when it cannot be read (nothing is reported).
  bool Load();

  // Headers up to the first empty one, each with its width.
  std::vector<std::pair<std::string, int>> Columns() const;
  // Number of "|" fields of the headers.
  int ColumnCount() const;
  // The texts of a record's row.
  std::vector<std::string> RowTexts(std::string_view record) const;
  // The dialog's title for the kind.
  std::string Title() const;

  // Inserts a record at the row (the end when the row is not a row) and
  // saves; returns the new row.
  int Insert(int row, const std::string& record);
  // Replaces the row's record and saves.
  void Replace(int row, const std::string& record);
  // Inserts a copy of the row before it and saves; returns the copy's row.
  int Duplicate(int row);
  // Removes the row and saves; returns the row to select then, -1 for none.
  int Remove(int row);

  // Writes the file; false (after telling the user) when it failed.
  bool Save();

 private:
  // For the list of specification names: when the row is the default, no
  // other row is. True when another row changed.
  bool MakeSoleDefault(int row);
  bool IsRow(int row) const { return row >= 0 && row < static_cast<int>(records.size()); }
};
