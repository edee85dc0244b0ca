/*
 * Extends the standard dialog by a second row of values, a class difference and a second
 * requirement list. The constructor places them in the grid and column that CStandardDialog has
 * already built, so it depends on that layout and on its object names. Each overridden method
 * first calls the base for the first row and then handles the second. The inherited Recalculate
 * therefore moves both rows at once.
 */
#include "veri/procedures/ui/pcdlg_std2klassen.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/multi_static.h"
#include "platform/qt/text_convert.h"
#include "veri/procedures/ui/blatt_raster.h"
#include "veri/specs/ui/soll_list_view.h"

namespace {

// A row label with caption markup ("CBR<t>0").
CMultiStatic* ZeilenText(QWidget* parent, const char* id, const char* text) {
  auto* label = new CMultiStatic(parent);
  label->setObjectName(id);
  label->SetText(text);
  return label;
}

}  // namespace

C_PCDlg_Std2Klassen::C_PCDlg_Std2Klassen(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent, aufruf.pruefkriteriumId, aufruf.zweiteKlasseId) {
  // The rows get their captions; the second row and the difference stand
  // under the first, in its columns.
  QGridLayout* raster = werteRaster_;
  // Column 0 is free in the base's grid, where the first row of values is grid row 1; the new rows
  // follow as 2 and 3.
  raster->addWidget(ZeilenText(this, "1609", "CBR<t>0"), 1, 0);
  raster->addWidget(ZeilenText(this, "1610", "CBR<t>28"), 2, 0);
  raster->addWidget(ZeilenText(this, "1611", "<fs>D<fn>CBR<t>28"), 3, 0);

  static const char* const kWertIds[] = {"1058", "1059", "1060", "1061", "1062"};
  // The base keeps its fields private, so they are looked up by object name. The result is used
  // without a null check: the ids "1053" and "1043" must stay the same in CStandardDialog.
  const QLineEdit* ersteZeile = findChild<QLineEdit*>("1053");
  for (size_t i = 0; i < einzelwerte2_.size(); ++i) {
    einzelwerte2_[i] = new QLineEdit(this);
    einzelwerte2_[i]->setObjectName(kWertIds[i]);
    einzelwerte2_[i]->setMaximumWidth(ersteZeile->maximumWidth());
    OnFocusOut(einzelwerte2_[i], HandlerContext(), [this] { Recalculate(); });
    raster->addWidget(einzelwerte2_[i], 2, 1 + static_cast<int>(i));
  }
  mittel2_ = MakeLabel(this, "1365", "i.M.");
  raster->addWidget(mittel2_, 2, 6);
  // Read-only, as wide as the fields of their columns.
  istwert2_ = new QLineEdit(this);
  istwert2_->setObjectName("1044");
  istwert2_->setMaximumWidth(findChild<QLineEdit*>("1043")->maximumWidth());
  SetNurAnzeige(istwert2_);
  raster->addWidget(istwert2_, 2, 7);
  klassenDifferenz_ = new QLineEdit(this);
  klassenDifferenz_->setObjectName("1063");
  klassenDifferenz_->setMaximumWidth(ersteZeile->maximumWidth());
  klassenDifferenz_->setAlignment(Qt::AlignCenter);
  SetNurAnzeige(klassenDifferenz_);
  raster->addWidget(klassenDifferenz_, 3, 1);

  sollListe2_ = new CSollListView(Model().sollListe2, this);
  sollListe2_->setObjectName("5026");
  // The list is sixth in the base's column, at index 5, so nachListe is 6: the label goes to 6,
  // the new list to 7, and the remark row moves down to 8.
  const int nachListe = spalte_->indexOf(sollListe_) + 1;
  spalte_->insertWidget(nachListe, MakeLabel(this, "labelDeltaCbr", "Delta CBR-Klasse"));
  spalte_->insertWidget(nachListe + 1, sollListe2_, 1);
}

C_PCDlg_Std2Klassen::~C_PCDlg_Std2Klassen() = default;

// The base already calls DataToControls, which runs the override below. The limits of the second
// row come from its own count, which may differ from the first row's.
void C_PCDlg_Std2Klassen::OnInitDialog() {
  CStandardDialog::OnInitDialog();
  C_PCDlg_Std2KlassenModel& m = Model();
  mittel2_->setVisible(m.anzahlEinzelwerte2 > 1);
  for (int i = 0; i < C_PCDlg_standardModel::kMaxEinzelwerte; ++i)
    einzelwerte2_[static_cast<size_t>(i)]->setEnabled(i < m.anzahlEinzelwerte2);
  DataToControls();
}

void C_PCDlg_Std2Klassen::DataToControls() {
  CStandardDialog::DataToControls();
  C_PCDlg_Std2KlassenModel& m = Model();
  for (size_t i = 0; i < einzelwerte2_.size(); ++i) SetTextIfChanged(einzelwerte2_[i], m.einzelwerte2[i]);
  SetTextIfChanged(istwert2_, m.istwert2);
  SetTextIfChanged(klassenDifferenz_, m.klassenDifferenz);
}

// Mean and difference are display fields and are not read; only the five typed values go to the
// model.
void C_PCDlg_Std2Klassen::DataFromControls() {
  CStandardDialog::DataFromControls();
  C_PCDlg_Std2KlassenModel& m = Model();
  for (size_t i = 0; i < einzelwerte2_.size(); ++i) m.einzelwerte2[i] = platform::ToCp1252(einzelwerte2_[i]->text());
}
