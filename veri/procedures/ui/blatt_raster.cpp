#include "veri/procedures/ui/blatt_raster.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "veri/dialogs/pcberdlg_model.h"

namespace {

// Room for a reading such as "1000.0000" or a pycnometer number.
constexpr int kZiffern = 10;

}  // namespace

void SetZellenBreite(QLineEdit* edit) {
  const QFontMetrics metrics = edit->fontMetrics();
  edit->setFixedWidth(metrics.horizontalAdvance(QString(kZiffern, QLatin1Char('0'))) + metrics.height());
}

void SetNurAnzeige(QLineEdit* edit) {
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  // Grey like the dialog, as a computed field is shown.
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  edit->setPalette(palette);
}

BlattRaster::BlattRaster(QDialog* dialog, const CPCBerDlgModel& blatt)
    : dialog_(dialog), blatt_(blatt), grid_(new QGridLayout) {}

void BlattRaster::Text(int zeile, int spalte, const char* utf8, int spalten, Qt::Alignment ausrichtung) {
  auto* label = new QLabel(QString::fromUtf8(utf8), dialog_);
  grid_->addWidget(label, zeile, spalte, 1, spalten, ausrichtung);
}

void BlattRaster::Kopf(int zeile, int spalte, const char* utf8, int spalten) {
  auto* label = new QLabel(QString::fromUtf8(utf8), dialog_);
  label->setAlignment(Qt::AlignCenter);
  grid_->addWidget(label, zeile, spalte, 1, spalten, Qt::AlignHCenter | Qt::AlignBottom);
}

QLineEdit* BlattRaster::Zelle(int zeile, int spalte, int id) {
  auto* edit = new QLineEdit(dialog_);
  edit->setObjectName(id != 0 ? QString::number(id) : QStringLiteral("ohneZelle"));
  edit->setAlignment(ausrichtung_);
  SetZellenBreite(edit);
  if (id == 0 || !blatt_.IstEingabe(id)) SetNurAnzeige(edit);
  grid_->addWidget(edit, zeile, spalte, Qt::AlignHCenter);
  return edit;
}

void BlattRaster::Zeile(int zeile, std::initializer_list<const char*> texte, std::initializer_list<int> ids) {
  int spalte = 0;
  for (const char* text : texte) Text(zeile, spalte++, text);
  for (int id : ids) Zelle(zeile, spalte++, id);
}

void BlattRaster::Abschliessen(const char* rahmen) {
  auto* layout = new QVBoxLayout(dialog_);
  if (rahmen) {
    auto* box = new QGroupBox(QString::fromUtf8(rahmen), dialog_);
    box->setLayout(grid_);
    layout->addWidget(box);
  } else {
    layout->addLayout(grid_);
  }
  layout->addLayout(MakeOkCancelRow(dialog_));
}
