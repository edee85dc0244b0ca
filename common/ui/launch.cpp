#include "common/ui/launch.h"

#include "common/case_folding.h"
#include "common/dialog_helpers.h"
#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/after_later_dialogs.h"
#include "platform/cp1252.h"
#include "platform/qt/desktop.h"

std::string LaunchFailureText(const std::vector<std::string>& argv) {
  return "FEHLER: Das Programm \"" + platform::Utf8ToCp1252(platform::DescribeCommandLine(argv)) +
         "\" konnte nicht gestartet werden.";
}

bool LaunchProgram(const std::vector<std::string>& argv) {
  if (platform::StartDetached(argv)) return true;
  ShowMessage(LaunchFailureText(argv), MsgIcon::Error);
  return false;
}

platform::RunOutcome LaunchProgramAndWait(const std::vector<std::string>& argv, const std::string& workingDirectory,
                                          std::chrono::milliseconds timeLimit,
                                          const std::function<bool()>& cancelRequested) {
  auto outcome = platform::RunAndWait(argv, workingDirectory, timeLimit, cancelRequested);
  if (outcome.result == platform::RunResult::FailedToStart) ShowMessage(LaunchFailureText(argv), MsgIcon::Error);
  return outcome;
}

namespace {

bool IsPdf(std::string_view path) {
  constexpr std::string_view kPdf = ".pdf";
  return path.size() > kPdf.size() && EqualsNoCaseCp1252(path.substr(path.size() - kPdf.size()), kPdf);
}

}  // namespace

std::string DesktopOpenFailureNote(const std::string& path) {
  const std::string file = platform::Utf8ToCp1252(path);
  const size_t slash = file.find_last_of('/');
  const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  // What the desktop lacks for what was to be opened: a report is a PDF, a
  // data file of the programs (a plant file, a lab number) plain text.
  const std::string programm = IsPdf(path) ? "Für PDF-Dateien muss ein PDF-Anzeigeprogramm installiert sein."_cp
                                           : "Für Textdateien wie diese muss ein Texteditor installiert sein."_cp;
  return "Die Datei \""_cp + name +
         "\" konnte nicht geöffnet werden: Der Desktop hat kein Programm dafür gestartet.\n"_cp + programm +
         "\n\nDie Datei liegt im Ordner:\n"_cp + platform::Utf8ToCp1252(FolderOfFile(path));
}

std::string DesktopOpenFailureText(const std::string& path) {
  return DesktopOpenFailureNote(path) + "\n\nSoll der Ordner geöffnet werden?"_cp;
}

namespace {

// Tells that the desktop could not open the file and, on "Ja", opens its
// folder, telling that failure too. Both come when the opener ends, however
// late: over the windows of the user's request, never over a dialog the
// user opened since.
void TellNotOpened(const std::string& path) {
  if (ShowMessage(DesktopOpenFailureText(path), MsgIcon::Warning, MsgButtons::YesNo) != MsgAnswer::Yes) return;
  const std::string folder = FolderOfFile(path);
  const std::string text =
      "Auch der Ordner\n"_cp + platform::Utf8ToCp1252(folder) + "\nkonnte nicht geöffnet werden."_cp;
  const std::function<void()> tell = TellAfterLaterDialogs(text, [text] { ShowMessage(text, MsgIcon::Error); });
  if (!platform::OpenWithDesktop(folder, tell)) tell();
}

bool StartOpener(const std::string& path, const std::function<void()>& tellNotOpened) {
  if (platform::OpenWithDesktop(path, tellNotOpened)) return true;
  tellNotOpened();
  return false;
}

}  // namespace

bool OpenFileOnDesktop(const std::string& path) {
  const std::function<void()> tell =
      TellAfterLaterDialogs(DesktopOpenFailureNote(path), [path] { TellNotOpened(path); });
  if (!IsPdf(path)) return StartOpener(path, tell);
  // The opener needs seconds to find out that nothing can show a PDF: a
  // desktop without any program for PDF files is told at once.
  platform::AskDesktopHandler("application/pdf", [path, tell](platform::DesktopHandler handler) {
    if (handler == platform::DesktopHandler::Missing)
      tell();
    else
      StartOpener(path, tell);
  });
  return true;
}
