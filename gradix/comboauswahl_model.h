#pragma once
// The composition choice ("Stoffliche Zusammensetzung" of recycled building
// materials) as data: the requirement set of one specification. Three sets
// have their limits built into the laboratory program; with the fourth,
// "Anforderungen gemäß ARS 6/2016", each of twelve constituent groups gets
// its own category through the category choice (CKategorieDlgModel).
//
// The value: empty; "||RC_BAUSTOFFE|RC_BAUSTOFFE"; "||HMVA|HMVA";
// "||RdErl_MWV_MU_2005_LSA|RdErl_MWV_MU_2005_LSA"; or, for the fourth set,
// brace groups "{||ARS_2016_06|ARS_2016_06}{row 0}...{row 11}", each row's
// group the category choice record of its constituent.
#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kZusammensetzungSchluessel = "STOFFL_ZUSAMMENSETZUNG";

class CComboauswahlModel {
 public:
  static constexpr int kZeilen = 12;
  static constexpr int kArs = 4;  // the set with categories per constituent

  struct Bestandteil {
    const char* bezeichnung;  // Windows-1252
    const char* eigenschaft;  // the property of its category choice
  };
  static const std::array<Bestandteil, kZeilen>& Bestandteile();

  // The call: the requirement key (only "STOFFL_ZUSAMMENSETZUNG" offers the
  // sets), the specification and the window title.
  std::string schluessel;
  std::string vorschriftId;
  std::string titel;

  // Chooses the set the value names (the first of RC_BAUSTOFFE, HMVA,
  // RdErl_MWV_MU_2005_LSA and ARS_2016_06 it holds), none for any other.
  void LoadFrom(std::string_view wert);

  // The sets offered: an empty item, then the four sets; one empty item for
  // another key.
  std::vector<std::string> Typen() const;
  int typ = -1;

  // The constituent rows are open while the fourth set is chosen.
  bool ZeilenOffen() const { return typ == kArs; }
  // The category choice record of row r, and its category (field 2).
  std::string ZeilenWert(int r) const;
  std::string Kategorie(int r) const;
  // A row's new record (after its category choice was confirmed).
  void SetZeilenWert(int r, std::string_view record);

  // OK: the set's value. Choosing the fourth set keeps the rows; any other
  // set, or none, replaces the whole value.
  void StoreTo(std::string& wert) const;

 private:
  std::string wert_;
};
