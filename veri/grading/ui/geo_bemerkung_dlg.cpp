#include "veri/grading/ui/geo_bemerkung_dlg.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/cr_marker.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"
#include "veri/specs/ui/edit_text_cr.h"

CGeo_BemerkungDlg::CGeo_BemerkungDlg(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent) {
  setObjectName("185");
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("8001");
  text_->setTabChangesFocus(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_, 1);
  layout->addLayout(MakeOkCancelRow(this));
  ResizeForFont(this, 60, 12);
}

CGeo_BemerkungDlg::~CGeo_BemerkungDlg() = default;

void CGeo_BemerkungDlg::OnInitDialog() {
  CPruefDialog::OnInitDialog();
  text_->setFocus();
}

void CGeo_BemerkungDlg::DataToControls() {
  text_->setPlainText(platform::ToQString(DecodeCrMarker(model.text)));
}

void CGeo_BemerkungDlg::DataFromControls() {
  model.text = GetEditTextCr(*text_);
}
