#include "veri/reports/zeugnis_pdf.h"

#include <filesystem>

#include "common/messages.h"
#include "common/plain_file_name.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"

namespace {

// A word of the shell script: in single quotes, a quote inside as '\''.
std::string ShellWort(const std::string& word) {
  return "'" + ReplaceAllCopy(word, "'", "'\\''") + "'";
}

void WriteMakePdfSh(const std::string& dataPath, const std::vector<std::string>& aufruf) {
  // Only for running the call by hand: a file that cannot be written is
  // skipped. Line ends are LF, as the shell wants them.
  const std::filesystem::path path = dataPath + "/makepdf.sh";
  if (platform::WriteFileAtomically(path, MakePdfShText(aufruf))) platform::MakeExecutable(path);
}

}  // namespace

std::string FormatPdfName(const std::string& zeugnisNummer, const std::string& werkName) {
  std::string name = zeugnisNummer + "_" + werkName;
  static const std::pair<std::string, std::string> kErsetzungen[] = {
      {"\xE4", "ae"}, {"\xF6", "oe"}, {"\xFC", "ue"}, {"\xC4", "Ae"}, {"\xD6", "Oe"}, {"\xDC", "Ue"},
      {"\xDF", "ss"}, {"\\", "_"},    {"/", "_"},     {" ", "_"},     {":", "_"}};
  for (const auto& [search, replacement] : kErsetzungen) ReplaceAll(name, search, replacement);
  return name + ".pdf";
}

std::string GeneratorMeldung(std::string_view standardError) {
  // Its last message, from the line that names the program on; what the
  // libraries said before (warnings of its start) is not the user's.
  std::string text;
  platform::ForEachLine(standardError, false, [&](std::string_view line) {
    if (line.starts_with("makepdf: ")) {
      text.clear();
      line.remove_prefix(9);
    }
    text += std::string(line) + "\n";
  });
  return ShownText(TrimmedCopy(platform::Utf8ToCp1252(text)));
}

std::string GeneratorPfad(const std::string& installPath) {
  return installPath + "/makepdf";
}

std::vector<std::string> MakePdfAufruf(const std::string& generator, const std::string& zeugnisDatei,
                                       const std::string& vorschriftId, const std::string& pdfName) {
  return {generator, zeugnisDatei, platform::Cp1252ToUtf8(vorschriftId), platform::Cp1252ToUtf8(pdfName)};
}

std::string MakePdfShText(const std::vector<std::string>& aufruf) {
  std::string line;
  for (const std::string& word : aufruf) line += (line.empty() ? "" : " ") + ShellWort(word);
  return "#!/bin/sh\n"
         "# Der letzte Aufruf des Berichtsgenerators durch veri, zum Nachvollziehen von Hand.\n"
         "cd \"$(dirname \"$0\")\" || exit 1\n" +
         line + "\n";
}

std::string CZeugnisPdfErzeugung::PdfPfad(const std::string& pdfName) const {
  return dataPath + "/" + platform::Cp1252ToUtf8(pdfName);
}

PdfErgebnis CZeugnisPdfErzeugung::CreateZeugnisPdf(const std::string& vorschriftId, const std::string& zeugnisNummer,
                                                   const std::string& zeugnisDatei, bool create, bool openPdf) const {
  const std::string name = FormatPdfName(zeugnisNummer, werkName);
  // Report number and plant name come from files: the name they make must
  // stay a name in the data folder.
  if (!CheckPlainFileName(name, zeugnisDatei)) {
    ShowMessage(
        "Die PDF-Datei \""_cp + ShownText(name) + "\" kann nicht erstellt werden: der Name ist kein Dateiname."_cp,
        MsgIcon::Error);
    return PdfErgebnis::KeinePdf;
  }
  const std::string pdf = PdfPfad(name);
  if (create) {
    if (openPdf && platform::FileExists(pdf) &&
        ShowMessage("Die PDF-Datei "_cp + name + " existiert schon\nSoll sie überschrieben werden ?\n"_cp,
                    MsgIcon::None, MsgButtons::YesNo) != MsgAnswer::Yes)
      return PdfErgebnis::NichtUeberschrieben;

    if (!platform::RemoveFileIfPresent(pdf)) {
      ShowMessage("Die PDF-Datei "_cp + name +
                      " konnte nicht erstellt werden.\nVermutlich ist eine vorherige Version in einem PDF-Reader "
                      "geladen.\nSchließen Sie diesen bitte und versuchen Sie es nochmal."_cp,
                  MsgIcon::Error);
      return PdfErgebnis::NichtLoeschbar;
    }

    const auto aufruf = MakePdfAufruf(GeneratorPfad(installPath), zeugnisDatei, vorschriftId, name);
    WriteMakePdfSh(dataPath, aufruf);
    const GeneratorEnde ende = run ? run(aufruf) : GeneratorEnde(GeneratorLauf::NichtGestartet);
    switch (ende.lauf) {
      case GeneratorLauf::Beendet:
        break;
      case GeneratorLauf::NichtGestartet:
        return PdfErgebnis::NichtGestartet;
      case GeneratorLauf::Abgebrochen:
        return PdfErgebnis::Abgebrochen;
      case GeneratorLauf::Zeitueberschreitung:
        ShowMessage("Der Berichtsgenerator ist nach "_cp + std::to_string(kGeneratorZeitlimit.count()) +
                        " Minuten nicht fertig geworden und wurde beendet.\nDie PDF-Datei "_cp + name +
                        " wurde nicht erstellt."_cp,
                    MsgIcon::Error);
        return PdfErgebnis::Abgebrochen;
    }
    if (!platform::FileExists(pdf)) {
      // What the generator could not read (the report, its plant, the
      // client register) is said with the file; the user can mend that.
      ShowMessage("Die PDF-Datei "_cp + name +
                      " konnte nicht erstellt werden bitte contaktieren sie den Hersteller\n"_cp +
                      (ende.meldung.empty() ? std::string() : "\nDer Berichtsgenerator meldet:\n"_cp + ende.meldung),
                  MsgIcon::None);
      return PdfErgebnis::KeinePdf;
    }
  }
  // A PDF that is not there ("Ansehen" before "Erstellen") is not opened.
  if (openPdf && platform::FileExists(pdf) && open) open(pdf);
  return PdfErgebnis::Fertig;
}
