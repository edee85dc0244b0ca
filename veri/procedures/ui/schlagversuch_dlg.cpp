#include "veri/procedures/ui/schlagversuch_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <string>

#include "common/ui/dialog_helpers.h"
#include "common/ui/multi_static.h"
#include "veri/procedures/schlagversuch_blatt.h"

namespace {

using Model = CSchlagversuchDlgModel;

// The model's cells, trial by trial: the three head rows in g and %, then
// the seven sieve rows with residue in g, residue in % and passing, then
// the impact value; the final value last.
constexpr int kKopfZellen = 6;
constexpr int kZellenJeVersuch = kKopfZellen + 3 * Model::kZeilen + 1;

QLabel* Zentriert(QWidget* parent, const QString& id, const char* text) {
  QLabel* label = MakeLabel(parent, id, text);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

CMultiStatic* Formelzeichen(QWidget* parent, const QString& id, const std::string& text) {
  auto* label = new CMultiStatic(parent);
  label->setObjectName(id);
  label->SetText(text);
  return label;
}

}  // namespace

CSchlagversuchDlg::CSchlagversuchDlg(CPCBerDlgModel& blatt, QWidget* parent) : CPCBerDlg(blatt, 183, parent) {
  const std::vector<BlattZelle>& zellen = blatt.Zellen();
  auto edit = [&](size_t index) { return MakeZellenEdit(zellen[index].id, QStringLiteral("0000.00")); };

  // Column 0 the row captions; trial t in columns 1 + 3t (g), 2 + 3t (%),
  // 3 + 3t (passing, sieve rows only).
  auto* raster = new QGridLayout;
  raster->addWidget(MakeLabel(this, "labelBestimmungen", "Bestimmungen"), 1, 0);
  const char* const kopfZeilen[] = {"Einwaage für den\nSchlagversuch", "Einwaage für die\nSiebung",
                                    "Verlust durch den\nSchlagversuch"};
  for (int z = 0; z < 3; ++z)
    raster->addWidget(MakeLabel(this, QString("labelKopf%1").arg(z + 1), kopfZeilen[z]), 2 + z, 0);
  raster->addWidget(MakeLabel(this, "labelPruefsiebe", "Prüfsiebe"), 5, 0);
  raster->addWidget(MakeLabel(this, "labelMm", "mm"), 6, 0);
  const char* const siebe[] = {"8", "5", "2", "0,63", "0,2", "Rest < 0,2", "Summe"};
  for (int z = 0; z < Model::kZeilen; ++z)
    raster->addWidget(MakeLabel(this, QString("labelSieb%1").arg(z + 1), siebe[z]), 7 + z, 0);

  for (int t = 0; t < Model::kVersuche; ++t) {
    const int spalte = 1 + 3 * t;
    const size_t erste = static_cast<size_t>(t * kZellenJeVersuch);
    const QString nr = QString::number(t + 1);
    const std::string versuch = std::to_string(t + 1) + ". Versuch";
    raster->addWidget(Zentriert(this, "labelVersuch" + nr, versuch.c_str()), 0, spalte, 1, 3);
    raster->addWidget(Zentriert(this, "labelKopfG" + nr, "g"), 1, spalte);
    raster->addWidget(Zentriert(this, "labelKopfProzent" + nr, "M.-%"), 1, spalte + 1);
    for (int z = 0; z < 3; ++z) {
      raster->addWidget(edit(erste + static_cast<size_t>(2 * z)), 2 + z, spalte);
      raster->addWidget(edit(erste + static_cast<size_t>(2 * z + 1)), 2 + z, spalte + 1);
    }
    raster->addWidget(Zentriert(this, "labelRueckstand" + nr, "Rückstand auf\ndem Sieb"), 5, spalte, 1, 2);
    raster->addWidget(Zentriert(this, "labelDurchgang" + nr, "Durch-\ngang"), 5, spalte + 2);
    raster->addWidget(Zentriert(this, "labelSiebG" + nr, "g"), 6, spalte);
    raster->addWidget(Zentriert(this, "labelSiebProzent" + nr, "M.-%"), 6, spalte + 1);
    raster->addWidget(Zentriert(this, "labelDurchgangProzent" + nr, "M.-%"), 6, spalte + 2);
    for (int z = 0; z < Model::kZeilen; ++z)
      for (int k = 0; k < 3; ++k)
        raster->addWidget(edit(erste + kKopfZellen + static_cast<size_t>(3 * z + k)), 7 + z, spalte + k);
  }

  // The impact value of each trial and their mean.
  auto* werte = new QHBoxLayout;
  werte->addWidget(MakeLabel(this, "labelSchlagzertruemmerungswert", "Schlagzertrümmerungswert"));
  for (int t = 0; t < Model::kVersuche; ++t) {
    werte->addSpacing(fontMetrics().averageCharWidth() * 2);
    werte->addWidget(Formelzeichen(this, QString("labelWert%1").arg(t + 1), "SD<t>SP" + std::to_string(t + 1)));
    werte->addWidget(edit(static_cast<size_t>(t * kZellenJeVersuch + kZellenJeVersuch - 1)));
  }
  werte->addStretch();
  auto* endwert = new QHBoxLayout;
  endwert->addWidget(MakeLabel(this, "labelEndwert", "Schlagzertrümmerungswert"));
  endwert->addWidget(Formelzeichen(this, "labelEndwertZeichen", "SD<t>SPm"));
  endwert->addWidget(edit(static_cast<size_t>(Model::kVersuche * kZellenJeVersuch)));
  endwert->addWidget(MakeLabel(this, "labelEndwertEinheit", "M.-%"));
  endwert->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(raster);
  layout->addLayout(werte);
  layout->addLayout(endwert);
  layout->addLayout(MakeOkCancelRow(this));
}
