#include "veri/ui/labornr_dlg.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "common/messages.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "common/ui/button_listbox.h"
#include "common/ui/button_st.h"
#include "common/ui/qpainter_canvas.h"
#include "common/ui/screen_fit.h"
#include "platform/qt/text_convert.h"
#include "veri/grading/ui/kornsummenlinie_dlg.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/ui/pruef_dialoge.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/ui/labor_nr_allgemeines_dlg.h"
#include "veri/workspace/veri_app.h"

namespace {

bool AltGedrueckt(Qt::KeyboardModifiers modifiers) {
  // Ctrl+Alt carries Alt as well.
  return modifiers.testFlag(Qt::AltModifier);
}

// A criterion list: an entry is chosen by a click (also on the entry already
// selected) or by moving the selection with the keys; the space bar chooses
// the current entry again (the first one, which the focus alone does not
// choose). The right mouse button leaves the selection alone and offers
// "schreibgeschützt öffnen".
class CKriteriumListe : public CButtonListbox {
 public:
  using Gewaehlt = std::function<void(int index, bool altGedrueckt, bool nurLesen)>;

  explicit CKriteriumListe(QWidget* parent) : CButtonListbox(parent) {}

  Gewaehlt gewaehlt;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Space && currentRow() >= 0) {
      setCurrentRow(currentRow());
      Waehle(currentRow(), AltGedrueckt(event->modifiers()), false);
      return;
    }
    const int vorher = currentRow();
    CButtonListbox::keyPressEvent(event);
    if (currentRow() >= 0 && currentRow() != vorher) Waehle(currentRow(), AltGedrueckt(event->modifiers()), false);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::RightButton) {
      event->accept();
      return;
    }
    gedrueckt_ = indexAt(event->position().toPoint()).row();
    CButtonListbox::mousePressEvent(event);
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    // The first click of the two has opened the entry already.
    gedrueckt_ = -1;
    if (event->button() == Qt::RightButton) {
      event->accept();
      return;
    }
    CButtonListbox::mouseDoubleClickEvent(event);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    CButtonListbox::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const int index = indexAt(event->position().toPoint()).row();
    const bool gleich = index >= 0 && index == gedrueckt_;
    gedrueckt_ = -1;
    if (gleich) Waehle(index, AltGedrueckt(event->modifiers()), false);
  }

  void contextMenuEvent(QContextMenuEvent* event) override {
    const int index = event->reason() == QContextMenuEvent::Keyboard ? currentRow() : indexAt(event->pos()).row();
    if (index < 0) return;
    QMenu menu(this);
    menu.setObjectName("kontextmenue");
    QAction* nurLesen = menu.addAction(QString::fromUtf8("schreibgeschützt öffnen"));
    nurLesen->setObjectName("schreibgeschuetztOeffnen");
    connect(nurLesen, &QAction::triggered, this, [this, index] {
      setCurrentRow(index);
      Waehle(index, false, true);
    });
    menu.exec(event->globalPos());
  }

 private:
  void Waehle(int index, bool alt, bool nurLesen) {
    if (gewaehlt) gewaehlt(index, alt, nurLesen);
  }

  int gedrueckt_ = -1;
};

// The status icon of a property button (16 x 15 pixels, a framed square).
QIcon GeoStatusIcon(int status) {
  const std::optional<GeoIconFarben> farben = GeoStatusIconFarben(status);
  if (!farben) return {};
  QPixmap pixmap(16, 15);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QPainterCanvas canvas(painter);
  PaintGeoStatusIcon(canvas, *farben);
  painter.end();
  return QIcon(pixmap);
}

}  // namespace

// --- Property buttons ------------------------------------------------------------

QVBoxLayout* CLabornrDlg::CreateGeoButtons() {
  auto* spalte = new QVBoxLayout;
  spalte->setSpacing(4);
  for (const GeoButton& button : GetGeoButtons()) {
    QPushButton* knopf = button.statusKey ? new CButtonST(QString::fromUtf8(button.text), this)
                                          : new QPushButton(QString::fromUtf8(button.text), this);
    knopf->setObjectName(QString::number(button.controlId));
    knopf->setAutoDefault(false);
    knopf->setMinimumHeight(FontSize(knopf, 0, 2).height());
    const int id = button.controlId;
    const char* key = button.freigabeKey;
    // Enabled without being asked for: Alt opened it up, so it only shows.
    connect(knopf, &QPushButton::clicked, this, [this, id, key] { OnGeoButton(id, key && !model_.IsAskedFor(key)); });
    knopf->installEventFilter(this);
    geoButtons_[button.controlId] = knopf;
    spalte->addWidget(knopf);
    if (button.controlId == 1028) {
      spalte->addSpacing(24);
      auto* ueberschrift = new QLabel("Geometrische Anforderungen", this);
      ueberschrift->setObjectName("labelGeometrisch");
      ueberschrift->setAlignment(Qt::AlignHCenter);
      spalte->addWidget(ueberschrift);
    }
  }
  spalte->addStretch();
  return spalte;
}

void CLabornrDlg::UpdateGeoButtons(bool altGedrueckt) {
  for (const auto& [id, knopf] : geoButtons_) knopf->setEnabled(model_.IsGeoEnabled(id, altGedrueckt));
  model_.SetAltMode(altGedrueckt);
}

void CLabornrDlg::UpdateGeoStatus() {
  model_.UpdateGeoStatus();
  for (const GeoButton& button : GetGeoButtons()) {
    const int status = model_.GetGeoButtonStatus(button.controlId);
    if (status < 0) continue;  // a disabled button keeps its icon
    if (auto* knopf = qobject_cast<CButtonST*>(geoButtons_[button.controlId])) knopf->SetIcon(GeoStatusIcon(status));
  }
}

void CLabornrDlg::OnGeoButton(int controlId, bool nurLesen) {
  switch (controlId) {
    case 1028:
      OnAllgemeines();
      break;
    case 1029:
      OnKornsummenlinie(nurLesen);
      break;
    default:
      OnGeoDialog(controlId, nurLesen);
      break;
  }
  // The Alt key may have been let go while the dialog was open.
  UpdateGeoButtons(false);
}

void CLabornrDlg::OnAllgemeines() {
  if (EditLaborNrAllgemeines(this, model_.Record(), model_.RcWerk(), model_.Caption())) UpdateGeoStatus();
}

WerkUmfeld CLabornrDlg::Umfeld() const {
  WerkUmfeld werk;
  werk.comboboxTexte = &app_.comboboxTexte;
  werk.dataPath = app_.dataPath;
  werk.nennkornsiebe = app_.nennkornsiebe;
  werk.achsTexte = &app_.achsTexte;
  return werk;
}

void CLabornrDlg::OnKornsummenlinie(bool nurLesen) {
  if (EditKornsummenlinie(this, model_.Record(), app_.nennkornsiebe, app_.dataPath, model_.Caption(), nurLesen))
    UpdateGeoStatus();
}

void CLabornrDlg::OnGeoDialog(int controlId, bool nurLesen) {
  const GeoButton* button = FindGeoButton(controlId);
  if (!button) return;
  const PruefDialogFabrik dialog = FindGeoDialog(controlId);
  if (!dialog) {
    ShowMessage("Der Dialog \""_cp + platform::ToCp1252(QString::fromUtf8(button->text)) +
                    "\" ist in dieser Version noch nicht verfügbar.\n\nEs wurde nichts gespeichert."_cp,
                MsgIcon::Information);
    return;
  }
  CLaborNr& record = model_.Record();
  const PruefDialogAufruf aufruf = MakeGeoDialogAufruf(record, *button, nurLesen, Umfeld());
  if (std::optional<PruefErgebnis> ergebnis = RunPruefDialog(dialog, aufruf, this))
    if (StorePruefErgebnis(record, aufruf, *ergebnis)) UpdateGeoStatus();
}

bool CLabornrDlg::eventFilter(QObject* watched, QEvent* event) {
  // A disabled button gets its context-menu event but passes it nowhere.
  if (event->type() != QEvent::ContextMenu) return QDialog::eventFilter(watched, event);
  for (const auto& [id, knopf] : geoButtons_) {
    // The general data and the remark have no read-only form.
    if (knopf != watched || id == 1028 || id == 1031) continue;
    QMenu menu(this);
    menu.setObjectName("kontextmenue");
    QAction* nurLesen = menu.addAction(QString::fromUtf8("schreibgeschützt öffnen"));
    nurLesen->setObjectName("schreibgeschuetztOeffnen");
    const int controlId = id;
    connect(nurLesen, &QAction::triggered, this, [this, controlId] { OnGeoButton(controlId, true); });
    menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// --- The dialog --------------------------------------------------------------------

CLabornrDlg::CLabornrDlg(CLaborNr& record, bool rcWerk, CVeriApp& app, QWidget* parent)
    : QDialog(parent), model_(record, rcWerk), app_(app) {
  setObjectName("134");
  // No close box: the dialog ends with "Schließen" or Esc.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  model_.Open();
  setWindowTitle(platform::ToQString(model_.Caption()));

  QVBoxLayout* links = CreateGeoButtons();
  eingabeKomplett_ = new QCheckBox("Eingaben sind vollständig", this);
  eingabeKomplett_->setObjectName("1142");
  eingabeKomplett_->setChecked(model_.EingabeKomplett());
  connect(eingabeKomplett_, &QCheckBox::clicked, this, &CLabornrDlg::OnEingabeKomplett);
  links->addWidget(eingabeKomplett_);

  schliessen_ = new QPushButton("Schließen", this);
  schliessen_->setObjectName("1");
  schliessen_->setDefault(true);
  connect(schliessen_, &QPushButton::clicked, this, &QDialog::accept);

  QVBoxLayout* rechts = CreateListen();
  auto* unten = new QHBoxLayout;
  unten->addStretch();
  unten->addWidget(schliessen_);
  rechts->addLayout(unten);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(links);
  layout->addLayout(rechts, 1);

  UpdateGeoButtons(false);
  UpdateGeoStatus();
  // As high as the screen allows: the long lists show most of their criteria.
  ResizeForFont(this, 0, 45);
}

CLabornrDlg::~CLabornrDlg() = default;

QVBoxLayout* CLabornrDlg::CreateListen() {
  auto* spalten = new QHBoxLayout;
  auto spalte = [&] {
    auto* s = new QVBoxLayout;
    spalten->addLayout(s, 1);
    return s;
  };
  // Template arrangement: 1052 alone; 1056 over 1053; 1054 over 1055.
  QVBoxLayout* zuordnung[] = {spalte(), spalte(), spalte()};
  const int spalteVon[] = {0, 1, 1, 2, 2};
  const int streckung[] = {1, 1, 4, 2, 1};
  int n = 0;
  for (const KriteriumListe& daten : model_.Listen()) {
    QVBoxLayout* s = zuordnung[spalteVon[n]];
    auto* ueberschrift = new QLabel(QString::fromUtf8(daten.ueberschrift), this);
    ueberschrift->setObjectName(QString("label%1").arg(daten.controlId));
    s->addWidget(ueberschrift);
    auto* liste = new CKriteriumListe(this);
    liste->setObjectName(QString::number(daten.controlId));
    for (const KriteriumEintrag& eintrag : daten.eintraege) liste->AddString(eintrag.zeile, eintrag.status);
    // Every criterion's name is read in full.
    liste->setMinimumWidth(liste->WidthForItems());
    liste->gewaehlt = [this, liste](int index, bool alt, bool nurLesen) {
      // After the list has finished with the mouse or key event.
      QMetaObject::invokeMethod(
          this, [this, liste, index, alt, nurLesen] { OpenPruefkriteriumDlg(liste, index, alt, nurLesen); },
          Qt::QueuedConnection);
    };
    s->addWidget(liste, streckung[n]);
    listen_[daten.controlId] = liste;
    ++n;
  }
  auto* rechts = new QVBoxLayout;
  rechts->addLayout(spalten, 1);
  return rechts;
}

CButtonListbox* CLabornrDlg::Liste(int controlId) const {
  auto it = listen_.find(controlId);
  return it == listen_.end() ? nullptr : it->second;
}

void CLabornrDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Alt) UpdateGeoButtons(true);
  QDialog::keyPressEvent(event);
}

void CLabornrDlg::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Alt) UpdateGeoButtons(false);
  QDialog::keyReleaseEvent(event);
}

// --- Criterion dispatch ----------------------------------------------------------

void CLabornrDlg::OpenPruefkriteriumDlg(CButtonListbox* liste, int index, bool altGedrueckt, bool nurLesenVerlangt) {
  if (!liste || index < 0 || index >= liste->GetCount()) return;
  const KriteriumOeffnen wie = CLabornrDlgModel::Entscheide(liste->GetItemData(index), altGedrueckt, nurLesenVerlangt);
  if (wie == KriteriumOeffnen::Nichts) return;
  const bool nurLesen = wie == KriteriumOeffnen::NurLesen;

  CLaborNr& record = model_.Record();
  const PruefDialogAufruf aufruf = MakePruefDialogAufruf(record, liste->GetText(index), nurLesen, Umfeld());
  if (std::optional<PruefErgebnis> ergebnis = RunPruefDialog(FindPruefDialog(aufruf.klassenName), aufruf, this))
    StorePruefErgebnis(record, aufruf, *ergebnis);

  if (nurLesen) {
    // The Alt key may have been let go while the dialog was open.
    UpdateGeoButtons(false);
    return;
  }
  const int controlId = liste->objectName().toInt();
  model_.RefreshEintrag(controlId, index);
  liste->SetItemData(index, model_.Liste(controlId)->eintraege[static_cast<size_t>(index)].status);
  liste->viewport()->update();
}

// --- Completeness mark and closing ---------------------------------------------------

void CLabornrDlg::OnEingabeKomplett(bool komplett) {
  std::string fehler;
  if (model_.SetEingabeKomplett(komplett, fehler)) return;
  ShowMessage(fehler, MsgIcon::Error);
  eingabeKomplett_->setChecked(model_.EingabeKomplett());
}

void CLabornrDlg::SaveStatusStrings() {
  std::string fehler;
  if (!model_.SaveStatusStrings(fehler)) ShowMessage(fehler, MsgIcon::Error);
}

void CLabornrDlg::accept() {
  SaveStatusStrings();
  QDialog::accept();
}

void CLabornrDlg::reject() {
  // Results confirmed meanwhile have changed the status strings: the list
  // page draws its tiles from them.
  SaveStatusStrings();
  QDialog::reject();
}

void RunLabornrDlg(QWidget* parent, CLaborNr& record, bool rcWerk, CVeriApp& app) {
  CLabornrDlg dialog(record, rcWerk, app, parent);
  dialog.exec();
}
