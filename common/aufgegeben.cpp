#include "common/aufgegeben.h"

#include "common/text_literal.h"
#include "platform/file_io.h"

std::string AufgegebenText() {
  return "Dieses Programm war zu lange angehalten (etwa ein Rechner im Ruhezustand oder eine hängende "
         "Netzwerkverbindung), um seinen Platz im gemeinsamen Ordner zu behalten: Ein anderes Programm kann ihn "
         "inzwischen übernommen haben. Es wurde nichts geschrieben."_cp;
}

std::string AufgegebenHinweis() {
  return platform::WriteGaveUp() ? "\n\n" + AufgegebenText() : std::string();
}
