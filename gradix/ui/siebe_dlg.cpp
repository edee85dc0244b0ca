/*
 * Lets the user pick a tower and two grain sizes, with the rules left to the model. Each user
 * action runs the same way: the handler passes the choice to the model, then DataToControls shows
 * every control anew, since one choice can change the lists and texts of the others. The fuellt_
 * flag tells the program's own changes from the user's. The material is read once on construction
 * and written only when the caller uses StoreTo.
 */
#include "gradix/ui/siebe_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/column_widths.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/screen_fit.h"
#include "gradix/gradix_app.h"
#include "platform/qt/text_convert.h"

CSiebeDlg::CSiebeDlg(const CGradixApp& app, const CMaterial& material, QWidget* parent)
    : CModelDialog<CSiebeDlgModel>(parent, app.basistuerme, app.nennkornsiebeNachWert) {
  setObjectName("139");
  model.LoadFrom(material);
  const int zeichen = fontMetrics().averageCharWidth();

  tuerme_ = new QTreeWidget(this);
  tuerme_->setObjectName("4002");
  // The columns as wide as their texts (the remark at most 40 characters).
  const QFontMetrics fm = fontMetrics();
  // The measured widths start from the headings, so a heading fits even when the towers' texts are
  // shorter or none is offered.
  int name = fm.horizontalAdvance("Bezeichnung");
  int siebe = fm.horizontalAdvance("Siebe");
  for (const BASISTURM& turm : model.Angebot()) {
    name = std::max(name, fm.horizontalAdvance(platform::ToQString(turm.bezeichnung)));
    siebe = std::max(siebe, fm.horizontalAdvance(platform::ToQString(turm.siebe)));
  }
  SetupReportList(tuerme_,
                  {{"Bezeichnung", name + 3 * zeichen}, {"Siebe", siebe + 3 * zeichen}, {"Bemerkung", 40 * zeichen}});
  // Rows are added in the order of Angebot(), so a row number is also the tower's index in the
  // model; sorting the list would break OnTurm and DataToControls.
  for (const BASISTURM& turm : model.Angebot()) {
    auto* item = new QTreeWidgetItem(tuerme_);
    item->setText(0, platform::ToQString(turm.bezeichnung));
    item->setText(1, platform::ToQString(turm.siebe));
    item->setText(2, platform::ToQString(turm.bemerkung));
    item->setToolTip(2, item->text(2));
  }

  klD_ = new QComboBox(this);
  klD_->setObjectName("1014");
  grD_ = new QComboBox(this);
  grD_->setObjectName("1007");
  alleOberhalb_ = new QCheckBox(QString::fromUtf8("alle Siebe oberhalb 2D mit in den Turm aufnehmen"), this);
  alleOberhalb_->setObjectName("1073");
  siebturm_ = new QLabel(this);
  siebturm_->setObjectName("1046");
  siebturm_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Its text is selected with the mouse; it takes no focus, as no label does.
  siebturm_->setFocusPolicy(Qt::NoFocus);
  info_ = new QPlainTextEdit(this);
  info_->setObjectName("1049");
  info_->setReadOnly(true);
  SetCourierFont(this, "1049");
  // Nine lines of the Courier font, so the font has to be set before.
  info_->setFixedHeight(9 * QFontMetrics(info_->font()).lineSpacing());

  auto* groessen = new QGridLayout;
  groessen->addWidget(MakeLabel(this, "nennkorn", "Nennkorngrößen auswählen:"), 0, 0, 1, 4);
  groessen->addWidget(MakeLabel(this, "d", "d:"), 1, 0);
  groessen->addWidget(klD_, 1, 1);
  groessen->addWidget(MakeLabel(this, "D", "D:"), 1, 2);
  groessen->addWidget(grD_, 1, 3);
  groessen->addWidget(alleOberhalb_, 2, 0, 1, 4);
  groessen->addWidget(MakeLabel(this, "turm", "Turm für die Siebung:"), 3, 0, 1, 4);
  groessen->addWidget(siebturm_, 4, 0, 1, 4);
  groessen->setColumnStretch(1, 1);
  groessen->setColumnStretch(3, 1);
  groessen->setRowStretch(5, 1);

  auto* unten = new QHBoxLayout;
  unten->addLayout(groessen, 1);
  unten->addWidget(info_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeLabel(this, "basisturm", "Basisturm auswählen:"));
  layout->addWidget(tuerme_, 1);
  layout->addLayout(unten);
  layout->addLayout(MakeOkCancelRow(this));

  connect(tuerme_, &QTreeWidget::itemSelectionChanged, HandlerContext(), [this] { OnTurm(); });
  connect(klD_, &QComboBox::currentIndexChanged, HandlerContext(), [this](int index) {
    // Refilling the box in DataToControls raises this signal too; without the guard, clear() could
    // hand the model an index of -1 as if the user had chosen it.
    if (fuellt_) return;
    model.ChooseKlD(index);
    DataToControls();
  });
  connect(grD_, &QComboBox::currentIndexChanged, HandlerContext(), [this](int index) {
    if (fuellt_) return;
    model.ChooseGrD(index);
    DataToControls();
  });
  connect(alleOberhalb_, &QCheckBox::toggled, HandlerContext(), [this](bool alle) {
    if (fuellt_) return;
    model.SetAlleOberhalb(alle);
    DataToControls();
  });

  DataToControls();
  // Wide enough for the towers' remarks whole, where the screen allows; the
  // list gives its room to a cut remark.
  const int ganz = WidthForWholeColumns(tuerme_) + 2 * layout->contentsMargins().left();
  // The widest of three needs wins: the layout's own, the two text columns plus 50 characters, and
  // the whole columns with the margins.
  ResizeOnScreen(this, QSize(std::max({sizeHint().width(), name + siebe + 50 * zeichen, ganz}),
                             sizeHint().height() + 10 * fm.height()));
  GiveRoomToCutColumns(tuerme_);
}

void CSiebeDlg::OnTurm() {
  if (fuellt_) return;
  model.ChooseTurm(GetSelectedRow(tuerme_));
  DataToControls();
}

// Brings the controls in line with the model. An early return must not be added, as fuellt_ has to
// be reset at the end or later user actions would be ignored.
void CSiebeDlg::DataToControls() {
  fuellt_ = true;
  QTreeWidgetItem* turm = model.Turm() < 0 ? nullptr : tuerme_->topLevelItem(model.Turm());
  if (turm && !turm->isSelected()) {
    tuerme_->setCurrentItem(turm);
    turm->setSelected(true);
  } else if (!turm) {
    tuerme_->clearSelection();
  }
  for (auto [combo, liste, index] :
       {std::tuple{klD_, &model.KlDListe(), model.KlD()}, std::tuple{grD_, &model.GrDListe(), model.GrD()}}) {
    QStringList texte;
    for (const std::string& eintrag : *liste) texte << platform::ToQString(eintrag);
    QStringList bisher;
    for (int i = 0; i < combo->count(); ++i) bisher << combo->itemText(i);
    // The box is refilled only when its texts differ, so an unchanged list is not torn down while
    // its own signal is still being handled.
    if (bisher != texte) {
      combo->clear();
      combo->addItems(texte);
    }
    // Filling an empty box makes its first entry current, so the model's index is set afterwards.
    combo->setCurrentIndex(index);
  }
  alleOberhalb_->setChecked(model.AlleOberhalb());
  siebturm_->setText(platform::ToQString(model.Siebturm()));
  info_->setPlainText(platform::ToQString(model.Info()));
  fuellt_ = false;
}

// With an incomplete choice the message is shown and the dialog stays open with the choices made
// so far.
void CSiebeDlg::accept() {
  if (!model.CanUebernehmen()) {
    ShowMessage("Daten sind unvollständig!"_cp);
    return;
  }
  CModelDialog<CSiebeDlgModel>::accept();
}
