#include "veri/grading/ui/proctor_grafik_page.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "common/ui/dialog_helpers.h"
#include "common/ui/multi_static.h"
#include "common/ui/qpainter_canvas.h"
#include "veri/diagrams/proctor_diagramm.h"

namespace {

// The smallest drawing area in which the diagram's scale texts and titles
// still have room, in millimetres.
constexpr double kMinBreiteMm = 110;
constexpr double kMinHoeheMm = 75;

}  // namespace

// Control 302: the Proctor diagram on white, in the page's millimetres.
class CPP_Proctor2::Diagramm : public QWidget {
 public:
  Diagramm(CProctor2Model& versuch, const CAchsTexte& achsTexte, QWidget* parent)
      : QWidget(parent), versuch_(versuch), achsTexte_(achsTexte) {
    setObjectName("302");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

  QSize minimumSizeHint() const override {
    const double proMm = logicalDpiX() / 25.4;
    return {static_cast<int>(kMinBreiteMm * proMm), static_cast<int>(kMinHoeheMm * proMm)};
  }
  QSize sizeHint() const override { return minimumSizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The diagram text follows the last evaluation and the axis settings.
    versuch_.grafik.StoreGrafikEinstellungen(versuch_.satz);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterCanvas canvas(painter);
    PaintProctorGrafik(canvas, {0, 0, double(width()), double(height())}, logicalDpiX() / 25.4,
                       versuch_.grafik.diagrammText, versuch_.grafik.datenDa, achsTexte_);
  }

 private:
  CProctor2Model& versuch_;
  const CAchsTexte& achsTexte_;
};

CPP_Proctor2::CPP_Proctor2(CProctor2Model& versuch, const CAchsTexte& achsTexte, QWidget* parent)
    : CVirtPropertyPage(parent), versuch_(versuch) {
  setObjectName("3052");
  // The page's captions paint on the dialog's colour.
  setAutoFillBackground(true);
  const int breite = fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + 10;
  auto feld = [&](int id) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::number(id));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setAlignment(Qt::AlignCenter);
    edit->setMinimumWidth(breite);
    return edit;
  };

  auto* tabelle = new QGridLayout;
  tabelle->setHorizontalSpacing(4);
  tabelle->setVerticalSpacing(2);
  // Heads: 100 % over one field, the others over a lower and an upper one.
  const std::array<std::pair<const char*, const char*>, 4> koepfe{
      {{"30103", "100 %"}, {"30105", "98%"}, {"30104", "97%"}, {"30106", "95 %"}}};
  const std::array<int, 4> spalte{2, 3, 5, 7};
  const std::array<int, 4> spanne{1, 2, 2, 2};
  for (size_t k = 0; k < koepfe.size(); ++k) {
    auto* kopf = MakeLabel(this, koepfe[k].first, koepfe[k].second);
    kopf->setAlignment(Qt::AlignCenter);
    tabelle->addWidget(kopf, 0, spalte[k], 1, spanne[k]);
  }
  auto zeile = [&](int row, const char* labelId, const char* label, const char* einheitId, const char* einheit) {
    tabelle->addWidget(MakeMarkupLabel(this, labelId, label), row, 0);
    tabelle->addWidget(MakeLabel(this, einheitId, einheit), row, 1);
  };
  // Water contents and air-void fractions: optimum, 98 % lower and upper, 97 %, 95 %.
  const std::array<int, kProctorWassergehalte> wIds{30203, 30208, 30209, 30204, 30205, 30206, 30207};
  const std::array<int, kProctorWassergehalte> naIds{30503, 30508, 30509, 30504, 30505, 30506, 30507};
  zeile(1, "30201", "optimaler Wassergehalt (w)", "30202", "M.-%");
  zeile(4, "30501", "Luftporenanteil (n<t>a<n>)", "30502", "%");
  for (int i = 0; i < kProctorWassergehalte; ++i) {
    wassergehalte_[static_cast<size_t>(i)] = feld(wIds[static_cast<size_t>(i)]);
    tabelle->addWidget(wassergehalte_[static_cast<size_t>(i)], 1, 2 + i);
    luftporen_[static_cast<size_t>(i)] = feld(naIds[static_cast<size_t>(i)]);
    tabelle->addWidget(luftporen_[static_cast<size_t>(i)], 4, 2 + i);
  }
  // Densities and pore fractions: 100, 98, 97, 95 %.
  const std::array<int, 4> rhoIds{30303, 30305, 30304, 30306};
  const std::array<int, 4> nIds{30403, 30405, 30404, 30406};
  zeile(2, "30301", "Trockendichte (Proctordichte) (<fs>r<fn><t>Pr<n>)", "30302", "Mg/m³");
  zeile(3, "30401", "Porenanteil (n)", "30402", "%");
  for (size_t l = 0; l < 4; ++l) {
    dichten_[l] = feld(rhoIds[l]);
    tabelle->addWidget(dichten_[l], 2, spalte[l], 1, spanne[l]);
    porenanteile_[l] = feld(nIds[l]);
    tabelle->addWidget(porenanteile_[l], 3, spalte[l], 1, spanne[l]);
  }
  zeile(5, "30210", "optimaler Wassergehalt ohne Überkorn", "30211", "M.-%");
  wOptOhne_ = feld(30603);
  tabelle->addWidget(wOptOhne_, 5, 2);
  zeile(6, "30307", "Trockendichte ohne Überkorn (<fs>r<fn><t>Pr<n>)", "30308", "Mg/m³");
  rhoProctorOhne_ = feld(30703);
  tabelle->addWidget(rhoProctorOhne_, 6, 2);
  tabelle->setColumnStretch(9, 1);

  auto* rahmen = new QFrame(this);
  rahmen->setObjectName("301");
  rahmen->setFrameStyle(QFrame::Box | QFrame::Plain);
  diagramm_ = new Diagramm(versuch, achsTexte, rahmen);
  auto* innen = new QVBoxLayout(rahmen);
  innen->setContentsMargins(1, 1, 1, 1);
  innen->addWidget(diagramm_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tabelle);
  layout->addWidget(rahmen, 1);
}

QWidget* CPP_Proctor2::Zeichenflaeche() const {
  return diagramm_;
}

void CPP_Proctor2::DataToControls() {
  const ProctorGrafikWerte& g = versuch_.grafik;
  for (size_t i = 0; i < wassergehalte_.size(); ++i) {
    SetTextIfChanged(wassergehalte_[i], g.wassergehalte[i]);
    SetTextIfChanged(luftporen_[i], g.luftporen[i]);
  }
  for (size_t l = 0; l < dichten_.size(); ++l) {
    SetTextIfChanged(dichten_[l], g.dichten[l]);
    SetTextIfChanged(porenanteile_[l], g.porenanteile[l]);
  }
  SetTextIfChanged(wOptOhne_, g.wOptOhne);
  SetTextIfChanged(rhoProctorOhne_, g.rhoProctorOhne);
  diagramm_->update();
}
