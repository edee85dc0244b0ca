#include "veri/procedures/ui/pcdlg_std2klassen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/multi_static.h"
#include "platform/qt/text_convert.h"
#include "veri/procedures/ui/blatt_raster.h"
#include "veri/procedures/ui/ergebnis_felder.h"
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
    : C_PCDlg_standard(
          aufruf, std::make_unique<C_PCDlg_Std2KlassenModel>(aufruf.pruefkriteriumId, aufruf.zweiteKlasseId), parent) {
  // The first row gets its label; the second row and the difference follow
  // it, in the same columns.
  CMultiStatic* zeilenTexte[] = {ZeilenText(this, "1609", "CBR<t>0"), ZeilenText(this, "1610", "CBR<t>28"),
                                 ZeilenText(this, "1611", "<fs>D<fn>CBR<t>28")};
  int breite = 0;
  for (CMultiStatic* text : zeilenTexte) breite = std::max(breite, text->sizeHint().width());
  for (CMultiStatic* text : zeilenTexte) text->setMinimumWidth(breite);
  for (const char* id : {"1053", "1054", "1055", "1056", "1057", "1043"}) SetZellenBreite(findChild<QLineEdit*>(id));
  werteZeile_->insertWidget(0, zeilenTexte[0]);

  static const char* const kWertIds[] = {"1058", "1059", "1060", "1061", "1062"};
  auto* zweite = new QHBoxLayout;
  zweite->addWidget(zeilenTexte[1]);
  for (size_t i = 0; i < einzelwerte2_.size(); ++i) {
    einzelwerte2_[i] = MakeWertEdit(this, kWertIds[i]);
    OnFocusOut(einzelwerte2_[i], HandlerContext(), [this] { Recalculate(); });
    zweite->addWidget(einzelwerte2_[i]);
  }
  mittel2_ = MakeLabel(this, "1365", "i.M.");
  zweite->addWidget(mittel2_);
  istwert2_ = MakeWertEdit(this, "1044", true);
  zweite->addWidget(istwert2_);
  zweite->addStretch();

  auto* dritte = new QHBoxLayout;
  dritte->addWidget(zeilenTexte[2]);
  klassenDifferenz_ = MakeWertEdit(this, "1063", true);
  klassenDifferenz_->setAlignment(Qt::AlignCenter);
  dritte->addWidget(klassenDifferenz_);
  dritte->addStretch();

  const int nachWerten = spalte_->indexOf(werteZeile_) + 1;
  spalte_->insertLayout(nachWerten, zweite);
  spalte_->insertLayout(nachWerten + 1, dritte);

  sollListe2_ = new CSollListView(Model2().sollListe2, this);
  sollListe2_->setObjectName("5026");
  const int nachListe = spalte_->indexOf(sollListe_) + 1;
  spalte_->insertWidget(nachListe, MakeLabel(this, "labelDeltaCbr", "Delta CBR-Klasse"));
  spalte_->insertWidget(nachListe + 1, sollListe2_, 1);
}

C_PCDlg_Std2Klassen::~C_PCDlg_Std2Klassen() = default;

void C_PCDlg_Std2Klassen::OnInitDialog() {
  C_PCDlg_standard::OnInitDialog();
  C_PCDlg_Std2KlassenModel& m = Model2();
  mittel2_->setVisible(m.anzahlEinzelwerte2 > 1);
  for (int i = 0; i < C_PCDlg_standardModel::kMaxEinzelwerte; ++i)
    einzelwerte2_[static_cast<size_t>(i)]->setEnabled(i < m.anzahlEinzelwerte2);
  DataToControls();
}

void C_PCDlg_Std2Klassen::DataToControls() {
  C_PCDlg_standard::DataToControls();
  C_PCDlg_Std2KlassenModel& m = Model2();
  for (size_t i = 0; i < einzelwerte2_.size(); ++i) SetTextIfChanged(einzelwerte2_[i], m.einzelwerte2[i]);
  SetTextIfChanged(istwert2_, m.istwert2);
  SetTextIfChanged(klassenDifferenz_, m.klassenDifferenz);
}

void C_PCDlg_Std2Klassen::DataFromControls() {
  C_PCDlg_standard::DataFromControls();
  C_PCDlg_Std2KlassenModel& m = Model2();
  for (size_t i = 0; i < einzelwerte2_.size(); ++i) m.einzelwerte2[i] = platform::ToCp1252(einzelwerte2_[i]->text());
}
