#include "veri/grading/ui/dialog_labnr.h"

#include <QPushButton>

#include "platform/qt/text_convert.h"
#include "veri/grading/dialog_labnr_titel.h"

CDialogLabNr::CDialogLabNr(int testId, bool readOnly, QWidget* parent)
    : QDialog(parent), testId_(testId), readOnly_(readOnly) {}

void CDialogLabNr::InitDialogLabNr(const std::string& laborNrCaption) {
  if (readOnly_) {
    if (auto* ok = findChild<QPushButton*>("1")) {
      ok->setEnabled(false);
      ok->setDefault(false);
    }
  }
  if (testId_ > 0) setWindowTitle(platform::ToQString(FormatDialogLabNrTitel(testId_, laborNrCaption)));
}

void CDialogLabNr::accept() {
  if (readOnly_) return;
  QDialog::accept();
}
