/*
 * Builds what the lab-number dialog shows from one record and writes its status marks back to that
 * record. Opening first works out which properties the material's specifications ask for, since
 * the button states and the geometric status string depend on that, and then fills the criterion
 * lists by walking the status order once. Afterwards single entries, the geometric string and the
 * digits of all results are refreshed on request, each time from the record, which the model holds
 * by reference and changes directly. Saves go through SaveLaborNrChange, and the model's own
 * copies of the saved values follow only when that succeeds.
 */
#include "veri/workspace/labornr_dlg_model.h"

#include <iterator>

#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/text_literal.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/labor_nr_aendern.h"
#include "veri/workspace/veri_app.h"

namespace {

// Where the walk through the status order switches to the next list.
struct ListenWechsel {
  int abId;
  int controlId;
  const char* ueberschrift;
};

// Ordered by rising abId, because FillListen moves through it in one direction. The first entry
// starts at 0, so a list is already open when the first criterion is added.
const ListenWechsel kListen[] = {
    {0, 1052, "Physikalische Anforderungen"},
    {39, 1056, "Physikalische Anforderungen"},
    {53, 1053, "Chemische Anforderungen"},
    {73, 1054, "Füller-Anforderungen"},
    {93, 1055, "Sandqualität"},
};

constexpr int kBruchflaechigkeit = 1025;

}  // namespace

// A sieve set alone is enough; otherwise one active grading requirement in one specification
// decides. Without a material nothing is asked for.
bool IsKornverteilungGefordert(const CLaborNr& record) {
  const CMaterial* material = record.GetMaterial();
  if (!material) return false;
  if (!TrimmedCopy(material->GetValue("SIEBTURM")).empty()) return true;
  // The grading items of the catalogue: 205-209 undersize and oversize,
  // 211-228 intermediate sieves, 230 the chart, 231 target curves, 232-235
  // coarseness, fineness and fines.
  auto grading = [](int id) {
    return (id >= 205 && id <= 209) || (id >= 211 && id <= 228) || (id >= 230 && id <= 235);
  };
  for (const VORSCHRIFT& vorschrift : record.GetVorschriften())
    for (const PRUEFKRITERIUM& kriterium : GetPruefkriterien()) {
      if (!grading(kriterium.id)) continue;
      const std::string anforderung = TrimmedCopy(material->FindAnforderung(vorschrift.ID, kriterium.code));
      // An empty value, "0" or a value beginning with "0|" counts as switched off. A value such as
      // "0.5" still counts as a requirement, since only a zero standing alone in the first field
      // is excluded.
      if (!anforderung.empty() && anforderung != "0" && !anforderung.starts_with("0|")) return true;
    }
  return false;
}

// The table order fixes the order of the digits in the geometric status string. The vector is
// built once and lives until the program ends, so pointers from FindGeoButton stay valid.
const std::vector<GeoButton>& GetGeoButtons() {
  static const std::vector<GeoButton> buttons = {
      {1028, "Allgemeines", nullptr, "ALLGEMEINES"},
      {1029, "Korngrößenverteilung", "KORNSUMMENLINIE", "KORNSUMMENLINIE"},
      {1026, "Fließkoeffizient", "FLIESSKOEFF", "FLIESSKOEFFIZIENT", "FLIESSKOEFFIZIENT"},
      {1024,
       "Plattigkeitskennzahl",
       "KORNFORM_PLATT",
       "PLATTIGKEITSKENNZAHL",
       "PLATTIGKEITSKENNZAHL",
       {"PLATTIGKEITSKENNZAHL_B", "PLATTIGKEITSKENNZAHL_B_BOOL"}},
      {1023, "Kornform", "KORNFORM_KORNFORM", "KORNFORM", "KORNFORM", {"KORNFORM_B", "KORNFORM_B_BOOL"}},
      {1025,
       "Bruchflächigkeit",
       "BRUCHFLAECHIGKEIT",
       "BRUCHFLAECHIGKEIT",
       "BRUCHFLAECHIGKEIT",
       {"BRUCHFLAECHIGKEIT_B", "BRUCHFLAECHIGKEIT_B_BOOL"}},
      {1027,
       "Muschelschalengehalt",
       "MUSCHELSCHALENGEHALT",
       "MUSCHELSCHALENGEHALT",
       "MUSCHELSCHALENGEHALT",
       {"MUSCHELSCHALENGEHALT_BERECHNUNG"}},
      {1030, "Stoffl. Zusammensetzung", "STOFFL_ZUSAMMENSETZUNG", "STOFFL_ZUSAMMENSETZUNG", "STOFFL_ZUSAMMENSETZUNG"},
      {1031, "Bemerkung", nullptr, nullptr, "GEO_BEMERKUNG"},
  };
  return buttons;
}

const GeoButton* FindGeoButton(int controlId) {
  for (const GeoButton& button : GetGeoButtons())
    if (button.controlId == controlId) return &button;
  return nullptr;
}

std::string FormatLaborNrCaption(const CLaborNr& record) {
  return "[" + ShownText(record.GetValue("LABORNUMMER")) + "] " + ShownText(record.GetValue("MATERIALBEZEICHNUNG"));
}

std::optional<GeoIconFarben> GeoStatusIconFarben(int status) {
  constexpr Color kBlau{0, 0, 255};
  if (status < 0) return std::nullopt;
  switch (status) {
    case 0:
      return GeoIconFarben{kBlack, {0, 0, 128}};
    case 1:
      return GeoIconFarben{kBlau, {0, 255, 0}};
    case 2:
      return GeoIconFarben{kBlau, {255, 0, 0}};
    case 4:
      return GeoIconFarben{kBlau, {255, 153, 0}};
    default:
      return GeoIconFarben{kBlau, kWhite};
  }
}

void PaintGeoStatusIcon(Canvas& canvas, const GeoIconFarben& farben) {
  const RectF quadrat{2, 1, 14, 13};
  canvas.FillRect(quadrat, farben.rahmen);
  // Painted second: the smaller square covers the middle of the first and leaves its rim visible
  // as the frame.
  canvas.FillRect(quadrat.Shrunk(1), farben.innen);
}

CLabornrDlgModel::CLabornrDlgModel(CLaborNr& record, bool rcWerk) : record_(record), rcWerk_(rcWerk) {}

void CLabornrDlgModel::Open() {
  caption_ = FormatLaborNrCaption(record_);
  // Must run before UpdateGeoStatus, which asks IsGeoEnabled and so reads the key list and the
  // grain-size flag set here.
  BuildGeoSeiteIds();
  altMode_ = false;
  FillListen();
  UpdateGeoStatus();
  eingabeKomplett_ = record_.GetValue("BOOL_EINGABE_KOMPLETT") == "1";
  gespeicherterGeoStatus_ = record_.GetValue("STATUS_GEO_V2");
  gespeicherterPcfsStatus_ = record_.GetValue("STATUS_PCFS_V2");
}

void CLabornrDlgModel::FillListen() {
  listen_.clear();
  size_t next = 0;
  for (int id : GetStatusReihenfolge()) {
    // A list opens at the first id that reaches its threshold, and a passed threshold is not
    // looked at again. In the order 50, 41, 51 the 41 therefore stays in list 1056, opened at 39,
    // because the next threshold is already 53. The loop opens several lists at once if the order
    // skips a range, so the skipped one exists but is empty.
    while (next < std::size(kListen) && id >= kListen[next].abId) {
      listen_.push_back({kListen[next].controlId, kListen[next].ueberschrift, {}});
      ++next;
    }
    const PRUEFKRITERIUM& kriterium = FindPruefkriterium(id);
    if (IsTeilkriterium(kriterium)) continue;
    const int status = record_.IsRequired(id) ? record_.GetStatus(GetPruefkriteriumResultKey(kriterium)) : -1;
    listen_.back().eintraege.push_back({FormatPruefkriteriumZeile(kriterium), status});
  }
}

KriteriumListe* CLabornrDlgModel::Liste(int controlId) {
  for (KriteriumListe& liste : listen_)
    if (liste.controlId == controlId) return &liste;
  return nullptr;
}

KriteriumOeffnen CLabornrDlgModel::Entscheide(int status, bool altGedrueckt, bool nurLesenVerlangt) {
  // An explicit read-only request comes first, so it opens even an entry that is not required,
  // with or without Alt.
  if (nurLesenVerlangt) return KriteriumOeffnen::NurLesen;
  if (status == -1) return altGedrueckt ? KriteriumOeffnen::NurLesen : KriteriumOeffnen::Nichts;
  return KriteriumOeffnen::Bearbeiten;
}

void CLabornrDlgModel::RefreshEintrag(int controlId, int index) {
  KriteriumListe* liste = Liste(controlId);
  // An unknown list or an index outside it, such as -1, changes nothing.
  if (!liste || index < 0 || index >= static_cast<int>(liste->eintraege.size())) return;
  KriteriumEintrag& eintrag = liste->eintraege[static_cast<size_t>(index)];
  // The result key is read back out of the entry's own descriptor line, so no criterion lookup is
  // needed.
  eintrag.status = record_.GetStatus(GetField(eintrag.zeile, '|', 3));
}

// --- Property buttons ----------------------------------------------------------

void CLabornrDlgModel::BuildGeoSeiteIds() {
  kornverteilungGefordert_ = IsKornverteilungGefordert(record_);
  // Blanks surround every specification's keys so that IsAskedFor can search for whole keys: "
  // KORNFORM " is not found in " KORNFORM_PLATT ".
  geoSeiteIds_ = " ";
  const CLaborNr& record = record_;
  const CMaterial* material = record.GetMaterial();
  for (const VORSCHRIFT& vorschrift : record.GetVorschriften())
    geoSeiteIds_ += (material ? material->FindAnforderung(vorschrift.ID, "GEOSEITE_IDS") : std::string()) + " ";
}

bool CLabornrDlgModel::IsAskedFor(const std::string& key) const {
  if (key == "KORNSUMMENLINIE") return kornverteilungGefordert_;
  return geoSeiteIds_.find(" " + key + " ") != std::string::npos;
}

bool CLabornrDlgModel::IsGeoEnabled(int controlId, bool altGedrueckt) const {
  const GeoButton* button = FindGeoButton(controlId);
  // An unknown control id is never enabled, not even with Alt.
  return button && (!button->freigabeKey || altGedrueckt || IsAskedFor(button->freigabeKey));
}

bool CLabornrDlgModel::IsGeoReadOnly(const std::string& key) const {
  return altMode_ && !IsAskedFor(key);
}

void CLabornrDlgModel::UpdateGeoStatus() {
  geoStatus_.clear();
  geoButtonStatus_.clear();
  const CLaborNr& record = record_;
  const CMaterial* material = record.GetMaterial();
  for (const GeoButton& button : GetGeoButtons()) {
    // The string holds what the buttons show with the Alt key up, so holding
    // Alt never changes the list page's tiles.
    if (!button.statusKey || !IsGeoEnabled(button.controlId, false)) continue;
    int status = record_.GetStatus(button.statusKey);
    if (button.controlId == kBruchflaechigkeit && material) {
      for (const VORSCHRIFT& vorschrift : record.GetVorschriften()) {
        if (material->FindAnforderung(vorschrift.ID, "BRUCHFLAECHIGKEIT_KAT").find("ohne Prüfung"_cp) !=
            std::string::npos) {
          // Set in the record too, so that later reads of this status agree with the string. One
          // specification with this text is enough.
          record_.SetStatus(button.statusKey, "1");
          status = 1;
          break;
        }
      }
    }
    // Disabled buttons leave no gap: statuses 1 and 2 with a disabled button between them give
    // "12". The digit's position thus does not identify its button, which is why the pairs are
    // kept alongside.
    geoStatus_ += std::to_string(status);
    geoButtonStatus_.emplace_back(button.controlId, status);
  }
}

int CLabornrDlgModel::GetGeoButtonStatus(int controlId) const {
  for (const auto& [id, status] : geoButtonStatus_)
    if (id == controlId) return status;
  return -1;
}

// --- Completeness mark and closing ---------------------------------------------

bool CLabornrDlgModel::SetEingabeKomplett(bool komplett, std::string& fehler) {
  auto mark = [komplett](CLaborNr& r) { r.SetValue("BOOL_EINGABE_KOMPLETT", komplett ? "1" : "0"); };
  if (!SaveLaborNrChange(record_, mark, &fehler)) return false;
  eingabeKomplett_ = komplett;
  return true;
}

void CLabornrDlgModel::RefreshPcfsStatus() {
  pcfsStatus_ = record_.GetAllStatusDigits();
}

bool CLabornrDlgModel::SaveStatusStrings(std::string& fehler) {
  // Only the result digits are recomputed here. The geometric string is taken as UpdateGeoStatus
  // last left it, so that must have run after the latest change to a geometric result.
  RefreshPcfsStatus();
  if (geoStatus_ == gespeicherterGeoStatus_ && pcfsStatus_ == gespeicherterPcfsStatus_) return true;
  auto strings = [this](CLaborNr& r) {
    r.SetValue("STATUS_GEO_V2", geoStatus_);
    r.SetValue("STATUS_PCFS_V2", pcfsStatus_);
  };
  if (!SaveLaborNrChange(record_, strings, &fehler)) return false;
  // Remembered only after a successful write: a failed one is tried again at the next call, while
  // a repeated call without changes writes nothing.
  gespeicherterGeoStatus_ = geoStatus_;
  gespeicherterPcfsStatus_ = pcfsStatus_;
  return true;
}
