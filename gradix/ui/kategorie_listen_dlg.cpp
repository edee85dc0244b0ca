/*
 * Runs two list dialogs that differ only in their reference file and their model. Each constructor
 * loads the categories from the system file into the model, loads the cell's value, and lets
 * Einrichten build the list from the model's entries and choice. On OK the selected row goes back
 * into the model, which writes the value to wert_. Until then wert_ holds the value passed in, so
 * a cancelled dialog still returns that one.
 */
#include "gradix/ui/kategorie_listen_dlg.h"

#include <QVBoxLayout>
#include <algorithm>

#include "common/ui/dialog_helpers.h"
#include "common/ui/screen_fit.h"
#include "gradix/gradix_app.h"
#include "gradix/kategorie_listen.h"
#include "gradix/ui/kategorie_list_box.h"

namespace {

// The result of the load is not looked at: the model gets whatever entries were read, and an empty
// vector is a valid start.
std::vector<std::string> Praefixe(const CGradixApp& app) {
  std::vector<std::string> praefixe;
  LoadUnterUeberPraefixe(app.SystemDatei(kUnterUeberPraefixDatei), praefixe);
  return praefixe;
}

std::vector<std::string> ZwischensiebKategorien(const CGradixApp& app) {
  std::vector<std::string> kategorien;
  LoadZwischensiebKategorien(app.SystemDatei(kZwischensiebDatei), kategorien);
  return kategorien;
}

// The list with its entries, the chosen one shown, and OK below; the
// window as wide as the entries and some lines high.
CKategorieListBox* Einrichten(QDialog* dialog, const std::vector<std::string>& eintraege, int auswahl) {
  auto* liste = new CKategorieListBox(dialog);
  liste->setObjectName("4002");
  liste->SetEintraege(eintraege);
  liste->ChooseZeile(auswahl);
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(liste, 1);
  layout->addLayout(MakeOkCancelRow(dialog));
  // The list's own hint already covers its widest entry, frame and scroll bar. Four characters are
  // added for the space around it, and the dialog's own hint wins when it is wider.
  ResizeOnScreen(dialog, QSize(std::max(dialog->sizeHint().width(),
                                        liste->sizeHint().width() + 4 * dialog->fontMetrics().averageCharWidth()),
                               dialog->sizeHint().height() + 6 * dialog->fontMetrics().height()));
  return liste;
}

}  // namespace

CKategorieUeberUnterDlg::CKategorieUeberUnterDlg(const CGradixApp& app, const std::string& wert, QWidget* parent)
    : CModelDialog<CKategorieUeberUnterDlgModel>(parent, Praefixe(app)), wert_(wert) {
  setObjectName("147");
  setWindowTitle(QString::fromUtf8("Kategoriepräfix auswählen"));
  model.LoadFrom(wert);
  liste_ = Einrichten(this, model.Eintraege(), model.auswahl);
}

void CKategorieUeberUnterDlg::accept() {
  // The current row alone is not enough, because a row can stay current after its selection is
  // cleared; -1 tells the model that nothing is chosen.
  model.auswahl = liste_->selectedItems().isEmpty() ? -1 : liste_->currentRow();
  // A refused choice leaves the dialog open with wert_ as the model left it.
  if (!model.StoreTo(wert_)) return;
  QDialog::accept();
}

CZwSiebeKategorieDlg::CZwSiebeKategorieDlg(const CGradixApp& app, const std::string& wert, QWidget* parent)
    : CModelDialog<CZwSiebeKategorieDlgModel>(parent, ZwischensiebKategorien(app)), wert_(wert) {
  setObjectName("149");
  setWindowTitle("Zwischensiebekategorie");
  model.LoadFrom(wert);
  liste_ = Einrichten(this, model.Eintraege(), model.auswahl);
}

void CZwSiebeKategorieDlg::accept() {
  model.auswahl = liste_->selectedItems().isEmpty() ? -1 : liste_->currentRow();
  // Unlike the prefix dialog, this one closes on OK whatever is selected, so -1 reaches the model
  // as a regular choice.
  model.StoreTo(wert_);
  QDialog::accept();
}
