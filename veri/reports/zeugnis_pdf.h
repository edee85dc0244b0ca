#pragma once
// The PDF of one specification of a report. The PDF is laid out by the report
// generator `makepdf` of the installation folder, started with the argument
// vector (report file, specification ID, PDF name) in the data folder as its
// current directory; nothing is relied on but that a file of that name is in
// the data folder after it has ended. "makepdf.sh" in the data folder repeats
// the last call, for running it by hand.
//
// The generator is started and waited for by the caller (CZeugnisPdfErzeugung::run),
// which keeps the windows painting, shows a wait box and ends the generator
// after the time limit.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The PDF's name: the report number, "_" and the plant's name, with umlauts
// and "ß" spelled out and "\", "/", " " and ":" turned into "_", then ".pdf"
// (4711/12-TL/24 of Grube Süd: 4711_12-TL_24_Grube_Sued.pdf). Windows-1252.
std::string FormatPdfName(const std::string& zeugnisNummer, const std::string& werkName);

// "<installation>/makepdf".
std::string GeneratorPfad(const std::string& installPath);

// The generator's argument vector (file-system text, UTF-8).
std::vector<std::string> MakePdfAufruf(const std::string& generator, const std::string& zeugnisDatei,
                                       const std::string& vorschriftId, const std::string& pdfName);

// The text of "makepdf.sh": a shell script that changes to its own folder (the
// data folder) and repeats the call with every argument in single quotes.
std::string MakePdfShText(const std::vector<std::string>& aufruf);

// The generator gets this long before it is ended and the user told.
inline constexpr std::chrono::minutes kGeneratorZeitlimit{2};

// How a run of the generator ended.
enum class GeneratorLauf { Beendet, NichtGestartet, Abgebrochen, Zeitueberschreitung };

// The end of a run with what the generator said of it: why it made no PDF
// (which file it could not read and why), Windows-1252; empty when it said
// nothing.
struct GeneratorEnde {
  GeneratorEnde(GeneratorLauf lauf, std::string meldung = {}) : lauf(lauf), meldung(std::move(meldung)) {}
  GeneratorLauf lauf;
  std::string meldung;
};

// The generator's standard error (UTF-8, each message "makepdf: <text>") as
// the message to the user shows it: its last message, without the program's
// name, cut to what a message shows.
std::string GeneratorMeldung(std::string_view standardError);

// How an export ended.
enum class PdfErgebnis {
  Fertig,               // created and/or opened as asked
  NichtUeberschrieben,  // the user kept the existing PDF
  NichtLoeschbar,       // the old PDF could not be deleted
  NichtGestartet,       // the generator could not be started (already told)
  Abgebrochen,          // ended by the user or after the time limit
  KeinePdf,             // the generator left no PDF
};

class CZeugnisPdfErzeugung {
 public:
  std::string dataPath;
  std::string installPath;
  std::string werkName;  // the plant's NAME, Windows-1252
  // Runs the argument vector in the data folder and waits for its end; a
  // start that fails is told to the user there.
  std::function<GeneratorEnde(const std::vector<std::string>& aufruf)> run;
  // Opens a file through the desktop.
  std::function<bool(const std::string& path)> open;

  // Creates (create) and/or opens (open) the PDF of the specification. When
  // the PDF exists and it is to be opened too, the user is asked before it is
  // replaced; without opening ("Alle Erzeugen") it is replaced without a
  // question. Each failure is told to the user, and nothing is opened then;
  // where the generator made no PDF, with what it said of why.
  PdfErgebnis CreateZeugnisPdf(const std::string& vorschriftId, const std::string& zeugnisNummer,
                               const std::string& zeugnisDatei, bool create, bool open) const;

  // The full path of a PDF name in the data folder.
  std::string PdfPfad(const std::string& pdfName) const;
};
