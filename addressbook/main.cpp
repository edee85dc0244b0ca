// `addressbook`, the address management: the client register of the data
// folder as a list, with new, change and delete. One instance per desktop
// session (a second start brings the first to the front), and one computer
// and user at a time per data folder (the lock "#lock/adressverwaltung.lck").
// No command line of its own.
#include <QApplication>
#include <memory>

#include "addressbook/addressbook_app.h"
#include "addressbook/ui/addressbook_frame.h"
#include "common/ui/program_start.h"
#include "platform/qt/font_setup.h"
#include "platform/qt/single_instance.h"

namespace {

// Lives as long as the process, so that its lock is released even when the
// program ends through exit().
CAddressbookApp theApp;

}  // namespace

int main(int argc, char** argv) {
  if (auto code = RunCrashReportIfAsked(argc, argv)) return *code;
  // Read beside the application's start; the first text drawn needs it.
  platform::FontSetupAhead fontSetup;
  QApplication app(argc, argv);
  SetUpProgramUi();

  // A termination request ends the program as closing its window would: the
  // register is written and the lock released.
  MainWindowQuit quit;

  theApp.InitPaths();
  const InstanceStart instance = TakeInstanceGuard(kAddressbookProgramId, "Die Adressverwaltung");
  if (instance == InstanceStart::Running) {
    // The running one comes to the front; this one ends without a word.
    InstanceGuard(kAddressbookProgramId).AskRunningInstanceToActivate();
    return 0;
  }
  if (instance == InstanceStart::Unusable) return 1;
  theApp.debugText = AddressbookDebugText(__DATE__, __TIME__);
  fontSetup.Wait();
  if (!theApp.OpenRegister()) return 1;

  auto mainFrame = std::make_unique<CAddressbookFrame>(theApp);
  ReportWhenShownIfAsked(*mainFrame);
  mainFrame->ActivateFrame();
  // Also answers a second start that asked while this window was not there yet.
  InstanceGuard(kAddressbookProgramId).SetActivationHandler([&mainFrame] { mainFrame->BringToFront(); });
  const int exitCode = quit.Exec(*mainFrame);
  InstanceGuard(kAddressbookProgramId).SetActivationHandler({});
  mainFrame.reset();
  theApp.ExitInstance();
  return exitCode;
}
