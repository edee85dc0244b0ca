#pragma once
// Names read from data files that become part of a path: a plant id, the
// file names of an index or a material list, a report's name. Such a name is
// only ever a name inside the folder it belongs to; one that could lead
// elsewhere is passed over with a note in the log, never followed.
#include <string_view>

// True for a plain file name: not empty, not "." or "..", no "/" or "\", no
// control characters. ("a..b" is a plain name: without a separator it cannot
// leave its folder.)
bool IsPlainFileName(std::string_view name);

// IsPlainFileName; when it is not, notes in the log the name and the file it
// was read from (`source`, a path).
bool CheckPlainFileName(std::string_view name, std::string_view source);
