#include "veri/grading/ui/kornsummenlinie_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/qpainter_canvas.h"
#include "platform/qt/text_convert.h"
#include "veri/specs/ui/soll_list_view.h"
#include "veri/workspace/labor_nr.h"

// Control 1028: the grading chart, painted from the model's last evaluation.
// A click with Shift and Alt is meant for the grading-curve editor, which
// the program does not have yet: the chart takes no clicks.
class CGeo_KornsummenlinieDlg::Chart : public QFrame {
 public:
  Chart(const CGeo_KornsummenlinieModel& model, QWidget* parent) : QFrame(parent), model_(model) {
    setObjectName("1028");
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMinimumSize(420, 280);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterCanvas canvas(painter);
    const QRect r = contentsRect();
    model_.PaintChart(canvas, {double(r.left()), double(r.top()), double(r.right() + 1), double(r.bottom() + 1)},
                      logicalDpiX() / 25.4);
  }

 private:
  const CGeo_KornsummenlinieModel& model_;
};

namespace {

QLineEdit* ZahlenFeld(QWidget* parent, const QString& id, int breite) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(id);
  edit->setFixedWidth(breite);
  edit->setAlignment(Qt::AlignRight);
  return edit;
}

QLabel* Beschriftung(QWidget* parent, const QString& id, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(id);
  return label;
}

void SetText(QLineEdit* edit, const std::string& text) {
  const QString neu = platform::ToQString(text);
  if (edit->text() != neu) edit->setText(neu);
}

}  // namespace

CGeo_KornsummenlinieDlg::CGeo_KornsummenlinieDlg(QWidget* parent, bool readOnly) : CDialogLabNr(0, readOnly, parent) {
  setObjectName("161");
  setWindowTitle(QString::fromUtf8("Korngrößenverteilung"));

  // Masses: digits with a decimal comma or point.
  auto* masse = new QRegularExpressionValidator(QRegularExpression("[0-9]*([.,][0-9]*)?"), this);

  auto* tabelle = new QGridLayout;
  tabelle->setVerticalSpacing(1);
  tabelle->setHorizontalSpacing(4);
  tabelle->addWidget(Beschriftung(this, "kopfMasse", "Rückst.\n[g]"), 0, 1, Qt::AlignHCenter | Qt::AlignBottom);
  tabelle->addWidget(Beschriftung(this, "kopfRueckstand", "Rückst.\n[M.-%]"), 0, 2, Qt::AlignHCenter | Qt::AlignBottom);
  tabelle->addWidget(Beschriftung(this, "kopfDurchgang", "Durchg.\n[M.-%]"), 0, 3, Qt::AlignHCenter | Qt::AlignBottom);
  for (int i = 0; i < CGeo_KornsummenlinieModel::kZeilen; ++i) {
    labels_[i] = new QLabel(this);
    labels_[i]->setObjectName(QString::number(4000 + i));
    massen_[i] = ZahlenFeld(this, QString::number(1000 + i), 64);
    massen_[i]->setValidator(masse);
    rueckstaende_[i] = ZahlenFeld(this, QString::number(2000 + i), 52);
    rueckstaende_[i]->setReadOnly(true);
    rueckstaende_[i]->setFocusPolicy(Qt::NoFocus);
    durchgaenge_[i] = ZahlenFeld(this, QString::number(3000 + i), 52);
    durchgaenge_[i]->setReadOnly(true);
    durchgaenge_[i]->setFocusPolicy(Qt::NoFocus);
    tabelle->addWidget(labels_[i], i + 1, 0);
    tabelle->addWidget(massen_[i], i + 1, 1);
    tabelle->addWidget(rueckstaende_[i], i + 1, 2);
    tabelle->addWidget(durchgaenge_[i], i + 1, 3);
    OnFocusOut(massen_[i], [this] { OnKillFocusAuswaage(); });
  }
  // The pan is never typed: it is what passed the smallest sieve.
  massen_[0]->setFocusPolicy(Qt::ClickFocus);

  trockenmasse_ = ZahlenFeld(this, "1025", 64);
  trockenmasse_->setValidator(masse);
  OnFocusOut(trockenmasse_, [this] { OnKillFocusAuswaage(); });
  gewaschen_ = ZahlenFeld(this, "1026", 64);
  gewaschen_->setReadOnly(true);
  gewaschen_->setFocusPolicy(Qt::NoFocus);
  auto* proben = new QGridLayout;
  proben->addWidget(Beschriftung(this, "labelTrocken", "getr. Probe\n[g]"), 0, 0);
  proben->addWidget(trockenmasse_, 0, 1);
  proben->addWidget(Beschriftung(this, "labelGewaschen", "getr.\ngewasch.\nProbe [g]"), 1, 0);
  proben->addWidget(gewaschen_, 1, 1);
  proben->addWidget(Beschriftung(this, "legendeBasisturm", "*\naus Basisturm"), 2, 1);
  proben->setColumnStretch(2, 1);

  auto* links = new QVBoxLayout;
  links->addLayout(tabelle);
  links->addSpacing(8);
  links->addLayout(proben);
  links->addStretch();

  vorschrift_ = new QComboBox(this);
  vorschrift_->setObjectName("1030");
  vorschrift_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  auto* vorschriftLabel = Beschriftung(this, "labelVorschrift", "Vorschrift:");
  vorschriftLabel->setBuddy(vorschrift_);
  auto* vorschriftZeile = new QHBoxLayout;
  vorschriftZeile->addWidget(vorschriftLabel);
  vorschriftZeile->addWidget(vorschrift_, 1);

  chart_ = new Chart(model, this);

  auto* kennwerteBox = new QGroupBox(QString::fromUtf8("Kennwerte für Druck"), this);
  kennwerteBox->setObjectName("gruppeKennwerte");
  auto* kennwerteGitter = new QGridLayout(kennwerteBox);
  kennwerteGitter->setVerticalSpacing(2);
  for (int row = 0; row < kKennwertZeilen; ++row) {
    const KENNWERT_ZEILE& zeile = CKornKennwerte::GetZeile(row);
    druck_[row] = new QCheckBox(platform::ToQString(zeile.label), kennwerteBox);
    druck_[row]->setObjectName(QString::number(zeile.checkId));
    kennwerte_[row] = ZahlenFeld(kennwerteBox, QString::number(zeile.feldId), 80);
    kennwerte_[row]->setReadOnly(true);
    kennwerte_[row]->setFocusPolicy(Qt::NoFocus);
    kennwerteGitter->addWidget(druck_[row], row, 0);
    kennwerteGitter->addWidget(kennwerte_[row], row, 1);
    connect(druck_[row], &QCheckBox::clicked, this,
            [this, row](bool checked) { model.SetKennwertDruck(row, checked); });
  }
  auto* alsStandard = new QPushButton(QString::fromUtf8("Als Standard übern."), kennwerteBox);
  alsStandard->setObjectName("1114");
  alsStandard->setAutoDefault(false);
  connect(alsStandard, &QPushButton::clicked, this, [this] { model.AlsStandard(); });
  kennwerteGitter->addWidget(alsStandard, kKennwertZeilen, 0, 1, 2);
  kennwerteGitter->setRowStretch(kKennwertZeilen + 1, 1);

  auto* mitte = new QHBoxLayout;
  mitte->addWidget(chart_, 1);
  mitte->addWidget(kennwerteBox);

  liste_ = new CSollListView(model.Liste(), this);
  liste_->setObjectName("5026");
  liste_->setMinimumHeight(150);

  keinUeberkorn_ = new QCheckBox(QString::fromUtf8("kein Überkorn vorh."), this);
  keinUeberkorn_->setObjectName("1368");
  connect(keinUeberkorn_, &QCheckBox::clicked, this, [this](bool checked) {
    model.SetKeinUeberkorn(checked);
    liste_->viewport()->update();
  });
  auto* unten = MakeOkCancelRow(this);
  unten->insertWidget(0, keinUeberkorn_);

  auto* rechts = new QVBoxLayout;
  rechts->addLayout(vorschriftZeile);
  rechts->addLayout(mitte, 3);
  rechts->addWidget(liste_, 2);
  rechts->addLayout(unten);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(links);
  layout->addLayout(rechts, 1);

  connect(vorschrift_, &QComboBox::activated, this, [this](int index) {
    TakeControls();
    model.SelectVorschrift(index);
    ShowModel();
  });
}

CGeo_KornsummenlinieDlg::~CGeo_KornsummenlinieDlg() {
  // The edits recompute the model when they lose the focus: they go while
  // the model is still there, and what they lose then is not recomputed.
  closing_ = true;
  for (QLineEdit* edit : massen_) delete edit;
  delete trockenmasse_;
}

void CGeo_KornsummenlinieDlg::showEvent(QShowEvent* event) {
  if (!initialised_) OnInitDialog();
  QDialog::showEvent(event);
}

void CGeo_KornsummenlinieDlg::OnInitDialog() {
  initialised_ = true;
  model.Init();
  InitDialogLabNr(model.laborNrCaption);
  setWindowTitle(platform::ToQString(model.Caption()));

  for (const std::string& text : model.VorschriftTexte()) vorschrift_->addItem(platform::ToQString(text));
  for (int i = 0; i < CGeo_KornsummenlinieModel::kZeilen; ++i) {
    const bool sichtbar = model.IsZeileSichtbar(i);
    labels_[i]->setVisible(sichtbar);
    massen_[i]->setVisible(sichtbar);
    rueckstaende_[i]->setVisible(sichtbar);
    durchgaenge_[i]->setVisible(model.IsDurchgangSichtbar(i));
    if (i == model.SummenZeile()) massen_[i]->setFocusPolicy(Qt::NoFocus);
    massen_[i]->setReadOnly(!model.IsMasseEditierbar(i) || IsReadOnly());
  }
  trockenmasse_->setReadOnly(IsReadOnly());
  for (int row = 0; row < kKennwertZeilen; ++row) druck_[row]->setChecked(model.IsKennwertGewaehlt(row));
  keinUeberkorn_->setChecked(model.GetKeinUeberkorn());
  ShowModel();
  // The first fraction one can type, where a technician starts.
  if (model.RowCount() > 1 && !IsReadOnly()) massen_[1]->setFocus();
}

void CGeo_KornsummenlinieDlg::TakeControls() {
  for (int i = 0; i < CGeo_KornsummenlinieModel::kZeilen; ++i)
    model.zeilen[i].auswaage = platform::ToCp1252(massen_[i]->text());
  model.trockenmasse = platform::ToCp1252(trockenmasse_->text());
}

void CGeo_KornsummenlinieDlg::ShowModel() {
  for (int i = 0; i < CGeo_KornsummenlinieModel::kZeilen; ++i) {
    const CGeo_KornsummenlinieModel::Zeile& z = model.zeilen[i];
    labels_[i]->setText(platform::ToQString(z.beschriftung));
    SetText(massen_[i], z.auswaage);
    SetText(rueckstaende_[i], z.rueckstand);
    SetText(durchgaenge_[i], z.durchgang);
  }
  SetText(trockenmasse_, model.trockenmasse);
  SetText(gewaschen_, model.gewaschen);
  vorschrift_->setCurrentIndex(model.GetVorschriftIndex());
  for (int row = 0; row < kKennwertZeilen; ++row) SetText(kennwerte_[row], model.KennwertText(row));
  chart_->update();
}

void CGeo_KornsummenlinieDlg::OnKillFocusAuswaage() {
  if (closing_) return;
  TakeControls();
  model.Recalculate();
  ShowModel();
}

void CGeo_KornsummenlinieDlg::accept() {
  if (IsReadOnly()) return;
  TakeControls();
  ergebnis = model.Ok();
  CDialogLabNr::accept();
}

bool EditKornsummenlinie(QWidget* parent, CLaborNr& record, const Nennkornsiebe& nennkornsiebe,
                         const std::string& dataPath, const std::string& laborNrCaption, bool readOnly) {
  CGeo_KornsummenlinieDlg dialog(parent, readOnly);
  dialog.model.material = record.GetMaterial();
  dialog.model.vorschriften = &record.GetVorschriften();
  dialog.model.nennkornsiebe = nennkornsiebe;
  dialog.model.dataPath = dataPath;
  dialog.model.laborNrCaption = laborNrCaption;
  dialog.model.record = record.GetValue(kornsummenlinie::kKey);
  dialog.model.kennwertAuswahl = record.GetValue(kornsummenlinie::kKeyKennwertAuswahl);
  if (dialog.exec() != QDialog::Accepted) return false;
  CLaborNr changed(record);
  if (!StoreKornsummenlinie(changed, dialog.ergebnis)) {
    ShowMessage(changed.SaveErrorText(), MsgIcon::Error);
    return false;
  }
  record = changed;
  return true;
}
