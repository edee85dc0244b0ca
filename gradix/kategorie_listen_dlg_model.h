#pragma once
// The two dialogs that choose one category of a reference list
// (kategorie_listen.h), as data.
//
// "Kategoriepräfix auswählen" (row "Kategorie" of the over- and undersize
// rows): the prefix of the over- and undersize category. The cell holds the
// prefix, "|" and the figures "D/d", which the material dialog completes from
// the oversize and undersize rows; choosing the empty first entry clears the
// prefix (and the dialog then the whole cell).
//
// "Zwischensiebekategorie" (row "Kategorie" of the intermediate sieves): the
// category text exactly as the file writes it, or empty.
#include <string>
#include <string_view>
#include <vector>

class CKategorieUeberUnterDlgModel {
 public:
  explicit CKategorieUeberUnterDlgModel(const std::vector<std::string>& praefixe);

  // Chooses the entry equal to the value's prefix (letter case ignored).
  void LoadFrom(std::string_view wert);
  // The empty entry, then the prefixes in file order.
  const std::vector<std::string>& Eintraege() const { return eintraege_; }
  int auswahl = -1;
  // OK: the chosen prefix, "|" and the figures of the old value; false
  // without a choice (the dialog stays open).
  bool StoreTo(std::string& wert) const;

 private:
  std::vector<std::string> eintraege_;
  std::string wert_;
};

class CZwSiebeKategorieDlgModel {
 public:
  explicit CZwSiebeKategorieDlgModel(const std::vector<std::string>& kategorien);

  // Chooses the first entry equal to the value (letter case ignored); none
  // for an empty value or one the file no longer lists.
  void LoadFrom(std::string_view wert);
  // The empty entry, then the categories in file order.
  const std::vector<std::string>& Eintraege() const { return eintraege_; }
  int auswahl = -1;
  // OK: the chosen category, empty without a choice.
  void StoreTo(std::string& wert) const;

 private:
  std::vector<std::string> eintraege_;
};
