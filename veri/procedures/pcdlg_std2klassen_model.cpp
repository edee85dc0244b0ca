#include "veri/procedures/pcdlg_std2klassen_model.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/record_string.h"
#include "veri/dialogs/ergebnis_record.h"
#include "veri/procedures/soll_listen_nummeriert.h"
#include "veri/specs/pruefkriterium.h"

C_PCDlg_Std2KlassenModel::C_PCDlg_Std2KlassenModel(int pruefkriteriumId, int zweitesPruefkriteriumId)
    : C_PCDlg_standardModel(pruefkriteriumId), zweitesPruefkriteriumId(zweitesPruefkriteriumId) {
  hatZusatzCombo = false;
}

void C_PCDlg_Std2KlassenModel::TakeAufruf(const PruefDialogAufruf& aufruf) {
  C_PCDlg_standardModel::TakeAufruf(aufruf);
  if (aufruf.zweiteKlasseId != 0) zweitesPruefkriteriumId = aufruf.zweiteKlasseId;
}

void C_PCDlg_Std2KlassenModel::Load() {
  C_PCDlg_standardModel::Load();

  if (vorschriften) sollListe2.SetVorschriften(*vorschriften);
  sollListe2.SetMaterial(material);
  sollListe2.LoadPruefkriteriumAnforderungen(zweitesPruefkriteriumId);

  anzahlEinzelwerte2 = std::clamp(GetEinzelwertAnzahl(FindPruefkriterium(zweitesPruefkriteriumId)), 1, kMaxEinzelwerte);
  const std::string werte = GetErgebnisFeld(ergebnis, 6, 0);
  for (int i = 0; i < kMaxEinzelwerte; ++i)
    einzelwerte2[static_cast<size_t>(i)] = i < anzahlEinzelwerte2 ? GetField(werte, ' ', i) : std::string();
  Recalculate();
}

void C_PCDlg_Std2KlassenModel::Recalculate() {
  C_PCDlg_standardModel::Recalculate();

  istwert2.clear();
  int belegt = 0;
  double summe = 0;
  for (int i = 0; i < anzahlEinzelwerte2; ++i) {
    std::string& wert = einzelwerte2[static_cast<size_t>(i)];
    FormatByDescriptor(wert, false);
    if (!wert.empty()) ++belegt;
    summe += StringToDouble(wert);
  }
  if (belegt > 0) istwert2 = FormatErgebnis(summe / belegt);

  // A difference needs both classes.
  klassenDifferenz.clear();
  if (!istwert.empty() && !istwert2.empty())
    klassenDifferenz = FormatErgebnis(StringToDouble(istwert2) - StringToDouble(istwert));
  sollListe2.EvaluateIstwert(klassenDifferenz);
}

void C_PCDlg_Std2KlassenModel::AppendExtraGroups() {
  SetEnclosedText(ergebnis, '[', ']', 0, !istwert.empty() && !istwert2.empty() ? "1" : "0");
  std::string werte;
  for (size_t i = 0; i < einzelwerte2.size(); ++i) {
    if (i > 0) werte += ' ';
    werte += CleanRecordText(einzelwerte2[i]);
  }
  ergebnis += "[" + werte + "|" + istwert2 + "|" + klassenDifferenz + "]";
  ergebnis += "[{{SOLL2}}|{{IST2}}|{{ERFUELLT2}}]";
}

void C_PCDlg_Std2KlassenModel::StoreTo(PruefErgebnis& e) {
  C_PCDlg_standardModel::StoreTo(e);
  const std::vector<NummerierteSollListe> listen = {{&sollListe, ""}, {&sollListe2, "2"}};
  ergebnisAusgewertet = FillNumberedPlatzhalter(ergebnis, listen, vorschriften);
  erfuelltStatus = GetErfuelltStatus(listen);
  e.ausgewertet = ergebnisAusgewertet;
  e.erfuelltStatus = erfuelltStatus;
}
