/*
 * Starts the application, shows the material list and shuts down again.
 */
#include "gradix/ui/gradix_start.h"

#include "common/ui/program_start.h"
#include "gradix/gradix_app.h"
#include "gradix/ui/materialien_dlg.h"

int RunGradix(CGradixApp& app, const std::vector<std::string>& argumente, const bool* beenden) {
  if (!app.Start(argumente)) {
    app.ExitInstance();
    return 1;
  }
  {
    // The block destroys the dialog before ExitInstance(), as it was built on app.
    gradix::CMaterialienDlg dialog(app);
    ReportWhenShownIfAsked(dialog);
    if (!beenden || !*beenden)
      dialog.exec();
    else
      dialog.reject();
  }
  app.ExitInstance();
  return 0;
}
