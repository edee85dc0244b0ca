#include "veri/procedures/ui/ergebnis_felder.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "common/ui/recent_combo_box.h"
#include "veri/procedures/ui/blatt_raster.h"

QLineEdit* MakeWertEdit(QWidget* parent, const QString& id, bool nurLesen) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(id);
  SetZellenBreite(edit);
  if (nurLesen) SetNurAnzeige(edit);
  return edit;
}

CRecentComboBox* MakeRecentCombo(QWidget* parent, const QString& id) {
  auto* combo = new CRecentComboBox(parent);
  combo->setObjectName(id);
  return combo;
}

void SetTextIfChanged(CRecentComboBox* combo, const std::string& text) {
  if (combo->Text() != text) combo->SetText(text);
}

int AddFeldZeile(QGridLayout* raster, const QString& text, QWidget* feld, int spalten) {
  auto* label = new QLabel(text, feld->parentWidget());
  label->setObjectName("label" + feld->objectName());
  label->setBuddy(feld);
  // An empty grid counts one row already.
  const int zeile = raster->count() == 0 ? 0 : raster->rowCount();
  raster->addWidget(label, zeile, 0);
  raster->addWidget(feld, zeile, 1, 1, spalten);
  return zeile;
}
