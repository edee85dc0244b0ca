#pragma once
// The print values of a diagram: everything a diagram painter draws arrives
// as one text of fields separated by "|", each field made of values
// separated by "@" (fields and values count from 0). Which field holds what
// belongs to each painter.
#include <string>
#include <string_view>
#include <vector>

class CDruckDatenBase {
 public:
  virtual ~CDruckDatenBase() = default;
  // Value j of field i; `ok` is set to true.
  virtual std::string GetWert(int i, int j, bool& ok) const = 0;
};

class CDruckDaten : public CDruckDatenBase {
 public:
  explicit CDruckDaten(std::string_view text) : text_(text) {}

  const std::string& Text() const { return text_; }
  // Field i; empty when the text has fewer fields or i < 0.
  std::string GetFeld(int i) const;
  // Value j of field i, empty when missing; `ok` is always set to true.
  std::string GetWert(int i, int j, bool& ok) const override;
  // Value j of field i read as a number (0 when empty).
  double Zahl(int i, int j) const;
  // Values 0 .. anzahl - 1 of field i read as numbers; those beyond the
  // field's last value read as 0.
  std::vector<double> Zahlen(int i, int anzahl) const;
  // Every value of field i as it stands (AnzahlFelder of them).
  std::vector<std::string> Texte(int i) const;
  // The number of values of field i as the separators count them: an empty
  // field counts 1.
  int AnzahlFelder(int i) const;
  // The number of values actually given: 0 for an empty field.
  int AnzahlWerte(int i) const;

 private:
  std::string text_;
};
