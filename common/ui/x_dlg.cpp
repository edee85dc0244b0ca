#include "common/ui/x_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/dialog_helpers.h"
#include "common/ui/launch.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/desktop.h"
#include "platform/qt/process.h"

CXDlg::CXDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle("x");
  setObjectName("CXDlg");
  pathEdit_ = new QLineEdit(this);
  pathEdit_->setObjectName("8001");
  pathEdit_->setReadOnly(true);
  pathEdit_->setMinimumWidth(FontSize(pathEdit_, 70, 0).width());
  auto* edit = new QPushButton("edit", this);
  edit->setObjectName("1006");
  auto* explore = new QPushButton("explore", this);
  explore->setObjectName("1007");
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("1");
  ok->setDefault(true);
  auto* hint = new QLabel(QString::fromUtf8("Umgebungsvariable für eigenen Editor:\nEDITOR_GRAVIMO_DEBUG"), this);
  hint->setObjectName("editorHint");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(edit);
  buttons->addWidget(explore);
  buttons->addStretch();
  buttons->addWidget(hint);
  buttons->addStretch();
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pathEdit_);
  layout->addLayout(buttons);

  connect(edit, &QPushButton::clicked, this, [this] { OnEdit(); });
  connect(explore, &QPushButton::clicked, this, [this] { OnExplore(); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CXDlg::showEvent(QShowEvent* event) {
  pathEdit_->setText(QString::fromStdString(path));
  QDialog::showEvent(event);
}

bool CXDlg::OnEdit() {
  std::string editor;
  if (GetEditorOverride(editor)) {
    // The path is one argument, blanks and all; the editor command is split
    // into its words here, never by a shell.
    auto argv = EditorCall(editor, path);
    if (!argv.empty()) return platform::StartDetached(argv);
  }
  return OpenFileOnDesktop(path);
}

bool CXDlg::OnExplore() {
  return platform::OpenWithDesktop(FolderOfFile(path));
}
