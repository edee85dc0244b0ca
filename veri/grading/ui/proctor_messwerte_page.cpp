#include "veri/grading/ui/proctor_messwerte_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "common/ui/dialog_helpers.h"
#include "common/ui/focus_out.h"
#include "common/ui/label.h"
#include "common/ui/multi_static.h"
#include "platform/qt/text_convert.h"

namespace {

// A row of the table: its caption (with the tags of the caption markup),
// unit, the control id of column 0 (column c is id + c) and the column's text
// it shows.
struct Zeile {
  const char* labelId;
  const char* label;
  const char* einheit;
  int basisId;
  std::string ProctorSpalte::*text;
};

// The measured rows.
const std::array<Zeile, CPP_Proctor1::kEingabeZeilen>& EingabeZeilen() {
  static const std::array<Zeile, CPP_Proctor1::kEingabeZeilen> zeilen{{
      {"30401", "Taramasse (m<t>T<n>)", "g", 40404, &ProctorSpalte::mT},
      {"30501", "Taramasse + Trockenmasse (m<t>T<n> + m<t>d<n>)", "g", 40504, &ProctorSpalte::mTd},
      {"30601", "Taramasse + Feuchtmasse (m<t>T<n> + m<t>f<n>)", "g", 40604, &ProctorSpalte::mTf},
      {"30701", "Wassergehalt ohne Überkorn (w)", "M.-%", 40704, &ProctorSpalte::w},
      {"30801", "Zylindermasse (m<t>z<n>)", "g", 40804, &ProctorSpalte::mz},
      {"42001", "Zylinder Delta", "cm", 42004, &ProctorSpalte::delta},
      {"31101", "Zylindermasse + Feuchtmasse (m<t>z<n> + m<t>f<n>)", "g", 41104, &ProctorSpalte::mzf},
      {"30902", "Zylinderhöhe (Probenhöhe) (h)", "cm", 40904, &ProctorSpalte::h},
  }};
  return zeilen;
}

enum EingabeZeile { kMT, kMTd, kMTf, kW, kMz, kDelta, kMzf, kH };

// The computed rows.
const std::array<Zeile, CPP_Proctor1::kErgebnisZeilen>& ErgebnisZeilen() {
  static const std::array<Zeile, CPP_Proctor1::kErgebnisZeilen> zeilen{{
      {"31001", "Volumen der Probe (V)", "cm³", 31004, &ProctorSpalte::V},
      {"31201", "Feuchtdichte (<fs>r<fn>)", "Mg/m³", 31204, &ProctorSpalte::rho},
      {"31301", "Trockendichte ohne Überkorn (<fs>r<fn><t>d<n>)", "Mg/m³", 31304, &ProctorSpalte::rhoD},
      {"31701", "Wassergehalt mit Überkorn (w')", "M.-%", 31704, &ProctorSpalte::wStrich},
      {"31801", "Trockendichte mit Überkorn (<fs>r<fn><t>d<n>')", "Mg/m³", 31804, &ProctorSpalte::rhoDStrich},
      {"32001", "Porenanteil (n)", "%", 32004, &ProctorSpalte::n},
      {"32101", "Luftporenanteil (n<t>a<n>)", "%", 32104, &ProctorSpalte::na},
  }};
  return zeilen;
}

enum ErgebnisZeile { kV, kRho, kRhoD, kWStrich, kRhoDStrich, kN, kNa };

// The heads of the cylinder strip (30101 to 30110).
constexpr std::array<const char*, kProctorZylinderTexte> kZylinderKoepfe{
    "Proctorzylinder Typ", "Masse [g]", "d<t>1<n> [mm]", "h<t>1<n> [mm]",  "Fallhöhe [mm]",
    "Fallgmasse [g]",      "Schichten", "Schläge",       "Größtkorn [mm]", "max Überk. [%]"};

// Width of a number field: seven digits and the point, with the frame.
int ZahlenBreite(const QWidget* w) {
  return w->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + 10;
}

// A computed value: a sunken static, centred.
void ErgebnisStil(QLabel* label, int breite) {
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumWidth(breite);
}

void ShowLabelText(QLabel* label, const std::string& text) {
  const QString q = platform::ToQString(text);
  if (label->text() != q) label->setText(q);
}

// A read-only field is shown but never reached with the Tab key.
void NurAnzeige(QLineEdit* edit, bool nurAnzeige) {
  edit->setReadOnly(nurAnzeige);
  edit->setFocusPolicy(nurAnzeige ? Qt::ClickFocus : Qt::StrongFocus);
}

}  // namespace

CPP_Proctor1::CPP_Proctor1(CPP_Proctor1Model& model, QObject* handlerContext, std::function<void()> wertVerlassen,
                           std::function<void()> manuell, QWidget* parent)
    : CVirtPropertyPage(parent), model_(model) {
  setObjectName("3012");
  const int breite = ZahlenBreite(this);
  auto verlassen = [handlerContext, wertVerlassen](QLineEdit* edit) {
    OnFocusOut(edit, handlerContext, wertVerlassen);
  };

  // The cylinder strip.
  auto* zylinder = new QGridLayout;
  zylinder->setHorizontalSpacing(6);
  zylinder->setVerticalSpacing(2);
  for (int i = 0; i < kProctorZylinderTexte; ++i) {
    auto* kopf = MakeMarkupLabel(this, std::to_string(30101 + i).c_str(), kZylinderKoepfe[static_cast<size_t>(i)]);
    kopf->alignment = 6;
    zylinder->addWidget(kopf, 0, i);
  }
  typ_ = new QLabel(this);
  typ_->setObjectName("30201");
  ErgebnisStil(typ_, breite);
  zylinder->addWidget(typ_, 1, 0, Qt::AlignHCenter);
  for (int i = kZylinderMasse; i < kProctorZylinderTexte; ++i) {
    QLineEdit* edit = ZahlenFeld(QString::number(30201 + i));
    zylinder_[static_cast<size_t>(i)] = edit;
    verlassen(edit);
    zylinder->addWidget(edit, 1, i, Qt::AlignHCenter);
  }
  zylinder->setColumnStretch(kProctorZylinderTexte, 1);

  // The trial columns: label, unit, then columns 1 to 10.
  auto* tabelle = new QGridLayout;
  tabelle->setHorizontalSpacing(4);
  tabelle->setVerticalSpacing(2);
  for (int c = 0; c < kProctorSpalten; ++c) {
    auto* kopf = MakeLabel(this, QString::number(30304 + c), std::to_string(c + 1).c_str());
    kopf->setAlignment(Qt::AlignCenter);
    tabelle->addWidget(kopf, 0, 2 + c);
  }
  int zeile = 1;
  auto beschriftung = [&](const Zeile& z) {
    tabelle->addWidget(MakeMarkupLabel(this, z.labelId, z.label), zeile, 0);
    tabelle->addWidget(MakeLabel(this, QString("einheit") + z.labelId, z.einheit), zeile, 1);
  };
  for (int r = 0; r < kEingabeZeilen; ++r) {
    const Zeile& z = EingabeZeilen()[static_cast<size_t>(r)];
    beschriftung(z);
    for (int c = 0; c < kProctorSpalten; ++c) {
      QLineEdit* edit = ZahlenFeld(QString::number(z.basisId + c));
      eingaben_[static_cast<size_t>(r)][static_cast<size_t>(c)] = edit;
      // Cylinder mass and height come from the cylinder.
      if (r == kMz || r == kH) NurAnzeige(edit, true);
      verlassen(edit);
      tabelle->addWidget(edit, zeile, 2 + c);
    }
    if (r == kW) {
      manuell_ = MakeButton(this, "30003", "manuell");
      manuell_->setCheckable(true);
      connect(manuell_, &QPushButton::clicked, handlerContext, [manuell] { manuell(); });
      tabelle->addWidget(manuell_, zeile, 2 + kProctorSpalten);
    }
    ++zeile;
  }

  // A single value under a row's label (oversize and grain density).
  auto einzelwert = [&](const char* labelId, const char* label, const char* einheit, const char* id) {
    beschriftung({labelId, label, einheit, 0, nullptr});
    QLineEdit* edit = ZahlenFeld(id);
    verlassen(edit);
    tabelle->addWidget(edit, zeile++, 2);
    return edit;
  };
  auto ergebnisZeile = [&](int r) {
    const Zeile& z = ErgebnisZeilen()[static_cast<size_t>(r)];
    beschriftung(z);
    for (int c = 0; c < kProctorSpalten; ++c) {
      QLabel* label = nullptr;
      if (r == kWStrich) {
        // Negative water contents white on red, above 100 black on orange.
        auto* status = new CStatusStatic(this);
        status->checkType = 2;
        wStrich_[static_cast<size_t>(c)] = status;
        label = status;
      } else {
        label = new QLabel(this);
      }
      label->setObjectName(QString::number(z.basisId + c));
      ErgebnisStil(label, breite);
      ergebnisse_[static_cast<size_t>(r)][static_cast<size_t>(c)] = label;
      tabelle->addWidget(label, zeile, 2 + c);
    }
    ++zeile;
  };
  ergebnisZeile(kV);
  ergebnisZeile(kRho);
  ergebnisZeile(kRhoD);
  ueberkorn_ = einzelwert("31401", "Überkornanteil (ü)", "%", "41404");
  ueberkornWasser_ = einzelwert("31501", "Wassergehalt des Überkorns (w<t>ü<n>)", "M.-%", "41504");
  ueberkornDichte_ = einzelwert("31601", "Korndichte des Überkorns (<fs>r<fn><t>sü<n>)", "Mg/m³", "41604");
  ergebnisZeile(kWStrich);
  ergebnisZeile(kRhoDStrich);
  korndichte_ = einzelwert("31901", "Korndichte (<fs>r<fn><t>s<n>)", "Mg/m³", "41904");
  ergebnisZeile(kN);
  ergebnisZeile(kNa);
  tabelle->setColumnStretch(3 + kProctorSpalten, 1);

  // What is missing while a column shows no dry density.
  hinweis_ = MakeLabel(this, "hinweis", "");
  hinweis_->setWordWrap(true);
  QPalette farben = hinweis_->palette();
  farben.setColor(QPalette::WindowText, QColor(176, 0, 0));
  hinweis_->setPalette(farben);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(zylinder);
  layout->addSpacing(fontMetrics().height() / 2);
  layout->addLayout(tabelle);
  layout->addWidget(hinweis_);
  layout->addStretch();
}

QLineEdit* CPP_Proctor1::ZahlenFeld(const QString& id) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(id);
  edit->setAlignment(Qt::AlignCenter);
  edit->setFixedWidth(ZahlenBreite(this));
  return edit;
}

void CPP_Proctor1::DataToControls() {
  ShowLabelText(typ_, model_.zylinder[kZylinderTyp]);
  for (int i = kZylinderMasse; i < kProctorZylinderTexte; ++i)
    SetTextIfChanged(zylinder_[static_cast<size_t>(i)], model_.zylinder[static_cast<size_t>(i)]);
  for (int c = 0; c < kProctorSpalten; ++c) {
    ProctorSpalte& s = model_.spalten[static_cast<size_t>(c)];
    for (int r = 0; r < kEingabeZeilen; ++r)
      SetTextIfChanged(eingaben_[static_cast<size_t>(r)][static_cast<size_t>(c)],
                       s.*EingabeZeilen()[static_cast<size_t>(r)].text);
    for (int r = 0; r < kErgebnisZeilen; ++r) {
      if (r == kWStrich) {
        CStatusStatic* status = wStrich_[static_cast<size_t>(c)];
        if (status->Text() != s.wStrich) status->SetText(s.wStrich);
      } else {
        ShowLabelText(ergebnisse_[static_cast<size_t>(r)][static_cast<size_t>(c)],
                      s.*ErgebnisZeilen()[static_cast<size_t>(r)].text);
      }
    }
  }
  SetTextIfChanged(ueberkorn_, model_.ueberkorn);
  SetTextIfChanged(ueberkornWasser_, model_.ueberkornWasser);
  SetTextIfChanged(ueberkornDichte_, model_.ueberkornDichte);
  SetTextIfChanged(korndichte_, model_.korndichte);
  manuell_->setChecked(model_.manuell);
  ShowLabelText(hinweis_, model_.Hinweis());
}

void CPP_Proctor1::DataFromControls() {
  auto text = [](const QLineEdit* edit) { return platform::ToCp1252(edit->text()); };
  for (int i = kZylinderMasse; i < kProctorZylinderTexte; ++i)
    model_.zylinder[static_cast<size_t>(i)] = text(zylinder_[static_cast<size_t>(i)]);
  for (int c = 0; c < kProctorSpalten; ++c) {
    ProctorSpalte& s = model_.spalten[static_cast<size_t>(c)];
    for (int r = 0; r < kEingabeZeilen; ++r)
      s.*EingabeZeilen()[static_cast<size_t>(r)].text = text(eingaben_[static_cast<size_t>(r)][static_cast<size_t>(c)]);
  }
  model_.ueberkorn = text(ueberkorn_);
  model_.ueberkornWasser = text(ueberkornWasser_);
  model_.ueberkornDichte = text(ueberkornDichte_);
  model_.korndichte = text(korndichte_);
}

void CPP_Proctor1::ApplyManualMode() {
  for (int c = 0; c < kProctorSpalten; ++c) {
    for (int r : {kMT, kMTd, kMTf})
      eingaben_[static_cast<size_t>(r)][static_cast<size_t>(c)]->setEnabled(model_.MassenEditierbar());
    NurAnzeige(eingaben_[kW][static_cast<size_t>(c)], nurLesen_ || !model_.manuell);
  }
  manuell_->setChecked(model_.manuell);
}

void CPP_Proctor1::SetNurLesen() {
  nurLesen_ = true;
  for (QLineEdit* edit : findChildren<QLineEdit*>()) NurAnzeige(edit, true);
  manuell_->setEnabled(false);
  ApplyManualMode();
}
