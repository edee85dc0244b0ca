/*
 * Lets the user choose a category or requirement for one property and fill in up to three
 * placeholder values. The model holds the groups, both lists and the selection. A handler first
 * saves the typed values with DataFromControls, then passes the choice to the model and redraws
 * with DataToControls, because a choice can change the lists and the open fields. fuellt_ keeps
 * the signals of that redraw from being taken for user input, and accept() closes the dialog only
 * when StoreTo succeeds.
 */
#include "gradix/ui/kategorie_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "common/messages.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/screen_fit.h"
#include "gradix/gradix_app.h"
#include "gradix/ui/kategorie_list_box.h"
#include "platform/qt/text_convert.h"

CKategorieDlg::CKategorieDlg(const CGradixApp& app, const std::string& eigenschaft, const std::string& vorschriftId,
                             const std::string& bezeichnung, const std::string& wert, QWidget* parent)
    : CModelDialog<CKategorieDlgModel>(parent, app.kategorieZeilen, app.materialgruppen), wert_(wert) {
  setObjectName("140");
  model.eigenschaft = eigenschaft;
  model.vorschriftId = vorschriftId;
  model.bezeichnung = bezeichnung;
  // Property, specification and label are set before this, so that LoadFrom and Titel() can work
  // with them.
  model.LoadFrom(wert);
  setWindowTitle(platform::ToQString(model.Titel()));

  gruppe_ = new QComboBox(this);
  gruppe_->setObjectName("1000");
  // The box keeps the model's order, since Gruppe() and ChooseGruppe() exchange plain row numbers
  // with it.
  for (const KategorieGruppe& g : model.Gruppen()) gruppe_->addItem(platform::ToQString(g.text));
  gruppe_->setEnabled(model.HasGruppen());
  gruppe_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  auto* eigenschaftLabel = new QLabel(platform::ToQString(eigenschaft), this);
  eigenschaftLabel->setObjectName("1084");
  eigenschaftLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  eigenschaftLabel->setEnabled(false);

  kategorien_ = new CKategorieListBox(this);
  kategorien_->setObjectName("1083");
  anforderungen_ = new CKategorieListBox(this);
  anforderungen_->setObjectName("1082");

  auto* listen = new QGroupBox(this);
  auto* listenLayout = new QVBoxLayout(listen);
  listenLayout->addWidget(MakeLabel(this, "kategorie", "Kategorie:"));
  listenLayout->addWidget(kategorien_, 2);
  listenLayout->addWidget(MakeLabel(this, "anforderung", "Anforderung:"));
  listenLayout->addWidget(anforderungen_, 1);

  auto* platzhalter = new QGridLayout;
  const char* ids[3] = {"1098", "1008", "1009"};
  const char* namen[3] = {"XXX:", "YYY:", "ZZZ:"};
  for (int i = 0; i < 3; ++i) {
    platzhalter_[i] = new QLineEdit(this);
    platzhalter_[i]->setObjectName(ids[i]);
    platzhalter_[i]->setMinimumWidth(FontSize(this, 10, 1).width());
    // Label and field stand in pairs: i = 2 puts them in columns 4 and 5, which leaves column 6
    // empty to take the spare width.
    platzhalter->addWidget(MakeLabel(this, QString("label") + ids[i], namen[i]), 0, 2 * i);
    platzhalter->addWidget(platzhalter_[i], 0, 2 * i + 1);
  }
  platzhalter->setColumnStretch(6, 1);

  nurIstwert_ = new QCheckBox(QString::fromUtf8("nur Istwert ermitteln.     (keine Anforderung/Kategorie)"), this);
  nurIstwert_->setObjectName("1074");

  auto* kopf = new QHBoxLayout;
  kopf->addWidget(gruppe_);
  kopf->addStretch(1);
  kopf->addWidget(eigenschaftLabel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(kopf);
  layout->addWidget(listen, 1);
  layout->addLayout(platzhalter);
  layout->addWidget(nurIstwert_);
  layout->addLayout(MakeOkCancelRow(this));

  connect(gruppe_, &QComboBox::currentIndexChanged, HandlerContext(), [this](int index) {
    if (fuellt_) return;
    // Saves the typed placeholder values before the choice; otherwise the redraw would replace
    // them with the model's older ones.
    DataFromControls();
    model.ChooseGruppe(index);
    DataToControls();
  });
  connect(kategorien_, &QListWidget::currentRowChanged, HandlerContext(), [this](int row) {
    // A list without a current row reports -1, which is not a choice.
    if (fuellt_ || row < 0) return;
    DataFromControls();
    model.ChooseKategorie(row);
    DataToControls();
  });
  connect(anforderungen_, &QListWidget::currentRowChanged, HandlerContext(), [this](int row) {
    if (fuellt_ || row < 0) return;
    DataFromControls();
    model.ChooseAnforderung(row);
    DataToControls();
  });
  connect(nurIstwert_, &QCheckBox::toggled, HandlerContext(), [this] {
    if (fuellt_) return;
    // This box chooses nothing in the lists, but it needs the redraw because DataToControls hides
    // or shows them.
    DataFromControls();
    DataToControls();
  });

  DataToControls();
  // The dialog becomes at least as wide as the wider list plus six average characters, and twelve
  // text lines higher than the layout asks for, which gives the lists room for more rows.
  const QSize listen2 = kategorien_->sizeHint().expandedTo(anforderungen_->sizeHint());
  ResizeOnScreen(this, QSize(std::max(sizeHint().width(), listen2.width() + 6 * fontMetrics().averageCharWidth()),
                             sizeHint().height() + 12 * fontMetrics().height()));
}

void CKategorieDlg::DataToControls() {
  fuellt_ = true;
  gruppe_->setCurrentIndex(model.Gruppe());
  // Refills a list only when its texts differ, so a click that leaves them the same does not
  // rebuild the list from within its own signal. The selection is set in either case.
  auto fuelle = [](CKategorieListBox* liste, const std::vector<std::string>& eintraege, int wahl) {
    // Different counts settle the question at once; with equal counts the loop stops at the first
    // differing text and its index stays inside eintraege.
    bool gleich = liste->count() == static_cast<int>(eintraege.size());
    for (int i = 0; gleich && i < liste->count(); ++i)
      gleich = platform::ToCp1252(liste->item(i)->text()) == eintraege[static_cast<size_t>(i)];
    if (!gleich) liste->SetEintraege(eintraege);
    liste->ChooseZeile(wahl);
  };
  fuelle(kategorien_, model.Kategorien(), model.Kategorie());
  fuelle(anforderungen_, model.Anforderungen(), model.Anforderung());
  // The order xxx, yyy, zzz must match the one in DataFromControls and the index that
  // PlatzhalterOffen takes.
  const std::string* werte[3] = {&model.werte.xxx, &model.werte.yyy, &model.werte.zzz};
  for (int i = 0; i < 3; ++i) {
    SetTextIfChanged(platzhalter_[i], *werte[i]);
    platzhalter_[i]->setEnabled(model.PlatzhalterOffen(i));
  }
  nurIstwert_->setChecked(model.nurIstwert);
  kategorien_->setVisible(!model.nurIstwert);
  anforderungen_->setVisible(!model.nurIstwert);
  fuellt_ = false;
}

void CKategorieDlg::DataFromControls() {
  std::string* werte[3] = {&model.werte.xxx, &model.werte.yyy, &model.werte.zzz};
  // Closed fields are read as well; they still hold what the last redraw put there.
  for (int i = 0; i < 3; ++i) *werte[i] = platform::ToCp1252(platzhalter_[i]->text());
  model.nurIstwert = nurIstwert_->isChecked();
}

void CKategorieDlg::accept() {
  DataFromControls();
  std::string fehler;
  // After a refusal the dialog stays open with the entries as typed, so the user can correct them.
  if (!model.StoreTo(wert_, fehler)) {
    ShowMessage(fehler, MsgIcon::Error, MsgButtons::Ok, kPlatzhalterTitel);
    return;
  }
  QDialog::accept();
}
