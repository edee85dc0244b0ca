#include "common/ui/about_dlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/file_version.h"
#include "common/focus_frame.h"
#include "common/gravimo_app.h"
#include "common/maker_info.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/dialog_icons.h"
#include "common/ui/label.h"
#include "common/ui/qpainter_canvas.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"

const char* ProgramBuildDate() {
  return __DATE__;
}

namespace {

QLabel* Caption(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  return label;
}

QPushButton* OkButton(QDialog* dialog) {
  auto* ok = new QPushButton("OK", dialog);
  ok->setObjectName("1");
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  return ok;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("CAboutDlg");
  setWindowTitle(QString::fromUtf8("Info über Gravimo"));

  auto* icon = new QLabel(this);
  icon->setObjectName("icon");
  // The program's icon where it has one, in the screen's pixels.
  const QIcon appIcon = QApplication::windowIcon();
  icon->setPixmap(appIcon.isNull() ? DialogIconPixmap(DialogIcon::Information, this, 32)
                                   : appIcon.pixmap(QSize(32, 32), devicePixelRatioF()));

  auto* product = new QLabel(QString::fromStdString("Gravimo Version " + ProductVersion()), this);
  product->setObjectName("1000");
  QFont productFont = product->font();
  productFont.setBold(true);
  product->setFont(productFont);

  std::string year = BuildYear(ProgramBuildDate());
  auto* rights = new QLabel(
      QString::fromUtf8("Copyright © %1 %2. Alle Rechte vorbehalten.").arg(QString::fromStdString(year), kMakerName),
      this);
  rights->setObjectName("rights");

  auto* contact = new QPlainTextEdit(this);
  contact->setObjectName("3007");
  contact->setReadOnly(true);
  contact->setPlainText(platform::ToQString(MakerContactBlock()));
  contact->setFixedHeight(contact->fontMetrics().lineSpacing() * 6);

  auto* credits = new QLabel(platform::ToQString(DeveloperCredits()), this);
  credits->setObjectName("credits");
  credits->setWordWrap(true);

  auto* grid = new QGridLayout;
  int row = 0;
  grid->addWidget(Caption(this, "supportCaption", "Entwicklung, Vertrieb und Support:"), row, 0);
  grid->addWidget(contact, row++, 1);
  grid->addWidget(Caption(this, "websiteCaption", "Website:"), row, 0);
  grid->addWidget(MakeLink("3005", kMakerWebsite, false), row++, 1);
  grid->addWidget(Caption(this, "developmentCaption", "Entwicklung:"), row, 0);
  grid->addWidget(credits, row++, 1);
  grid->addWidget(Caption(this, "mailCaption", "E-Mail:"), row, 0);
  grid->addWidget(MakeLink("3006", kMakerMail, true), row++, 1);
  grid->addWidget(Caption(this, "historyCaption", "Historie:"), row, 0);
  grid->addWidget(MakeLink("3008", kVersionHistoryPage, false), row++, 1);
  grid->addWidget(Caption(this, "updatesCaption", "Updates:"), row, 0);
  grid->addWidget(MakeLink("3009", kUpdatesPage, false), row++, 1);

  auto* head = new QHBoxLayout;
  head->addWidget(icon);
  auto* headLines = new QVBoxLayout;
  headLines->addWidget(product);
  headLines->addWidget(rights);
  head->addLayout(headLines, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OkButton(this));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addLayout(grid);
  layout->addLayout(buttons);
}

CLabel* CAboutDlg::MakeLink(const char* id, const char* text, bool mail) {
  auto* link = new CLabel(this);
  link->setObjectName(id);
  link->SetText(text);
  if (mail)
    link->SetMailLink(true, false);
  else
    link->SetLink(true, false);
  link->SetTextColor({0, 0, 255}).SetFontUnderline(true).SetLinkCursor(Qt::PointingHandCursor);
  return link;
}

CVersioninfoDlg::CVersioninfoDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("CVersioninfoDlg");
  setWindowTitle("Versions- und Umgebungsdaten");
  ResizeForFont(this, 107, 25);
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("8001");
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* about = new QPushButton(QString::fromUtf8("Info über Gravimo ..."), this);
  about->setObjectName("4003");
  connect(about, &QPushButton::clicked, this, &CVersioninfoDlg::OnAbout);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(about);
  buttons->addStretch();
  buttons->addWidget(OkButton(this));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addLayout(buttons);
  SetCourierFont(this, "8001");
}

void CVersioninfoDlg::showEvent(QShowEvent* event) {
  text_->setPlainText(QString::fromStdString(VersionInfoText(installPath, dataPath)));
  QDialog::showEvent(event);
}

void CVersioninfoDlg::OnAbout() {
  CAboutDlg about(this);
  about.exec();
}

CVersionStatic::CVersionStatic(QWidget* parent) : QLabel(parent) {
  setObjectName("versionStatic");
  setText(QString::fromStdString(VersionLabelText(ProgramBuildDate())));
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

void CVersionStatic::OpenVersionDialog() {
  CVersioninfoDlg dialog(window());
  if (CGravimoApp* app = CGravimoApp::Current()) {
    dialog.installPath = app->installPath;
    dialog.dataPath = app->dataPath;
  }
  dialog.exec();
}

void CVersionStatic::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) OpenVersionDialog();
  QLabel::mouseReleaseEvent(event);
}

void CVersionStatic::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
    OpenVersionDialog();
    return;
  }
  QLabel::keyPressEvent(event);
}

void CVersionStatic::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  QPainterCanvas canvas(painter);
  const QRect r = rect();
  DrawFocusFrame(canvas, {double(r.left()), double(r.top()), double(r.right() + 1), double(r.bottom() + 1)});
}
