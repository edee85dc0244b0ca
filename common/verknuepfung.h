#pragma once
// Links at the names the programs keep in the shared data folder. A link
// (symbolic link) placed at a data file's name, at its copy "~", at a list
// file's name may lead to any file its maker chose, another user's private
// file among them: a program that read it would write those bytes into the
// shared folder. So no program reads through such a link (the readers of
// platform/file_io.h refuse it); it is told to the user and left as it is. A
// link to a whole data folder or to "#daten" leads as any folder does.
#include <string>
#include <string_view>

// Whether the name itself is a link.
bool IsVerknuepfung(const std::string& path);

// The message: the file is a link, it is neither read nor changed.
std::string VerknuepfungText(const std::string& path);

// The same as a paragraph for a message that tells a file could not be read
// ("\n\n" and the text); empty when the name is no link.
std::string VerknuepfungHinweis(const std::string& path);

// Some files keep the copy "<file>~" beside them, the backup of their last
// write. It is written from the same bytes as the file, before it, and never
// read back in its place. A link at the copy's name, or a file there that
// cannot be read (no permission, far too large: what it holds is not known,
// so it may hold what the file lost), is left as it is (Belassen, told by
// the caller): the file is written without its copy.
enum class KopieStand { Geschrieben, Belassen, NichtGeschrieben };
KopieStand WriteSicherungskopie(const std::string& path, std::string_view bytes);

// The message after a write that left what stands at the copy's name alone.
std::string KopieBelassenText(const std::string& path);
