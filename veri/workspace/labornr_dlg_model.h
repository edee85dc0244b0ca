#pragma once
// The model of the lab-number dialog CLabornrDlg, the hub through which every
// test result of one lab number is entered. It works on the record itself
// (not a copy); every dialog opened from it stores its result in the record
// and saves at once.
//
// Criterion lists: the status order (GetStatusReihenfolge) split into five
// lists at ids 39, 53, 73 and 93, partial criteria left out:
//   1052 "Physikalische Anforderungen" (left)   2 ... 37
//   1056 "Physikalische Anforderungen" (middle) 39, 46, 50, 41, 51
//   1053 "Chemische Anforderungen"              53 ... 71
//   1054 "Füller-Anforderungen"                 73 ... 91
//   1055 "Sandqualität"                         93 ... 100
// Each entry is the criterion's descriptor line and its status: the status of
// its result when the material requires it, else -1.
//
// Property buttons: the general data, the grading and the geometric
// properties; each shows a status icon, and the status numbers of the enabled
// ones (in table order) are the geometric status string "STATUS_GEO_V2" that
// the list page draws its tiles from. A geometric property button is enabled
// when one of the record's specifications asks for its property (the
// material's "GEOSEITE_IDS"), the grain-size button when the grain-size
// distribution is asked for (IsKornverteilungGefordert); every one while Alt
// is held.
//
// Closing writes "STATUS_GEO_V2" and "STATUS_PCFS_V2" when either changed.
#include <optional>
#include <string>
#include <vector>

#include "common/canvas.h"

class CLaborNr;

struct KriteriumEintrag {
  std::string zeile;  // descriptor line (FormatPruefkriteriumZeile)
  int status = 9;     // status number, -1 when not required
};

struct KriteriumListe {
  int controlId = 0;
  const char* ueberschrift = "";  // UTF-8
  std::vector<KriteriumEintrag> eintraege;
};

struct GeoButton {
  int controlId;
  const char* text;         // UTF-8
  const char* freigabeKey;  // asked-for key; null: always enabled
  const char* statusKey;    // null: no status (the remark)
  // The value its dialog shows and stores (the status key; the remark's
  // "GEO_BEMERKUNG"), and the calculation records handed in with it and
  // stored back always.
  const char* wertKey = nullptr;
  std::vector<const char*> berechnungen = {};
};

// Whether the grain-size distribution is asked for: the material has a
// sieve set ("SIEBTURM"), or one of the record's specifications has a
// grading requirement (limits at d and D, intermediate sieves, target
// curves, the chart, coarseness and fineness, fines) that is not switched off.
bool IsKornverteilungGefordert(const CLaborNr& record);

// The nine buttons in the order of the geometric status string (the remark,
// 1031, last and without status).
const std::vector<GeoButton>& GetGeoButtons();
const GeoButton* FindGeoButton(int controlId);

// "[<LABORNUMMER>] <MATERIALBEZEICHNUNG>": the caption of the lab-number
// dialog, which the dialogs it opens carry in their titles.
std::string FormatLaborNrCaption(const CLaborNr& record);

// The status icon of a property button: a framed square; none for a
// negative status. 0 dark blue, 1 green, 2 red, 4 orange, 3 and above 4 white.
struct GeoIconFarben {
  Color rahmen;
  Color innen;
};
std::optional<GeoIconFarben> GeoStatusIconFarben(int status);
// Paints the icon on a canvas of 16 x 15 pixels.
void PaintGeoStatusIcon(Canvas& canvas, const GeoIconFarben& farben);

// What choosing a criterion entry does.
enum class KriteriumOeffnen { Nichts, Bearbeiten, NurLesen };

class CLabornrDlgModel {
 public:
  CLabornrDlgModel(CLaborNr& record, bool rcWerk);

  // OnInitDialog: the caption, the geometric key list, the criterion lists, the geometric status, the completeness
  // mark and the stored status strings.
  void Open();

  CLaborNr& Record() { return record_; }
  bool RcWerk() const { return rcWerk_; }
  // "[<LABORNUMMER>] <MATERIALBEZEICHNUNG>"; the dialogs opened from the
  // lab-number dialog get it for their titles.
  const std::string& Caption() const { return caption_; }

  // The five lists in the order they are filled: 1052, 1056, 1053, 1054, 1055.
  std::vector<KriteriumListe>& Listen() { return listen_; }
  const std::vector<KriteriumListe>& Listen() const { return listen_; }
  KriteriumListe* Liste(int controlId);

  // Entry with status `status` chosen, Alt held or not, or "schreibgeschützt
  // öffnen" asked for: opens nothing (not required, no Alt), read-only, or
  // for editing.
  static KriteriumOeffnen Entscheide(int status, bool altGedrueckt, bool nurLesenVerlangt);
  // The entry's status from the record again (after its dialog).
  void RefreshEintrag(int controlId, int index);

  // --- Property buttons ---
  // " " + each specification's "GEOSEITE_IDS" + " ".
  const std::string& GeoSeiteIds() const { return geoSeiteIds_; }
  // A key of "GEOSEITE_IDS"; "KORNSUMMENLINIE" by IsKornverteilungGefordert.
  bool IsAskedFor(const std::string& key) const;
  // Whether the button is enabled with the Alt key held or not.
  bool IsGeoEnabled(int controlId, bool altGedrueckt) const;
  // True when the Alt mode is on and the key is not asked for.
  bool IsGeoReadOnly(const std::string& key) const;
  void SetAltMode(bool on) { altMode_ = on; }
  bool AltMode() const { return altMode_; }
  // Recomputes the geometric status string of the enabled buttons; a
  // crushed-surfaces requirement "ohne Prüfung" counts as fulfilled.
  void UpdateGeoStatus();
  const std::string& GetGeoStatus() const { return geoStatus_; }
  // The status number of a button as last computed; -1 for a button that
  // contributed none (disabled, or the remark).
  int GetGeoButtonStatus(int controlId) const;

  // --- Completeness mark and closing ---
  bool EingabeKomplett() const { return eingabeKomplett_; }
  // Stores "BOOL_EINGABE_KOMPLETT" and saves at once. On a failed write the
  // record and the mark stay as they were and `fehler` holds the message.
  bool SetEingabeKomplett(bool komplett, std::string& fehler);

  const std::string& GetPcfsStatus() const { return pcfsStatus_; }
  void RefreshPcfsStatus();
  // "Schließen", and also Esc: writes "STATUS_GEO_V2" and "STATUS_PCFS_V2"
  // when either differs from the stored one, so the list page is never
  // stale. True when nothing had to be written or the write succeeded.
  bool SaveStatusStrings(std::string& fehler);

 private:
  void BuildGeoSeiteIds();
  void FillListen();

  CLaborNr& record_;
  bool rcWerk_;
  bool altMode_ = false;
  std::string caption_;
  std::string geoSeiteIds_;
  bool kornverteilungGefordert_ = false;
  std::vector<KriteriumListe> listen_;
  std::vector<std::pair<int, int>> geoButtonStatus_;
  std::string geoStatus_;
  std::string pcfsStatus_;
  std::string gespeicherterGeoStatus_;
  std::string gespeicherterPcfsStatus_;
  bool eingabeKomplett_ = false;
};
