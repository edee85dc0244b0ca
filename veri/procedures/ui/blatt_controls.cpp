#include "veri/procedures/ui/blatt_controls.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "veri/procedures/ui/blatt_raster.h"
#include "veri/specs/ui/soll_list_view.h"

QLineEdit* MakeZahlEdit(QWidget* parent, int id) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::number(id));
  edit->setAlignment(Qt::AlignCenter);
  SetZellenBreite(edit);
  return edit;
}

void FitSollListe(CSollListView* liste, int zeilen) {
  const int rahmen = 2 * liste->frameWidth();
  liste->setMinimumWidth(liste->header()->length() + rahmen);
  // A row of the list is a line of text and 6 more (CSollListView).
  const int zeile = liste->fontMetrics().height() + 6;
  liste->setFixedHeight(liste->header()->sizeHint().height() + zeilen * zeile + rahmen);
}

void SetBlattLayout(QDialog* blatt, QLayout* links, QLayout* rechts) {
  auto* tabellen = new QHBoxLayout;
  for (QLayout* teil : {links, rechts}) {
    auto* spalte = new QVBoxLayout;
    spalte->addLayout(teil);
    spalte->addStretch();
    tabellen->addLayout(spalte);
    if (teil == links) tabellen->addSpacing(blatt->fontMetrics().height());
  }
  auto* layout = new QVBoxLayout(blatt);
  layout->addLayout(tabellen);
  layout->addLayout(MakeOkCancelRow(blatt));
  layout->setSizeConstraint(QLayout::SetFixedSize);
}
