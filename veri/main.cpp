// `veri`, the laboratory program: works on the one plant whose file is named
// on the command line ("veri <full path of the plant file>"; a path with
// blanks may come unquoted as several words, which are joined with blanks).
#include <QApplication>
#include <memory>
#include <string>

#include "common/crash_handler.h"
#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/program_start.h"
#include "platform/heap_pages.h"
#include "platform/qt/font_setup.h"
#include "platform/qt/settings.h"
#include "platform/qt/text_convert.h"
#include "veri/ui/main_frame.h"
#include "veri/workspace/labor_nr_cache.h"
#include "veri/workspace/veri_app.h"

namespace {

// Lives as long as the process, so that its lock is released even when the
// program ends through exit().
CVeriApp theApp;

// Everything after the program name.
std::string PlantPathFromArguments(int argc, char** argv) {
  std::string path;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) path += ' ';
    path += argv[i];
  }
  return path;
}

// Line 2 of "datenpfad.txt" equal to this code unlocks the service functions.
std::string ServiceCode() {
  return platform::ToCp1252(platform::OpenSettings()->value("Servicecode").toString());
}

}  // namespace

int main(int argc, char** argv) {
  // A plant's thousands of lab numbers are made on this heap at the start.
  platform::GrowHeapAhead();
  if (auto code = RunCrashReportIfAsked(argc, argv)) return *code;
  CCrashHandler crashHandler("CrashdumpVeri.dmp");
  CCrashHandler::SetProcessExceptionHandlers();
  CCrashHandler::SetThreadExceptionHandlers();

  // Taken before Qt removes the options it knows from the arguments.
  const std::string plantPath = PlantPathFromArguments(argc, argv);
  // Read beside the application's start; the first text drawn needs it.
  platform::FontSetupAhead fontSetup;
  QApplication app(argc, argv);
  SetUpProgramUi();

  // A termination request ends the program as closing its window would: the
  // exit steps run and the plant's lock is released.
  MainWindowQuit quit;

  const InstanceStart instance = TakeInstanceGuard(kVeriProgramId, "Veri");
  if (instance == InstanceStart::Running)
    ShowMessage("Es kann nur ein Veri zeitgleich geöffnet sein!"_cp, MsgIcon::Warning, MsgButtons::Ok,
                "Werkeverwaltung");
  if (instance != InstanceStart::First) return 1;
  theApp.InitPaths(ServiceCode());
  theApp.showWaitBox = ShowMomentBitte;
  theApp.cacheFolder = GravimoCacheFolder();
  fontSetup.Wait();
  if (!theApp.OpenPlant(plantPath)) {
    theApp.ExitInstance();
    return 1;
  }

  auto mainFrame = std::make_unique<CMainFrame>(theApp);
  ReportWhenShownIfAsked(*mainFrame);
  mainFrame->ActivateFrame();
  const int exitCode = quit.Exec(*mainFrame);
  mainFrame.reset();
  theApp.ExitInstance();
  return exitCode;
}
