// `werke`, the plant selection: lists the plants of the data folder, creates,
// archives, deletes and restores them and starts `veri` on one. No command
// line; one instance per desktop session.
#include <QApplication>
#include <QPointer>

#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/program_start.h"
#include "platform/qt/font_setup.h"
#include "platform/qt/single_instance.h"
#include "werke/ui/werke_dlg.h"
#include "werke/werke_app.h"

int main(int argc, char** argv) {
  if (auto code = RunCrashReportIfAsked(argc, argv)) return *code;
  // Read beside the application's start; the first text drawn needs it.
  platform::FontSetupAhead fontSetup;
  QApplication app(argc, argv);
  SetUpProgramUi();

  // A termination request ends the program as "Beenden" would, so that the
  // placement and column widths are kept; one that comes before the window
  // is there ends the start.
  QPointer<CWerkeDlg> window;
  bool quitRequested = false;
  InstallOrderlyQuit([&] {
    quitRequested = true;
    if (window) window->reject();
  });

  const InstanceStart instance = TakeInstanceGuard(kWerkeProgramId, "Die Werkeverwaltung");
  if (instance == InstanceStart::Running) {
    InstanceGuard(kWerkeProgramId).AskRunningInstanceToActivate();
    ShowMessage("Die Werkeverwaltung läuft bereits!"_cp, MsgIcon::Warning, MsgButtons::Ok, "Werkeverwaltung");
  }
  if (instance != InstanceStart::First) return 1;

  CWerkeApp theApp;
  theApp.InitPaths();
  if (!theApp.CheckDataFolder()) return 1;
  theApp.CreateDataFolders();
  theApp.TellSchreibrecht();
  theApp.TellGruppenRechte();

  fontSetup.Wait();
  CWerkeDlg dialog(theApp);
  window = &dialog;
  InstanceGuard(kWerkeProgramId).SetActivationHandler([&dialog] {
    if (dialog.isMinimized()) dialog.showNormal();
    dialog.raise();
    dialog.activateWindow();
  });
  ReportWhenShownIfAsked(dialog);
  if (!quitRequested) dialog.exec();
  return 0;
}
