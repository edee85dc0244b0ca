#include "common/verknuepfung.h"

#include "common/text_literal.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_system.h"

bool IsVerknuepfung(const std::string& path) {
  return platform::IsLink(path);
}

std::string VerknuepfungText(const std::string& path) {
  return "Die Datei \""_cp + platform::Utf8ToCp1252(path) +
         "\" ist eine Verknüpfung (ein symbolischer Link) auf eine andere Datei.\nSie wird weder gelesen noch "
         "verändert; bitte lassen Sie die Verknüpfung entfernen."_cp;
}

std::string VerknuepfungHinweis(const std::string& path) {
  return IsVerknuepfung(path) ? "\n\n" + VerknuepfungText(path) : std::string();
}

KopieStand WriteSicherungskopie(const std::string& path, std::string_view bytes) {
  const std::string copy = path + "~";
  if (IsVerknuepfung(copy)) return KopieStand::Verknuepft;
  return platform::WriteFileAtomically(copy, bytes) ? KopieStand::Geschrieben : KopieStand::NichtGeschrieben;
}

std::string KopieVerknuepftText(const std::string& path) {
  return VerknuepfungText(path + "~") + "\n\nDie Datei \""_cp + platform::Utf8ToCp1252(path) +
         "\" wurde ohne diese Sicherungskopie gespeichert."_cp;
}
