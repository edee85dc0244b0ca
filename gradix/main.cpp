// `gradix`, the editor of a plant's material definitions, started by `veri`
// for the plant it has open: "gradix <plant id>|<plant name>" (a name with
// blanks may come unquoted as several words, which are joined with blanks).
// No main window: the material list of the plant runs until it is closed.
// One instance per desktop session.
#include <QApplication>
#include <QDialog>
#include <string>
#include <vector>

#include "common/crash_handler.h"
#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/program_start.h"
#include "gradix/gradix_app.h"
#include "gradix/ui/gradix_start.h"
#include "platform/cp1252.h"
#include "platform/qt/font_setup.h"

int main(int argc, char** argv) {
  if (auto code = RunCrashReportIfAsked(argc, argv)) return *code;
  CCrashHandler crashHandler("CrashdumpGradix.dmp");
  CCrashHandler::SetProcessExceptionHandlers();
  CCrashHandler::SetThreadExceptionHandlers();

  // Taken before Qt removes the options it knows from the arguments.
  std::vector<std::string> argumente;
  for (int i = 1; i < argc; ++i) argumente.push_back(platform::Utf8ToCp1252(argv[i]));
  // Read beside the application's start; the first text drawn needs it.
  platform::FontSetupAhead fontSetup;
  QApplication application(argc, argv);
  SetUpProgramUi();

  // A termination request closes the open dialogs as the user would, so the
  // material list writes its files; one that comes during the start ends
  // the run once the start is through.
  bool beenden = false;
  InstallOrderlyQuit([&beenden] {
    beenden = true;
    for (QWidget* fenster : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QDialog*>(fenster); dialog && dialog->isVisible()) dialog->reject();
  });

  const InstanceStart instance = TakeInstanceGuard(kGradixProgramId, "Die Materialdef.-Verwaltung");
  if (instance == InstanceStart::Running)
    ShowMessage("Es kann nur eine Materialdef.-Verwaltung geöffnet sein!"_cp, MsgIcon::Warning, MsgButtons::Ok,
                kGradixTitel);
  if (instance != InstanceStart::First) return 1;
  CGradixApp app;
  app.InitPaths();
  fontSetup.Wait();
  return RunGradix(app, argumente, &beenden);
}
