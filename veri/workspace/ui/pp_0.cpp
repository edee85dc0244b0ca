#include "veri/workspace/ui/pp_0.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <iterator>

#include "common/shown_text.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/launch.h"
#include "platform/cp1252.h"
#include "veri/workspace/ui/auftraggeber_dlg.h"
#include "veri/workspace/ui/verteiler_dlg.h"
#include "veri/workspace/ui/werk_angaben_dlg.h"
#include "veri/workspace/ui/werte_listen_dlg.h"
#include "veri/workspace/veri_app.h"
#include "veri/workspace/werk_angaben.h"

namespace {

// The page's read-only fields from top to bottom.
struct Feld {
  const char* id;
  const char* label;
  bool multiLine;
};

constexpr Feld kFelder[] = {
    {"1008", "Name des Werks:", false},
    {"1010", "Petrographischer Typ:", false},
    {"1033", "Handelsname:", false},
    {"1031", "WPK-Beauftragter:", false},
    {"1014", "Verantwortlicher/Durchführender der WPK (intern)", false},
    {"1015", "Adresse des internen WPK-Labors:", false},
    {"1023", "WPK (extern)", false},
    {"1024", "Adresse des externen WPK-Labors:", false},
    {"1017", "Code der Zertifizierungsstelle:", false},
    {"1016", "Zertifizierungsstelle:", false},
    {"1025", "Material (z.B. \"Brechkorn\"):", false},
    {"1029", "RC-Veri:", false},
    {"1032", "Prüfberichte ohne Nennung der TP Gestein-Vorschrift drucken:", false},
    {"1030", "Umweltverträglichkeit nach:", true},
    {"1021", "Auftraggeber:", true},
    {"1027", "Werksanschrift:", true},
};

}  // namespace

CPP_0::CPP_0(CVeriApp& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName("CPP_0");
  content_ = new QWidget(this);
  content_->setObjectName("content");

  auto* grid = new QGridLayout;
  grid->setColumnStretch(1, 1);
  for (size_t row = 0; row < std::size(kFelder); ++row)
    AddField(grid, static_cast<int>(row), kFelder[row].id, kFelder[row].label, kFelder[row].multiLine);
  grid->addWidget(AddButton("1009", "ändern", &CPP_0::OnAendern), 0, 2, Qt::AlignTop);
  grid->addWidget(AddButton("1022", "...", &CPP_0::OnAuftraggeber), 14, 2, Qt::AlignTop);
  grid->addWidget(AddButton("1026", "...", &CPP_0::OnWerksadresse), 15, 2, Qt::AlignTop);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(AddButton("1006", "Materialdefinitionen", &CPP_0::OnMaterialdefinitionen));
  buttons->addWidget(AddButton("1011", "Lagerstätte / Petr. Beurteilung", &CPP_0::OnTexte));
  buttons->addWidget(AddButton("1020", "Verteiler", &CPP_0::OnVerteiler));
  // Kept on the page but never shown.
  QPushButton* hidden[] = {
      AddButton("1019", "RC-Anlageseite", &CPP_0::OnRCAnlage),
      AddButton("1018", "Veri/Vorschrift-Daten", &CPP_0::OnProdGang),
      AddButton("1012", "PSV-Werte", &CPP_0::OnPsvWerte),
      AddButton("1013", "Schlagversuchs-Werte", &CPP_0::OnSchlagWerte),
      AddButton("1028", "RC-Produktionsgang", nullptr),
  };
  hidden[1]->setEnabled(false);
  for (QPushButton* button : hidden) {
    button->hide();
    buttons->addWidget(button);
  }
  auto* freierText = new QLabel("Freier Text", content_);
  freierText->setObjectName("labelFreierText");
  freierText->hide();
  buttons->addWidget(freierText);
  buttons->addStretch();

  auto* content = new QHBoxLayout(content_);
  auto* left = new QVBoxLayout;
  left->addLayout(grid);
  left->addStretch();
  content->addLayout(left, 1);
  content->addSpacing(20);
  content->addLayout(buttons);

  // A small main window scrolls the page instead of growing.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("scrollArea");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(content_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
}

QPushButton* CPP_0::AddButton(const char* id, const char* text, void (CPP_0::*handler)()) {
  QPushButton* button = MakeButton(content_, id, text);
  if (handler) connect(button, &QPushButton::clicked, this, handler);
  return button;
}

void CPP_0::AddField(QGridLayout* grid, int row, const char* id, const char* label, bool multiLine) {
  QWidget* field = nullptr;
  if (multiLine) {
    auto* edit = new QPlainTextEdit(content_);
    edit->setReadOnly(true);
    edit->setTabChangesFocus(true);
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 3 + 12);
    field = edit;
  } else {
    auto* edit = new QLineEdit(content_);
    edit->setReadOnly(true);
    field = edit;
  }
  field->setObjectName(id);
  auto* caption = new QLabel(QString::fromUtf8(label), content_);
  caption->setObjectName(QString("label") + id);
  caption->setBuddy(field);
  grid->addWidget(caption, row, 0, multiLine ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
  grid->addWidget(field, row, 1);
}

void CPP_0::ShowVeriDaten() {
  for (const auto& [id, text] : WerkSeitenFelder(app_.veriDatei)) SetDlgItemTextIfChanged(this, id.c_str(), text);
}

void CPP_0::Changed() {
  ShowVeriDaten();
  SaveVeriDatei(app_.veriDatei);
}

void CPP_0::OnAendern() {
  CAenderDlg dialog(&app_.comboboxTexte, this);
  dialog.model.LoadFrom(app_.veriDatei);
  if (dialog.exec() != QDialog::Accepted) return;
  dialog.model.StoreTo(app_.veriDatei);
  Changed();
}

void CPP_0::OnAuftraggeber() {
  CAuftraggeberDlg dialog(app_.dataPath, app_.auftraggeberSortierung, this);
  if (dialog.exec() != QDialog::Accepted) return;
  app_.veriDatei.values["AUFTRAGGEBERADRESSE"] = dialog.result;
  Changed();
}

void CPP_0::OnWerksadresse() {
  CWerksadresseDlg dialog(this);
  dialog.adresse = app_.veriDatei.GetValue("WERKSADRESSE");
  if (dialog.exec() != QDialog::Accepted) return;
  app_.veriDatei.values["WERKSADRESSE"] = dialog.adresse;
  Changed();
}

void CPP_0::OnTexte() {
  CTexteDlg dialog(this);
  dialog.texte = LoadWerkTexte(app_.veriDatei);
  if (dialog.exec() != QDialog::Accepted) return;
  StoreWerkTexte(dialog.texte, app_.veriDatei);
  Changed();
}

void CPP_0::OnVerteiler() {
  CVerteilerDlg dialog(true, app_.veriDatei.GetValue("VERTEILER"), this);
  if (dialog.exec() == QDialog::Accepted) app_.veriDatei.values["VERTEILER"] = dialog.Tabelle();
  SaveVeriDatei(app_.veriDatei);
}

void CPP_0::OnMaterialdefinitionen() {
  StartMaterialEditor(app_);
  SaveVeriDatei(app_.veriDatei);
}

void CPP_0::OnRCAnlage() {
  CRCAnlageDlg dialog(app_.dataPath, this);
  dialog.value = app_.veriDatei.GetValue(kRcAnlageKey);
  if (dialog.exec() != QDialog::Accepted) return;
  app_.veriDatei.values[kRcAnlageKey] = dialog.value;
  Changed();
}

void CPP_0::OnProdGang() {
  CProdGangDlg dialog(this);
  dialog.text = app_.veriDatei.GetValue(kProdGangKey);
  if (dialog.exec() != QDialog::Accepted) return;
  app_.veriDatei.values[kProdGangKey] = dialog.text;
  Changed();
}

void CPP_0::OnPsvWerte() {
  EditPsvWerte(app_.veriDatei, this);
}

void CPP_0::OnSchlagWerte() {
  EditSchlagWerte(app_.veriDatei, this);
}

bool StartMaterialEditor(const CVeriApp& app) {
  // gradix only shows the name, in its title: a command line takes no more.
  const std::string argument = app.veriDatei.id + "|" + ShownText(app.veriDatei.GetValue("NAME"));
  return LaunchProgram({app.installPath + "/gradix", platform::Cp1252ToUtf8(argument)});
}
