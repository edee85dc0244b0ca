#pragma once
// The plant's laboratory-number index, read and written beside its records.
#include <string>
#include <string_view>
#include <vector>

#include "common/index_file.h"

// The plant's laboratory-number index "#daten/#labornummern/#<id>.veriLabnrs":
// the line "v0", then one file name per line.
std::string LaborNrIndexPath(const std::string& dataPath, const std::string& plantId);
// The names of the index (white space cut at both ends, empty lines skipped,
// a name written twice once, names that are no plain file names passed over
// with a note in the log);
// false when there is no whole index (`state` tells whether it is missing
// or damaged: then the folder is scanned).
bool ReadLaborNrIndex(const std::string& path, std::vector<std::string>& names, IndexState* state = nullptr);
// The same names as views of the index's bytes, which the caller keeps: an
// index of tens of thousands of names read without a string for each.
bool ReadLaborNrIndex(const std::string& path, std::string& bytes, std::vector<std::string_view>& names,
                      IndexState* state = nullptr);
// The file name of a record's path: the part after its last "/" (the whole
// path without one).
std::string LaborNrIndexName(const std::string& recordPath);
// The same as a view into `recordPath`.
std::string_view LaborNrIndexNameIn(std::string_view recordPath);
// False when the index cannot be written.
bool WriteLaborNrIndex(const std::string& path, const std::vector<std::string>& names);
// The same, but an index that holds the bytes it would be written with
// already is left as it is: a write into the shared lab-number folder lists
// the whole folder first (platform/file_io.h), which a plant beside hundreds
// of thousands of other plants' files would pay for nothing.
bool WriteLaborNrIndexIfChanged(const std::string& path, const std::vector<std::string>& names);
// The same text grown one name at a time (a writer of very many numbers):
// the start, a name added, the text written.
std::string LaborNrIndexAnfang();
void AddLaborNrIndexName(std::string& text, std::string_view name);
bool WriteLaborNrIndexText(const std::string& path, std::string_view text);
