#include "veri/grading/ui/vse_dlg.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/focus_frame.h"
#include "common/ui/qpainter_canvas.h"
#include "platform/qt/text_convert.h"

namespace {

// The drawing area in logical units (0.01 mm): what the chart wants with its
// labels and titles, and the least that still shows a usable plot area.
constexpr int kWunschBreite = 19000, kWunschHoehe = 10500;
constexpr int kMindestBreite = 10000, kMindestHoehe = 6000;

}  // namespace

// Control 1008: the chart and the curves, drawn in millimetres of the screen
// with the window origin at the top-left corner.
class CVseDlg::Zeichenflaeche : public QWidget {
 public:
  Zeichenflaeche(CVseModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName("1008");
    setMouseTracking(true);
    // The points are chosen and moved by keys too.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

  QSize sizeHint() const override { return Pixel(kWunschBreite, kWunschHoehe); }
  QSize minimumSizeHint() const override { return Pixel(kMindestBreite, kMindestHoehe); }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    model_.Anordnen(static_cast<int>(std::lround(width() / Massstab())),
                    static_cast<int>(std::lround(height() / Massstab())));
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterCanvas canvas(painter);
    LogischeFlaeche flaeche{canvas, Massstab()};
    model_.Zeichnen(flaeche, hasFocus());
    // The chart has the keys: framed as a list is, also before a point is chosen.
    if (hasFocus()) {
      painter.setRenderHint(QPainter::Antialiasing, false);
      DrawFocusFrame(canvas, {0, 0, double(width()), double(height())});
    }
  }

  // Left and Right choose a point, Up and Down move it by 1 %, Page Up and
  // Page Down by 10 %.
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Left:
        model_.TasteWaehlen(-1);
        break;
      case Qt::Key_Right:
        model_.TasteWaehlen(1);
        break;
      case Qt::Key_Up:
        model_.TasteSchieben(1);
        break;
      case Qt::Key_Down:
        model_.TasteSchieben(-1);
        break;
      case Qt::Key_PageUp:
        model_.TasteSchieben(10);
        break;
      case Qt::Key_PageDown:
        model_.TasteSchieben(-10);
        break;
      default:
        QWidget::keyPressEvent(event);
        return;
    }
    Folgen();
  }

  void focusInEvent(QFocusEvent* event) override {
    QWidget::focusInEvent(event);
    update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QWidget::focusOutEvent(event);
    update();
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    model_.MausBewegt(Logisch(event->position()));
    Folgen();
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    model_.MausGedrueckt(Logisch(event->position()));
    Folgen();
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    model_.MausLosgelassen();
    Folgen();
  }

 private:
  // Pixels per logical unit.
  double Massstab() const { return logicalDpiX() / 2540.0; }

  QSize Pixel(int breite, int hoehe) const {
    return {static_cast<int>(std::lround(breite * Massstab())), static_cast<int>(std::lround(hoehe * Massstab()))};
  }

  // A mouse position in logical units; the conversion needs no painter.
  LogPunkt Logisch(QPointF position) const {
    QPainter keinMaler;
    QPainterCanvas canvas(keinMaler);
    return LogischeFlaeche{canvas, Massstab()}.ZuLogisch({position.x(), position.y()});
  }

  // Caption, cursor and drawing after the mouse moved the model.
  void Folgen() {
    window()->setWindowTitle(platform::ToQString(model_.Titel()));
    if (model_.GewaehlterPunkt() >= 0)
      setCursor(Qt::SizeVerCursor);
    else
      unsetCursor();
    update();
  }

  CVseModel& model_;
};

CVseDlg::CVseDlg(const VseAufruf& aufruf, QWidget* parent) : CModelDialog(parent), ergebnis_(aufruf) {
  setObjectName("142");
  setWindowTitle("VSE");
  model.LoadFrom(aufruf);

  auto* ende = new QPushButton(QString::fromUtf8("Ende ..."), this);
  ende->setObjectName("1");
  ende->setDefault(true);
  connect(ende, &QPushButton::clicked, this, &CVseDlg::accept);
  auto* oben = new QHBoxLayout;
  oben->addWidget(ende);
  oben->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(oben);
  layout->addWidget(new Zeichenflaeche(model, this), 1);
}

CVseDlg::~CVseDlg() = default;

void CVseDlg::accept() {
  Beenden();
}

void CVseDlg::reject() {
  Beenden();
}

void CVseDlg::Beenden() {
  switch (model.Beenden()) {
    case CVseModel::Ende::Uebernehmen:
      model.StoreTo(ergebnis_);
      QDialog::accept();
      break;
    case CVseModel::Ende::Abbrechen:
      QDialog::reject();
      break;
    case CVseModel::Ende::Bleiben:
      break;
  }
}
