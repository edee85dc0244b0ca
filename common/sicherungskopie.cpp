#include "common/sicherungskopie.h"

#include "common/messages.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_system.h"

namespace {

// A file at the copy's name whose bytes no reader takes.
bool IsUnlesbareDatei(const std::string& copy) {
  return platform::WhatNameHolds(copy) == platform::NameHolds::File &&
         (IsZuGross(copy) || !platform::IsReadableFile(copy));
}

}  // namespace

KopieStand WriteSicherungskopie(const std::string& path, std::string_view bytes) {
  const std::string copy = path + "~";
  if (IsVerknuepfung(copy) || IsUnlesbareDatei(copy)) return KopieStand::Belassen;
  return platform::WriteFileAtomically(copy, bytes) ? KopieStand::Geschrieben : KopieStand::NichtGeschrieben;
}

std::string KopieBelassenText(const std::string& path) {
  const std::string copy = path + "~";
  const std::string belassen = IsVerknuepfung(copy)
                                   ? VerknuepfungText(copy)
                                   : "Die Sicherungskopie "_cp + QuotedPath(copy) + " " + UnlesbarGrund(copy) +
                                         ".\nSie wird nicht verändert; bitte lassen Sie sie entfernen."_cp;
  return belassen + "\n\nDie Datei \""_cp + platform::Utf8ToCp1252(path) +
         "\" wurde ohne diese Sicherungskopie gespeichert."_cp;
}
