#pragma once
// Why a data file the programs expected at a name could not be read, said
// in this one place, as the user is told with the file's name: what stands
// at the name instead (a link, a folder, a pipe or device, the placeholder a
// creation killed halfway left), that the file itself may not be read, that
// it is far larger than its readers take, or that it was cut short.
//
// Links: a link (symbolic link) placed at a data file's name, at its copy
// "~", at a list file's name may lead to any file its maker chose, another
// user's private file among them: a program that read it would write those
// bytes into the shared folder. So no program reads through such a link (the
// readers of platform/file_io.h refuse it); it is told to the user and left
// as it is. A link to a whole data folder or to "#daten" leads as any folder
// does.
#include <cstdint>
#include <string>

#include "platform/file_io.h"

// The kinds of data file whose readers read within a bound of their own.
enum class DateiArt {
  Daten,     // any file of the shared data folder (platform::kSharedDataFile)
  Material,  // a material definition (platform::kMaterialFile)
};
// The bound the readers of the kind read within.
const platform::ReadBound& LeseGrenze(DateiArt art);
// Whether a file too large for the readers of its kind stands at the name.
bool IsZuGross(const std::string& path, DateiArt art = DateiArt::Daten);

// The rest of a sentence that begins with the file's name ("... ist ein
// Ordner, keine Datei"), Windows-1252, as the name stands now. A file too
// large for the readers of its kind is told as ZuGrossGrund tells it.
std::string UnlesbarGrund(const std::string& path, DateiArt art = DateiArt::Daten);

// The same for a file of the installation (the reference data of
// "#systemdaten"), which is the administrator's: a link at its name is
// followed, and it is read whole.
std::string InstallationsGrund(const std::string& path);

// For a message that tells a file could not be read: why, as a paragraph of
// its own ("\n\n" and the text), where the name is a link (VerknuepfungText)
// or the file is too large for the readers of its kind; empty otherwise.
std::string UnlesbarHinweis(const std::string& path, DateiArt art = DateiArt::Daten);

// The same for a file cut short: it does not end as its writer ends it
// (inside a line, inside a block, or at a line end before its last one).
std::string UnvollstaendigGrund();

// The same for a file larger than the readers of its kind take, which they
// never read whole (a copy gone wrong, a sparse file of gigabytes): with its
// size as the name stands now (GroesseText).
std::string ZuGrossGrund(const std::string& path, DateiArt art = DateiArt::Daten);

// The same for a file that was expected whole (an index, a list) and was
// not taken: too large, not readable, empty or cut short, as it stands now.
std::string NichtGanzGrund(const std::string& path);

// A size as the user reads it, exact about its unit: decimal kilo-, mega- or
// gigabytes (1 MB = 1.000.000 Bytes) with one decimal at most, never more
// than the size: "mehr als" where a rest was left off ("mehr als 33,5 MB"
// for 32 MiB and a byte, "16 MB" for 16.000.000 Bytes).
std::string GroesseText(std::uintmax_t bytes);

// Whether the name itself is a link.
bool IsVerknuepfung(const std::string& path);

// The message: the file is a link, it is neither read nor changed.
std::string VerknuepfungText(const std::string& path);

// The same as a paragraph for a message that tells a file could not be read
// ("\n\n" and the text); empty when the name is no link.
std::string VerknuepfungHinweis(const std::string& path);
