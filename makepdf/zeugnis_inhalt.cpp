/*
 * Assembles the content of one report as plain text rows and blocks, from the certificate item,
 * the plant record and the lab numbers. BuildZeugnisInhalt drives it: for each lab number it
 * builds result rows, geometry rows and grading first, since the properties behind the conformity
 * statement are taken from them. A verdict comes from the record stored under
 * "<specification>#<key>"; where none is stored, JudgeNow lets the requirement list judge the
 * value. Both ways meet in MakeZeile, which merges printed value and judgement into a row. Nothing
 * is kept between calls; the helpers cut records whose parts are separated by '|', '@', ';' or
 * '\xBF'.
 */
#include "makepdf/zeugnis_inhalt.h"

#include <algorithm>

#include "common/cr_marker.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "common/value_list.h"
#include "makepdf/zeugnis_eigenschaften.h"
#include "makepdf/zeugnis_geometrie.h"
#include "veri/grading/kennwerte.h"
#include "veri/grading/kornsummenlinie_diagramm.h"
#include "veri/grading/kornsummenlinie_werte.h"
#include "veri/grading/kornsummenlinie_zeilen.h"
#include "veri/grading/siebanforderungen.h"
#include "veri/grading/sts_tabelle.h"
#include "veri/procedures/pruef_dialog_klassen.h"
#include "veri/procedures/soll_listen_nummeriert.h"
#include "veri/reports/zeugnis_liste.h"
#include "veri/reports/zeugnis_neu.h"
#include "veri/specs/anforderung_text.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/specs/soll_liste_eine_anford.h"

namespace {

// A cell without a requirement or verdict.
std::string Strich() {
  return "–"_cp;
}

// A one-line value that a pasted line break stored with "{{CR}}".
std::string EineZeile(const std::string& text) {
  return TrimmedCopy(DecodeCrMarker(text, " "));
}

// Lines of a stored multi-line text ("{{CR}}"), empty ones left out.
std::vector<std::string> Zeilen(const std::string& text) {
  std::string lines = DecodeCrMarker(text);
  std::vector<std::string> result;
  for (int i = 0, n = CountFields(lines, '\n'); i < n; ++i) {
    std::string line = TrimmedCopy(GetField(lines, '\n', i));
    if (!line.empty()) result.push_back(std::move(line));
  }
  return result;
}

// The separator is written only once some text stands before it. A blank element further on would
// still bring its separator along, so lists should be filled without blanks.
std::string Verbunden(const std::vector<std::string>& lines, std::string_view separator) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : std::string(separator)) + line;
  return text;
}

// The specification's designations joined with " / " (the field of
// application too when `lang`).
std::string Bezeichnung(const VORSCHRIFT& v, bool lang) {
  std::vector<std::string> parts;
  // The field of application is recognised by its address, not its text, so the short form drops
  // just that member even if another one reads the same.
  for (const std::string* part : {&v.NAT_BEZ, &v.EURO_BEZ, &v.ANWENDUNGSBEREICH})
    if (!TrimmedCopy(*part).empty() && (lang || part != &v.ANWENDUNGSBEREICH)) parts.push_back(TrimmedCopy(*part));
  // With every designation blank the ID stands in, so the statement of conformity still has
  // something to name.
  return parts.empty() ? "Vorschrift "_cp + v.ID : Verbunden(parts, " / ");
}

// The judgement of one result against the specification: required value,
// reached value or category, verdict.
struct Bewertung {
  // Only "ja" and "nein" in `erfuellt` count as a verdict; MakeZeile prints a dash for other
  // contents.
  std::string soll, ist, erfuellt;
};

// Splits "soll|ist|erfuellt", the order that the template in JudgeNow produces and that stored
// judgements use: "10|8|ja" gives 10 required, 8 reached, fulfilled.
Bewertung BewertungAus(std::string_view felder) {
  return {GetField(felder, '|', 0), GetField(felder, '|', 1), GetField(felder, '|', 2)};
}

// The judgement the criterion's dialog would give, as its class judges: a
// class that only determines its values (the particle densities and the
// water absorption) never against its value.
Bewertung JudgeNow(const CLaborNr& laborNr, const VORSCHRIFT& vorschrift, int id, const std::string& istwert) {
  // A fresh list for each call, holding the one specification, so no requirement or verdict of an
  // earlier criterion can get into this one.
  CSollListCtrl_eineAnford liste;
  liste.SetVorschriften({vorschrift});
  liste.SetMaterial(laborNr.GetMaterial());
  liste.LoadPruefkriteriumAnforderungen(id);
  if (FindPruefDialogKlasse(id).urteilErmittelt)
    liste.EvaluateErmittelt(!istwert.empty());
  else
    liste.EvaluateIstwert(istwert);
  // The list returns its verdict only as filled template text. The entry between the two markers
  // is cut out, and its part up to the first '\xBF' is dropped before the three values are split.
  const std::string item =
      GetEnclosedText(liste.FillNumberedPlatzhalter("{{SOLL}}|{{IST}}|{{ERFUELLT}}", ""), "<\xBF<", ">\xBF>", 0);
  const size_t separator = item.find('\xBF');
  // An entry without the separator gives an empty judgement, which is printed as dashes and not as
  // a failed requirement.
  return separator == std::string::npos ? Bewertung{} : BewertungAus(item.substr(separator + 1));
}

// `wert` is printed; the list judged `urteilsWert` (the same, unless the
// dialog judges a mark of its own: then the list's actual value is that
// mark and is not printed).
ErgebnisZeile MakeZeile(const PRUEFKRITERIUM& k, const std::string& wert, const Bewertung& urteil,
                        const std::string& urteilsWert) {
  // Merges value and judgement in a fixed order: settle which actual value may be shown, then the
  // result text, then requirement and verdict.
  ErgebnisZeile zeile;
  zeile.kriterium = k.longName.empty() ? k.name : k.longName;
  zeile.norm = k.standard;
  zeile.einheit = TrimmedCopy(k.unit);
  std::string ist = ReplaceAllCopy(urteil.ist, "_AUGENSCHEINLICH_", " (augenscheinlich)");
  // When the dialog judged a mark instead of the printed value, the list hands that mark back.
  // With value "12,5" and mark "1" the row shows "12,5", not "12,5 (1)".
  if (ist == urteilsWert && urteilsWert != wert) ist.clear();
  zeile.ergebnis = wert.empty() ? ist : wert;
  // The list's actual value is added only if it says something more: value "18" with category
  // "SZ18" gives "18 (SZ18)", value "18" with "18" stays "18". Without a value the category stands
  // alone.
  if (!wert.empty() && !ist.empty() && ist != wert) zeile.ergebnis += " (" + ist + ")";
  if (zeile.ergebnis.empty()) zeile.ergebnis = Strich();
  const bool beurteilt = urteil.erfuellt == "ja" || urteil.erfuellt == "nein";
  // A test only to be determined says so, as the requirement lists do.
  if (urteil.soll.find("NURERMITTELN") != std::string::npos) {
    // Returns before the verdict is looked at, so a test without a limit cannot show "ja" or
    // "nein". If there is no result either, the verdict is a dash, not "ermittelt".
    zeile.anforderung = "nur ermitteln";
    zeile.erfuellt = zeile.ergebnis == Strich() ? Strich() : "ermittelt";
    return zeile;
  }
  // A criterion stored as the requirement ("GE_2.5") is printed as the lists
  // show it (">=2.5").
  zeile.anforderung =
      beurteilt && !urteil.soll.empty() ? FormatAnforderung(DecodeCrMarker(urteil.soll, " ")) : Strich();
  // Requirement and verdict depend on the same flag: without "ja" or "nein" the requirement is a
  // dash too, even if the judgement names one.
  zeile.erfuellt = beurteilt ? urteil.erfuellt : Strich();
  return zeile;
}

// Fields 1 and 2 may each hold several lines, while 3 and 4 share the last one: "|Weg
// 1||12345|Ort" gives "Weg 1" and "12345 Ort". Trimming the joined pair avoids a stray blank when
// one of them is missing. Field 0 is not used here.
std::vector<std::string> AdressZeilen(const std::string& adresse) {
  std::vector<std::string> lines = Zeilen(GetField(adresse, '|', 1));
  for (const std::string& line : Zeilen(GetField(adresse, '|', 2))) lines.push_back(line);
  std::string ort = TrimmedCopy(GetField(adresse, '|', 3) + " " + GetField(adresse, '|', 4));
  if (!ort.empty()) lines.push_back(ort);
  return lines;
}

// The client's number decides whether the block exists: without it nothing is printed, even if an
// address was supplied.
std::vector<std::string> AuftraggeberZeilen(const ZeugnisQuellen& q) {
  const std::string nummer = ZeugnisAuftraggeberNummer(q.zeugnis);
  if (nummer.empty()) return {};
  std::vector<std::string> lines = AdressZeilen(q.auftraggeberAdresse);
  lines.push_back("Auftraggeber-Nr. "_cp + nummer);
  return lines;
}

// The plant's own name is the first line, and the name in the address follows only if it differs,
// so the same name is not printed twice. Unlike in AdressZeilen, fields 1 and 2 are taken as one
// line each.
std::vector<std::string> WerkZeilen(const CVeriDatei& werk) {
  std::vector<std::string> lines{EineZeile(werk.GetValue("NAME"))};
  const std::string adresse = werk.GetValue("WERKSADRESSE");
  const std::string name = TrimmedCopy(GetField(adresse, '|', 0));
  if (!name.empty() && name != lines[0]) lines.push_back(name);
  for (int field : {1, 2})
    if (std::string line = TrimmedCopy(GetField(adresse, '|', field)); !line.empty()) lines.push_back(line);
  std::string ort = TrimmedCopy(GetField(adresse, '|', 3) + " " + GetField(adresse, '|', 4));
  if (!ort.empty()) lines.push_back(ort);
  return lines;
}

// The person in charge is added only below an address; without one the whole block stays empty.
std::vector<std::string> LaborZeilen(const CVeriDatei& werk) {
  std::vector<std::string> lines = Zeilen(werk.GetValue("WBK_INTERN_ADRESSE"));
  if (lines.empty()) return lines;
  if (std::string leitung = EineZeile(werk.GetValue("WBK_INTERN")); !leitung.empty())
    lines.push_back("Verantwortlich: "_cp + leitung);
  return lines;
}

// "Auftraggeber@1-fach|Werk@1-fach" as "Auftraggeber (1-fach), Werk (1-fach)".
std::string VerteilerText(const std::string& verteiler) {
  std::vector<std::string> parts;
  for (int i = 0, n = CountFields(verteiler, '|'); i < n; ++i) {
    const std::string spalte = GetField(verteiler, '|', i);
    std::string oben = TrimmedCopy(GetField(spalte, '@', 0));
    const std::string unten = TrimmedCopy(GetField(spalte, '@', 1));
    // Columns with both parts blank are skipped, so they leave no lone comma in the joined text.
    if (oben.empty() && unten.empty()) continue;
    parts.push_back(unten.empty() ? oben : oben + " (" + unten + ")");
  }
  return Verbunden(parts, ", ");
}

// The verdict of a grading requirement in the words of the report.
std::string ErfuelltText(const SiebAnforderung& a) {
  // A requirement that was not judged has no value here and must be caught before the dereference.
  // The note on missing oversize is attached only to a fulfilled requirement.
  if (!a.urteil) return Strich();
  switch (*a.urteil) {
    case Urteil::Erfuellt:
      return a.keinUeberkorn ? "erfüllt (kein Überkorn vorh.)"_cp : "erfüllt"_cp;
    case Urteil::NichtErfuellt:
      return "nicht erfüllt"_cp;
    default:
      return "ermittelt";
  }
}

// One grid row: the label, then the ";" list's positions, as many as the head has.
std::vector<std::string> RasterZeile(const std::string& label, const std::string& werte, size_t positionen) {
  // The head decides the width: every row gets the label plus `positionen` cells, and values
  // beyond that are dropped, so the columns of a table stay aligned.
  std::vector<std::string> zeile{label};
  for (size_t i = 0; i < positionen; ++i) zeile.push_back(GetField(werte, ';', static_cast<int>(i)));
  return zeile;
}

// Yields nothing unless both a type and a typical grading are stored. The type is kept with an
// underscore, so "0_32" is printed as "0/32".
std::optional<Zusammensetzung> ZusammensetzungAus(const std::string& tabelle) {
  const std::string typ = ReplaceAllCopy(GetStsTabellenWert(tabelle, "TYP"), "_", "/");
  if (typ.empty()) return std::nullopt;
  auto wert = [&](const char* name) { return GetStsTabellenWert(tabelle, name); };
  // Without the plant's typical grading there is nothing plant-typical to show.
  if (wert("T1_WT_SIEBLINIE").find_first_not_of(';') == std::string::npos) return std::nullopt;
  Zusammensetzung z;
  z.titel = "Werkstypische Kornzusammensetzung "_cp + typ;
  if (const std::string material = TrimmedCopy(wert("MATERIAL")); !material.empty()) z.titel += " (" + material + ")";
  // Columns are counted on the sieve row, which heads the table: "2;8;16" gives three positions,
  // hence four cells per row with the label. The second table is counted on its own sieve pairs in
  // the same way.
  const size_t siebe = static_cast<size_t>(CountFields(wert("T1_SIEBE"), ';'));
  z.siebe = {RasterZeile("Sieb [mm]", wert("T1_SIEBE"), siebe),
             RasterZeile("Bereich der Werksangabe [M.-%]", wert("T1_SDV"), siebe),
             RasterZeile("Werksangabe [M.-%]", wert("T1_WT_SIEBLINIE"), siebe),
             RasterZeile("Toleranz \xB1 [M.-%]", wert("T1_TOLERANZ"), siebe),
             RasterZeile("Werkstypischer Bereich [M.-%]", wert("T1_WT_TOLERANZ"), siebe),
             RasterZeile("Istwert [M.-%]", wert("T1_IST_WERT"), siebe)};
  const size_t paare = static_cast<size_t>(CountFields(wert("T2_SIEBE"), ';'));
  z.paare = {RasterZeile("Siebpaar [mm]", wert("T2_SIEBE"), paare),
             RasterZeile("Differenz der Siebdurchgänge, Anforderung [M.-%]"_cp, wert("T2_SOLL_DIFF"), paare),
             RasterZeile("Differenz der Siebdurchgänge, Istwert [M.-%]"_cp, wert("T2_IST_DIFF"), paare)};
  return z;
}

// Takes at most three parts separated by '/', leaving out blank ones; a slash inside a part would
// therefore split it, and a fourth part is not printed.
std::vector<std::string> Unterschrift(const std::string& text) {
  std::vector<std::string> lines;
  for (int i = 0; i < 3; ++i)
    if (std::string line = TrimmedCopy(GetField(text, '/', i)); !line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

// Reads the stored grading once and uses the same rows for the table, the requirements and the
// diagram, so the three cannot disagree.
std::optional<Kornverteilung> BuildKornverteilung(const CLaborNr& laborNr, const VORSCHRIFT& vorschrift,
                                                  const Nennkornsiebe& nennkornsiebe) {
  namespace ksl = kornsummenlinie;
  const CMaterial* material = laborNr.GetMaterial();
  const std::string record = laborNr.GetValue(ksl::kKey);
  // The grading counts as present only if the first position of the sum percentages is filled;
  // without it, or without a material, the sample has no grading section.
  if (!material || GetField(GetListValue(record, ksl::kSumProz), ';', 0).empty()) return std::nullopt;

  const std::vector<std::string> labels = ksl::ZeilenBeschriftungen(*material);
  const int rowCount = static_cast<int>(labels.size());
  // The sum row follows the fractions: the dry mass and the sum of the shares.
  const std::vector<KornZeile> zeilen = ksl::ZeilenAusRecord(record, rowCount + 1);
  Kornverteilung k;
  k.norm = material->GetKornverteilungsNorm();
  // The loop runs one past the fractions on purpose: with nine labels, index 9 is the sum row. It
  // has no label of its own in the list and no share passing.
  for (int i = 0; i <= rowCount; ++i) {
    const KornZeile& z = zeilen[static_cast<size_t>(i)];
    const std::string label = i < rowCount ? labels[static_cast<size_t>(i)] : std::string("Summe");
    k.zeilen.push_back({label, z.auswaage, z.rueckstand, i < rowCount ? z.durchgang : std::string()});
  }
  const std::string kennwerte = laborNr.GetValue(ksl::kKeyKennwerte);
  // At most the eleven rows of the choice.
  for (int i = 0, n = std::min(CountFields(kennwerte, '|'), kKennwertZeilen); i < n; ++i) {
    const std::string item = GetField(kennwerte, '|', i);
    if (!item.empty()) k.kennwerte.push_back({GetField(item, '\xBF', 0), GetField(item, '\xBF', 1)});
  }
  // Requirements and diagram see the fractions only; the sum row would otherwise be taken for
  // another sieve. This is a view into `zeilen`, not a copy.
  const auto fraktionen = std::span(zeilen).first(static_cast<size_t>(rowCount));
  const std::vector<SiebAnforderung> anforderungen = BuildSiebAnforderungen(
      *material, nennkornsiebe, vorschrift.ID, fraktionen, GetListValue(record, ksl::kNoUeberkorn) == "1");
  // The verdict is formed over all requirements, including those that are not printed.
  k.urteil = SiebAnforderungsUrteil(anforderungen);
  // A requirement that is not fulfilled is listed even when it is not marked for printing, so that
  // a negative verdict has its reason in the table.
  for (const SiebAnforderung& a : anforderungen)
    if (a.drucken || a.urteil == Urteil::NichtErfuellt)
      k.anforderungen.push_back({a.art, a.sieb.empty() ? Strich() : a.sieb, a.anforderung,
                                 a.istwert.empty() ? Strich() : a.istwert, ErfuelltText(a)});
  k.zusammensetzung = ZusammensetzungAus(laborNr.GetValue(ksl::kKeyStsTabelle));
  // The diagram is drawn only when the material's entry for this specification says "1".
  if (TrimmedCopy(material->FindAnforderung(vorschrift.ID, "DIAGRAMM_DRUCKEN")) == "1")
    k.diagramm = std::make_shared<const CLogDia_generic>(
        KornsummenlinieDiagramm(*material, nennkornsiebe, vorschrift.ID, fraktionen));
  return k;
}

// Rows follow the order of the catalogue. A criterion yields one row per partial value, or else
// its own row, preceded by that of its partner if it has one. A result appears only if it was
// judged against this specification or the material requires it.
std::vector<ErgebnisZeile> BuildErgebnisZeilen(const CLaborNr& laborNr, const VORSCHRIFT& vorschrift) {
  std::vector<ErgebnisZeile> zeilen;
  const CMaterial* material = laborNr.GetMaterial();
  // Without a material nothing counts as required, so only results with a stored judgement are
  // left to print.
  auto gefordert = [&](const PRUEFKRITERIUM& k) {
    return material && !material->FindAnforderung(vorschrift.ID, k.code).empty();
  };
  for (const PRUEFKRITERIUM& eintrag : GetPruefkriterien()) {
    if (!IsErgebnisKriterium(eintrag)) continue;
    // A value judged inside another criterion's dialog is printed with it.
    if (const Teilergebnis* teil = FindTeilergebnis(eintrag.id); teil && teil->hauptId != eintrag.id) continue;
    const PRUEFKRITERIUM& k = FindPruefkriterium(eintrag.id);
    const std::string key = GetPruefkriteriumResultKey(k);
    const std::string ergebnis = laborNr.GetValue(key);
    // The first bracket group of a result record must be "1" for the result to count; the test
    // date is the second '|' part of the next group.
    if (GetEnclosed(ergebnis, '[', ']', 0) != "1") continue;
    const std::string bewertet = laborNr.GetValue(vorschrift.ID + "#" + key);
    const std::string pruefdatum = TrimmedCopy(GetField(GetEnclosed(ergebnis, '[', ']', 1), '|', 1));
    // Gives every row of this criterion the same test date and result key, whichever branch below
    // makes it.
    auto add = [&](ErgebnisZeile zeile) {
      zeile.pruefdatum = pruefdatum;
      zeile.schluessel = key;
      zeilen.push_back(std::move(zeile));
    };

    // A dialog that judges several values: one row per value, judged by its
    // own criterion (list n fills the placeholders numbered n).
    const std::vector<Teilergebnis> teile = Teilergebnisse(k.id);
    for (const Teilergebnis& teil : teile) {
      const PRUEFKRITERIUM& t = FindPruefkriterium(teil.teilId);
      const std::string wert = TeilWert(teil, ergebnis);
      // A partial value needs a value to get a row. Once the dialog's judgement is stored, it is
      // printed even if its own criterion is not required.
      if (wert.empty() || (bewertet.empty() && !gefordert(t))) continue;
      const std::array<std::string, 3> felder = TeilBewertung(teil, bewertet);
      const Bewertung urteil =
          bewertet.empty() ? JudgeNow(laborNr, vorschrift, t.id, wert) : Bewertung{felder[0], felder[1], felder[2]};
      // The copy keeps the main criterion's standard and replaces only name and unit, although the
      // value was judged by the partial criterion `t`.
      PRUEFKRITERIUM name = k;
      name.longName = TeilergebnisName(teil);
      name.unit = teil.einheit;
      add(MakeZeile(name, wert, urteil, wert));
    }
    // A criterion with partial values ends here, so it gets no summary row of its own in addition.
    if (!teile.empty() || (bewertet.empty() && !gefordert(k))) continue;

    // Heat stress and sunburn: the partner's value was entered and judged
    // with the main criterion and is kept in its record.
    const PruefDialogKlassenZeile& klasse = FindPruefDialogKlasse(k.id);
    if (const int partnerId = klasse.PartnerId(k.id); partnerId != 0) {
      const PRUEFKRITERIUM& partner = FindPruefkriterium(partnerId);
      const std::string partnerWert = TrimmedCopy(klasse.partner->wert(ergebnis));
      const std::string partnerUrteil = klasse.partner->bewertung(bewertet);
      if (!partnerUrteil.empty() || gefordert(partner))
        add(MakeZeile(
            partner, partnerWert,
            partnerUrteil.empty() ? JudgeNow(laborNr, vorschrift, partnerId, partnerWert) : BewertungAus(partnerUrteil),
            partnerWert));
    }

    // Printed text and judged value can differ; both go to MakeZeile, which uses the difference to
    // keep a bare mark out of the result.
    const DruckWert wert = klasse.DruckWertAus(k.id, ergebnis);
    const Bewertung urteil = bewertet.empty() ? JudgeNow(laborNr, vorschrift, k.id, wert.urteil)
                                              : BewertungAus(GetEnclosed(bewertet, '[', ']', 4));
    add(MakeZeile(k, wert.text, urteil, wert.urteil));
    // Must follow the add above: back() is the row just made, and the dialog's print unit replaces
    // the one from the catalogue.
    if (!klasse.druckEinheit.empty()) zeilen.back().einheit = klasse.druckEinheit;
  }
  return zeilen;
}

// Fills the report from top to bottom. `heute` is used only where the certificate has no valid
// date of its own.
ZeugnisInhalt BuildZeugnisInhalt(const ZeugnisQuellen& q, const std::string& heute) {
  const ZEUGN_ITEM& z = q.zeugnis;
  // One certificate holds the entries of several specifications, told apart by this prefix: for ID
  // "12" the remark is read from "V_12_DB_BEMERKUNG". Keys read without the prefix do not depend
  // on the specification.
  const std::string v = "V_" + q.vorschriftId + "_";
  auto wert = [&](const std::string& suffix) { return TrimmedCopy(z.GetValue(v + suffix)); };
  auto an = [&](const std::string& suffix) { return TextToBool(z.GetValue(v + suffix)); };

  ZeugnisInhalt inhalt;
  const bool befund = ZeugnisOderBefund(z, q.vorschriftId) == "2";
  inhalt.titel = befund ? "Befund" : "Prüfbericht"_cp;
  inhalt.nummer = ZeugnisNummer(z, q.vorschriftId);
  inhalt.labor = LaborZeilen(q.werk);
  inhalt.werk = WerkZeilen(q.werk);
  inhalt.auftraggeber = AuftraggeberZeilen(q);
  inhalt.vorschrift = Bezeichnung(q.vorschrift, true);
  const std::string kurz = Bezeichnung(q.vorschrift, false);

  // The same date serves the details and the line above the signatures, so the two always agree.
  const std::string datum = IsDatum8(z.GetValue("DB_DATUM")) ? z.GetValue("DB_DATUM") : heute;
  // A line break pasted into a one-line field is stored as "{{CR}}".
  auto angabe = [&](const std::string& name, const std::string& text) {
    // Blank entries are left out here, which is why most calls below pass their value without
    // testing it.
    if (!TrimmedCopy(text).empty()) inhalt.angaben.push_back({name, DecodeCrMarker(text)});
  };
  // The sampling date stands with each sample; this is the report's own.
  angabe("Datum des "_cp + (befund ? "Befunds"_cp : "Prüfberichts"_cp), FormatDeDatum(datum));
  angabe("Ort der Probenahme", z.GetValue("DB_PROBENAHMEORT"));
  std::vector<std::string> teilnehmer;
  // Participants entered for the whole certificate come before those of this specification.
  for (const std::string& t : {TrimmedCopy(z.GetValue("DB_TEILNEHMER")), wert("DB_TEILNEHMER")})
    if (!t.empty()) teilnehmer.push_back(t);
  angabe("Teilnehmer der Probenahme", Verbunden(teilnehmer, ", "));
  angabe("Art der Güteüberwachung"_cp, wert("DB_ART_GUETEUEBERWACHUNG"));
  if (an("DB_BOOL_ERSTPRUEFUNG"))
    angabe("Art der Prüfung"_cp, "Typprüfung/Eignungsnachweis bzw. 2-jährliche Güteüberwachung"_cp);
  angabe("Typprüfung/Eignungsnachweis bzw. letzte 2-jährl. Güteüberwachung"_cp, wert("DB_ERSTPRUEFUNG"));
  angabe("Überwachungszeitraum"_cp, wert("DB_ZEITRAUMUEBERW"));
  angabe("Zulassungszeitraum", wert("DB_ZEITRAUMZUL"));
  if (an("DB_BOOL_HWLAENDER")) angabe("Lieferabsicht in folgende Bundesländer"_cp, wert("DB_HWLAENDER"));
  if (an("DB_BOOL_HWZUSATZ")) angabe("Zusatz", wert("DB_HWZUSATZ"));
  angabe("Werksunabhängige Gesteinsart"_cp, wert("DB_WERKSUNABH_GESTEINSART"));
  for (const auto& [name, prefix] : {std::pair{"Umweltanalytische Untersuchung vom", "DB_LAGA_"},
                                     std::pair{"Bewertung der chemischen Untersuchung vom", "DB_CHUN_"}}) {
    // Date and report number may each be missing: the comma is set only between the two, and with
    // neither the entry is dropped by `angabe`.
    std::string text = wert(std::string(prefix) + "DATUM");
    if (std::string nr = wert(std::string(prefix) + "PRUEFBERICHTNR"); !nr.empty())
      text += (text.empty() ? "" : ", ") + "Prüfbericht-Nr. "_cp + nr;
    angabe(name, text);
  }
  if (wert("ANZ_ANLAGEN") != "0") angabe("Anlagen", wert("ANZ_ANLAGEN"));
  angabe("Verteiler", VerteilerText(wert("DB_VERTEILER")));

  // Collects the properties of all samples for the overall statement, which is judged from the
  // same entries as the statements of the single samples.
  std::vector<BeurteilteEigenschaft> alle;
  for (size_t i = 0; i < q.labornummern.size(); ++i) {
    ProbenAbschnitt probe;
    probe.labornummer = q.labornummern[i];
    // The lists run parallel to `labornummern` by index but may be shorter; an index past their
    // end is treated like a lab number that is not there.
    const CLaborNr* laborNr = i < q.laborNr.size() ? q.laborNr[i].get() : nullptr;
    if (!laborNr) {
      // A missing lab number keeps its section, with the recorded reason or a general sentence as
      // its statement. It adds nothing to `alle`, so the overall statement does not rest on it.
      const bool grund = i < q.laborNrFehlt.size() && !q.laborNrFehlt[i].empty();
      probe.aussage = grund ? q.laborNrFehlt[i] : "Die Labornummer ist im Werk nicht (mehr) vorhanden."_cp;
      inhalt.proben.push_back(std::move(probe));
      continue;
    }
    probe.vorhanden = true;
    // The material's print designation: its name in the lab number is the
    // lab's own and never printed.
    if (const CMaterial* material = laborNr->GetMaterial())
      probe.material = EineZeile(TrimmedCopy(material->GetDruckBezeichnungMitErgaenzung(q.vorschriftId)));
    std::vector<std::string> probenahme;
    if (std::string d = laborNr->GetValue("PROBENAHME_DATUM"); !d.empty()) probenahme.push_back(FormatDeDatum(d));
    if (std::string s = EineZeile(laborNr->GetValue("PROBENAHME_STELLE")); !s.empty()) probenahme.push_back(s);
    probe.probenahme = Verbunden(probenahme, ", ");
    probe.bemerkung = Verbunden(Zeilen(laborNr->GetValue("GEO_BEMERKUNG")), "\n");
    // The order of the next steps matters: BuildProctorVersuch reads the result rows,
    // ProbenEigenschaften needs rows, geometry and grading in place, and the statement is judged
    // from its properties.
    probe.zeilen = BuildErgebnisZeilen(*laborNr, q.vorschrift);
    probe.geometrie = BuildGeoZeilen(*laborNr, q.vorschrift);
    probe.kornverteilung = BuildKornverteilung(*laborNr, q.vorschrift, q.nennkornsiebe);
    probe.proctor = BuildProctorVersuch(*laborNr, probe.zeilen);
    probe.eigenschaften = ProbenEigenschaften(*laborNr, q.vorschrift, q.nennkornsiebe, probe);
    probe.aussage = BeurteileKonformitaet(probe.eigenschaften, kurz).text;
    // Copied, because the sample keeps its own list, and done before `probe` is moved into the
    // report.
    alle.insert(alle.end(), probe.eigenschaften.begin(), probe.eigenschaften.end());
    std::vector<std::string> monate;
    std::vector<ErgebnisZeile> alleZeilen = probe.zeilen;
    alleZeilen.insert(alleZeilen.end(), probe.geometrie.begin(), probe.geometrie.end());
    // Each test date is named once, in order of first appearance, with the result rows ahead of
    // the geometry; the text is compared as it is stored.
    for (const ErgebnisZeile& zeile : alleZeilen)
      if (!zeile.pruefdatum.empty() && std::find(monate.begin(), monate.end(), zeile.pruefdatum) == monate.end())
        monate.push_back(zeile.pruefdatum);
    probe.pruefdatum = Verbunden(monate, ", ");
    inhalt.proben.push_back(std::move(probe));
  }
  inhalt.nichtGelesen = q.laborNrNichtGelesen;
  inhalt.konformitaet = BeurteileKonformitaet(alle, kurz).text;
  inhalt.entscheidungsregel =
      "Entscheidungsregel: Jedes Ergebnis wird auf die Stellen der Anforderung gerundet und ohne "
      "Berücksichtigung der Messunsicherheit mit ihr verglichen."_cp;
  if (an("DB_BOOL_PRUEFGEGENSTAENDE"))
    inhalt.pruefgegenstaende = "Die Prüfergebnisse beziehen sich ausschließlich auf die Prüfgegenstände."_cp;

  // One '|' record holds both the assessment texts (fields 16 and 20) and the two signatures (17
  // and 18), so these positions must stay as they are.
  const std::string allgemein = z.GetValue(v + "ALLG_ANGABEN");
  auto beurteilung = [&](const std::string& name, const std::string& text) {
    std::string lines = Verbunden(Zeilen(text), "\n");
    if (!lines.empty()) inhalt.beurteilung.push_back({name, lines});
  };
  beurteilung("Beurteilung", GetField(allgemein, '|', 16));
  beurteilung("Bemerkung", z.GetValue(v + "DB_BEMERKUNG"));
  beurteilung("Bemerkungen", GetField(allgemein, '|', 20));

  // Field 4 of the plant's address is the place, as in WerkZeilen; if it is blank the line
  // consists of the date alone.
  const std::string ort = TrimmedCopy(GetField(q.werk.GetValue("WERKSADRESSE"), '|', 4));
  inhalt.ortDatum = (ort.empty() ? "" : ort + ", ") + FormatDeDatum(datum);
  inhalt.unterschriften = {Unterschrift(GetField(allgemein, '|', 17)), Unterschrift(GetField(allgemein, '|', 18))};
  inhalt.ende = "Ende des "_cp + (befund ? "Befunds"_cp : "Prüfberichts"_cp);
  return inhalt;
}

// Entry point for rows built elsewhere, such as the geometry. Only a completely empty `bewertung`
// is judged now: "||" counts as a stored judgement without content and gives dashes.
ErgebnisZeile MakeErgebnisZeile(const CLaborNr& laborNr, const VORSCHRIFT& vorschrift, const PRUEFKRITERIUM& k,
                                const std::string& wert, std::string_view bewertung, const std::string& istwert) {
  return MakeZeile(k, wert, bewertung.empty() ? JudgeNow(laborNr, vorschrift, k.id, istwert) : BewertungAus(bewertung),
                   istwert);
}
