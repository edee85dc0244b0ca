#pragma once
// The models of the frost-resistance result dialogs (DIN EN 1367-1 on
// recycled and incinerator-ash material): the mass lost by freezing and
// thawing in rows of three single values in M.-% with their mean, each row
// judged by a requirement list of its own (list n fills the placeholders
// numbered n of the record).
//
//   C_PCDlg_widerstandfrostModel     ids 46 (RC) and 50 (HMVA): rows below
//     4,0 mm (for 50: below d/2), below 0,71 mm (not for 50) and below
//     0,063 mm, and the share below 0,063 mm of the sieve analysis plus
//     that of the frost test, judged by a fourth list.
//   C_PCDlg_widerstandfrostStsModel  id 41 (RC, STS): rows below 4,0 and
//     below 0,71 mm.
//
// A row's mean is the mean of its given values, one decimal; a row without
// values has none (0.0 is a result).
//
// Record: group 0 "1" when the dialog has its result (46/50: the sum below
// 0,063 mm; 41: both means), else "0"; group 1 designation +
// "{{ERGAENZENDE_BEZ}}" | month | grading of rows 1 and 2 | month | grading
// of row 3 (empty for 41) | the single values row by row, joined by blanks,
// an empty value as "-"; group 2 the means (46/50: and the sum) joined by
// "|"; group 3 the remarks; group 4 the numbered placeholders of the lists;
// group 5 the test liquid.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "veri/dialogs/bem_dialog_model.h"
#include "veri/procedures/berechnungsblatt_aufruf.h"
#include "veri/procedures/soll_listen_nummeriert.h"

class CWiderstandFrostModel : public CBemDialogModel {
 public:
  static constexpr int kMaxZeilen = 3;
  static constexpr int kWerteJeZeile = 3;
  static constexpr int kMaxListen = 4;

  // "?datum?|" + the lab number's share below 0,063 mm of the grading;
  // set by the opener. The outcome code is joined over the lists.
  std::string feinanteilSiebung;

  // Month (1037) and grading (1038) of rows 1 and 2.
  std::string pruefdatum;
  std::string pruefkoernung;
  // Test liquid (1422).
  std::string pruefFluessigkeit;
  // Single values: value s of row r is einzelwerte[3r + s] (edit 1078 + r + 3s).
  std::array<std::string, kMaxZeilen * kWerteJeZeile> einzelwerte;
  // Row means (1087 + r).
  std::array<std::string, kMaxZeilen> mittelwerte;
  // List n (1113 + n) judges row n (46/50: list 3 the sum).
  std::array<CSollListCtrl_eineAnford, kMaxListen> sollListen;

  // Rows and requirement lists shown.
  int Zeilen() const { return zeilen; }
  int ListenAnzahl() const { return listen; }
  // Whether row r takes values (not row 2 of id 50).
  virtual bool IsZeileAktiv(int zeile) const { return zeile < zeilen; }

  // Keys and default list of the remembered entries.
  std::string PruefkoernungKey() const { return "PRUEFKOERNUNG_" + RecordKey() + "_1"; }
  static std::string PruefFluessigkeitKey() { return "PRUEFFLUESSIGKEIT_PC_FROST"; }
  static std::string PruefFluessigkeitVorgaben() { return "Wasser"; }

  static int EinzelwertId(int index) { return 1078 + index / kWerteJeZeile + 3 * (index % kWerteJeZeile); }
  static int MittelwertId(int zeile) { return 1087 + zeile; }
  static int ListenId(int liste) { return 1113 + liste; }

  // OnInitDialog: texts and values from `ergebnis`, the lists; Recalculate.
  void Load() override;
  // Formats the values, computes the means (and the sum) and judges them.
  virtual void Recalculate() = 0;
  // OK: recalculates and builds ergebnis, ergebnisAusgewertet and
  // erfuelltStatus.
  void BuildRecord();
  // BuildRecord, the record, evaluated text and outcome code, and the
  // calculation records (Berechnungen).
  void StoreTo(PruefErgebnis& ergebnis) override;

 protected:
  // `listen`: the numbered placeholders the record carries (0 to listen - 1).
  CWiderstandFrostModel(int pruefkriteriumId, int zeilen, int listen);

  // The base's part of the call, the fines value and the calculation
  // records.
  void TakeAufruf(const PruefDialogAufruf& aufruf) override;
  // The calculation records of the dialog with their keys; the call's
  // values go into them, the result takes them back.
  virtual std::vector<std::pair<std::string, std::string*>> Berechnungen() = 0;

  // The lists in use with their numbers (Teilergebnisse of the criterion).
  std::vector<NummerierteSollListe> Listen() const;
  // Each list with the requirements of its criterion.
  void LoadListen();
  // Fields 3 and 4 of group 1 (month and grading of row 3).
  virtual std::string ZweiteKoernung() const { return "|"; }
  virtual void LoadZweiteKoernung() {}
  // Group 2 and whether the dialog has its result.
  virtual std::string ErgebnisGruppe() const;
  virtual bool HatErgebnis() const = 0;

  // The values formatted to one decimal, the row means.
  void RecalculateZeilen();

  // The frost sheet on the record: after OK the losses it computed become
  // the values of rows 1 (below 4,0 mm) and 2 (below 0,71 mm); values it
  // has none for stay as typed.
  BlattAufruf RunFrostBlatt(std::string& berechnung, const BlattStarter& starten);
  // The weighing sheet of three rows on the record: after OK, when it has
  // its result, its three single values become the values of the row.
  BlattAufruf RunEinwaageBlatt(std::string& berechnung, const std::string& beschreibung, int zeile,
                               const BlattStarter& starten);

 private:
  const int zeilen;
  const int listen;
};

class C_PCDlg_widerstandfrostModel : public CWiderstandFrostModel {
 public:
  explicit C_PCDlg_widerstandfrostModel(int pruefkriteriumId);

  // Id 50: row 1 is "<= d/2" and row 2 is not used.
  bool HmvaModus() const { return pruefkriteriumId == kHmva; }
  bool IsZeileAktiv(int zeile) const override { return zeile < kMaxZeilen && !(HmvaModus() && zeile == 1); }

  // Calculation records: row 3 (weighing sheet), stored under the record
  // key + "_BERECHNUNG1"; rows 1 and 2 (46: frost sheet, 50: weighing
  // sheet), under the record key + "_BERECHNUNG2".
  std::string berechnung1;
  std::string berechnung2;
  // Month (1039) and grading (1040) of row 3.
  std::string pruefdatum2;
  std::string pruefkoernung2;
  // Share below 0,063 mm of the sieve analysis plus the mean of row 3 (1090).
  std::string summeFeinanteil;

  std::string PruefkoernungKey2() const { return "PRUEFKOERNUNG_" + RecordKey() + "_2"; }

  void Recalculate() override;

  // "Berechnung" of rows 1 and 2 (1020): 46 the frost sheet, 50 the
  // weighing sheet whose three values become row 1.
  BlattAufruf BerechnungFrost(const BlattStarter& starten);
  // "Berechnung" of row 3 (1021): the weighing sheet.
  BlattAufruf BerechnungGemisch(const BlattStarter& starten);

 protected:
  std::string ZweiteKoernung() const override;
  void LoadZweiteKoernung() override;
  std::vector<std::pair<std::string, std::string*>> Berechnungen() override;
  std::string ErgebnisGruppe() const override;
  bool HatErgebnis() const override { return !summeFeinanteil.empty(); }

 private:
  static constexpr int kHmva = 50;
};

class C_PCDlg_widerstandfrostStsModel : public CWiderstandFrostModel {
 public:
  explicit C_PCDlg_widerstandfrostStsModel(int pruefkriteriumId);

  // Calculation record of the frost sheet, stored under the record key +
  // "_BERECHNUNG".
  std::string berechnung;

  void Recalculate() override;

  // "Berechnung" (1020): the frost sheet.
  BlattAufruf Berechnung(const BlattStarter& starten) { return RunFrostBlatt(berechnung, starten); }

 protected:
  bool HatErgebnis() const override { return !mittelwerte[0].empty() && !mittelwerte[1].empty(); }
  std::vector<std::pair<std::string, std::string*>> Berechnungen() override;
};
