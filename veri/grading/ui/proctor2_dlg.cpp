#include "veri/grading/ui/proctor2_dlg.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/dialog_helpers.h"
#include "platform/qt/text_convert.h"
#include "veri/grading/ui/proctor_grafik_anpassen_dlg.h"
#include "veri/grading/ui/proctor_grafik_page.h"
#include "veri/grading/ui/proctor_messwerte_page.h"
#include "veri/workspace/geraetedaten.h"
#include "veri/workspace/ui/geraetedaten_dlg.h"

namespace {

constexpr int kTabMesswerte = 0;
constexpr int kTabGrafik = 1;

}  // namespace

CProctor2::CProctor2(CProctor2Model versuch, const std::string& dataPath, const CAchsTexte* achsTexte, QWidget* parent)
    : CModelDialog(parent, std::move(versuch)), dataPath_(dataPath) {
  setObjectName("5003");
  setSizeGripEnabled(true);

  messwerte_ = new CPP_Proctor1(
      model.messwerte, HandlerContext(), [this] { Recalculate(); }, [this] { OnManuell(); });
  messwerteRahmen_ = new QScrollArea(this);
  messwerteRahmen_->setObjectName("1001");
  messwerteRahmen_->setWidgetResizable(true);
  messwerteRahmen_->setFrameShape(QFrame::NoFrame);
  messwerteRahmen_->setWidget(messwerte_);
  grafik_ = new CPP_Proctor2(model, achsTexte ? *achsTexte : vorgabeAchsTexte_);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("1000");
  tabs_->addTab(messwerteRahmen_, QStringLiteral("Messwerte"));
  tabs_->addTab(grafik_, QStringLiteral("Grafik"));
  connect(tabs_, &QTabWidget::currentChanged, HandlerContext(), [this] { OnTabChanged(); });

  button201_ = MakeButton(this, "201", "Gerätedaten");
  // Wide enough for both of its tasks.
  button201_->setMinimumWidth(button201_->fontMetrics().horizontalAdvance(QStringLiteral("Grafik Anpassen")) +
                              button201_->fontMetrics().averageCharWidth() * 4);
  connect(button201_, &QPushButton::clicked, HandlerContext(), [this] { OnButton201(); });
  auto* sortieren = MakeButton(this, "204", "Sortieren");
  connect(sortieren, &QPushButton::clicked, HandlerContext(), [this] { OnSortieren(); });
  auto* knoepfe = MakeOkCancelRow(this, "OK", &ok_);
  knoepfe->insertWidget(0, button201_);
  knoepfe->insertWidget(1, sortieren);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_, 1);
  layout->addLayout(knoepfe);
}

CProctor2::~CProctor2() = default;

void CProctor2::OnInitDialog() {
  setWindowTitle(platform::ToQString(model.Title()));
  if (model.nurLesen) {
    ok_->setEnabled(false);
    ok_->setDefault(false);
    messwerte_->SetNurLesen();
  }
  ShowModel();
  messwerte_->ApplyManualMode();
  tabs_->setCurrentIndex(kTabMesswerte);
  OnTabChanged();
  SizeToContent();
}

void CProctor2::SizeToContent() {
  // The scroll area offers only part of the page; the dialog asks for the
  // whole page and what lies around it.
  const QSize rest = sizeHint() - messwerteRahmen_->sizeHint();
  QSize wunsch = messwerte_->sizeHint() + rest + QSize(4, 4);
  if (const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen())
    wunsch = wunsch.boundedTo(bildschirm->availableGeometry().size() * 0.95);
  resize(wunsch);
}

void CProctor2::ShowModel() {
  messwerte_->DataToControls();
  grafik_->DataToControls();
}

void CProctor2::Recalculate() {
  messwerte_->DataFromControls();
  model.Recalculate();
  ShowModel();
}

void CProctor2::OnManuell() {
  messwerte_->DataFromControls();
  model.SetManuell(!model.messwerte.manuell);
  messwerte_->ApplyManualMode();
  ShowModel();
}

void CProctor2::OnTabChanged() {
  button201_->setText(tabs_->currentIndex() == kTabGrafik ? QStringLiteral("Grafik Anpassen")
                                                          : QString::fromUtf8("Gerätedaten"));
}

void CProctor2::OnButton201() {
  if (tabs_->currentIndex() == kTabGrafik)
    EditGrafikEinstellungen();
  else
    ChooseProctorCylinder();
}

void CProctor2::OnSortieren() {
  if (tabs_->currentIndex() == kTabMesswerte) SortProctorColumns();
}

void CProctor2::ChooseProctorCylinder() {
  messwerte_->DataFromControls();
  CGeraetedatenDlg liste(ProctorGeraeteDateiPath(dataPath_), this, kGeraeteProctor, "Bezeichnung|Form", "200|50");
  liste.NewWhenEmpty();
  // "Übernehmen" without a cylinder ever chosen leaves the test's cylinder.
  if (liste.exec() != QDialog::Accepted || liste.chosenRecord.empty()) return;
  model.ChooseCylinder(liste.chosenRecord);
  ShowModel();
}

void CProctor2::EditGrafikEinstellungen() {
  CProctorGrafikAnpassenDlg einstellungen(model.GrafikEinstellungen(), this);
  if (einstellungen.exec() != QDialog::Accepted) return;
  model.TakeGrafikEinstellungen(einstellungen.Model());
  grafik_->DataToControls();
}

void CProctor2::SortProctorColumns() {
  messwerte_->DataFromControls();
  const MsgAnswer antwort = ShowMessage("Sollen die Spalten nach dem Wassergehalt aufsteigend sortiert werden?",
                                        MsgIcon::Question, MsgButtons::YesNoCancel, "Sortieren");
  if (antwort != MsgAnswer::Yes) return;
  model.SortColumns();
  ShowModel();
}

void CProctor2::accept() {
  messwerte_->DataFromControls();
  if (!model.StoreTo(proctorDaten_, diagrammText_)) return;
  QDialog::accept();
}
