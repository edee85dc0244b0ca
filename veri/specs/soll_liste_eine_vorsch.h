#pragma once
// The grading requirement list of one specification: undersize and oversize
// limits, intermediate sieves, coarseness and fineness, and the fines. The
// grain-size dialog puts in the actual values (SetIstwert by row key); the
// list judges each row, names the reached category of the fines, and gives
// the result text (FormatErgebnisse) and the outcome code.
//
// Use: SetMaterial and SetVorschriften, the no-oversize flag, then
// SetVorschrift for the specification shown (which clears every actual
// value), then SetIstwert for each key.
//
// Columns: 0 row key (shown as its label), 1 empty, 2 requirement text,
// 3 actual value, 4 verdict, 5 reached category of a fines row.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "veri/specs/anforderung_regeln.h"
#include "veri/specs/material.h"
#include "veri/specs/soll_liste.h"
#include "veri/specs/vorschrift.h"

class CSollListCtrl_eineVorsch : public CSollListe {
 public:
  enum Spalte { kSpalteKey = 0, kSpalteLeer, kSpalteSoll, kSpalteIstwert, kSpalteErfuellt, kSpalteIstKategorie };

  // The 27 row keys separated by blanks (a blank at the end), and their
  // labels separated by "|" (a "|" at the end).
  static const std::string& GetStandardKeys();
  static const std::string& GetStandardLabels();

  const std::vector<SollSpalte>& GetSpalten() const override;

  // Source of the requirement texts and the sieve sizes; not owned, must
  // outlive the list.
  void SetMaterial(const CMaterial* material) {
    this->material = material;
    gelesen.clear();
  }
  // The laboratory number's specifications (copied).
  void SetVorschriften(const VorschriftListe& vorschriften) { this->vorschriften = vorschriften; }
  // "kein Überkorn vorh.": a row not met only with a passing of 100 counts as
  // met in the outcome and is drawn orange. Set after construction.
  void SetKeinUeberkorn(bool flag) {
    keinUeberkorn = flag;
    NotifyChanged();
  }
  bool GetKeinUeberkorn() const { return keinUeberkorn; }

  // Removes every row, then one row per key with its label.
  void InsertRows(std::string_view keys, std::string_view labels);
  // The 27 rows of the specification with their requirements. Unless
  // keepEmpty, rows without a requirement (empty, blank or "0|...") go.
  void SetVorschrift(std::string_view vorschriftId, bool keepEmpty);
  // The value of the row of the key, then every row judged again; nothing
  // happens for a key that no row has.
  void SetIstwert(std::string_view key, std::string_view istwert);
  // The same for the row (FindRow of its key).
  void SetIstwertInZeile(int row, std::string_view istwert);
  // Every actual value, verdict and category emptied: the rows as
  // SetVorschrift leaves them, their requirements kept.
  void ClearIstwerte();

  // "[ID#KEY=...]" groups of the rows to be written.
  std::string FormatErgebnisse() const;
  // "2" a row not met, else "1" a row met, else "0" a row determined, else "9".
  std::string GetErfuelltStatus() const;

  const std::string& GetVorschriftId() const { return vorschriftId; }
  // The specification shown (its FEINANTEILE_KEIN_SOLLIST_VERGLEICH counts).
  const VORSCHRIFT& GetVorschrift() const { return vorschrift; }
  // The label of a row key; empty for an unknown key.
  std::string GetLabel(const std::string& key) const;
  // The row of the key; -1 when none has it.
  int FindRow(std::string_view key) const;
  // A row not met whose passing is 100 while the sample has no oversize: it
  // counts as met in the outcome and is drawn orange.
  bool IsKeinUeberkornRow(int row) const;

  std::optional<Color> GetRowColor(int row) const override;

 protected:
  void DrawCellContent(Canvas& canvas, int row, int column, const RectF& rect) const override;

 private:
  // What a row's requirement says, read when the row is first judged or
  // written (the requirements of the specification shown do not change).
  struct Gelesen {
    SiebPruefung pruefung;
    std::optional<FeinanteileKategorien> kategorien;  // fines rows
    std::string sollKategorie;                        // fines rows: the required category
    // What FormatErgebnisse writes of the row: nothing, or its group up to
    // the actual value and after it the verdict mark (and category).
    enum class Schluss { Nichts, Urteil, NurIstwert, MitKategorie } schluss = Schluss::Nichts;
    std::string kopf;
    bool hatSoll = false;      // the requirement is not blank
    bool feinanteile = false;  // a fines row: judged with its category
  };
  const Gelesen& Gelesene(int row) const;
  // Finds the rows by their keys again.
  void IndexRows();

  // Judges the row by its requirement and value (verdict, fines category).
  void EvaluateRow(int row);
  void DrawSollCell(Canvas& canvas, const std::string& key, const std::string& text, const RectF& rect) const;

  bool keinUeberkorn = true;
  std::string vorschriftId;
  const CMaterial* material = nullptr;
  VorschriftListe vorschriften;
  VORSCHRIFT vorschrift;
  std::map<std::string, std::string> labels;
  // The row of each key, and what each row's requirement says.
  std::map<std::string, int, std::less<>> zeilenNachKey;
  mutable std::vector<std::shared_ptr<const Gelesen>> gelesen;
};
