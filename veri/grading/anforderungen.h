#pragma once
// The evaluation of a sieve analysis against the grading requirements of one
// specification, as the grain-size dialog runs it for every painting of its
// chart and, on OK, once per specification of the laboratory number:
//   - the chart model: axes, grid, the measured curve, the target curves of
//     the specification and the marks of its limit values;
//   - the dialog's grading curve, refilled with the same points;
//   - the actual values of every grading requirement, put into the
//     requirement list, which judges them;
//   - the limit marks (VSE_DREIECK) that the grading-curve editor draws.
//
// What is read, all at the time of the call: the material's sieve tower
// SIEBTURM (sizes in mm separated by blanks, fine to coarse), its sizes
// KL_D_DURCH_2, GR_D_MAL_14 and GR_D_MAL_2 (mm) and KL_D, GR_D (nominal sieve
// keys, made sizes through the workspace's nominal sieves; a key that is not
// there gives no size), its requirement texts and target curves of the
// specification, and the dialog's rows: row i belongs to sieve i of the
// tower; the last row is the oversize row and takes part in nothing here.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "veri/grading/istwerte.h"
#include "veri/grading/siebkurve.h"
#include "veri/specs/vorschrift.h"

// What the judging of every specification gives.
struct VorschriftenUrteil {
  std::string ergebnisse;     // the list's result groups, specification after specification
  std::string statusZiffern;  // one outcome digit per specification ("2", "1", "0", "9")
};

class CLogDia_generic;
class CMaterial;
class CSollListCtrl_eineVorsch;

// One row of the grain-size dialog, as its three columns show it.
struct KornZeile {
  std::string auswaage;    // mass retained in the fraction, g
  std::string rueckstand;  // retained percentage
  std::string durchgang;   // passing percentage at the row's sieve
};

// The workspace's nominal sieves: key as materials write sizes -> size in mm.
using Nennkornsiebe = std::map<std::string, std::string>;

// The size in mm at which a range requirement row (UNTERK_..., UEBERK_...)
// is judged: the material's value, made a size through the nominal sieves
// for d and D; empty for other keys and for a key the sieves do not know.
std::string BereichsSiebgroesse(std::string_view key, const CMaterial& material, const Nennkornsiebe& nennkornsiebe);

// Fills the fresh model, refills the curve and the marks, and puts every
// actual value into the list (which must show the specification already:
// SetVorschrift). A value that the curve does not reach is put in empty;
// an intermediate-sieve requirement A/B not in force keeps its actual value.
void EvaluateAnforderungen(CLogDia_generic& model, const CMaterial& material, const Nennkornsiebe& nennkornsiebe,
                           std::string_view vorschriftId, std::span<const KornZeile> zeilen, CSiebkurve& kurve,
                           CSollListCtrl_eineVorsch& liste, std::vector<VSE_DREIECK>& dreiecke);

// The judging of sieve analyses against the grading requirements of several
// specifications, made ready once: a requirement list per specification set
// up with its requirements, the sizes and intermediate-sieve records looked
// up. Judging an analysis then reads its curve once and judges the actual
// values of each specification (no chart is drawn): the result groups and
// outcome digits BewerteVorschriften gives.
class CSiebanalyseBewertung {
 public:
  // `vorlage`: a requirement list with the material, the specifications and
  // the no-oversize flag set (the dialog's); copied.
  CSiebanalyseBewertung(const CSollListCtrl_eineVorsch& vorlage, const VorschriftListe& vorschriften,
                        const CMaterial& material, const Nennkornsiebe& nennkornsiebe);
  ~CSiebanalyseBewertung();

  VorschriftenUrteil Bewerte(std::span<const KornZeile> zeilen);

 private:
  struct Vorschrift;
  std::string sizes_;                  // the sieve tower, ";" between the sizes
  std::vector<double> groessenWerte_;  // its sizes read
  std::string groessen_[5];            // the sizes of the range requirements
  std::vector<std::unique_ptr<Vorschrift>> vorschriften_;
  CSiebkurve kurve_;
};

// The dialog's OK: for each specification in order, the list shows it with
// all its rows, its actual values are judged and its result groups and
// outcome digit are collected (CSiebanalyseBewertung). The list must have
// the material and the specifications; afterwards it, the curve and the
// marks are those of the last specification.
VorschriftenUrteil BewerteVorschriften(const VorschriftListe& vorschriften, const CMaterial& material,
                                       const Nennkornsiebe& nennkornsiebe, std::span<const KornZeile> zeilen,
                                       CSiebkurve& kurve, CSollListCtrl_eineVorsch& liste,
                                       std::vector<VSE_DREIECK>& dreiecke);

// Marks of a range requirement (UNTERK_..., UEBERK_...) at a size: "lo-hi"
// gives a lower mark at lo above 0.1 % and an upper mark at hi below 99.9 %;
// a text beginning "100" a lower mark at its value; anything else none.
// Blanks and "-" around the text do not count. Every mark also enters the
// array. A size without place on the logarithmic axis (empty, 0) gives none.
void AddBereichDreiecke(std::string_view text, std::vector<VSE_DREIECK>& dreiecke, CLogDia_generic& model,
                        std::string_view size);

// The mark of a fines requirement (field 3 "GE_5", "LE_3" ...): a lower mark
// for GE and GT, an upper one for LE and LT, at the value; into the array too.
void AddOperatorDreieck(std::string_view record, std::vector<VSE_DREIECK>& dreiecke, CLogDia_generic& model,
                        std::string_view size);

// The marks of an intermediate-sieve record in force at one sieve, at its
// sieve (field 1) unless a size is given; outlined unless field 7 is "1".
// Records at two sieves give none. These marks stay out of the array.
void AddZwSiebDreiecke(std::string_view record, CLogDia_generic& model, std::string_view size);

// The marks of one operator: "SP" a lower mark at lower above 0.01 % and an
// upper mark at upper below 99.9 %; "LE", "LT" an upper and "GE", "GT" a
// lower mark at upper; any other operator none.
void AddGrenzDreiecke(CLogDia_generic& model, std::string_view size, std::string_view lower, std::string_view op,
                      std::string_view upper, bool outline);
