#pragma once
// The content of a test report as plain text, ready to be laid out: the
// sections an accredited laboratory's report holds (ISO/IEC 17025, 7.8.2.1),
// filled from the report, plant and laboratory-number files. A section whose
// data is not there is left out. Texts are Windows-1252; result and required
// values may hold the caption tags "<t>", "<h>" and "<n>".
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "makepdf/zeugnis_quellen.h"
#include "veri/diagrams/logdia_generic.h"
#include "veri/grading/anforderungen.h"
#include "veri/specs/konformitaet.h"

struct ErgebnisZeile {
  std::string kriterium;  // the property tested
  std::string norm;       // the test standard
  std::string einheit;
  std::string ergebnis;     // the result (and the category it reaches)
  std::string anforderung;  // the required value or category, "nur ermitteln", or a dash
  std::string erfuellt;     // "ja", "nein", "ermittelt" (only to be determined) or a dash
  std::string pruefdatum;   // the month of the test ("03.2024"), as entered
  std::string schluessel;   // the laboratory number's key of the result ("PC_LA_SPLITT")
};

// A labelled value; the value may hold line breaks ("\n").
struct Angabe {
  std::string name;
  std::string wert;
};

// A grading requirement of the specification as the grain-size dialog shows
// it: kind ("Unterkorn bei d"), sieve in mm, requirement, actual value (both
// may hold caption tags) and the verdict ("erfüllt", "nicht erfüllt",
// "ermittelt" or a dash).
struct SiebAnforderungsZeile {
  std::string art, sieb, anforderung, istwert, erfuellt;
};

// The plant-type composition table stored by the grain-size dialog: two
// grids whose first row is the head and whose rows begin with their label.
struct Zusammensetzung {
  std::string titel;
  std::vector<std::vector<std::string>> siebe;  // per sieve
  std::vector<std::vector<std::string>> paare;  // per pair of sieves
};

// The sieve analysis of a laboratory number: the table of fractions as the
// grain-size dialog shows it, the characteristic values chosen for the
// report, the grading requirements with their verdicts, the composition
// table and the grading chart with the limits of the specification.
struct Kornverteilung {
  std::string norm;  // the standard of the analysis ("DIN EN 933-1")
  // Fraction, retained g, retained M.-%, passing M.-%; the sum row last.
  std::vector<std::array<std::string, 4>> zeilen;
  std::vector<Angabe> kennwerte;
  // The requirements the report prints (an intermediate sieve only when its
  // record asks for it, or when it is not met).
  std::vector<SiebAnforderungsZeile> anforderungen;
  // The grading as a whole, from every requirement; none when no
  // requirement of the specification has a value.
  std::optional<Urteil> urteil;
  std::optional<Zusammensetzung> zusammensetzung;
  // Null when the material asks for no chart in this specification.
  std::shared_ptr<const CLogDia_generic> diagramm;
};

// The Proctor test of a laboratory number whose Proctor result the report
// prints: the optimum water content and the Proctor density, without
// oversize and of the whole sample, and the Proctor diagram when the result
// dialog asks for it ("Proctor Diagramm Drucken ?").
struct ProctorVersuch {
  std::string norm;
  // Water content without oversize, of the whole sample, dry density
  // without oversize, of the whole sample.
  std::array<std::string, 4> werte;
  // The diagram's print values (eight "|" fields of "@" lists, as the
  // graph page draws them); empty: no diagram.
  std::string diagramm;
};

struct ProbenAbschnitt {
  std::string labornummer;
  bool vorhanden = false;  // the plant has the laboratory number
  std::string material;
  std::string probenahme;  // date and place of sampling
  std::string pruefdatum;  // the months of its tests
  std::string bemerkung;   // the sample's remark (its condition), lines "\n"
  std::vector<ErgebnisZeile> zeilen;
  std::vector<ErgebnisZeile> geometrie;          // the geometric properties (makepdf/zeugnis_geometrie.h)
  std::optional<Kornverteilung> kornverteilung;  // only with a sieve analysis
  std::optional<ProctorVersuch> proctor;         // only with its result row
  // Everything judged (or required and missing) that the statements count.
  std::vector<BeurteilteEigenschaft> eigenschaften;
  std::string aussage;  // the sample's conformity
};

struct ZeugnisInhalt {
  std::string titel;   // "Prüfbericht" or "Befund"
  std::string nummer;  // the report number of the specification
  std::vector<std::string> labor;
  std::vector<std::string> werk;
  std::vector<std::string> auftraggeber;
  std::string vorschrift;       // the specification the report refers to
  std::vector<Angabe> angaben;  // date, sampling, monitoring, enclosures, distribution
  std::vector<ProbenAbschnitt> proben;
  // The files that may hold the laboratory numbers that could not be read,
  // named once below them; empty when there are none.
  std::string nichtGelesen;
  std::string konformitaet;  // the statement of conformity of every sample
  std::string entscheidungsregel;
  std::string pruefgegenstaende;  // only where the settings ask for it
  std::vector<Angabe> beurteilung;
  std::string ortDatum;
  std::array<std::vector<std::string>, 2> unterschriften;  // left and right, up to three lines
  std::string ende;
};

// `heute` ("%Y%m%d") dates a report whose cover sheet has no date.
ZeugnisInhalt BuildZeugnisInhalt(const ZeugnisQuellen& quellen, const std::string& heute);

// The sieve analysis of the laboratory number (passing percentages stored),
// judged against the specification as the grain-size dialog judges it; none
// without one. The chart is drawn when the material's "DIAGRAMM_DRUCKEN" of
// the specification is "1".
std::optional<Kornverteilung> BuildKornverteilung(const CLaborNr& laborNr, const VORSCHRIFT& vorschrift,
                                                  const Nennkornsiebe& nennkornsiebe);

// The Proctor test of the laboratory number when the rows print its result;
// none otherwise.
std::optional<ProctorVersuch> BuildProctorVersuch(const CLaborNr& laborNr, const std::vector<ErgebnisZeile>& zeilen);

// The rows of one laboratory number for the specification: every criterion
// of the catalogue with a result that the material requires for the
// specification (or that was judged against it), in catalogue order; the
// stored judgement, else the criterion judged now. The Proctor row shows
// the value judged, the Proctor density of the whole sample.
std::vector<ErgebnisZeile> BuildErgebnisZeilen(const CLaborNr& laborNr, const VORSCHRIFT& vorschrift);

// One result row: the criterion's name, standard and unit, the value and its
// judgement against the specification: `bewertung` "soll|ist|erfuellt" as
// the lab number stores it, or, when it is empty, `istwert` judged now by the
// criterion's requirement list.
ErgebnisZeile MakeErgebnisZeile(const CLaborNr& laborNr, const VORSCHRIFT& vorschrift, const PRUEFKRITERIUM& k,
                                const std::string& wert, std::string_view bewertung, const std::string& istwert);
