#pragma once
// Extensible list files: choices that users extend themselves, shared by all
// plants, in sections of one text file ("<data>/#daten/#listen_erweiterbar").
// A section is a line "<NAME>_START", the entries one per line, and a line
// "<NAME>_STOPP"; a name may have several blocks. The file is rewritten
// through a copy named like the file with "~" appended; the copy stays.
#include <string>
#include <vector>

// "<data>/#daten/#listen_erweiterbar", the list file of a data folder.
std::string ListenErweiterbarPfad(const std::string& dataPath);

// The entries of every block of the section in file order, each text once
// (letters compared without case). False when the file cannot be read.
bool ReadListSection(const std::string& filePath, const std::string& section, std::vector<std::string>& entries);

enum class ListAddResult {
  NotNew,           // empty, or already offered: nothing written
  AddedToSection,   // written as the first entry of every block of the section
  AddedNewSection,  // the section was missing: a new block was appended
  WriteFailed,      // the file or its copy could not be written; the file is unchanged
};

// Stores a new text in the section. `offered` are the texts the user was
// offered (compared without case). A missing list file is created.
ListAddResult AddListSectionEntry(const std::string& filePath, const std::string& section, const std::string& text,
                                  const std::vector<std::string>& offered);
