// Creates a demo data folder for Gravimo (see tools/demo_data.h).
//
//   make_demo_data <data folder> [--labornummern N] [--werk-id ID]
//                  [--werk-name NAME] [--ohne-index] [--ohne-ergebnisse]
//                  [--systemdaten FOLDER]
//
// Further plants can be added to the same folder with other plant ids.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/cp1252.h"
#include "tools/demo_data.h"

namespace {

int Usage() {
  std::fputs(
      "Aufruf: make_demo_data <Datenordner> [--labornummern N] [--werk-id ID] [--werk-name NAME]\n"
      "                      [--ohne-index] [--ohne-ergebnisse] [--systemdaten ORDNER]\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  DemoOptions options;
  options.systemPath = GRAVIMO_INSTALL_DIR "/#systemdaten";
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--labornummern" && hasValue) {
      char* end = nullptr;
      long n = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || n < 0 || n > 1000000) return Usage();
      options.laborNummern = static_cast<int>(n);
    } else if (arg == "--werk-id" && hasValue) {
      options.plantId = argv[++i];
    } else if (arg == "--werk-name" && hasValue) {
      options.plantName = platform::Utf8ToCp1252(argv[++i]);
    } else if (arg == "--systemdaten" && hasValue) {
      options.systemPath = argv[++i];
    } else if (arg == "--ohne-index") {
      options.writeIndex = false;
    } else if (arg == "--ohne-ergebnisse") {
      options.ergebnisse = false;
    } else if (!arg.empty() && arg[0] != '-' && options.dataPath.empty()) {
      options.dataPath = std::string(arg);
    } else {
      return Usage();
    }
  }
  if (options.dataPath.empty()) return Usage();

  std::string error;
  if (!MakeDemoData(options, error)) {
    std::fprintf(stderr, "make_demo_data: %s\n", platform::Cp1252ToUtf8(error).c_str());
    return 1;
  }
  std::printf("Werk %s mit %d Labornummern in %s angelegt.\n", platform::Cp1252ToUtf8(options.plantName).c_str(),
              options.laborNummern, options.dataPath.c_str());
  return 0;
}
