#include "addressbook/ui/addressbook_view.h"

#include <QFrame>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "addressbook/addressbook_app.h"
#include "addressbook/ui/adress_dlg.h"
#include "addressbook/ui/adress_list_ctrl.h"
#include "addressbook/ui/debug_dlg.h"
#include "common/messages.h"
#include "common/ui/about_dlg.h"
#include "common/ui/column_widths.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/open_row.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"

CAddressbookView::CAddressbookView(CAddressbookApp& app, QWidget* parent)
    : CModelWidget<CAdressListe>(parent), app_(app), list_(new CAdressListCtrl(model, this)) {
  setObjectName("101");

  auto* line = new QFrame(this);
  line->setObjectName("4005");
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  // The preview in its grey frame: as high as an address of three name lines.
  auto* frame = new QFrame(this);
  frame->setObjectName("4004");
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Sunken);
  preview_ = new QPlainTextEdit(frame);
  preview_->setObjectName("1007");
  preview_->setReadOnly(true);
  preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
  preview_->setFixedHeight(FontSize(preview_, 0, 8).height());
  preview_->setMinimumWidth(FontSize(preview_, 30, 0).width());
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->addWidget(preview_);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(AddButton("1004", "&Neue Adresse hinzufügen"));
  buttons->addWidget(AddButton("1003", "Adresse &ändern"));
  buttons->addWidget(AddButton("1005", "Adresse &Löschen"));
  buttons->addStretch();
  buttons->addWidget(AddButton("1006", "Programm be&enden ..."));

  auto* version = new CVersionStatic(this);
  version->setObjectName("1017");
  // Draws nothing; a click on its place shows the debug text.
  auto* debug = new QPushButton(this);
  debug->setObjectName("1015");
  debug->setFlat(true);
  debug->setFocusPolicy(Qt::NoFocus);
  debug->setFixedSize(FontSize(debug, 2, 1));
  connect(debug, &QPushButton::clicked, this, &CAddressbookView::OnDebugInfo);

  auto* layout = new QGridLayout(this);
  layout->addWidget(list_, 0, 0, 1, 2);
  layout->addWidget(line, 1, 0, 1, 2);
  layout->addWidget(frame, 2, 0);
  layout->addLayout(buttons, 2, 1);
  layout->addWidget(version, 3, 0, Qt::AlignLeft);
  layout->addWidget(debug, 3, 1, Qt::AlignRight);
  layout->setRowStretch(0, 1);
  layout->setColumnStretch(0, 1);

  connect(findChild<QPushButton*>("1004"), &QPushButton::clicked, this, &CAddressbookView::OnNeueAdresse);
  connect(findChild<QPushButton*>("1003"), &QPushButton::clicked, this, &CAddressbookView::OnAdresseAendern);
  connect(findChild<QPushButton*>("1005"), &QPushButton::clicked, this, &CAddressbookView::OnAdresseLoeschen);
  connect(findChild<QPushButton*>("1006"), &QPushButton::clicked, this, &CAddressbookView::OnBeenden);
  connect(list_, &CAdressListCtrl::currentRowChanged, this, &CAddressbookView::ShowAdresse);
  connect(list_, &QAbstractItemView::doubleClicked, this, &CAddressbookView::OnAdresseAendern);
  OpenRowOnEnter(list_, [this] { OnAdresseAendern(); });
  ShowAdresse();
}

QPushButton* CAddressbookView::AddButton(const char* id, const char* text) {
  QPushButton* button = MakeButton(this, id, text);
  button->setMinimumWidth(FontSize(button, 22, 0).width());
  return button;
}

void CAddressbookView::OnInitialUpdate() {
  model.Fill(app_.doc);
  list_->Reload();
  list_->RestoreColumnWidths();
  // The first address is the current one, as the list shows it once it has
  // the focus.
  list_->SelectRow(model.Count() > 0 ? 0 : -1);
}

void CAddressbookView::SaveColumnWidths() const {
  list_->SaveColumnWidths();
}

QSize CAddressbookView::PreferredSize() const {
  return {WidthForColumns(list_) + layout()->sizeHint().width() - list_->sizeHint().width(),
          FontSize(this, 0, 34).height()};
}

void CAddressbookView::ShowAdresse() {
  const bool current = model.HasCurrentRow();
  preview_->setPlainText(platform::ToQString(model.Vorschau()));
  EnableItem(this, "1003", current);
  EnableItem(this, "1005", current);
}

void CAddressbookView::OnNeueAdresse() {
  CNeuDlg dialog(app_.doc, this);
  dialog.model.LoadFrom(app_.doc);
  if (dialog.exec() == QDialog::Accepted) {
    // The new address is the current one, shown in the preview.
    list_->AppendRow(dialog.model.StoreTo(app_.doc));
    list_->SelectRow(model.Count() - 1);
  }
  SaveAdressenOrTell(app_.doc);
}

void CAddressbookView::OnAdresseAendern() {
  if (!model.HasCurrentRow()) return;
  const int row = model.CurrentRow();
  CAdresse& adresse = model.Adresse(row);
  CAendDlg dialog(this);
  dialog.model.LoadFrom(adresse);
  if (dialog.exec() == QDialog::Accepted && dialog.model.StoreTo(app_.doc, adresse)) {
    list_->UpdateRow(row);
    ShowAdresse();
  }
  SaveAdressenOrTell(app_.doc);
}

void CAddressbookView::OnAdresseLoeschen() {
  if (!model.HasCurrentRow()) return;
  if (ShowMessage(AdresseLoeschenFrage(), MsgIcon::Question, MsgButtons::YesNoCancel) != MsgAnswer::Yes) return;
  list_->DeleteCurrent(app_.doc);
  list_->setFocus();
  SaveAdressenOrTell(app_.doc);
}

void CAddressbookView::OnBeenden() {
  window()->close();
}

void CAddressbookView::OnDebugInfo() {
  CDebugDlg dialog(app_.debugText, this);
  dialog.exec();
}
