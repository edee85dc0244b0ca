#pragma once
// Why a data file the programs expected at a name could not be read, as the
// user is told with the file's name: what stands at the name instead (a
// link, which no program reads through, common/verknuepfung.h; a folder; a
// pipe or device; the placeholder a creation killed halfway left), or that
// the file itself may not be read; and a file that was cut short.
#include <string>

// The rest of a sentence that begins with the file's name ("... ist ein
// Ordner, keine Datei"), Windows-1252, as the name stands now. A file too
// large for the readers (platform::IsTooLargeToRead) is told as ZuGrossGrund
// tells it.
std::string UnlesbarGrund(const std::string& path);

// For a message that tells a file could not be read: why, as a paragraph of
// its own ("\n\n" and the text), where the name is a link (VerknuepfungText)
// or the file is too large for the readers; empty otherwise.
std::string UnlesbarHinweis(const std::string& path);

// The same for a file cut short: it does not end as its writer ends it
// (inside a line, inside a block, or at a line end before its last one).
std::string UnvollstaendigGrund();

// The same for a data file far larger than any the programs write, which
// they never read whole (a copy gone wrong, a sparse file of gigabytes):
// with its size as the name stands now.
std::string ZuGrossGrund(const std::string& path);
