/*
 * Lets the user pick a requirement set and, while the model opens the rows, a category for each
 * constituent. The combo box writes its index straight into the model, and a row's button runs the
 * category dialog and stores its result there; after either, DataToControls shows the model again.
 * The value handed in is replaced only in accept(), so a category confirmed in the inner dialog is
 * lost when this one is cancelled.
 */
#include "gradix/ui/comboauswahl_dlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ui/dialog_helpers.h"
#include "common/ui/multi_static.h"
#include "common/ui/screen_fit.h"
#include "gradix/gradix_app.h"
#include "gradix/ui/kategorie_dlg.h"
#include "platform/qt/text_convert.h"

CComboauswahlDlg::CComboauswahlDlg(const CGradixApp& app, const std::string& schluessel,
                                   const std::string& vorschriftId, const std::string& titel, const std::string& wert,
                                   QWidget* parent)
    : CModelDialog<CComboauswahlModel>(parent), app_(app), wert_(wert) {
  setObjectName("155");
  model.schluessel = schluessel;
  model.vorschriftId = vorschriftId;
  model.titel = titel;
  model.LoadFrom(wert);
  setWindowTitle(platform::ToQString(titel));

  auto* hinweis = new QLineEdit(this);
  hinweis->setObjectName("8001");
  hinweis->setReadOnly(true);
  hinweis->setFrame(false);
  if (schluessel == kZusammensetzungSchluessel) hinweis->setText(QString::fromUtf8("Anforderungstyp auswählen:"));
  typ_ = new QComboBox(this);
  typ_->setObjectName("4000");
  for (const std::string& text : model.Typen()) typ_->addItem(platform::ToQString(text));

  auto* zeilen = new QGridLayout;
  for (int r = 0; r < CComboauswahlModel::kZeilen; ++r) {
    // The object names count up from three bases: row 0 has 1101, 1113 and 1125, row 11 has 1112,
    // 1124 and 1136, so twelve rows fill the numbers without overlap.
    knoepfe_[r] = MakeButton(this, QString::number(1101 + r), "Kategorien auswählen");
    namen_[r] = new QLabel(this);
    namen_[r]->setObjectName(QString::number(1113 + r));
    kategorien_[r] = new CMultiStatic(this);
    kategorien_[r]->setObjectName(QString::number(1125 + r));
    kategorien_[r]->setFrameShape(QFrame::StyledPanel);
    kategorien_[r]->setFrameShadow(QFrame::Sunken);
    kategorien_[r]->setMinimumWidth(FontSize(this, 16, 1).width());
    zeilen->addWidget(knoepfe_[r], r, 0);
    zeilen->addWidget(namen_[r], r, 1);
    zeilen->addWidget(kategorien_[r], r, 2);
    // r is captured by value, as the loop variable is gone by the time the button is clicked.
    connect(knoepfe_[r], &QPushButton::clicked, HandlerContext(), [this, r] { EditRow(r); });
  }
  // The labels' column as wide as the longest label.
  int namenBreite = 0;
  // Measured over the constituents' texts and not the labels, which are empty while the rows are
  // closed; the column keeps its width when the set changes.
  for (const CComboauswahlModel::Bestandteil& b : CComboauswahlModel::Bestandteile())
    namenBreite = std::max(namenBreite, fontMetrics().horizontalAdvance(platform::ToQString(b.bezeichnung)));
  zeilen->setColumnMinimumWidth(1, namenBreite + 2 * fontMetrics().averageCharWidth());
  zeilen->setColumnStretch(2, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hinweis);
  layout->addWidget(typ_);
  layout->addLayout(zeilen);
  layout->addStretch(1);
  layout->addLayout(MakeOkCancelRow(this));

  connect(typ_, &QComboBox::currentIndexChanged, HandlerContext(), [this](int index) {
    // DataToControls sets the index too; the flag keeps that from starting a second fill.
    if (fuellt_) return;
    model.typ = index;
    DataToControls();
  });

  DataToControls();
  ResizeOnScreen(this, sizeHint());
}

void CComboauswahlDlg::DataToControls() {
  fuellt_ = true;
  typ_->setCurrentIndex(model.typ);
  // Closed rows lose their label and category on the screen only; this function does not change
  // the model.
  const bool offen = model.ZeilenOffen();
  for (int r = 0; r < CComboauswahlModel::kZeilen; ++r) {
    knoepfe_[r]->setEnabled(offen);
    namen_[r]->setText(offen ? platform::ToQString(CComboauswahlModel::Bestandteile()[r].bezeichnung) : QString());
    kategorien_[r]->SetText(offen ? model.Kategorie(r) : std::string());
  }
  fuellt_ = false;
}

void CComboauswahlDlg::EditRow(int r) {
  // The function is public, so r is checked before it serves as an index; 0 to kZeilen - 1 is
  // valid.
  if (r < 0 || r >= CComboauswahlModel::kZeilen) return;
  const CComboauswahlModel::Bestandteil& b = CComboauswahlModel::Bestandteile()[r];
  CKategorieDlg dialog(app_, b.eigenschaft, model.vorschriftId, b.bezeichnung, model.ZeilenWert(r), this);
  if (dialog.exec() != QDialog::Accepted) return;
  model.SetZeilenWert(r, dialog.Wert());
  DataToControls();
}

void CComboauswahlDlg::accept() {
  model.typ = typ_->currentIndex();
  model.StoreTo(wert_);
  QDialog::accept();
}
