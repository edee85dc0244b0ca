#pragma once
// Extensible list files: choices that users extend themselves, shared by all
// plants, in sections of one text file ("<data>/#daten/#listen_erweiterbar").
// A section is a line "<NAME>_START", the entries one per line, and a line
// "<NAME>_STOPP"; a name may have several blocks. The file is rewritten
// after a copy named like the file with "~" appended, written from the same
// text; the copy stays. A file that cannot be read (a link at its name, no
// permission, far too large) is never written over; a link or such a file
// at the copy's name is left alone (common/sicherungskopie.h).
#include <string>
#include <vector>

// "<data>/#daten/#listen_erweiterbar", the list file of a data folder.
std::string ListenErweiterbarPfad(const std::string& dataPath);

// The entries of every block of the section in file order, each text once
// (letters compared without case). False when the file cannot be read (or
// is a link).
bool ReadListSection(const std::string& filePath, const std::string& section, std::vector<std::string>& entries);

enum class ListAddResult {
  NotNew,           // empty, or already offered: nothing written
  AddedToSection,   // written as the first entry of every block of the section
  AddedNewSection,  // the section was missing: a new block was appended
  WriteFailed,      // the file or its copy could not be written; the file is unchanged
  Linked,           // the file is a link: neither read nor written
};

// Stores a new text in the section. `offered` are the texts the user was
// offered (compared without case). A missing list file is created; one that
// is there but cannot be read is not written (WriteFailed). When a link or a
// file that cannot be read sits at the copy's name, it is left alone, the
// file is written without its copy, and `copyKept` (when given) is set.
ListAddResult AddListSectionEntry(const std::string& filePath, const std::string& section, const std::string& text,
                                  const std::vector<std::string>& offered, bool* copyKept = nullptr);
