/*
 * Edits four Proctor results, water content and dry density each without and with oversize grain,
 * plus a flag for printing the diagram. Leaving a value runs Recalculate, which reads the fields,
 * lets the model work and shows the outcome. Alternatively OnBerechnung opens the separate trial
 * dialog and takes over its data if it is accepted. Both ways read the fields first, so typed
 * input is not lost when the model is written back.
 */
#include "veri/procedures/ui/pcdlg_proctor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/recent_combo_box.h"
#include "common/ui/small_controls.h"
#include "platform/qt/text_convert.h"
#include "veri/grading/ui/proctor2_dlg.h"
#include "veri/specs/ui/soll_list_view.h"

C_PCDlg_proctor::C_PCDlg_proctor(const PruefDialogAufruf& aufruf, QWidget* parent) : CDialogMitModell(aufruf, parent) {
  // The width is measured from a sample number in the dialog's font, with 10 pixels to spare for
  // the frame.
  const int breite = fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + 10;
  // The order of the ids fixes which edit belongs to which model index; 1009 comes before 1008, so
  // they must not be sorted.
  static const char* const kIds[] = {"1007", "1009", "1008", "1010"};
  for (size_t i = 0; i < werte_.size(); ++i) {
    werte_[i] = new QLineEdit(this);
    werte_[i]->setObjectName(kIds[i]);
    werte_[i]->setAlignment(Qt::AlignRight);
    werte_[i]->setMinimumWidth(breite);
    OnFocusOut(werte_[i], HandlerContext(), [this] { Recalculate(); });
  }
  using W = C_PCDlg_proctorModel;
  auto* tabelle = new QGridLayout;
  tabelle->addWidget(MakeLabel(this, "labelUeberkorn", "Überkorn:"), 0, 0);
  auto* ohne = MakeLabel(this, "labelOhne", "ohne");
  auto* ges = MakeLabel(this, "labelGes", "ges");
  ohne->setAlignment(Qt::AlignCenter);
  ges->setAlignment(Qt::AlignCenter);
  tabelle->addWidget(ohne, 0, 1);
  tabelle->addWidget(ges, 0, 2);
  tabelle->addWidget(MakeLabel(this, "labelWassergehalt", "optimaler Wassergehalt:"), 1, 0);
  // The grid uses the model's index constants, so an edit's place does not depend on the order in
  // which the loop created it.
  tabelle->addWidget(werte_[W::kWasserOhne], 1, 1);
  tabelle->addWidget(werte_[W::kWasserGes], 1, 2);
  tabelle->addWidget(MakeLabel(this, "einheitWassergehalt", "M.-%"), 1, 3);
  tabelle->addWidget(MakeLabel(this, "labelTrockendichte", "Trockendichte:"), 2, 0);
  tabelle->addWidget(werte_[W::kDichteOhne], 2, 1);
  tabelle->addWidget(werte_[W::kDichteGes], 2, 2);
  tabelle->addWidget(MakeLabel(this, "einheitTrockendichte", "Mg/m³"), 2, 3);
  // The empty column 4 takes the spare width and keeps the units next to their values.
  tabelle->setColumnStretch(4, 1);

  auto* berechnung = MakeButton(this, "1019", "Berechnung");
  connect(berechnung, &QPushButton::clicked, HandlerContext(), [this] { OnBerechnung(); });
  // Ticking the box starts nothing; its state is read with the next DataFromControls.
  diagrammDrucken_ = new QCheckBox(QStringLiteral("Proctor Diagramm Drucken ?"), this);
  diagrammDrucken_->setObjectName("1370");

  auto* datum = new QHBoxLayout;
  datum->addWidget(MakeLabel(this, "labelPruefdatum", "Prüfdatum:"));
  datum->addWidget(pruefdatum_);
  datum->addSpacing(fontMetrics().averageCharWidth() * 2);
  datum->addWidget(MakeLabel(this, "labelPruefkoernung", "Prüfkörnung:"));
  datum->addWidget(pruefkoernung_, 1);
  datum->addSpacing(fontMetrics().averageCharWidth() * 2);
  datum->addWidget(berechnung);

  // The list only shows the judgement.
  sollListe_->setEnabled(false);
  auto* bemerkungKopf = new QHBoxLayout;
  bemerkungKopf->addWidget(bemerkungLabel_);
  bemerkungKopf->addWidget(bemerkungCombo_, 1);
  bemerkungEdit_->setMaximumHeight(fontMetrics().lineSpacing() * 6);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(datum);
  layout->addLayout(tabelle);
  layout->addWidget(diagrammDrucken_);
  layout->addWidget(sollListe_, 1);
  layout->addLayout(bemerkungKopf);
  layout->addWidget(bemerkungEdit_);
  layout->addWidget(langName_);
  layout->addLayout(okAbbrechen_);
}

C_PCDlg_proctor::~C_PCDlg_proctor() = default;

void C_PCDlg_proctor::OnInitDialog() {
  CPCDlg1::OnInitDialog();
  // The base has been initialised by now, so the model's values can be shown before the first edit
  // gets the focus.
  DataToControls();
  werte_[0]->setFocus();
}

void C_PCDlg_proctor::DataToControls() {
  CPCDlg1::DataToControls();
  C_PCDlg_proctorModel& m = Model();
  for (size_t i = 0; i < werte_.size(); ++i) SetTextIfChanged(werte_[i], m.proctorWerte[i]);
  diagrammDrucken_->setChecked(m.diagrammDrucken);
}

void C_PCDlg_proctor::DataFromControls() {
  CPCDlg1::DataFromControls();
  C_PCDlg_proctorModel& m = Model();
  // The same index is used here and in DataToControls, with CP1252 as the model's text form.
  for (size_t i = 0; i < werte_.size(); ++i) m.proctorWerte[i] = platform::ToCp1252(werte_[i]->text());
  m.diagrammDrucken = diagrammDrucken_->isChecked();
}

void C_PCDlg_proctor::Recalculate() {
  // Read, calculate, write back: in another order the typed value would be overwritten or left out
  // of the calculation.
  DataFromControls();
  Model().Recalculate();
  DataToControls();
}

void C_PCDlg_proctor::OnBerechnung() {
  // Typed values go to the model first, because the trial passed on below comes from there.
  DataFromControls();
  const WerkUmfeld& werk = Aufruf().werk;
  // The trial dialog is a local object and exec blocks until it closes, so its results must be
  // fetched before this method returns.
  CProctor2 versuch(Model().ProctorVersuch(), werk.dataPath, werk.achsTexte, this);
  // Unless the dialog is accepted, nothing is taken from it and the fields stay as they are.
  if (versuch.exec() != QDialog::Accepted) return;
  // Trial data and diagram text are handed over in one call, so the model gets both from the same
  // run.
  Model().TakeProctorVersuch(versuch.ProctorDaten(), versuch.DiagrammText());
  DataToControls();
}
