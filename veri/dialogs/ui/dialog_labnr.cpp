#include "veri/dialogs/ui/dialog_labnr.h"

#include <QPushButton>

#include "platform/qt/text_convert.h"
#include "veri/dialogs/dialog_labnr_titel.h"

void InitDialogLabNr(QDialog* dialog, int testId, bool readOnly, const std::string& laborNrCaption) {
  if (readOnly) {
    if (auto* ok = dialog->findChild<QPushButton*>("1")) {
      ok->setEnabled(false);
      ok->setDefault(false);
    }
  }
  if (testId > 0) dialog->setWindowTitle(platform::ToQString(FormatDialogLabNrTitel(testId, laborNrCaption)));
}
