#pragma once
// The characteristic values of a grading curve: the grain sizes d10 .. d85,
// the uniformity coefficient U, the coefficient of curvature C, two
// estimates of the hydraulic conductivity from d10 and the soil group.
// KENNWERTE holds one computation, ComputeKennwerte derives the values, and
// CKornKennwerte keeps the results by key and turns them into display texts
// through the fixed table of eleven rows.
#include <map>
#include <string>
#include <string_view>

class CSiebkurve;

// One computation. -1.0 means not determined.
struct KENNWERTE {
  double d10 = -1.0, d15 = -1.0, d30 = -1.0, d50 = -1.0, d60 = -1.0, d85 = -1.0;
  double p0063 = -1.0;  // passing at 0.063 mm in %
  double p2 = -1.0;     // passing at 2 mm in %
  double U = -1.0;      // d60 / d10
  double Cc = -1.0;     // d30^2 / (d10 d60)
  double kC = -1.0;     // conductivity C d10^2 in m/s, C chosen by U
  std::string kHazen = "-";
  std::string bodengruppe = "-";
};

// Rounds the d-values (3 decimals), p0063 (1) and p2 (0), then derives U, Cc,
// kC, the Hazen text and the soil group. The curvature coefficient, and with
// it the soil group, needs d30: without it both stay undetermined.
void ComputeKennwerte(KENNWERTE& k);

// The d-values and passing values read from the curve; a query the curve
// cannot answer leaves its field at -1.0.
KENNWERTE KennwerteAusKurve(const CSiebkurve& curve);

struct KENNWERT_ZEILE {
  const char* label;
  const char* key;
  int decimals;   // fixed decimals of a number row
  bool exponent;  // exponent form ("%.3e") instead of fixed decimals
  bool textRow;   // value kept in the text map
  int feldId;     // value edit of the grain-size dialog
  int checkId;    // print-choice check box of the grain-size dialog
};

inline constexpr int kKennwertZeilen = 11;

class CKornKennwerte {
 public:
  void RemoveAll();
  // A value above 0 is stored; 0 or below removes the key.
  void SetWert(const std::string& key, double value);
  void SetText(const std::string& key, const std::string& value);

  // Row 0 .. 10 of the table; any other row gives row 0.
  static const KENNWERT_ZEILE& GetZeile(int row);

  // The display text of a row: the text of a text row, the value of a number
  // row in its format when one above 0 is stored; empty otherwise.
  std::string GetText(int row) const;

  // Label, 0xBF and text of every row whose key occurs in the selection
  // (every row when it is empty) and whose text is not empty, joined by "|".
  std::string GetAuswahlText(std::string_view selection) const;

  // Steps of the chart drawing: empties the store, reads the curve, computes
  // and stores every value and text. Returns the computation (its p0063 is
  // the dialog's fines value).
  KENNWERTE Fill(const CSiebkurve& curve);

 private:
  std::map<std::string, double> werte;
  std::map<std::string, std::string> texte;
};
