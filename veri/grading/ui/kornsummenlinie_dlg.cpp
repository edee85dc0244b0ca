/*
 * Runs the sieve analysis dialog: masses go into the model as text, the model evaluates them, and
 * percentages, characteristic values and chart come back. TakeControls and ShowModel are the two
 * directions of this exchange, and each handler that recalculates takes the controls first,
 * because showing the model overwrites the fields. OnInitDialog loads the model before anything is
 * shown, and accept stores the result that EditKornsummenlinie then writes to the lab number. The
 * chart paints straight from the dialog's model, so a repaint is enough to bring it up to date.
 */
#include "veri/grading/ui/kornsummenlinie_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "common/ui/combo_width.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/qpainter_canvas.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"
#include "veri/grading/ui/vse_dlg.h"
#include "veri/specs/ui/soll_list_view.h"

// Control 1028: the grading chart, painted from the model's last evaluation.
// A click on it with Shift and Alt held opens the grading-curve editor.
class CGeo_KornsummenlinieDlg::Chart : public QFrame {
 public:
  // Keeps a reference to the dialog's model, not a copy, so the chart must not be used beyond the
  // life of that model.
  Chart(const CGeo_KornsummenlinieModel& model, std::function<void()> editor, QWidget* parent)
      : QFrame(parent), model_(model), editor_(std::move(editor)) {
    setObjectName("1028");
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMinimumSize(FontSize(this, 70, 20));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterCanvas canvas(painter);
    const QRect r = contentsRect();
    // QRect::right() and bottom() name the last pixel inside, so 1 is added to get the true edge:
    // left 1 and width 100 give right() = 100 and an edge at 101. The last argument is the scale
    // in pixels per millimetre, about 3.78 at 96 dpi.
    model_.PaintChart(canvas, {double(r.left()), double(r.top()), double(r.right() + 1), double(r.bottom() + 1)},
                      logicalDpiX() / 25.4);
  }

  // Both keys must be held, and a further modifier such as Ctrl does no harm because only these
  // two bits are compared. Qt delivers the release to the widget that was pressed even when the
  // mouse has left it, so the position is tested and dragging off the chart cancels the click.
  void mouseReleaseEvent(QMouseEvent* event) override {
    constexpr Qt::KeyboardModifiers kEditorTasten = Qt::ShiftModifier | Qt::AltModifier;
    if (event->button() == Qt::LeftButton && (event->modifiers() & kEditorTasten) == kEditorTasten &&
        rect().contains(event->position().toPoint()))
      editor_();
    else
      QFrame::mouseReleaseEvent(event);
  }

 private:
  const CGeo_KornsummenlinieModel& model_;
  std::function<void()> editor_;
};

namespace {

// A number field `zeichen` average characters wide.
QLineEdit* ZahlenFeld(QWidget* parent, const QString& id, double zeichen) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(id);
  edit->setFixedWidth(FontSize(edit, zeichen, 0).width());
  edit->setAlignment(Qt::AlignRight);
  return edit;
}

}  // namespace

CGeo_KornsummenlinieDlg::CGeo_KornsummenlinieDlg(const PruefDialogAufruf& aufruf, QWidget* parent)
    : CDialogMitModell(aufruf, parent) {
  setObjectName("161");
  setWindowTitle(QString::fromUtf8("Korngrößenverteilung"));

  // Masses: digits with a decimal comma or point.
  auto* masse = new QRegularExpressionValidator(QRegularExpression("[0-9]*([.,][0-9]*)?"), this);

  auto* tabelle = new QGridLayout;
  tabelle->setVerticalSpacing(1);
  tabelle->setHorizontalSpacing(4);
  tabelle->addWidget(MakeLabel(this, "kopfMasse", "Rückst.\n[g]"), 0, 1, Qt::AlignHCenter | Qt::AlignBottom);
  tabelle->addWidget(MakeLabel(this, "kopfRueckstand", "Rückst.\n[M.-%]"), 0, 2, Qt::AlignHCenter | Qt::AlignBottom);
  tabelle->addWidget(MakeLabel(this, "kopfDurchgang", "Durchg.\n[M.-%]"), 0, 3, Qt::AlignHCenter | Qt::AlignBottom);
  // All possible rows are built here, because the model is loaded only in OnInitDialog, which then
  // hides the surplus ones. The ids follow the row: row 3 has mass 1003, retained share 2003,
  // passing share 3003 and label 4003. Ids from 1025 on are used by other controls below.
  for (int i = 0; i < CGeo_KornsummenlinieModel::kZeilen; ++i) {
    labels_[i] = new QLabel(this);
    labels_[i]->setObjectName(QString::number(4000 + i));
    massen_[i] = ZahlenFeld(this, QString::number(1000 + i), 10.5);
    // The pattern accepts "12,5" and "12.5" but no sign. An empty field and a lone comma pass as
    // well, so the model gets such texts too.
    massen_[i]->setValidator(masse);
    rueckstaende_[i] = ZahlenFeld(this, QString::number(2000 + i), 8.5);
    rueckstaende_[i]->setReadOnly(true);
    rueckstaende_[i]->setFocusPolicy(Qt::NoFocus);
    durchgaenge_[i] = ZahlenFeld(this, QString::number(3000 + i), 8.5);
    durchgaenge_[i]->setReadOnly(true);
    durchgaenge_[i]->setFocusPolicy(Qt::NoFocus);
    tabelle->addWidget(labels_[i], i + 1, 0);
    tabelle->addWidget(massen_[i], i + 1, 1);
    tabelle->addWidget(rueckstaende_[i], i + 1, 2);
    tabelle->addWidget(durchgaenge_[i], i + 1, 3);
    OnFocusOut(massen_[i], HandlerContext(), [this] { OnKillFocusAuswaage(); });
  }
  // The pan is never typed: it is what passed the smallest sieve.
  massen_[0]->setFocusPolicy(Qt::ClickFocus);

  trockenmasse_ = ZahlenFeld(this, "1025", 10.5);
  trockenmasse_->setValidator(masse);
  OnFocusOut(trockenmasse_, HandlerContext(), [this] { OnKillFocusAuswaage(); });
  // Display only: ShowModel fills it from the model and TakeControls does not read it.
  gewaschen_ = ZahlenFeld(this, "1026", 10.5);
  gewaschen_->setReadOnly(true);
  gewaschen_->setFocusPolicy(Qt::NoFocus);
  auto* proben = new QGridLayout;
  proben->addWidget(MakeLabel(this, "labelTrocken", "getr. Probe\n[g]"), 0, 0);
  proben->addWidget(trockenmasse_, 0, 1);
  proben->addWidget(MakeLabel(this, "labelGewaschen", "getr.\ngewasch.\nProbe [g]"), 1, 0);
  proben->addWidget(gewaschen_, 1, 1);
  proben->addWidget(MakeLabel(this, "legendeBasisturm", "*\naus Basisturm"), 2, 1);
  proben->setColumnStretch(2, 1);

  auto* links = new QVBoxLayout;
  links->addLayout(tabelle);
  links->addSpacing(8);
  links->addLayout(proben);
  links->addStretch();

  vorschrift_ = new QComboBox(this);
  vorschrift_->setObjectName("1030");
  // Keeps a long designation from dictating the minimum width of the whole dialog.
  vorschrift_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  auto* vorschriftLabel = MakeLabel(this, "labelVorschrift", "Vorschrift:");
  vorschriftLabel->setBuddy(vorschrift_);
  auto* vorschriftZeile = new QHBoxLayout;
  vorschriftZeile->addWidget(vorschriftLabel);
  vorschriftZeile->addWidget(vorschrift_, 1);

  chart_ = new Chart(
      model, [this] { OnClickDiagramm(); }, this);
  // The grading-curve editor by keys: Shift+Alt+Enter, as Shift+Alt+click on the chart.
  auto* editor = new QShortcut(QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_Return), this);
  editor->setObjectName("editorTaste");
  connect(editor, &QShortcut::activated, this, [this] { OnClickDiagramm(); });

  auto* kennwerteBox = new QGroupBox(QString::fromUtf8("Kennwerte für Druck"), this);
  kennwerteBox->setObjectName("gruppeKennwerte");
  auto* kennwerteGitter = new QGridLayout(kennwerteBox);
  kennwerteGitter->setVerticalSpacing(2);
  // Labels and control ids come from the table in CKornKennwerte, so the row index is the same
  // here, in the model's print choice and in KennwertText.
  for (int row = 0; row < kKennwertZeilen; ++row) {
    const KENNWERT_ZEILE& zeile = CKornKennwerte::GetZeile(row);
    druck_[row] = new QCheckBox(platform::ToQString(zeile.label), kennwerteBox);
    druck_[row]->setObjectName(QString::number(zeile.checkId));
    kennwerte_[row] = ZahlenFeld(kennwerteBox, QString::number(zeile.feldId), 13);
    kennwerte_[row]->setReadOnly(true);
    kennwerte_[row]->setFocusPolicy(Qt::NoFocus);
    kennwerteGitter->addWidget(druck_[row], row, 0);
    kennwerteGitter->addWidget(kennwerte_[row], row, 1);
    // The tick goes to the model at once and is not part of TakeControls. The row is captured by
    // value, since the loop variable is gone when the handler runs.
    connect(druck_[row], &QCheckBox::clicked, this,
            [this, row](bool checked) { model.SetKennwertDruck(row, checked); });
  }
  QPushButton* alsStandard = MakeButton(kennwerteBox, "1114", "Als Standard übern.");
  connect(alsStandard, &QPushButton::clicked, this, [this] { model.AlsStandard(); });
  kennwerteGitter->addWidget(alsStandard, kKennwertZeilen, 0, 1, 2);
  kennwerteGitter->setRowStretch(kKennwertZeilen + 1, 1);

  auto* mitte = new QHBoxLayout;
  mitte->addWidget(chart_, 1);
  mitte->addWidget(kennwerteBox);

  liste_ = new CSollListView(model.Liste(), this);
  liste_->setObjectName("5026");
  liste_->setMinimumHeight(FontSize(liste_, 0, 10.5).height());

  keinUeberkorn_ = new QCheckBox(QString::fromUtf8("kein Überkorn vorh."), this);
  keinUeberkorn_->setObjectName("1368");
  // Here too the model is changed at once. The repaint goes to the viewport, because a scrolling
  // view draws its entries there and not on its own surface.
  connect(keinUeberkorn_, &QCheckBox::clicked, this, [this](bool checked) {
    model.SetKeinUeberkorn(checked);
    liste_->viewport()->update();
  });
  auto* unten = MakeOkCancelRow(this);
  unten->insertWidget(0, keinUeberkorn_);

  auto* rechts = new QVBoxLayout;
  rechts->addLayout(vorschriftZeile);
  // The chart area and the list share spare height 3 to 2, so of 100 extra pixels about 60 go to
  // the chart.
  rechts->addLayout(mitte, 3);
  rechts->addWidget(liste_, 2);
  rechts->addLayout(unten);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(links);
  layout->addLayout(rechts, 1);

  // activated is sent only for a choice by the user, so filling the list and the setCurrentIndex
  // in ShowModel do not come back here. The masses are taken first, or ShowModel would replace a
  // freshly typed one with the model's older text.
  connect(vorschrift_, &QComboBox::activated, this, [this](int index) {
    TakeControls();
    model.SelectVorschrift(index);
    ShowModel();
  });
}

CGeo_KornsummenlinieDlg::~CGeo_KornsummenlinieDlg() = default;

// The model is loaded first, because title, entries, visible rows and locks below are all asked
// from it.
void CGeo_KornsummenlinieDlg::OnInitDialog() {
  model.LoadFrom(Aufruf());
  InitDialogLabNr({});
  setWindowTitle(platform::ToQString(model.Caption()));

  // Adding the first entry to an empty combo box makes it current by itself; ShowModel further
  // down sets the model's own choice, so the entries must be in place before it.
  for (const std::string& text : model.VorschriftTexte()) vorschrift_->addItem(platform::ToQString(text));
  // A specification's designation is read whole (on a small screen in its tool tip).
  FitComboToEntries(vorschrift_);
  for (int i = 0; i < CGeo_KornsummenlinieModel::kZeilen; ++i) {
    const bool sichtbar = model.IsZeileSichtbar(i);
    labels_[i]->setVisible(sichtbar);
    massen_[i]->setVisible(sichtbar);
    rueckstaende_[i]->setVisible(sichtbar);
    // The passing share has its own rule, so a visible row can stand without one.
    durchgaenge_[i]->setVisible(model.IsDurchgangSichtbar(i));
    // The row of the sum is passed over by Tab and click, as its mass is a result and not an
    // input.
    if (i == model.SummenZeile()) massen_[i]->setFocusPolicy(Qt::NoFocus);
    // A mass can be typed only if the model opens its row and the dialog is not read-only; either
    // condition alone locks it.
    massen_[i]->setReadOnly(!model.IsMasseEditierbar(i) || IsReadOnly());
  }
  trockenmasse_->setReadOnly(IsReadOnly());
  // Print ticks and the oversize tick are set only here. Later changes come from the user and go
  // straight to the model, so ShowModel leaves them out.
  for (int row = 0; row < kKennwertZeilen; ++row) druck_[row]->setChecked(model.IsKennwertGewaehlt(row));
  keinUeberkorn_->setChecked(model.GetKeinUeberkorn());
  ShowModel();
  // The first fraction one can type, where a technician starts.
  if (model.RowCount() > 1 && !IsReadOnly()) massen_[1]->setFocus();
}

// Reads each row, hidden and locked ones included, which hands back the text ShowModel last wrote
// there. Called before the first ShowModel, it would empty the loaded masses.
void CGeo_KornsummenlinieDlg::TakeControls() {
  for (int i = 0; i < CGeo_KornsummenlinieModel::kZeilen; ++i)
    model.zeilen[i].auswaage = platform::ToCp1252(massen_[i]->text());
  model.trockenmasse = platform::ToCp1252(trockenmasse_->text());
}

void CGeo_KornsummenlinieDlg::ShowModel() {
  for (int i = 0; i < CGeo_KornsummenlinieModel::kZeilen; ++i) {
    const CGeo_KornsummenlinieModel::Zeile& z = model.zeilen[i];
    labels_[i]->setText(platform::ToQString(z.beschriftung));
    SetTextIfChanged(massen_[i], z.auswaage);
    SetTextIfChanged(rueckstaende_[i], z.rueckstand);
    SetTextIfChanged(durchgaenge_[i], z.durchgang);
  }
  SetTextIfChanged(trockenmasse_, model.trockenmasse);
  SetTextIfChanged(gewaschen_, model.gewaschen);
  vorschrift_->setCurrentIndex(model.GetVorschriftIndex());
  for (int row = 0; row < kKennwertZeilen; ++row) SetTextIfChanged(kennwerte_[row], model.KennwertText(row));
  // update() only queues the painting, so several calls in one handler end in a single repaint.
  chart_->update();
}

// Shared by the masses and the dry mass. The order is fixed: without taking the controls first,
// the new entry would be missing from the calculation and then be overwritten by the old text.
void CGeo_KornsummenlinieDlg::OnKillFocusAuswaage() {
  TakeControls();
  model.Recalculate();
  ShowModel();
}

// Reached by mouse and by shortcut, neither of which need move the focus out of a field. The
// controls are therefore taken before the model is asked whether the editor may open, so that a
// dry mass just typed already counts.
void CGeo_KornsummenlinieDlg::OnClickDiagramm() {
  if (IsReadOnly()) return;
  TakeControls();
  if (!model.CanEditorOeffnen()) return;
  // A mass typed but not yet left is in the curve the editor shows.
  model.Recalculate();
  ShowModel();
  // The call is kept unchanged beside the edited one, because EditorUebernehmen takes both.
  const VseAufruf aufruf = model.EditorAufruf();
  const std::optional<VseAufruf> bearbeitet = RunModelDialog<CVseDlg>(aufruf, this);
  // No result means the editor was cancelled; the masses stay as they were recalculated above.
  if (!bearbeitet) return;
  // Nothing is recalculated after this, so ShowModel displays just what the takeover leaves in the
  // model.
  model.EditorUebernehmen(aufruf, *bearbeitet);
  ShowModel();
}

// With a read-only dialog OK does nothing: it stays open and is left by Cancel, and the result
// stays untouched.
void CGeo_KornsummenlinieDlg::accept() {
  if (IsReadOnly()) return;
  // OK by the Enter key can come while the cursor is still in a mass, before its focus handler has
  // run, so the texts are read once more.
  TakeControls();
  // The result must be complete before the base class closes the dialog, since the caller picks it
  // up after that.
  model.StoreTo(ergebnis_);
  CDialogLabNr::accept();
}

// Returns false both for a cancelled dialog and for a failed write, so the caller cannot tell the
// two apart from the value alone.
bool EditKornsummenlinie(QWidget* parent, CLaborNr& record, const Nennkornsiebe& nennkornsiebe,
                         const std::string& dataPath, const std::string& laborNrCaption, bool readOnly) {
  WerkUmfeld werk;
  werk.nennkornsiebe = nennkornsiebe;
  werk.dataPath = dataPath;
  PruefDialogAufruf aufruf = MakeKornsummenlinieAufruf(record, readOnly, werk);
  aufruf.caption = laborNrCaption;
  const std::optional<kornsummenlinie::Ergebnis> ergebnis = RunModelDialog<CGeo_KornsummenlinieDlg>(aufruf, parent);
  // After a cancel the right side is not evaluated, so the record is not written.
  return ergebnis && StoreKornsummenlinie(record, *ergebnis);
}
