#include "makepdf/zeugnis_layout.h"

#include <algorithm>
#include <array>

#include "common/caption_markup.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "veri/diagrams/kornsummenlinie_painter.h"
#include "veri/diagrams/proctor_diagramm.h"
#include "veri/workspace/achs_texte.h"

namespace {

Font Schrift(double size, bool bold = false, bool italic = false) {
  Font font;
  font.pixelSize = size;
  font.bold = bold;
  font.italic = italic;
  return font;
}

const Font kText = Schrift(9);
const Font kFett = Schrift(9, true);
const Font kKursiv = Schrift(9, false, true);
const Font kKlein = Schrift(8);
const Font kKleinFett = Schrift(8, true);
const Font kUeberschrift = Schrift(11, true);
const Font kTitel = Schrift(20, true);

constexpr Color kKopfGrau{225, 225, 225};
constexpr Color kRasterGrau{160, 160, 160};
constexpr Color kSchriftGrau{90, 90, 90};

constexpr double kKopfHoehe = 30;  // title line and rule above the body
constexpr double kFussHoehe = 22;  // rule and lab line below the body
constexpr double kZellRand = 2;    // inner margin of a table cell

// Sub- and superscripts are drawn in a smaller font, moved off the base line.
Font RunFont(const Font& base, const CaptionRun& run) {
  Font font = base;
  if (run.offset != 0) font.pixelSize = std::max(5.0, base.pixelSize * 0.75);
  return font;
}

double RunShift(const Font& base, const CaptionRun& run) {
  if (run.offset > 0) return -base.pixelSize * 0.25;
  if (run.offset < 0) return base.pixelSize * 0.35;
  return 0;
}

double MarkupBreite(Canvas& canvas, const Font& font, std::string_view text) {
  double width = 0;
  for (const CaptionRun& run : ParseCaptionMarkup(text)) {
    canvas.SetFont(RunFont(font, run));
    width += canvas.TextWidth(run.text);
  }
  return width;
}

void DrawMarkup(Canvas& canvas, const SeitenElement& e) {
  // Every run sits on the base line of the normal font.
  canvas.SetFont(e.font);
  const double baseline = e.rect.top + canvas.Ascent();
  double x = e.rect.left;
  for (const CaptionRun& run : ParseCaptionMarkup(e.text)) {
    canvas.SetFont(RunFont(e.font, run));
    canvas.DrawText({x, baseline - canvas.Ascent() + RunShift(e.font, run)}, run.text);
    x += canvas.TextWidth(run.text);
  }
}

// A table: the columns' shares of the body width and whether a column's
// cells may hold sub- and superscripts.
struct Spalte {
  std::string kopf;
  double anteil;
  bool markup = false;
};

// The table of results, of the test dialogs' results and of the geometric
// properties alike: property, standard, unit, result, requirement, verdict.
// Built where it is used: user literals stay out of static initializers
// (clang 14 crashes on them).
std::vector<Spalte> ErgebnisTabelle() {
  return {{"Prüfmerkmal"_cp, 0.27}, {"Prüfnorm"_cp, 0.21},       {"Einheit", 0.08},
          {"Ergebnis", 0.16, true}, {"Anforderung", 0.14, true}, {"erfüllt"_cp, 0.14}};
}

// A verdict in the words the grading requirements print.
std::string UrteilInWorten(const std::string& erfuellt) {
  if (erfuellt == "ja") return "erfüllt"_cp;
  if (erfuellt == "nein") return "nicht erfüllt"_cp;
  return erfuellt;
}

// The grading requirements, in the words of the grain-size dialog.
std::vector<Spalte> SiebAnforderungsTabelle() {
  return {{"Anforderungsart", 0.28},
          {"Sieb [mm]", 0.12},
          {"Anforderung", 0.20, true},
          {"Istwert", 0.18, true},
          {"erfüllt"_cp, 0.22}};
}

class Setzer {
 public:
  Setzer(Canvas& metrics, const SeitenFormat& format) : m_(metrics), f_(format) { NeueSeite(); }

  double Links() const { return f_.links; }
  double Breite() const { return f_.breite - f_.links - f_.rechts; }
  double Oben() const { return f_.oben + kKopfHoehe; }
  double Unten() const { return f_.hoehe - f_.unten - kFussHoehe; }
  double y = 0;

  double Zeilenhoehe(const Font& font) {
    m_.SetFont(font);
    return m_.LineHeight();
  }
  double Breite(const Font& font, std::string_view text) {
    m_.SetFont(font);
    return m_.TextWidth(text);
  }

  void NeueSeite() {
    seiten_.emplace_back();
    y = Oben();
  }
  // A new page unless the height still fits (on an empty page it must fit).
  void Platz(double hoehe) {
    if (y + hoehe > Unten() && y > Oben()) NeueSeite();
  }
  void Abstand(double hoehe) {
    if (y > Oben()) y += hoehe;
  }

  void Text(const RectF& rect, std::string text, const Font& font, int flags = kAlignLeft | kAlignTop,
            Color color = kBlack) {
    Add({SeitenElement::Art::Text, rect, std::move(text), font, flags, color});
  }
  void Markup(const RectF& rect, std::string text, const Font& font) {
    Add({SeitenElement::Art::Markup, rect, std::move(text), font, kAlignLeft | kAlignTop, kBlack});
  }
  void Linie(PointF from, PointF to, Color color = kBlack) {
    Add({SeitenElement::Art::Linie, {from.x, from.y, to.x, to.y}, "", {}, 0, color});
  }
  void Flaeche(const RectF& rect, Color color) { Add({SeitenElement::Art::Flaeche, rect, "", {}, 0, color}); }
  void Diagramm(const RectF& rect, std::shared_ptr<const CLogDia_generic> diagramm) {
    Add({SeitenElement::Art::Diagramm, rect, "", {}, 0, kBlack, std::move(diagramm)});
  }
  void Legende(const RectF& rect, std::shared_ptr<const CLogDia_generic> diagramm) {
    Add({SeitenElement::Art::Legende, rect, "", kKlein, 0, kSchriftGrau, std::move(diagramm)});
  }
  void ProctorDiagramm(const RectF& rect, std::string text) {
    Add({SeitenElement::Art::ProctorDiagramm, rect, std::move(text), {}, 0, kBlack});
  }

  // A paragraph at x with the width, flowing onto further pages line by line.
  void Absatz(std::string_view text, const Font& font, double x, double width, Color color = kBlack) {
    const double h = Zeilenhoehe(font);
    for (std::string& line : UmbrechenText(m_, font, text, width)) {
      Platz(h);
      Text({x, y, x + width, y + h}, std::move(line), font, kAlignLeft | kAlignTop, color);
      y += h;
    }
  }
  void Absatz(std::string_view text, const Font& font) { Absatz(text, font, Links(), Breite()); }

  // The height a paragraph will take.
  double AbsatzHoehe(std::string_view text, const Font& font, double width) {
    return static_cast<double>(UmbrechenText(m_, font, text, width).size()) * Zeilenhoehe(font);
  }

  void Ueberschrift(std::string_view text) {
    Abstand(10);
    // A heading never stands alone at the foot of a page.
    Platz(Zeilenhoehe(kUeberschrift) + 3 * Zeilenhoehe(kText));
    Absatz(text, kUeberschrift);
    y += 3;
  }

  std::vector<std::string> Umbruch(const Font& font, std::string_view text, double width) {
    return UmbrechenText(m_, font, text, width);
  }
  double MarkupBreite(const Font& font, std::string_view text) { return ::MarkupBreite(m_, font, text); }

  std::vector<ZeugnisSeite> Fertig(const ZeugnisInhalt& inhalt) {
    const int n = static_cast<int>(seiten_.size());
    const std::string kopf = inhalt.titel + " Nr. " + inhalt.nummer;
    const std::string fuss = !inhalt.labor.empty()  ? inhalt.labor.front()
                             : !inhalt.werk.empty() ? inhalt.werk.front()
                                                    : std::string();
    for (int i = 0; i < n; ++i) {
      ZeugnisSeite& seite = seiten_[static_cast<size_t>(i)];
      const double top = f_.oben;
      const double h = Zeilenhoehe(kKleinFett);
      const double right = Links() + Breite();
      seite.elemente.push_back(
          {SeitenElement::Art::Text, {Links(), top, right, top + h}, kopf, kKleinFett, kAlignLeft | kAlignTop, kBlack});
      seite.elemente.push_back({SeitenElement::Art::Text,
                                {Links(), top, right, top + h},
                                "Seite " + std::to_string(i + 1) + " von " + std::to_string(n),
                                kKlein,
                                kAlignRight | kAlignTop,
                                kBlack});
      seite.elemente.push_back(
          {SeitenElement::Art::Linie, {Links(), top + h + 3, right, top + h + 3}, "", {}, 0, kBlack});
      const double footTop = f_.hoehe - f_.unten - Zeilenhoehe(kKlein);
      seite.elemente.push_back(
          {SeitenElement::Art::Linie, {Links(), footTop - 4, right, footTop - 4}, "", {}, 0, kRasterGrau});
      seite.elemente.push_back({SeitenElement::Art::Text,
                                {Links(), footTop, right, f_.hoehe - f_.unten},
                                fuss,
                                kKlein,
                                kAlignLeft | kAlignTop,
                                kSchriftGrau});
    }
    return std::move(seiten_);
  }

 private:
  void Add(SeitenElement e) { seiten_.back().elemente.push_back(std::move(e)); }

  Canvas& m_;
  SeitenFormat f_;
  std::vector<ZeugnisSeite> seiten_;
};

// Blocks of address lines under a small heading, two side by side.
void Adressbloecke(Setzer& s, const std::vector<std::pair<std::string, std::vector<std::string>>>& bloecke) {
  const double spalte = s.Breite() / 2;
  const double kopf = s.Zeilenhoehe(kKleinFett);
  const double zeile = s.Zeilenhoehe(kText);
  for (size_t i = 0; i < bloecke.size(); i += 2) {
    double hoehe = 0;
    std::array<std::vector<std::string>, 2> umbrochen;
    for (size_t k = 0; k < 2 && i + k < bloecke.size(); ++k) {
      for (const std::string& line : bloecke[i + k].second)
        for (std::string& part : s.Umbruch(kText, line, spalte - 10)) umbrochen[k].push_back(std::move(part));
      hoehe = std::max(hoehe, kopf + static_cast<double>(umbrochen[k].size()) * zeile);
    }
    s.Platz(hoehe);
    for (size_t k = 0; k < 2 && i + k < bloecke.size(); ++k) {
      const double x = s.Links() + static_cast<double>(k) * spalte;
      double y = s.y;
      s.Text({x, y, x + spalte - 10, y + kopf}, bloecke[i + k].first, kKleinFett, kAlignLeft | kAlignTop, kSchriftGrau);
      y += kopf;
      for (const std::string& line : umbrochen[k]) {
        s.Text({x, y, x + spalte - 10, y + zeile}, line, kText);
        y += zeile;
      }
    }
    s.y += hoehe + 8;
  }
}

// Label and value rows; the value wraps beside its label.
void Angaben(Setzer& s, const std::vector<Angabe>& angaben, const Font& labelFont) {
  const double label = std::min(190.0, s.Breite() * 0.38);
  const double zeile = s.Zeilenhoehe(kText);
  for (const Angabe& a : angaben) {
    auto namen = s.Umbruch(labelFont, a.name + ":", label - 8);
    auto werte = s.Umbruch(kText, a.wert, s.Breite() - label);
    const size_t n = std::max(namen.size(), werte.size());
    for (size_t i = 0; i < n; ++i) {
      s.Platz(zeile);
      if (i < namen.size()) s.Text({s.Links(), s.y, s.Links() + label - 8, s.y + zeile}, namen[i], labelFont);
      if (i < werte.size()) s.Text({s.Links() + label, s.y, s.Links() + s.Breite(), s.y + zeile}, werte[i], kText);
      s.y += zeile;
    }
    s.y += 2;
  }
}

struct Zelle {
  std::vector<std::string> zeilen;
  bool markup = false;
};

// The columns laid onto a width.
struct TabellenForm {
  std::vector<Spalte> spalten;
  std::vector<double> breiten;
};

TabellenForm Form(std::vector<Spalte> spalten, double breite) {
  TabellenForm form{std::move(spalten), {}};
  for (const Spalte& spalte : form.spalten) form.breiten.push_back(breite * spalte.anteil);
  return form;
}

std::vector<Zelle> Zellen(Setzer& s, const std::vector<std::string>& texte, const TabellenForm& form, const Font& font,
                          bool kopf) {
  std::vector<Zelle> zellen(form.spalten.size());
  for (size_t c = 0; c < zellen.size() && c < texte.size(); ++c) {
    const double inner = form.breiten[c] - 2 * kZellRand;
    const bool markup = !kopf && form.spalten[c].markup;
    // Markup stays on one line when it fits; else it wraps as plain text.
    if (markup && s.MarkupBreite(font, texte[c]) <= inner) {
      zellen[c] = {{texte[c]}, true};
    } else {
      zellen[c].zeilen = s.Umbruch(font, markup ? MarkupOhneTags(texte[c]) : texte[c], inner);
    }
  }
  return zellen;
}

std::vector<Zelle> KopfZellen(Setzer& s, const TabellenForm& form) {
  std::vector<std::string> texte;
  for (const Spalte& spalte : form.spalten) texte.push_back(spalte.kopf);
  return Zellen(s, texte, form, kKleinFett, true);
}

double ZeilenHoehe(Setzer& s, const std::vector<Zelle>& zellen, const Font& font) {
  size_t lines = 1;
  for (const Zelle& z : zellen) lines = std::max(lines, z.zeilen.size());
  return static_cast<double>(lines) * s.Zeilenhoehe(font) + 2 * kZellRand;
}

void TabellenZeile(Setzer& s, const std::vector<Zelle>& zellen, const TabellenForm& form, const Font& font, bool kopf) {
  const double hoehe = ZeilenHoehe(s, zellen, font);
  const double zeile = s.Zeilenhoehe(font);
  if (kopf) s.Flaeche({s.Links(), s.y, s.Links() + s.Breite(), s.y + hoehe}, kKopfGrau);
  double x = s.Links();
  for (size_t c = 0; c < zellen.size(); ++c) {
    double y = s.y + kZellRand;
    for (const std::string& line : zellen[c].zeilen) {
      const RectF rect{x + kZellRand, y, x + form.breiten[c] - kZellRand, y + zeile};
      if (zellen[c].markup)
        s.Markup(rect, line, font);
      else
        s.Text(rect, line, font);
      y += zeile;
    }
    x += form.breiten[c];
  }
  s.Linie({s.Links(), s.y + hoehe}, {s.Links() + s.Breite(), s.y + hoehe}, kopf ? kBlack : kRasterGrau);
  s.y += hoehe;
}

// The rows under the head; a row that does not fit goes onto a new page,
// which repeats the head. The head and the first row are placed by the caller.
void TabellenZeilen(Setzer& s, const TabellenForm& form, const std::vector<std::vector<Zelle>>& zeilen,
                    const Font& font) {
  const auto kopf = KopfZellen(s, form);
  for (const auto& zellen : zeilen) {
    const double hoehe = ZeilenHoehe(s, zellen, font);
    if (s.y + hoehe > s.Unten()) {
      s.NeueSeite();
      TabellenZeile(s, kopf, form, kKleinFett, true);
    }
    TabellenZeile(s, zellen, form, font, false);
  }
}

// A table under a small heading; heading, head and first row stay together.
void Tabelle(Setzer& s, const std::string& titel, const TabellenForm& form,
             const std::vector<std::vector<std::string>>& texte) {
  if (texte.empty()) return;
  std::vector<std::vector<Zelle>> zeilen;
  for (const auto& zeile : texte) zeilen.push_back(Zellen(s, zeile, form, kKlein, false));
  const auto kopf = KopfZellen(s, form);
  s.Abstand(8);
  s.Platz(s.Zeilenhoehe(kFett) + 3 + ZeilenHoehe(s, kopf, kKleinFett) + ZeilenHoehe(s, zeilen.front(), kKlein));
  s.Absatz(titel, kFett);
  s.y += 3;
  TabellenZeile(s, kopf, form, kKleinFett, true);
  TabellenZeilen(s, form, zeilen, kKlein);
}

// A grid whose first row is its head and whose rows begin with their label:
// the label column takes a third of the width, the values share the rest.
void Raster(Setzer& s, const std::string& titel, const std::vector<std::vector<std::string>>& raster) {
  if (raster.empty() || raster.front().size() < 2) return;
  std::vector<Spalte> spalten{{raster.front().front(), 0.34}};
  const double anteil = 0.66 / static_cast<double>(raster.front().size() - 1);
  for (size_t c = 1; c < raster.front().size(); ++c) spalten.push_back({raster.front()[c], anteil});
  Tabelle(s, titel, Form(std::move(spalten), s.Breite()), {raster.begin() + 1, raster.end()});
}

// The sieve analysis: the table of fractions with the chosen
// characteristic values beside it, the grading requirements with their
// verdicts, the composition table, then the grading chart and its legend.
void KornverteilungsBlock(Setzer& s, const Kornverteilung& k) {
  const std::array<std::string, 4> kopf{"Fraktion\n[mm]", "Rückstand\n[g]"_cp, "Rückstand\n[M.-%]"_cp,
                                        "Durchgang\n[M.-%]"};
  const std::array<double, 4> breiten{80, 60, 60, 60};
  const double zeile = s.Zeilenhoehe(kKlein);
  const double kopfHoehe = 2 * zeile + 2 * kZellRand;
  const double tabelle = kopfHoehe + static_cast<double>(k.zeilen.size()) * zeile + kZellRand;
  const double kennwerte = s.Zeilenhoehe(kKleinFett) + static_cast<double>(k.kennwerte.size()) * zeile;
  const double ueberschrift = s.Zeilenhoehe(kFett) + 3;

  s.Abstand(8);
  s.Platz(ueberschrift + std::max(tabelle, kennwerte));
  s.Absatz("Korngrößenverteilung"_cp + (k.norm.empty() ? "" : " nach " + k.norm), kFett);
  s.y += 3;
  const double oben = s.y;
  double tabellenBreite = 0;
  for (double b : breiten) tabellenBreite += b;
  s.Flaeche({s.Links(), oben, s.Links() + tabellenBreite, oben + kopfHoehe}, kKopfGrau);
  double x = s.Links();
  for (size_t c = 0; c < kopf.size(); ++c) {
    for (int l = 0; l < 2; ++l)
      s.Text(
          {x + kZellRand, oben + kZellRand + l * zeile, x + breiten[c] - kZellRand, oben + kZellRand + (l + 1) * zeile},
          GetField(kopf[c], '\n', l), kKleinFett, c == 0 ? kAlignLeft | kAlignTop : kAlignRight | kAlignTop);
    x += breiten[c];
  }
  double y = oben + kopfHoehe;
  for (size_t r = 0; r < k.zeilen.size(); ++r) {
    const bool summe = r + 1 == k.zeilen.size();
    if (summe) s.Linie({s.Links(), y}, {s.Links() + tabellenBreite, y});
    x = s.Links();
    for (size_t c = 0; c < breiten.size(); ++c) {
      s.Text({x + kZellRand, y, x + breiten[c] - kZellRand, y + zeile}, k.zeilen[r][c], summe ? kKleinFett : kKlein,
             c == 0 ? kAlignLeft | kAlignTop : kAlignRight | kAlignTop);
      x += breiten[c];
    }
    y += zeile;
  }
  s.Linie({s.Links(), y + kZellRand}, {s.Links() + tabellenBreite, y + kZellRand}, kRasterGrau);

  if (!k.kennwerte.empty()) {
    const double links = s.Links() + tabellenBreite + 30;
    const double rechts = s.Links() + s.Breite();
    double yk = oben;
    const double kh = s.Zeilenhoehe(kKleinFett);
    s.Text({links, yk, rechts, yk + kh}, "Kennwerte der Körnungslinie"_cp, kKleinFett);
    yk += kh;
    for (const Angabe& a : k.kennwerte) {
      s.Text({links, yk, links + 110, yk + zeile}, a.name, kKlein);
      s.Text({links + 110, yk, std::min(rechts, links + 200), yk + zeile}, a.wert, kKlein, kAlignRight | kAlignTop);
      yk += zeile;
    }
  }
  s.y = oben + std::max(tabelle, kennwerte);

  std::vector<std::vector<std::string>> anforderungen;
  for (const SiebAnforderungsZeile& a : k.anforderungen)
    anforderungen.push_back({a.art, a.sieb, a.anforderung, a.istwert, a.erfuellt});
  Tabelle(s, "Anforderungen an die Korngrößenverteilung"_cp, Form(SiebAnforderungsTabelle(), s.Breite()),
          anforderungen);
  if (k.zusammensetzung) {
    Raster(s, k.zusammensetzung->titel, k.zusammensetzung->siebe);
    Raster(s, k.zusammensetzung->titel + " – Differenzen der Siebdurchgänge"_cp, k.zusammensetzung->paare);
  }

  if (!k.diagramm) return;
  const double hoehe = std::min(250.0, s.Breite() * 0.5);
  const double legende = s.Zeilenhoehe(kKlein);
  const double zeichen = 2 * legende;  // the legend of the marks, up to two lines
  s.Abstand(8);
  s.Platz(legende + hoehe + legende + zeichen);
  s.Text({s.Links(), s.y, s.Links() + s.Breite(), s.y + legende}, "Durchgang [M.-%]", kKlein, kAlignLeft | kAlignTop,
         kSchriftGrau);
  s.y += legende;
  s.Diagramm({s.Links(), s.y, s.Links() + s.Breite(), s.y + hoehe}, k.diagramm);
  s.y += hoehe;
  s.Text({s.Links(), s.y, s.Links() + s.Breite(), s.y + legende}, "Korngröße [mm]"_cp, kKlein,
         kAlignHCenter | kAlignTop, kSchriftGrau);
  s.y += legende;
  s.Legende({s.Links(), s.y, s.Links() + s.Breite(), s.y + zeichen}, k.diagramm);
  s.y += zeichen;
}

// The geometric properties in a table of their own, with the verdicts in
// words as the grading requirements have them.
void GeometrieBlock(Setzer& s, const std::vector<ErgebnisZeile>& geometrie) {
  std::vector<std::vector<std::string>> zeilen;
  for (const ErgebnisZeile& z : geometrie) {
    const std::string erfuellt = z.erfuellt == "ja"     ? "erfüllt"_cp
                                 : z.erfuellt == "nein" ? "nicht erfüllt"_cp
                                                        : z.erfuellt;
    zeilen.push_back({z.kriterium, z.norm, z.einheit, z.ergebnis, z.anforderung, erfuellt});
  }
  Tabelle(s, "Geometrische Eigenschaften", Form(ErgebnisTabelle(), s.Breite()), zeilen);
}

// The Proctor test: optimum water content and Proctor density without
// oversize and of the whole sample, then the diagram the result dialog asks for.
void ProctorBlock(Setzer& s, const ProctorVersuch& p) {
  const std::vector<Spalte> spalten{
      {"Prüfmerkmal"_cp, 0.40}, {"ohne Überkorn"_cp, 0.20}, {"Gesamtprobe", 0.20}, {"Einheit", 0.20}};
  Tabelle(s, "Proctorversuch" + (p.norm.empty() ? "" : " nach " + p.norm), Form(spalten, s.Breite()),
          {{"optimaler Wassergehalt", p.werte[0], p.werte[1], "M.-%"},
           {"Trockendichte (Proctordichte)", p.werte[2], p.werte[3], "Mg/m³"_cp}});
  if (p.diagramm.empty()) return;
  // The graph page's proportions, as wide as the text allows.
  const double breite = s.Breite() * 0.8;
  const double hoehe = breite * 0.65;
  const double titel = s.Zeilenhoehe(kKlein);
  s.Abstand(8);
  // The caption stays with the diagram, also on a new page.
  s.Platz(titel + hoehe);
  s.Text({s.Links(), s.y, s.Links() + breite, s.y + titel}, "Proctordiagramm", kKlein, kAlignLeft | kAlignTop,
         kSchriftGrau);
  s.y += titel;
  s.ProctorDiagramm({s.Links(), s.y, s.Links() + breite, s.y + hoehe}, p.diagramm);
  s.y += hoehe;
}

// `eigeneAussage`: the sample's own statement is printed (several samples, or
// one the plant no longer holds); one sample's statement is the report's.
void Probe(Setzer& s, const ProbenAbschnitt& probe, bool eigeneAussage) {
  const TabellenForm form = Form(ErgebnisTabelle(), s.Breite());
  const auto kopf = KopfZellen(s, form);

  std::vector<Angabe> kennung;
  if (!probe.material.empty()) kennung.push_back({"Material", probe.material});
  if (!probe.probenahme.empty()) kennung.push_back({"Probenahme", probe.probenahme});
  if (!probe.bemerkung.empty()) kennung.push_back({"Bemerkung zur Probe", probe.bemerkung});
  if (!probe.pruefdatum.empty()) kennung.push_back({"Prüfdatum"_cp, probe.pruefdatum});

  std::vector<std::vector<Zelle>> zeilen;
  for (const ErgebnisZeile& z : probe.zeilen)
    zeilen.push_back(Zellen(s, {z.kriterium, z.norm, z.einheit, z.ergebnis, z.anforderung, UrteilInWorten(z.erfuellt)},
                            form, kText, false));

  // Heading, identification, table head and the first row stay together.
  double zusammen = s.Zeilenhoehe(kUeberschrift) + 10;
  for (const Angabe& a : kennung)
    zusammen += static_cast<double>(std::max<size_t>(1, CountFields(a.wert, '\n'))) * s.Zeilenhoehe(kText) + 2;
  if (!zeilen.empty()) zusammen += ZeilenHoehe(s, kopf, kKleinFett) + ZeilenHoehe(s, zeilen.front(), kText);
  s.Abstand(10);
  s.Platz(zusammen);
  s.Absatz("Labornummer " + probe.labornummer, kUeberschrift);
  s.y += 3;
  Angaben(s, kennung, kFett);
  if (!zeilen.empty()) {
    s.y += 4;
    TabellenZeile(s, kopf, form, kKleinFett, true);
    TabellenZeilen(s, form, zeilen, kText);
  }
  GeometrieBlock(s, probe.geometrie);
  if (probe.kornverteilung) KornverteilungsBlock(s, *probe.kornverteilung);
  if (probe.proctor) ProctorBlock(s, *probe.proctor);
  if (!eigeneAussage) return;
  s.y += 4;
  s.Absatz(probe.aussage, kKursiv);
}

void Unterschriften(Setzer& s, const ZeugnisInhalt& inhalt) {
  const double zeile = s.Zeilenhoehe(kText);
  const double klein = s.Zeilenhoehe(kKlein);
  const size_t captions = std::max({inhalt.unterschriften[0].size(), inhalt.unterschriften[1].size(), size_t{1}});
  s.Abstand(14);
  s.Platz(zeile + 40 + static_cast<double>(captions) * klein);
  s.Absatz(inhalt.ortDatum, kText);
  s.y += 40;
  const double breite = std::min(200.0, s.Breite() / 2 - 20);
  for (size_t k = 0; k < 2; ++k) {
    const double x = k == 0 ? s.Links() : s.Links() + s.Breite() - breite;
    s.Linie({x, s.y}, {x + breite, s.y});
    double y = s.y + 2;
    for (const std::string& line : inhalt.unterschriften[k]) {
      s.Text({x, y, x + breite, y + klein}, line, kKlein, kAlignHCenter | kAlignTop);
      y += klein;
    }
  }
  s.y += 2 + static_cast<double>(captions) * klein;
}

}  // namespace

std::vector<std::string> ZeugnisSeite::Texte() const {
  std::vector<std::string> texte;
  for (const SeitenElement& e : elemente) {
    if (e.art == SeitenElement::Art::Text) texte.push_back(e.text);
    if (e.art == SeitenElement::Art::Markup) texte.push_back(MarkupOhneTags(e.text));
  }
  return texte;
}

std::string MarkupOhneTags(std::string_view text) {
  std::string plain;
  for (const CaptionRun& run : ParseCaptionMarkup(text)) plain += run.text;
  return plain;
}

namespace {

// The pieces of a text between the separator, walked once.
std::vector<std::string_view> Teile(std::string_view text, char separator) {
  std::vector<std::string_view> teile;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    teile.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return teile;
    start = end + 1;
  }
}

// More characters than a line holds in any report font: a word is measured
// in pieces of about this length, never whole.
constexpr size_t kProbe = 256;

// The widths of single characters in the current font, each measured once.
class ZeichenBreiten {
 public:
  explicit ZeichenBreiten(Canvas& metrics) : metrics_(metrics) { breiten_.fill(-1); }
  double operator()(char c) {
    double& breite = breiten_[static_cast<unsigned char>(c)];
    if (breite < 0) breite = metrics_.TextWidth(std::string_view(&c, 1));
    return breite;
  }

 private:
  Canvas& metrics_;
  std::array<double, 256> breiten_;
};

// How many leading characters of the text fit into the width: at least one,
// all when all fit. A text of up to a line is measured whole. A longer one is
// cut where the sum of its characters' widths reaches the width, and that
// piece is measured; only where the font sets characters wider than their
// own widths (kerning) is the piece shortened further. So each line of a long
// word is measured about once: the work grows with the word's length, never
// with its square, and no piece is wider than the width.
size_t PassendeLaenge(Canvas& metrics, ZeichenBreiten& breiten, std::string_view text, double width) {
  if (text.size() <= 1) return text.size();
  auto passt = [&](size_t length) { return metrics.TextWidth(text.substr(0, length)) <= width; };
  if (text.size() <= kProbe && passt(text.size())) return text.size();
  size_t tooLong = 0;
  double summe = 0;
  while (tooLong < text.size() && summe <= width) summe += breiten(text[tooLong++]);
  if (summe <= width && text.size() > kProbe && passt(text.size())) return text.size();
  size_t fits = std::max<size_t>(1, tooLong - 1);
  // Kerning made the piece wider: halve the step back until a piece fits.
  for (size_t step = 1; fits > 1 && !passt(fits); step *= 2) {
    tooLong = fits;
    fits = fits > step ? fits - step : 1;
  }
  while (tooLong - fits > 1) {
    const size_t middle = fits + (tooLong - fits) / 2;
    if (passt(middle))
      fits = middle;
    else
      tooLong = middle;
  }
  return fits;
}

// Whether the word still fits on the line after a blank. A long word is
// measured by its first characters first: most often they alone are too wide.
bool PasstDahinter(Canvas& metrics, const std::string& line, std::string_view word, double width) {
  const std::string start = line + " " + std::string(word.substr(0, kProbe));
  if (metrics.TextWidth(start) > width) return false;
  return word.size() <= kProbe || metrics.TextWidth(line + " " + std::string(word)) <= width;
}

}  // namespace

std::vector<std::string> UmbrechenText(Canvas& metrics, const Font& font, std::string_view text, double width) {
  metrics.SetFont(font);
  ZeichenBreiten breiten(metrics);
  std::vector<std::string> lines;
  for (std::string_view absatz : Teile(text, '\n')) {
    std::string line;
    for (std::string_view word : Teile(absatz, ' ')) {
      if (!line.empty()) {
        if (PasstDahinter(metrics, line, word, width)) {
          line += " ";
          line += word;
          continue;
        }
        lines.push_back(std::move(line));
      }
      // The word begins a line; one wider than the line is cut where it must be.
      for (size_t fit; (fit = PassendeLaenge(metrics, breiten, word, width)) < word.size();) {
        lines.emplace_back(word.substr(0, fit));
        word.remove_prefix(fit);
      }
      line = std::string(word);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<ZeugnisSeite> LayoutZeugnis(const ZeugnisInhalt& inhalt, Canvas& metrics, const SeitenFormat& format) {
  Setzer s(metrics, format);
  s.Absatz(inhalt.titel, kTitel);
  s.Absatz("Nr. " + inhalt.nummer, kUeberschrift);
  s.y += 14;

  std::vector<std::pair<std::string, std::vector<std::string>>> bloecke;
  if (!inhalt.labor.empty()) bloecke.push_back({"Prüfstelle"_cp, inhalt.labor});
  if (!inhalt.werk.empty()) bloecke.push_back({"Werk", inhalt.werk});
  if (!inhalt.auftraggeber.empty()) bloecke.push_back({"Auftraggeber", inhalt.auftraggeber});
  Adressbloecke(s, bloecke);

  s.Ueberschrift("Prüfgrundlage"_cp);
  s.Absatz(inhalt.vorschrift, kText);
  if (!inhalt.angaben.empty()) {
    s.Ueberschrift("Angaben zur Probenahme und Prüfung"_cp);
    Angaben(s, inhalt.angaben, kFett);
  }

  s.Ueberschrift("Prüfergebnisse"_cp);
  if (inhalt.proben.empty())
    s.Absatz("Diesem "_cp + inhalt.titel + " sind für die Vorschrift keine Labornummern zugeordnet."_cp, kText);
  // A sample's statement that is the report's own is printed once, under its heading.
  for (const ProbenAbschnitt& probe : inhalt.proben) Probe(s, probe, probe.aussage != inhalt.konformitaet);
  if (!inhalt.nichtGelesen.empty()) s.Absatz(inhalt.nichtGelesen, kText);

  s.Ueberschrift("Konformitätsaussage"_cp);
  s.Absatz(inhalt.konformitaet, kText);
  s.y += 3;
  s.Absatz(inhalt.entscheidungsregel, kKlein, s.Links(), s.Breite(), kSchriftGrau);
  if (!inhalt.pruefgegenstaende.empty()) {
    s.y += 6;
    s.Absatz(inhalt.pruefgegenstaende, kFett);
  }
  if (!inhalt.beurteilung.empty()) {
    s.Ueberschrift("Beurteilung und Bemerkungen");
    Angaben(s, inhalt.beurteilung, kFett);
  }

  Unterschriften(s, inhalt);
  s.Abstand(18);
  const double h = s.Zeilenhoehe(kFett);
  s.Platz(h);
  s.Text({s.Links(), s.y, s.Links() + s.Breite(), s.y + h}, "— "_cp + inhalt.ende + " —"_cp, kFett,
         kAlignHCenter | kAlignTop);
  s.y += h;
  return s.Fertig(inhalt);
}

void PaintZeugnisSeite(Canvas& canvas, const ZeugnisSeite& seite) {
  for (const SeitenElement& e : seite.elemente) {
    switch (e.art) {
      case SeitenElement::Art::Text:
        canvas.SetFont(e.font);
        canvas.SetTextColor(e.color);
        canvas.DrawTextInRect(e.rect, e.text, e.flags);
        break;
      case SeitenElement::Art::Markup:
        canvas.SetTextColor(e.color);
        DrawMarkup(canvas, e);
        break;
      case SeitenElement::Art::Linie:
        canvas.SetPen(e.color, 0.5);
        canvas.DrawLine({e.rect.left, e.rect.top}, {e.rect.right, e.rect.bottom});
        break;
      case SeitenElement::Art::Flaeche:
        canvas.FillRect(e.rect, e.color);
        break;
      case SeitenElement::Art::Diagramm:
        if (e.diagramm) DrawKornsummenlinie(canvas, *e.diagramm, e.rect, kPunkteProMm);
        break;
      case SeitenElement::Art::ProctorDiagramm:
        // The report has no axis texts of its own: the default titles.
        PaintProctorGrafik(canvas, e.rect, kPunkteProMm, e.text, true, CAchsTexte());
        break;
      case SeitenElement::Art::Legende:
        if (e.diagramm) {
          canvas.SetFont(e.font);
          canvas.SetTextColor(e.color);
          DrawKornsummenlinieLegende(canvas, *e.diagramm, e.rect, kPunkteProMm);
        }
        break;
    }
  }
}
