#pragma once
// "Kategorie oder Anforderung auswählen" as data: for one property of a
// material and one specification, a category or a requirement chosen from
// the category database (kategorie_datenbank.h), its placeholders XXX, YYY
// and ZZZ filled in, or the property marked "determine only". The result is
// the category choice record that the property lists store and the
// laboratory program judges.
//
//   CKategorieDlgModel model(app.kategorieZeilen, app.materialgruppen);
//   model.eigenschaft = "fliesskoeffizient"; model.vorschriftId = "0001";
//   model.LoadFrom(cell);                    // the choice shown again
//   model.ChooseGruppe(1); model.ChooseKategorie(2); model.werte.xxx = "38";
//   if (model.StoreTo(cell, fehler)) ...     // else tell `fehler`, stay open
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "gradix/kategorie_datenbank.h"

// A missing value for a placeholder of the chosen entry.
inline constexpr const char* kPlatzhalterFehlt =
    "F\xFCr mind. einen der Platzhalter XXX, YYY und ZZZ fehlt noch eine Wertangabe!";
inline constexpr const char* kPlatzhalterTitel = "Platzhalter";

struct KategorieGruppe {
  std::string code;  // empty for a property without groups
  std::string text;  // the code, four blanks and its label (the code alone without one)
};

class CKategorieDlgModel {
 public:
  CKategorieDlgModel(const std::vector<std::string>& kategorieZeilen,
                     const std::map<std::string, std::string>& gruppenNamen);

  // The call: the property (a criterion's lower-case key or a constituent
  // key), the specification and the row label for the title.
  std::string eigenschaft;
  std::string vorschriftId;
  std::string bezeichnung;

  // Reads the choices of the property and shows the record again: its group,
  // its entry (or the entry it was made from, with the placeholder values)
  // and the "determine only" mark.
  void LoadFrom(std::string_view wert);

  std::string Titel() const;

  // The groups of the property in line order; one item with an empty code
  // when it has none (the choice is then disabled).
  const std::vector<KategorieGruppe>& Gruppen() const { return gruppen_; }
  bool HasGruppen() const { return hatGruppen_; }
  int Gruppe() const { return gruppe_; }
  // Another group: the lists are filled anew, nothing chosen in them.
  void ChooseGruppe(int index);

  // The entries of the group as the lists show and store them ("category|
  // criterion"): the categories after "|" (no category), the requirements
  // after an empty entry; fixed entries of some properties first.
  const std::vector<std::string>& Kategorien() const { return kategorien_; }
  const std::vector<std::string>& Anforderungen() const { return anforderungen_; }
  // The chosen entry of each list, -1 for none; choosing in one list clears
  // the other.
  int Kategorie() const { return kategorie_; }
  int Anforderung() const { return anforderung_; }
  void ChooseKategorie(int index);
  void ChooseAnforderung(int index);

  // Placeholder values; edit i (0 XXX, 1 YYY, 2 ZZZ) is open while the
  // chosen entry holds its placeholder.
  Platzhalter werte;
  bool PlatzhalterOffen(int i) const;

  // "nur Istwert ermitteln": no requirement, no category.
  bool nurIstwert = false;

  // OK: the record of the choice (empty when nothing beyond the first
  // entries is chosen). False, and `wert` untouched, when a placeholder of
  // the entry has no value (`fehler` says so).
  bool StoreTo(std::string& wert, std::string& fehler) const;

 private:
  void FillListen();
  // The text of the chosen entry (the category list first); empty for none.
  std::string GewaehlterText() const;

  const std::vector<std::string>& zeilen_;
  const std::map<std::string, std::string>& gruppenNamen_;
  KategorieAuswahl auswahl_;
  std::vector<KategorieGruppe> gruppen_;
  bool hatGruppen_ = false;
  int gruppe_ = 0;
  std::vector<std::string> kategorien_;
  std::vector<std::string> anforderungen_;
  int kategorie_ = -1;
  int anforderung_ = -1;
};
