#include "veri/ui/veri_view.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/shown_text.h"
#include "common/ui/about_dlg.h"
#include "platform/qt/text_convert.h"
#include "veri/reports/ui/pp_2.h"
#include "veri/reports/zeugnis_liste.h"
#include "veri/ui/labornr_dlg.h"
#include "veri/workspace/ui/pp_0.h"
#include "veri/workspace/ui/pp_1.h"
#include "veri/workspace/veri_app.h"

CVeriView::CVeriView(CVeriApp& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName("CVeriView");
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("1000");
  page0_ = new CPP_0(app, this);
  page1_ = new CPP_1(app, this);
  page1_->labornrDlg = [this](CLaborNr& record, bool rcWerk) { RunLabornrDlg(page1_, record, rcWerk, app_); };
  page2_ = new CPP_2(app, this);
  tabs_->addTab(page0_, "  Allg. Daten  ");
  tabs_->addTab(page1_, "  Labornummern  ");
  tabs_->addTab(page2_, QString::fromUtf8("  Prüfberichte/Befunde  "));
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { tabs_->tabBar()->setFocus(); });

  version_ = new CVersionStatic(this);
  version_->setObjectName("1108");
  beenden_ = new QPushButton("Beenden", this);
  beenden_->setObjectName("1027");
  connect(beenden_, &QPushButton::clicked, this, &CVeriView::OnBeenden);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(version_);
  bottom->addStretch();
  bottom->addWidget(beenden_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->setSpacing(3);
  layout->addWidget(tabs_, 1);
  layout->addLayout(bottom);
}

void CVeriView::OnInitialUpdate() {
  window()->setWindowTitle("Veri:   " + platform::ToQString(ShownText(app_.veriDatei.GetValue("NAME"))));
  page0_->ShowVeriDaten();
}

void CVeriView::OnBeenden() {
  if (!app_.SaveZeugnisIndex()) ShowMessage(ZeugnisIndexNichtGeschriebenText(app_.ZeugnisIndexPath()), MsgIcon::Error);
  window()->close();
}

bool CVeriView::StartMaterialEditor() {
  return ::StartMaterialEditor(app_);
}
