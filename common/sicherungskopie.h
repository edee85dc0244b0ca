#pragma once
// Some files keep the copy "<file>~" beside them, the backup of their last
// write. It is written from the same bytes as the file, before it, and never
// read back in its place. A link at the copy's name, or a file there that
// cannot be read (no permission, far too large: what it holds is not known,
// so it may hold what the file lost), is left as it is (Belassen, told by
// the caller): the file is written without its copy.
#include <string>
#include <string_view>

enum class KopieStand { Geschrieben, Belassen, NichtGeschrieben };
KopieStand WriteSicherungskopie(const std::string& path, std::string_view bytes);

// The message after a write that left what stands at the copy's name alone.
std::string KopieBelassenText(const std::string& path);
