#include "veri/grading/ui/geo_fliesskoeff_dlg.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/multi_static.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"
#include "veri/grading/ui/geo_dialog.h"
#include "veri/specs/ui/soll_list_view.h"

namespace {}  // namespace

CGeo_FliesskoeffDlg::CGeo_FliesskoeffDlg(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent) {
  setObjectName("163");
  auto recalc = [this] { Rechne([this] { model.Recalc(); }); };
  auto eingabe = [&](const char* id, int zeichen) {
    QLineEdit* edit = MakeZahlFeld(this, id, zeichen, true);
    OnFocusOut(edit, HandlerContext(), recalc);
    return edit;
  };
  ecse_ = eingabe("1046", 5);
  referenzsand_ = MakeZahlFeld(this, "1592", 5, false);
  const char* zeitIds[] = {"1039", "1040", "1038", "1041", "1042"};
  const char* korrIds[] = {"1033", "1034", "1035", "1036", "1037"};
  for (size_t i = 0; i < zeiten_.size(); ++i) {
    zeiten_[i] = eingabe(zeitIds[i], 6);
    korrigiert_[i] = MakeZahlFeld(this, korrIds[i], 6, false);
  }
  ecs_ = MakeZahlFeld(this, "1045", 5, false);
  rohdichte_ = eingabe("1044", 5);

  auto* grid = new QGridLayout;
  grid->addWidget(MakeMarkupLabel(this, "30103", "Fließzeit der Referenzmessprobe E<t>cse<n> [s]:"), 0, 0);
  grid->addWidget(ecse_, 0, 1);
  grid->addWidget(MakeLabel(this, "30107", "Fließzeit Referenzsand [s]:"), 1, 0);
  grid->addWidget(referenzsand_, 1, 1);
  grid->addWidget(MakeLabel(this, "labelEingabewerte", "Eingabewerte [s]:"), 2, 0);
  grid->addWidget(MakeLabel(this, "labelEinzelwerte", "Einzelwerte [s]:"), 3, 0);
  for (size_t i = 0; i < zeiten_.size(); ++i) {
    grid->addWidget(zeiten_[i], 2, static_cast<int>(i) + 1);
    grid->addWidget(korrigiert_[i], 3, static_cast<int>(i) + 1);
  }
  grid->addWidget(MakeMarkupLabel(this, "30104", "Fließkoeffizient E<t>cs<n> [s]:"), 4, 0);
  grid->addWidget(ecs_, 4, 1);
  grid->addWidget(MakeMarkupLabel(this, "30105", "Rohdichte <fs>r<fn><t>p<n> [Mg/m³]:"), 5, 0);
  grid->addWidget(rohdichte_, 5, 1);
  grid->setColumnStretch(6, 1);

  liste_ = new CSollListView(model.sollListe, this);
  liste_->setObjectName("5024");
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(MakeLabel(this, "30106", "Sollwerte:"));
  layout->addWidget(liste_, 1);
  layout->addLayout(MakeOkCancelRow(this));
  ResizeForFont(this, 100, 28);
}

CGeo_FliesskoeffDlg::~CGeo_FliesskoeffDlg() = default;

void CGeo_FliesskoeffDlg::DataToControls() {
  SetTextIfChanged(ecse_, model.ecse);
  SetTextIfChanged(referenzsand_, model.referenzsand);
  for (size_t i = 0; i < zeiten_.size(); ++i) {
    SetTextIfChanged(zeiten_[i], model.zeiten[i]);
    SetTextIfChanged(korrigiert_[i], model.korrigiert[i]);
  }
  SetTextIfChanged(ecs_, model.ecs);
  SetTextIfChanged(rohdichte_, model.rohdichte);
}

void CGeo_FliesskoeffDlg::DataFromControls() {
  model.ecse = platform::ToCp1252(ecse_->text());
  for (size_t i = 0; i < zeiten_.size(); ++i) model.zeiten[i] = platform::ToCp1252(zeiten_[i]->text());
  model.rohdichte = platform::ToCp1252(rohdichte_->text());
}
