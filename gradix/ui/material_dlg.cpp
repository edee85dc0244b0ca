/*
 * Edits one material through a model that the dialog fills from the caller's material. Typed
 * fields travel between controls and model by DataToControls and DataFromControls, while the sieve
 * and grading dialogs write straight into model.material. Both requirement lists are built on the
 * same model and are kept at the same column widths. Sub-dialogs are therefore framed by a read of
 * the controls before and a refill after. On OK the model builds a new material, the caller's save
 * decides whether the dialog may end, and done() stores rectangle and widths on the way out.
 */
#include "gradix/ui/material_dlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/aufgegeben.h"
#include "common/messages.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "common/ui/about_dlg.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/screen_fit.h"
#include "common/ui/window_placement.h"
#include "gradix/gradix_app.h"
#include "gradix/spaltenbreiten.h"
#include "gradix/ui/reg_value.h"
#include "gradix/ui/siebe_dlg.h"
#include "gradix/ui/super_list_ctrl.h"
#include "gradix/ui/werkt_kornzusammensetz_dlg.h"
#include "platform/cp1252.h"
#include "platform/qt/text_convert.h"

namespace {

QLineEdit* MakeEdit(QWidget* parent, const char* id, bool readOnly = false) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(id);
  edit->setReadOnly(readOnly);
  return edit;
}

}  // namespace

CMaterialDlg::CMaterialDlg(CGradixApp& app, const CMaterial& material, Speichern speichern, QWidget* parent)
    : CModelDialog<CMaterialDlgModel>(parent, app.vorschriften), app_(app), speichern_(std::move(speichern)) {
  setObjectName("130");
  setWindowTitle("Materialdefinition");
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  setSizeGripEnabled(true);
  // The model is filled before the two lists are built on it and before the first DataToControls
  // reads it.
  model.LoadFrom(material);

  bezeichnung_ = MakeEdit(this, "1047");
  gesteinsart_ = MakeEdit(this, "1052");
  auto* namen = new QGridLayout;
  namen->addWidget(
      MakeLabel(this, "bezeichnungLabel", "Materialbezeichnung (nur intern, erscheint nirgends im Druck):"), 0, 0);
  namen->addWidget(bezeichnung_, 0, 1);
  namen->addWidget(MakeLabel(this, "gesteinsartLabel", "Werkunabh. Gesteinsart:"), 1, 0);
  namen->addWidget(gesteinsart_, 1, 1);
  namen->setColumnStretch(1, 1);

  // The sieves: d/D, base tower and sieving tower, the characteristic
  // sieves beside them.
  auto* siebe = new QGroupBox(" Die Siebe ", this);
  siebe->setObjectName("1077");
  korngroessen_ = new QLabel(siebe);
  korngroessen_->setObjectName("1046");
  basisturm_ = MakeEdit(siebe, "1048", true);
  siebturm_ = MakeEdit(siebe, "1049", true);
  siebAngaben_ = new QPlainTextEdit(siebe);
  siebAngaben_->setObjectName("1019");
  siebAngaben_->setReadOnly(true);
  siebAngaben_->setLineWrapMode(QPlainTextEdit::NoWrap);
  SetCourierFont(this, "1019");
  // The metrics are taken after SetCourierFont, since the fixed size is counted in characters and
  // lines of that font. A character width of 8 and a line spacing of 15 give 16 * 8 + 12 = 140 by
  // 8 * 15 + 10 = 130 pixels.
  const QFontMetrics fest(siebAngaben_->font());
  siebAngaben_->setFixedSize(16 * fest.averageCharWidth() + 12, 8 * fest.lineSpacing() + 10);
  siebAngaben_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPushButton* siebeBearbeiten = MakeButton(siebe, "1045", "bearbeiten");
  auto* siebeLayout = new QGridLayout(siebe);
  siebeLayout->addWidget(MakeLabel(siebe, "dDLabel", "d/D:"), 0, 0);
  siebeLayout->addWidget(korngroessen_, 0, 1);
  siebeLayout->addWidget(MakeLabel(siebe, "basisturmLabel", "Basisturm:"), 1, 0);
  siebeLayout->addWidget(basisturm_, 1, 1);
  siebeLayout->addWidget(MakeLabel(siebe, "siebturmLabel", "Turm für die Siebung:"), 2, 0);
  siebeLayout->addWidget(siebturm_, 2, 1);
  siebeLayout->addWidget(siebAngaben_, 0, 2, 4, 1);
  siebeLayout->addWidget(siebeBearbeiten, 0, 3, Qt::AlignTop);
  siebeLayout->setColumnStretch(1, 1);
  siebeLayout->setRowStretch(3, 1);

  werktyp_ = MakeEdit(this, "1050", true);
  QPushButton* werktypBearbeiten = MakeButton(this, "1079", "bearbeiten");
  druckBezeichnung_ = MakeEdit(this, "1053");
  kgvDin_ = new QComboBox(this);
  kgvDin_->setObjectName("1000");
  for (const std::string& norm : CMaterialDlgModel::KgvNormen()) kgvDin_->addItem(platform::ToQString(norm));
  auto* weitere = new QGridLayout;
  weitere->addWidget(MakeLabel(this, "werktypLabel", "werktypische Kornzusammensetzung (Sieb/Durchgang):"), 0, 0);
  weitere->addWidget(werktyp_, 0, 1, 1, 3);
  weitere->addWidget(werktypBearbeiten, 0, 4);
  weitere->addWidget(MakeLabel(this, "druckLabel", "Materialbezeichnung:"), 1, 0);
  weitere->addWidget(druckBezeichnung_, 1, 1);
  weitere->addWidget(MakeLabel(this, "kgvLabel", "Korngrößenverteilung nach DIN:"), 1, 2);
  weitere->addWidget(kgvDin_, 1, 3, 1, 2);
  weitere->setColumnStretch(1, 1);

  geometrie_ = new CEditListCtrl(app, model, this);
  physik_ = new CEdit3ListCtrl(app, model, this);
  tab_ = new QTabWidget(this);
  tab_->setObjectName("1051");
  tab_->addTab(geometrie_, "Geometrie / Kategorien");
  tab_->addTab(physik_, QString::fromUtf8("Physik, Chemie, Füller und Sand"));

  QPushButton* schmal = MakeButton(this, "1094", "><");
  QPushButton* breit = MakeButton(this, "1093", "<>");
  schmal->setToolTip("Spalten nicht relevanter Vorschriften schmal");
  breit->setToolTip("Spalten nicht relevanter Vorschriften breit");
  auto* version = new CVersionStatic(this);
  version->setObjectName("1099");
  auto* unten = new QHBoxLayout;
  unten->addWidget(schmal);
  unten->addWidget(breit);
  unten->addSpacing(fontMetrics().averageCharWidth() * 4);
  unten->addWidget(version);
  unten->addLayout(MakeOkCancelRow(this), 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(namen);
  layout->addWidget(siebe);
  layout->addLayout(weitere);
  layout->addWidget(tab_, 1);
  layout->addLayout(unten);

  connect(siebeBearbeiten, &QPushButton::clicked, HandlerContext(), [this] { OnSiebeBearbeiten(); });
  connect(werktypBearbeiten, &QPushButton::clicked, HandlerContext(), [this] { OnWerktKornzusammensetzung(); });
  connect(schmal, &QPushButton::clicked, HandlerContext(), [this] { OnSpaltenSchmal(); });
  connect(breit, &QPushButton::clicked, HandlerContext(), [this] { OnSpaltenBreit(); });
  connect(tab_, &QTabWidget::currentChanged, HandlerContext(), [this](int page) { ShowPage(page); });
  // A relevance switched in one list changes what both show.
  for (CSuperListCtrl* liste : {static_cast<CSuperListCtrl*>(geometrie_), static_cast<CSuperListCtrl*>(physik_)})
    connect(liste, &CSuperListCtrl::geaendert, HandlerContext(), [this] {
      geometrie_->Refresh();
      physik_->Refresh();
    });

  DataToControls();
  // The two pages keep one set of widths: at first as wide as the labels of
  // either page need.
  std::vector<int> gemeinsam = geometrie_->ColumnWidths();
  const std::vector<int> physik = physik_->ColumnWidths();
  for (size_t i = 0; i < gemeinsam.size() && i < physik.size(); ++i) gemeinsam[i] = std::max(gemeinsam[i], physik[i]);
  geometrie_->SetColumnWidths(gemeinsam);
  physik_->SetColumnWidths(gemeinsam);
  // Widths stored under the key of this material's path are applied after the computed ones and so
  // take precedence; without an entry the computed widths stand. Both lists get them, because
  // ShowPage copies widths from one page to the other and would otherwise carry the wrong set
  // over.
  const auto breiten = app_.spaltenbreiten.find(SpaltenbreitenSchluessel(model.material.GetPath()));
  if (breiten != app_.spaltenbreiten.end()) {
    geometrie_->ApplyColumnWidths(breiten->second, 9);
    physik_->ApplyColumnWidths(breiten->second, 9);
  }
  // Copies the widths of the second page to the first, which is harmless here because both were
  // just set alike, and puts seite_ and the tab on the first page.
  ShowPage(0);

  ResizeOnScreen(
      this, QSize(110 * fontMetrics().averageCharWidth() + 30 * fontMetrics().height(), 48 * fontMetrics().height()));
  // Comes after the default size, so that a usable stored rectangle replaces it and an unusable
  // one leaves it in place.
  RestoreRechteck();
}

CMaterialDlg::~CMaterialDlg() = default;

void CMaterialDlg::DataToControls() {
  SetTextIfChanged(bezeichnung_, model.bezeichnung);
  SetTextIfChanged(gesteinsart_, model.gesteinsart);
  SetTextIfChanged(druckBezeichnung_, model.druckBezeichnung);
  // Index -1 shows no standard at all. DataFromControls turns it back into an empty string, so a
  // material without a standard does not gain one merely by being opened and saved.
  kgvDin_->setCurrentIndex(model.kgvDin.empty() ? -1 : CMaterialDlgModel::KgvNormIndex(model.kgvDin));
  RefreshSiebAngaben();
}

void CMaterialDlg::RefreshSiebAngaben() {
  korngroessen_->setText(platform::ToQString(model.KorngroessenText()));
  SetTextIfChanged(basisturm_, model.material.GetValue("BASISTURM"));
  SetTextIfChanged(siebturm_, model.material.GetValue("SIEBTURM"));
  siebAngaben_->setPlainText(platform::ToQString(model.SiebAngaben()));
  SetTextIfChanged(werktyp_, model.WerktypText());
  geometrie_->Refresh();
}

// Takes over only what the user can edit in this window itself. The read-only fields are left out,
// as their values already sit in model.material.
void CMaterialDlg::DataFromControls() {
  model.bezeichnung = platform::ToCp1252(bezeichnung_->text());
  model.gesteinsart = platform::ToCp1252(gesteinsart_->text());
  model.druckBezeichnung = platform::ToCp1252(druckBezeichnung_->text());
  model.kgvDin = kgvDin_->currentIndex() < 0 ? std::string() : platform::ToCp1252(kgvDin_->currentText());
}

void CMaterialDlg::OnSiebeBearbeiten() {
  // The typed texts go into the model first, since DataToControls after the sub-dialog writes the
  // model's texts back and would otherwise undo what was typed.
  DataFromControls();
  CSiebeDlg dialog(app_, model.material, this);
  if (dialog.exec() != QDialog::Accepted) return;
  dialog.StoreTo(model.material);
  // The model's sieve details have to be renewed from the changed material before DataToControls
  // shows them.
  model.RefreshSiebAngaben();
  DataToControls();
}

void CMaterialDlg::OnWerktKornzusammensetzung() {
  const std::string siebturm = model.material.GetValue("SIEBTURM");
  // The grading is entered against the sieves of the sieving tower, so without a tower the button
  // does nothing.
  if (siebturm.empty()) return;
  DataFromControls();
  CWerktKornzusammensetzDlg dialog(siebturm, model.material.GetValue("WERKTYP_KORNZUSAMMENSETZUNG"), this);
  if (dialog.exec() == QDialog::Accepted) model.material.SetValue("WERKTYP_KORNZUSAMMENSETZUNG", dialog.Wert());
  DataToControls();
}

void CMaterialDlg::OnSpaltenBreit() {
  geometrie_->SetColumnsNarrow(false);
  physik_->SetColumnsNarrow(false);
}

void CMaterialDlg::OnSpaltenSchmal() {
  geometrie_->SetColumnsNarrow(true);
  physik_->SetColumnsNarrow(true);
}

CSuperListCtrl* CMaterialDlg::AktuelleListe() const {
  // The cast gives both branches one type: the two list classes are different, and the conditional
  // operator finds their common base only when one side already has it.
  return seite_ == 0 ? static_cast<CSuperListCtrl*>(geometrie_) : physik_;
}

void CMaterialDlg::ShowPage(int page) {
  CSuperListCtrl* von = page == 0 ? static_cast<CSuperListCtrl*>(physik_) : geometrie_;
  CSuperListCtrl* nach = page == 0 ? static_cast<CSuperListCtrl*>(geometrie_) : physik_;
  // The page being left hands its widths to the page being shown, so a column dragged on one page
  // has the same width on the other. For page 1 the widths go from geometrie_ to physik_.
  nach->SetColumnWidths(von->ColumnWidths());
  seite_ = page;
  // Changing the tab emits currentChanged, which calls this method again with the same page. That
  // second pass copies equal widths and stops here, because the index then matches.
  if (tab_->currentIndex() != page) tab_->setCurrentIndex(page);
}

void CMaterialDlg::RestoreRechteck() {
  CRegValue wert(kRechteckPfad);
  const std::string text = wert.Value();
  const int links = TextToInt(GetField(text, ' ', 0));
  const int oben = TextToInt(GetField(text, ' ', 1));
  const int rechts = TextToInt(GetField(text, ' ', 2));
  const int unten = TextToInt(GetField(text, ' ', 3));
  // The text holds left, top, right and bottom, separated by blanks. "100 50 1300 950" gives 1200
  // by 900 at (100, 50). Both sides must exceed 500, so "0 0 500 900" is ignored and the default
  // size stays.
  if (rechts - links <= 500 || unten - oben <= 500) return;
  // The window manager's frame of the last run: a place near the top needs
  // no correction once the dialog is framed.
  RestoreAssumedWindowFrame();
  PlaceOnScreen(this, QRect(links, oben, rechts - links, unten - oben));
}

void CMaterialDlg::SaveRechteckUndBreiten() {
  const QRect r = geometry();
  CRegValue wert(kRechteckPfad);
  // Right and bottom are written as left + width and top + height, because RestoreRechteck gets
  // the size back by subtraction. QRect::right() is one less, so using it would shrink the window
  // by a pixel with each run.
  wert.Set(std::to_string(r.left()) + " " + std::to_string(r.top()) + " " + std::to_string(r.left() + r.width()) + " " +
           std::to_string(r.top() + r.height()));
  KeepAssumedWindowFrame();

  const std::string key = SpaltenbreitenSchluessel(model.material.GetPath());
  // A material without a key keeps no widths; the rectangle has been stored by then, as it does
  // not depend on the material.
  if (key.empty()) return;
  // The table in memory is updated before the file is considered, so reopening the material in
  // this run finds the new widths even when the file is not written. The visible page supplies
  // them, as the hidden one may lag behind until the next page change.
  app_.spaltenbreiten[key] = AktuelleListe()->FormatColumnWidths();
  // A file the start could not read is left as it is.
  if (app_.spaltenbreitenBelassen) return;
  const std::string path = SpaltenbreitenPfad(app_.dataPath);
  // The whole table is written, not just this material's entry. A failure is only reported and
  // does not stop the dialog from closing.
  if (!SaveSpaltenbreiten(path, app_.spaltenbreiten))
    ShowMessage(
        "Die Spaltenbreiten konnten nicht gespeichert werden:\n" + platform::Utf8ToCp1252(path) + AufgegebenHinweis(),
        MsgIcon::Warning, MsgButtons::Ok, kGradixTitel);
}

void CMaterialDlg::accept() {
  DataFromControls();
  // The result is built in a local, so ergebnis_ changes only once the save has succeeded. When
  // the save returns false the dialog stays open with the model still holding the edits. An empty
  // speichern_ counts as success.
  CMaterial ergebnis;
  model.StoreTo(ergebnis);
  if (speichern_ && !speichern_(ergebnis)) return;
  ergebnis_ = std::move(ergebnis);
  CModelDialog<CMaterialDlgModel>::accept();
}

// QDialog leads accept and reject through done(), so one place covers OK, Cancel and Escape. The
// flag is set before saving because the save may show a message, and a further call meanwhile must
// not store everything again.
void CMaterialDlg::done(int result) {
  if (!geschlossen_) {
    geschlossen_ = true;
    SaveRechteckUndBreiten();
  }
  CModelDialog<CMaterialDlgModel>::done(result);
}
