#pragma once
// The models of the Proctor test dialog CProctor2 ("Proctor Versuch nach
// DIN 18127"): the measured-values page CPP_Proctor1 ("Messwerte"), the graph
// page CPP_Proctor2 ("Grafik") with its settings dialog
// CProctorGrafikAnpassenDlg (" Grafik anpassen"), and the dialog that owns
// the Proctor block record while it is open.
//
// The Proctor result dialog hands in the lab number's "PC_PROCTOR_DATA" and
// "PC_PROCTOR_DIA" (LoadFrom) and, after OK, takes both back (StoreTo);
// Cancel takes nothing, so the lab number keeps what it had.
#include <array>
#include <string>

#include "veri/grading/proctor_auswertung.h"
#include "veri/grading/proctor_satz.h"

// The measured-values page: cylinder, ten trial columns, oversize values.
class CPP_Proctor1Model : public ProctorMesswerte {
 public:
  // The page's texts from block 2 of the record: the column values, the
  // water contents and oversize values shown as stored / 100, the mass of
  // the cylinder in every column, the manual flag.
  void LoadFrom(const CRecordEditor& satz);
  // Writes the page into blocks 2 (its input), 3 (the results) and 4 (a
  // copy of everything for the report), with the graph page's results. In
  // manual mode the masses are stored empty.
  void StoreTo(CRecordEditor& satz, const ProctorGrafikWerte& grafik);

  // Takes a cylinder record of "gd_proctor.db" (as the equipment list gives
  // it, "," read as "."): type from field 14 (0 "A", 1 "B", 2 "C"), mass from
  // field 10, d1 to largest oversize share from fields 2 to 9; the mass goes
  // into every column. Missing fields give empty texts.
  void ChooseCylinder(const std::string& record);
  // Sorts the columns by water content, ascending, an empty one last, equal
  // ones keeping their order. Cylinder mass and height stay in place.
  void SortColumns();
  // The mass rows (0 to 2) are typed in unless the water contents are.
  bool MassenEditierbar() const { return !manuell; }
  // What keeps the page from showing a dry density, one sentence a line: the
  // cylinder (ZylinderHinweis), the columns without delta (DeltaHinweis),
  // then what the other columns lack (MesswertHinweis). Empty when every
  // column with a reading shows its dry density.
  std::string Hinweis() const;
  // No cylinder at all (no d1, h1 or mass), or the names of what it lacks.
  std::string ZylinderHinweis() const;
  // A column without "Zylinder Delta" is not evaluated (an empty delta is no
  // 0): the hint that names the columns (from 1) holding a reading without
  // it; empty when there is none.
  std::string DeltaHinweis() const;
  // No reading at all, or the columns with a delta that show no dry density
  // and what each of them lacks (columns lacking the same named together).
  std::string MesswertHinweis() const;
};

// The graph page: the evaluation's results at 100, 98, 97 and 95 % and the
// diagram. Its diagram text holds eight "|" fields: x ticks, y ticks (the
// automatic or the set ones), plotted water contents and dry densities,
// those without oversize correction, and the saturation line.
class CPP_Proctor2Model : public ProctorGrafikWerte {
 public:
  std::string diagrammText;

  // Rebuilds the diagram text and writes its fields into block 5 (as lists).
  // Runs before every drawing of the diagram.
  void StoreGrafikEinstellungen(CRecordEditor& satz);
};

// " Grafik anpassen": automatic axes, or set ranges for both axes.
class CProctorGrafikAnpassenModel {
 public:
  static constexpr int kAutomatisch = 0;
  static constexpr int kManuell = 1;

  int modus = kAutomatisch;
  std::string xVon, xBis, yVon, yBis;  // 1361 to 1364

  // Mode from block 2 field 26 ("1" manual), ranges from fields 27 to 30.
  void LoadFrom(const CRecordEditor& satz);
  // The four edits and their labels are enabled in manual mode only.
  bool BereicheAktiv() const { return modus == kManuell; }
  // When an edit is left: the four texts to 2 decimals (empty stays empty).
  void Runden();
  // OK: rounds, then the message that refuses the ranges in manual mode
  // ("Die Werte für die x-Achse sind unzulässig!" or "... y-Achse ...");
  // empty when the dialog may close.
  std::string Pruefen();
  // After OK: the mode into field 26; in manual mode the ranges into fields
  // 27 to 30 and the set ticks onto the graph page.
  void StoreTo(CRecordEditor& satz, CPP_Proctor2Model& grafik) const;
};

// The Proctor test dialog: the record it works on and its two pages.
class CProctor2Model {
 public:
  CRecordEditor satz;
  bool nurLesen = false;            // OK disabled
  std::string pruefkriteriumZeile;  // descriptor line of the criterion
  CPP_Proctor1Model messwerte;
  CPP_Proctor2Model grafik;

  // Opens the test on the lab number's Proctor record and diagram text: the
  // page is filled and evaluated, block 5 follows.
  void LoadFrom(const std::string& proctorDaten, const std::string& proctorGrafik);
  // The window title built from the descriptor line.
  std::string Title() const;

  // After a change of any value of the page.
  void Recalculate();
  void ChooseCylinder(const std::string& record);
  void SortColumns();
  void SetManuell(bool manuell);
  // The graph settings dialog: its state, and what its OK takes over.
  CProctorGrafikAnpassenModel GrafikEinstellungen() const;
  void TakeGrafikEinstellungen(const CProctorGrafikAnpassenModel& einstellungen);

  // OK: evaluates once more and writes every value into the record; gives
  // the record and the diagram text. False (and nothing given) when the
  // test is read-only.
  bool StoreTo(std::string& proctorDaten, std::string& proctorGrafik);
};
