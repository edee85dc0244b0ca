#include "werke/ui/werke_dlg.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/gravimo_app.h"
#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/about_dlg.h"
#include "common/ui/column_widths.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/launch.h"
#include "common/ui/open_row.h"
#include "common/ui/screen_fit.h"
#include "common/ui/window_placement.h"
#include "platform/qt/settings.h"
#include "platform/qt/text_convert.h"
#include "werke/ui/werkdaten_dlg.h"
#include "werke/ui/werke_list_ctrl.h"

namespace {

constexpr const char* kPlacementKey = "WerkeMain";
constexpr const char* kWidthsKey = "VeriDialog/Spalteninfo";

}  // namespace

CWerkeDlg::CWerkeDlg(const CGravimoApp& app, QWidget* parent)
    : CModelDialog<CWerkeListe>(parent, app.dataPath), app_(app), list_(new CWerkeListCtrl(model, this)) {
  setObjectName("102");
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  setSizeGripEnabled(true);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(AddButton("1001", "&Neues Veri"));
  buttons->addWidget(AddButton("1002", "Veri ö&ffnen"));
  buttons->addWidget(AddButton("1003", "Veri &löschen"));
  buttons->addWidget(AddButton("1005", "&Archivieren"));
  buttons->addSpacing(30);
  buttons->addWidget(AddButton("1008", "&Archiv / Normal"));
  buttons->addWidget(AddButton("1007", "&Dearchivieren"));
  buttons->addStretch();
  buttons->addWidget(AddButton("2", "Beenden"));
  auto* version = new CVersionStatic(this);
  version->setObjectName("1004");

  auto* layout = new QGridLayout(this);
  layout->addWidget(list_, 0, 0);
  layout->addLayout(buttons, 0, 1);
  layout->addWidget(version, 1, 0, 1, 2);
  layout->setColumnStretch(0, 1);
  layout->setRowStretch(0, 1);

  connect(findChild<QPushButton*>("1001"), &QPushButton::clicked, this, &CWerkeDlg::OnNeuesVeri);
  connect(findChild<QPushButton*>("1002"), &QPushButton::clicked, this, &CWerkeDlg::OnVeriOeffnen);
  connect(findChild<QPushButton*>("1003"), &QPushButton::clicked, this, &CWerkeDlg::OnVeriLoeschen);
  connect(findChild<QPushButton*>("1005"), &QPushButton::clicked, this, &CWerkeDlg::OnArchivieren);
  connect(findChild<QPushButton*>("1007"), &QPushButton::clicked, this, &CWerkeDlg::OnDearchivieren);
  connect(findChild<QPushButton*>("1008"), &QPushButton::clicked, this, &CWerkeDlg::OnArchivNormal);
  connect(findChild<QPushButton*>("2"), &QPushButton::clicked, this, &CWerkeDlg::reject);
  connect(list_, &CWerkeListCtrl::rowDoubleClicked, this, &CWerkeDlg::OnVeriOeffnen);
  OpenRowOnEnter(list_, [this] { OnVeriOeffnen(); });
  connect(list_, &CWerkeListCtrl::rowRightDoubleClicked, this, &CWerkeDlg::OnRDblClkList);

  // In place of the system menu's entry.
  auto* about = new QAction(QString::fromUtf8("Inf&o über Gravimo"), this);
  about->setObjectName("16");
  connect(about, &QAction::triggered, this, &CWerkeDlg::OnAbout);
  addAction(about);
  setContextMenuPolicy(Qt::ActionsContextMenu);

  model.Fill(WerkeAnsicht::Normal);
  model.OnColumnClick(1);  // by plant name, ascending
  list_->Reload();

  // The widths the user made; the first time, what the headers and plants need.
  const std::string widths = platform::ToCp1252(platform::OpenSettings()->value(kWidthsKey).toString());
  if (widths.empty())
    FitColumnsToContents(list_);
  else
    ApplyColumnWidths(list_, 10, widths);
  // The first plant is the chosen one, as it looks: "Veri öffnen" opens it.
  if (model.Count() > 0) list_->SelectRow(list_->SourceRow(0));
  // Wide enough for the columns with their entries whole and the buttons,
  // where the screen allows; the list gives its room to the cut columns.
  const int wholeWidth = WidthForWholeColumns(list_) + layout->sizeHint().width() - list_->sizeHint().width();
  ResizeOnScreen(this, {wholeWidth, FontSize(this, 0, 28).height()});
  // The place of the last start. A width stored narrower cuts a column (a
  // plant with a longer place came since): widened where the screen has
  // room, from the stored left edge (moved left where the right one would
  // leave the screen).
  if (RestoreWindowPlacement(this, kPlacementKey) && width() < wholeWidth)
    PlaceOnScreen(this, QRect(geometry().topLeft(), QSize(wholeWidth, height())));
  GiveRoomToCutColumns(list_);
  SetAnsicht();
}

QPushButton* CWerkeDlg::AddButton(const char* id, const char* text) {
  QPushButton* button = MakeButton(this, id, text);
  button->setMinimumWidth(FontSize(button, 14, 0).width());
  return button;
}

void CWerkeDlg::SetAnsicht() {
  const WerkeAnsicht ansicht = model.Ansicht();
  const bool normal = ansicht == WerkeAnsicht::Normal;
  list_->setSelectionMode(normal ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
  if (normal && list_->SelectedRows().size() > 1) list_->SelectRow(list_->SelectedRow());
  for (const char* id : {"1001", "1002", "1003", "1005"}) EnableItem(this, id, normal);
  EnableItem(this, "1007", !normal);
  const char* button = "Archiv anzeigen";
  const char* title = "Werke";
  if (ansicht == WerkeAnsicht::Archiviert) {
    button = "Gelöschte anz.";
    title = "Werke (archiviert)";
  } else if (ansicht == WerkeAnsicht::Geloescht) {
    button = "Normale Anzeige";
    title = "Werke (gelöscht)";
  }
  findChild<QPushButton*>("1008")->setText(QString::fromUtf8(button));
  setWindowTitle(QString::fromUtf8(title));
}

void CWerkeDlg::OnArchivNormal() {
  model.Fill(CWerkeListe::NextAnsicht(model.Ansicht()));
  list_->header()->setSortIndicatorShown(false);
  list_->Reload();
  SetAnsicht();
}

void CWerkeDlg::OnNeuesVeri() {
  if (model.Ansicht() != WerkeAnsicht::Normal) return;
  CWerkdatenDlg dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!model.NeuesVeri(dialog.name)) return;
  list_->Reload();
  list_->SelectRow(0);
}

void CWerkeDlg::OnVeriOeffnen() {
  const int row = list_->SelectedRow();
  if (row < 0) return;
  LaunchProgram(VeriStartArguments(app_.installPath, model.Row(row).record->path));
  model.RememberStarted(row);
}

void CWerkeDlg::OnActivate() {
  if (!model.LastStarted()) return;
  list_->UpdateRow(model.RefreshStarted());
}

bool CWerkeDlg::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) OnActivate();
  return QDialog::event(event);
}

void CWerkeDlg::RenameSelectedWerke(const std::string& question, bool archive) {
  if (model.Ansicht() != WerkeAnsicht::Normal) return;
  const int row = list_->SelectedRow();
  if (row < 0) return;
  if (ShowMessage(question, MsgIcon::Warning, MsgButtons::YesNoCancel) != MsgAnswer::Yes) return;
  const std::vector<std::string> selected = list_->SelectedPlants();
  if (archive)
    model.Archivieren({row});
  else
    model.Loeschen({row});
  list_->Reload(selected);
}

void CWerkeDlg::OnVeriLoeschen() {
  RenameSelectedWerke("Wollen Sie die selektierten Werke\n\nwirklich löschen ?"_cp, false);
}

void CWerkeDlg::OnArchivieren() {
  RenameSelectedWerke("Wollen Sie die selektierten Werke\n\nwirklich archivieren ?", true);
}

void CWerkeDlg::OnDearchivieren() {
  if (model.Ansicht() == WerkeAnsicht::Normal) return;
  const std::vector<int> rows = list_->SelectedRows();
  if (rows.empty()) return;
  const std::vector<std::string> selected = list_->SelectedPlants();
  model.Dearchivieren(rows);
  list_->Reload(selected);
}

void CWerkeDlg::OnRDblClkList() {
  const int row = list_->SelectedRow();
  if (row >= 0) OpenFileOnDesktop(model.Row(row).record->path);
}

void CWerkeDlg::OnAbout() {
  CAboutDlg about(this);
  about.exec();
}

void CWerkeDlg::done(int result) {
  if (isVisible()) {
    SaveWindowPlacement(this, kPlacementKey);
    platform::OpenSettings()->setValue(kWidthsKey, platform::ToQString(GetColumnWidths(list_)));
  }
  QDialog::done(result);
}
