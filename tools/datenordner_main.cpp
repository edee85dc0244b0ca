// `datenordner`, the installation's tool for a lab's own data folder (see
// tools/datenordner.h); it lies beside the programs and works for the
// installation it lies in.
//
//   datenordner anlegen <Ordner>      a new data folder; this installation uses it
//   datenordner verwenden <Ordner>    this installation uses a data folder that is there
//   datenordner adressliste <Ordner>  an empty address register for a data folder without one
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/cp1252.h"
#include "platform/system_info.h"
#include "tools/datenordner.h"

namespace {

int Usage() {
  std::fputs(
      "Aufruf: datenordner anlegen <Ordner>      legt einen neuen, leeren Datenordner an; diese Installation\n"
      "                                          arbeitet danach mit ihm\n"
      "        datenordner verwenden <Ordner>    diese Installation arbeitet mit einem vorhandenen Datenordner\n"
      "        datenordner adressliste <Ordner>  legt in einem Datenordner ohne Adressliste eine leere an\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string_view(argv[2]).empty()) return Usage();
  const std::optional<DatenordnerErgebnis> lauf = RunDatenordner(argv[1], argv[2], platform::ProgramFolder());
  if (!lauf) return Usage();
  const DatenordnerErgebnis& ergebnis = *lauf;
  std::fprintf(ergebnis.ok ? stdout : stderr, "%s\n", platform::Cp1252ToUtf8(ergebnis.text).c_str());
  return ergebnis.ok ? 0 : 1;
}
