#pragma once
// The requirement list of one test criterion: one row per specification of
// the laboratory number that has a requirement for the criterion. It judges
// the actual value against each, names the category the value reaches, and
// fills the result placeholders for the laboratory-number record.
//
// Use, in this order: SetVorschriften, SetMaterial, LoadAnforderungen (or
// LoadPruefkriteriumAnforderungen); then EvaluateIstwert whenever the result
// changes, and FillNumberedPlatzhalter / FillPlatzhalter and
// GetErfuelltStatus for what the record stores.
//
// Columns: 0 designation, 1 specification ID, 2 requirement text,
// 3 verdict ("ja", "nein", "ermittelt", empty), 4 reached category.
#include <string>
#include <string_view>

#include "veri/specs/material.h"
#include "veri/specs/soll_liste.h"
#include "veri/specs/vorschrift.h"

class CSollListCtrl_eineAnford : public CSollListe {
 public:
  enum Spalte { kSpalteVorschrift = 0, kSpalteId, kSpalteSoll, kSpalteErfuellt, kSpalteIstKategorie };

  const std::vector<SollSpalte>& GetSpalten() const override;

  // Appends one row per specification (designation and ID).
  void SetVorschriften(const VorschriftListe& vorschriften);
  // The material whose requirements are shown; not owned, must outlive the list.
  void SetMaterial(const CMaterial* material) { this->material = material; }
  // Column 2 of every row := the material's requirement for the row's
  // specification and the key; rows without one are removed.
  void LoadAnforderungen(std::string_view key, int pruefkriteriumId);
  // The same with the catalogue code of the criterion as the key.
  void LoadPruefkriteriumAnforderungen(int pruefkriteriumId);

  // Judges every row against the value (columns 3 and 4). A crushed-particle
  // record (240) without any of the shares it is judged by counts as no value.
  void EvaluateIstwert(std::string_view istwert);
  // For a result that holds no one value to judge (the particle densities
  // and the water absorption of criteria 7 and 8): once the result is there
  // (`vorhanden`), a row that only asks to determine is "ermittelt"; a row
  // with a criterion to meet stays unjudged (no verdict, no category), as no
  // stand-in value may meet it.
  void EvaluateErmittelt(bool vorhanden);

  // One item "<¿<" ID "¿" text ">¿>" per row: the template with "{{SOLL}}",
  // "{{IST}}" and "{{ERFUELLT}}" filled from the row.
  std::string FillPlatzhalter(std::string_view vorlage) const;
  // The same with "{{SOLL<n>}}", "{{IST<n>}}", "{{ERFUELLT<n>}}" (n the suffix,
  // may be empty) and "{{ERGAENZENDE_BEZ}}".
  std::string FillNumberedPlatzhalter(std::string_view vorlage, std::string_view suffix) const;
  // "2" a row not met, else "1" a row met, else "0" a row determined, else "9".
  std::string GetErfuelltStatus() const;

  const std::string& GetKey() const { return key; }
  int GetPruefkriteriumId() const { return pruefkriteriumId; }

  std::optional<Color> GetRowColor(int row) const override;
  // The specification's whole designation.
  std::string GetCellTip(int row, int column) const override {
    return column == kSpalteVorschrift ? GetCell(row, column) : std::string();
  }

 protected:
  void DrawCellContent(Canvas& canvas, int row, int column, const RectF& rect) const override;

 private:
  std::string IstKategorie(const std::string& anforderung, const std::string& istwert,
                           std::optional<int> verdict) const;

  std::string key;
  int pruefkriteriumId = 0;
  const CMaterial* material = nullptr;
};

// Frames one item of a per-specification text: "<", 0xBF, "<", ID, 0xBF, text,
// ">", 0xBF, ">".
std::string FormatVorschriftItem(std::string_view vorschriftId, std::string_view text);

// The items of such a text, in order.
struct VorschriftItem {
  std::string vorschriftId;
  std::string text;
};
std::vector<VorschriftItem> ParseVorschriftItems(std::string_view text);
