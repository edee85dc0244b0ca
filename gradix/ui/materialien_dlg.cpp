/*
 * Shows the materials of a plant in a table and passes each command on to liste_, which holds the
 * data. Rows of the table and indices of liste_ must agree, so every handler takes the selected
 * row, lets liste_ act and then either redraws the rows concerned or rebuilds the table with
 * Reload. Whether something was added or removed is read from a return value or from the count
 * before and after. The constructor loads the data before the first Reload, and done() closes
 * liste_ once.
 */
#include "gradix/ui/materialien_dlg.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/messages.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "common/ui/about_dlg.h"
#include "common/ui/button_st.h"
#include "common/ui/column_widths.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/dialog_icons.h"
#include "common/ui/moment_bitte_dlg.h"
#include "common/ui/screen_fit.h"
#include "common/ui/x_dlg.h"
#include "gradix/gradix_app.h"
#include "gradix/ui/material_dlg.h"
#include "platform/qt/text_convert.h"
#include "veri/specs/materialien_model.h"

void CPreTrMsgListCtrl::keyPressEvent(QKeyEvent* event) {
  // The key press still goes to the tree afterwards, so the request comes in addition to the usual
  // key handling.
  if (event->key() == Qt::Key_X && (event->modifiers() & Qt::ControlModifier)) emit editRequest();
  QTreeWidget::keyPressEvent(event);
}

namespace gradix {

CMaterialienDlg::CMaterialienDlg(CGradixApp& app, QWidget* parent)
    : QDialog(parent), app_(app), liste_(app.dataPath, app.veriId), list_(new CPreTrMsgListCtrl(this)) {
  setObjectName("136");
  setWindowTitle(platform::ToQString("Material/Materialgruppen der Werkes " + ShownText(app.veriName)));
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  setSizeGripEnabled(true);
  const QFontMetrics fm = fontMetrics();
  const int zeichen = fm.averageCharWidth();

  list_->setObjectName("4002");
  SetupReportList(list_, {{"", 2 * zeichen},
                          {"Korngröße d"_cp, fm.horizontalAdvance("Korngröße d") + 3 * zeichen},
                          {"Korngröße D"_cp, fm.horizontalAdvance("Korngröße D") + 3 * zeichen},
                          {"Bezeichnung intern", 32 * zeichen},
                          {"Bezeichnung Druck", 32 * zeichen}});
  list_->header()->setSectionsClickable(false);
  for (int column : {0, 1, 2}) list_->headerItem()->setTextAlignment(column, Qt::AlignCenter);

  QPushButton* beenden = new QPushButton("&Beenden", this);
  beenden->setObjectName("1");
  // An auto-default button becomes the default while it has the focus. Switching that off keeps
  // Enter from closing the dialog through this button.
  beenden->setAutoDefault(false);
  // "Abbrechen" is not shown; Escape closes like it.
  QPushButton* abbrechen = MakeButton(this, "2", "Abbrechen");
  abbrechen->hide();
  QPushButton* aendern = MakeButton(this, "1024", "Ändern");
  // Enter opens the selected material, as a double click does.
  aendern->setDefault(true);
  QPushButton* neu = MakeButton(this, "1013", "&Neu");
  QPushButton* duplizieren = MakeButton(this, "1050", "&Duplizieren");
  QPushButton* loeschen = MakeButton(this, "1014", "Löschen");
  QPushButton* kopieren = MakeButton(this, "1071", "In Zwischenablage kopieren für Übernahme in ein anderes Veri");
  QPushButton* einfuegen = MakeButton(this, "1072", "Material aus Zwischenablage hier einfügen");
  auto* nachOben = new CButtonST(this);
  nachOben->setObjectName("1015");
  nachOben->SetIcon(ButtonIconFor(ButtonIcon::ArrowUp));
  nachOben->SetTooltipText(QString::fromUtf8("Eintrag noch oben verschieben"));
  auto* nachUnten = new CButtonST(this);
  nachUnten->setObjectName("1016");
  nachUnten->SetIcon(ButtonIconFor(ButtonIcon::ArrowDown));
  nachUnten->SetTooltipText(QString::fromUtf8("Eintrag noch unten verschieben"));
  auto* version = new CVersionStatic(this);
  version->setObjectName("1099");

  auto* knoepfe = new QVBoxLayout;
  for (QPushButton* knopf : {aendern, neu, duplizieren, loeschen}) knoepfe->addWidget(knopf);
  knoepfe->addSpacing(fm.height());
  auto* pfeile = new QHBoxLayout;
  pfeile->addWidget(nachOben);
  pfeile->addWidget(nachUnten);
  knoepfe->addLayout(pfeile);
  knoepfe->addStretch();
  knoepfe->addWidget(beenden);

  auto* zwischenablage = new QHBoxLayout;
  zwischenablage->addWidget(kopieren);
  zwischenablage->addWidget(einfuegen);
  zwischenablage->addStretch();

  auto* layout = new QGridLayout(this);
  layout->addWidget(list_, 0, 0);
  layout->addLayout(knoepfe, 0, 1);
  layout->addLayout(zwischenablage, 1, 0, 1, 2);
  layout->addWidget(version, 2, 0, 1, 2);
  layout->setColumnStretch(0, 1);
  layout->setRowStretch(0, 1);

  connect(beenden, &QPushButton::clicked, this, &QDialog::accept);
  connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  connect(aendern, &QPushButton::clicked, this, &CMaterialienDlg::OnAendern);
  connect(neu, &QPushButton::clicked, this, &CMaterialienDlg::OnNeu);
  connect(duplizieren, &QPushButton::clicked, this, &CMaterialienDlg::OnDuplizieren);
  connect(loeschen, &QPushButton::clicked, this, &CMaterialienDlg::OnLoeschen);
  connect(kopieren, &QPushButton::clicked, this, &CMaterialienDlg::OnKopieren);
  connect(einfuegen, &QPushButton::clicked, this, &CMaterialienDlg::OnEinfuegen);
  connect(nachOben, &QPushButton::clicked, this, &CMaterialienDlg::OnNachOben);
  connect(nachUnten, &QPushButton::clicked, this, &CMaterialienDlg::OnNachUnten);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, &CMaterialienDlg::OnAendern);
  connect(list_, &CPreTrMsgListCtrl::editRequest, this, &CMaterialienDlg::OnOpenXDlg);

  {
    // The block bounds the life of the wait notice: it is shown before the load starts and
    // destroyed before the table is filled.
    CMomentBitteDlg warten;
    warten.Create();
    warten.ShowNow();
    liste_.Load();
  }
  Reload(-1);

  // Every column in view, beside the buttons.
  ResizeOnScreen(
      this, QSize(WidthForColumns(list_) + layout->sizeHint().width() - list_->sizeHint().width(), 32 * fm.height()));
}

int CMaterialienDlg::SelectedRow() const {
  return GetSelectedRow(list_);
}

void CMaterialienDlg::SelectRow(int row) {
  SelectListRow(list_, row);
}

void CMaterialienDlg::UpdateRow(int row) {
  QTreeWidgetItem* item = list_->topLevelItem(row);
  const auto texte = CMaterialienModel::RowTexts(liste_.At(row));
  // Column 0 stays empty, so the texts are shifted by one: column 1 shows texte[0] and column 4
  // shows texte[3].
  for (int column = 1; column <= 4; ++column) item->setText(column, platform::ToQString(texte[column - 1]));
  for (int column : {1, 2}) item->setTextAlignment(column, Qt::AlignCenter);
}

// Clearing the table drops the selection, so the caller names the row to select afterwards, or -1
// for none. The items are added empty in one go because UpdateRow looks them up by their place in
// the tree. Repainting is off meanwhile to avoid showing half-filled rows.
void CMaterialienDlg::Reload(int selected) {
  list_->setUpdatesEnabled(false);
  list_->clear();
  QList<QTreeWidgetItem*> items;
  for (int row = 0; row < liste_.Count(); ++row) items.append(new QTreeWidgetItem);
  list_->addTopLevelItems(items);
  for (int row = 0; row < liste_.Count(); ++row) UpdateRow(row);
  list_->setUpdatesEnabled(true);
  SelectRow(selected);
}

void CMaterialienDlg::OnAendern() {
  const int row = SelectedRow();
  if (row < 0) return;
  // Opening may change the entry, and in that case the row is redrawn before the dialog covers it.
  if (liste_.Oeffnen(row)) UpdateRow(row);
  CMaterialDlg dialog(
      app_, liste_.At(row), [this, row](const CMaterial& m) { return liste_.Aendern(row, m); }, this);
  // Taken after opening and before exec(), so that a smaller count afterwards can only come from
  // what happened while the dialog ran.
  const int vorher = liste_.Count();
  if (dialog.exec() != QDialog::Accepted) return;
  // A material another gradix deleted may have been taken out of the list.
  if (liste_.Count() < vorher)
    Reload(-1);
  else
    UpdateRow(row);
}

void CMaterialienDlg::OnNeu() {
  const int row = SelectedRow();
  const int vorher = liste_.Count();
  liste_.Neu();
  // The new material, on top, is selected, so "Ändern" opens it; without one
  // the selection stays with its material.
  Reload(liste_.Count() > vorher ? 0 : row);
}

void CMaterialienDlg::OnDuplizieren() {
  const int row = SelectedRow();
  if (row < 0) return;
  const int vorher = liste_.Count();
  liste_.Duplizieren(row);
  // The difference of the counts moves the selection only if a copy was made. From row 3, a count
  // going from 5 to 6 selects row 4, and an unchanged count selects row 3 again.
  Reload(row + liste_.Count() - vorher);
}

void CMaterialienDlg::OnLoeschen() {
  const int row = SelectedRow();
  if (row < 0) return;
  UpdateRow(row);
  // "No" and "Cancel" both leave the material in place; only "Yes" goes on to the deletion.
  if (ShowMessage(liste_.LoeschFrage(row), MsgIcon::Warning, MsgButtons::YesNoCancel, "Material löschen"_cp) !=
      MsgAnswer::Yes)
    return;
  // The table is rebuilt only when liste_ reports the deletion, and then without a selection, so a
  // repeated click on the button does not hit the next material.
  if (liste_.Loeschen(row)) Reload(-1);
}

void CMaterialienDlg::OnKopieren() {
  const int row = SelectedRow();
  if (row >= 0) liste_.Kopieren(row);
}

void CMaterialienDlg::OnEinfuegen() {
  const int row = SelectedRow();
  // The selection follows its material, which an entry inserted above pushes down by one: row 2
  // becomes row 3. With nothing selected it stays that way.
  if (liste_.Einfuegen()) Reload(row < 0 ? -1 : row + 1);
}

void CMaterialienDlg::OnNachOben() {
  const int row = SelectedRow();
  // The row may be -1 when nothing is selected. It is passed on unchecked, and the answer of
  // liste_ alone decides whether the table is touched.
  if (!liste_.NachOben(row)) return;
  // Two neighbours have changed places, so redrawing both is enough and no Reload is needed.
  // Moving row 3 up redraws rows 2 and 3 and selects row 2, so repeated clicks carry the same
  // material further.
  UpdateRow(row - 1);
  UpdateRow(row);
  SelectRow(row - 1);
}

void CMaterialienDlg::OnNachUnten() {
  const int row = SelectedRow();
  if (!liste_.NachUnten(row)) return;
  // The mirror case: moving row 3 down redraws rows 3 and 4 and selects row 4.
  UpdateRow(row);
  UpdateRow(row + 1);
  SelectRow(row + 1);
}

void CMaterialienDlg::OnOpenXDlg() {
  const int row = SelectedRow();
  if (row < 0) return;
  CXDlg dialog(this);
  // The dialog gets just the path of the selected material, and the table is not refreshed after
  // it closes.
  dialog.path = liste_.At(row).GetPath();
  dialog.exec();
}

void CMaterialienDlg::done(int result) {
  // Both "Beenden" and Escape end here. The flag makes sure that liste_ is closed a single time
  // even if done() is called again.
  if (!geschlossen_) {
    geschlossen_ = true;
    liste_.Schliessen();
  }
  QDialog::done(result);
}

}  // namespace gradix
