// The geometric properties in the PDF as pdftotext reads them: every result
// cell whole with its category, and the verdicts in words.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "makepdf/ui/pdf_ausgabe.h"
#include "tests/makepdf/geo_ergebnisse.h"
#include "veri/grading/geo_bruchflaechigkeit.h"
#include "veri/grading/geo_fliesskoeff.h"
#include "veri/grading/geo_kennzahl.h"
#include "veri/grading/geo_muschelschalen.h"
#include "veri/grading/geo_stoffl_zusammensetzung.h"

namespace {

// The text of the report of specification 0001 as pdftotext reads it.
QString PdfText(const ZeugnisOrdner& ordner, const QStringList& optionen) {
  ZeugnisQuellen quellen;
  std::string fehler;
  if (!LoadZeugnisQuellen(ordner.data, ordner.install + "/#systemdaten", ordner.WriteZeugnis(), "0001", quellen,
                          fehler))
    return QString::fromStdString(fehler);
  std::string pdf;
  if (!RenderZeugnisPdf(BuildZeugnisInhalt(quellen, "20240601"), pdf)) return "no PDF";
  const std::string path = ordner.data + "/geometrie.pdf";
  testing_support::WriteBytes(path, pdf);
  QProcess pdftotext;
  pdftotext.start("pdftotext", optionen + QStringList{QString::fromStdString(path), "-"});
  pdftotext.waitForFinished(30000);
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Every geometric result of 23-002 as the report prints it: its row whole,
// the result with the category it reached, the required category and the
// verdict, read in drawing order (a wrapped cell keeps a "-" at a line end),
// the font's ligatures ("ffl") folded.
TEST(GeometriePdf, EveryGeometricResultIsPrintedWholeWithItsCategory) {
  using Anforderungen = std::vector<std::pair<std::string, std::string>>;
  struct Fall {
    const char* name;
    std::function<bool(const ZeugnisOrdner&)> speichern;
    const char* zelle;
  };
  const Fall faelle[] = {
      {"shape index",
       [](const ZeugnisOrdner& o) {
         return StoreGeoErgebnis<CGeo_KornformModel>(o, "23-002", 1023,
                                                     [](CGeo_KornformModel& m) { m.istwert = "14"; });
       },
       "Kornformkennzahl DIN EN 933-4 M.-% 14 SI20 erfüllt"},
      {"flakiness index",
       [](const ZeugnisOrdner& o) {
         return StoreGeoErgebnis<CGeo_PlattigkeitModel>(o, "23-002", 1024,
                                                        [](CGeo_PlattigkeitModel& m) { m.istwert = "25"; });
       },
       "Plattigkeitskennzahl DIN EN 933-3 M.-% 25 FI20 nicht erfüllt"},
      {"crushed surfaces",
       [](const ZeugnisOrdner& o) {
         return StoreGeoErgebnis<CGeo_BruchflaechigkeitModel>(o, "23-002", 1025, [](CGeo_BruchflaechigkeitModel& m) {
           m.ueber90 = "60";
           m.von50 = "25";
           m.von10 = "14";
           m.Recalc();
         });
       },
       "Anteil gebrochener Körner DIN EN 933-5 M.-% > 90: 60, 50 - 90: 25, > 50: 85, 10 - 50: 14, < 10: 1 (C50/10) "
       "C90/1 nicht erfüllt"},
      {"flow coefficient",
       [](const ZeugnisOrdner& o) {
         return StoreGeoErgebnis<CGeo_FliesskoeffModel>(
             o, "23-002", 1026,
             [](CGeo_FliesskoeffModel& m) {
               m.ecse = "30";
               m.zeiten[0] = "40";
               m.zeiten[1] = "41.2";
               m.Recalc();
             },
             Anforderungen{{"FLIESSKOEFFIZIENT_KAT", "|0|E<t>CS<n>35|GE_35|[E<t>CS<n>38@GE_38][E<t>CS<n>35@GE_35]|"}});
       },
       "Fließkoeffizient DIN EN 933-6 s 43 (ECS38) ECS35 erfüllt"},
      {"shell content",
       [](const ZeugnisOrdner& o) {
         return StoreGeoErgebnis<CGeo_MuschelschalenModel>(
             o, "23-002", 1027, [](CGeo_MuschelschalenModel& m) { m.istwert = "12"; },
             Anforderungen{{"MUSCHELSCHALENGEHALT_KAT", "|0|SC<t>10<n>|LE_10|[SC<t>10<n>@LE_10]|"}});
       },
       "Muschelschalengehalt DIN-EN 933-7 M.-% 12 SC10 nicht erfüllt"},
      {"constituent against a limit",
       [](const ZeugnisOrdner& o) {
         return StoreGeoErgebnis<CGeo_StofflZusammensetzungModel>(
             o, "23-002", 1030,
             [](CGeo_StofflZusammensetzungModel& m) {
               m.zeilen[0].masse = "150";
               m.zeilen[5].masse = "350";
               m.Recalc();
             },
             Anforderungen{{"STOFFL_ZUSAMMENSETZUNG", "||RC_BAUSTOFFE|RC_BAUSTOFFE"}});
       },
       "Stoffliche Zusammensetzung: Ausbauasphalt DIN EN 933-11 M.-% 30.0 <= 30 erfüllt"},
      {"constituent against a category",
       [](const ZeugnisOrdner& o) {
         return StoreGeoErgebnis<CGeo_StofflZusammensetzungModel>(
             o, "23-002", 1030,
             [](CGeo_StofflZusammensetzungModel& m) {
               m.zeilen[0].masse = "1900";
               m.zeilen[3].masse = "100";
               m.Recalc();
             },
             Anforderungen{{"STOFFL_ZUSAMMENSETZUNG",
                            "{||ARS_2016_06|ARS_2016_06}{|0|Rc<t>90<n>|GE_90|[Rc<t>90<n>@GE_90]|}"
                            "{}{}{|0|Rb<t>10-<n>|LE_10||}{}{}{}{}{}{}{}{|0|FL<t>5-<n>|LE_5||}"}});
       },
       "Stoffliche Zusammensetzung: Betonprod., hydr. gebun. GK, ... DIN EN 933-11 M.-% 95.0 Rc90 erfüllt"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ZeugnisOrdner ordner;
    ASSERT_TRUE(ordner.ok) << ordner.error;
    ASSERT_TRUE(f.speichern(ordner));
    const QString text = PdfText(ordner, {"-raw"}).normalized(QString::NormalizationForm_KC).simplified();
    EXPECT_TRUE(text.contains(QString::fromUtf8(f.zelle))) << f.zelle << "\n" << text.toStdString();
  }
}

TEST(GeometriePdf, ShapeAndFlakinessIndexWithTheirVerdicts) {
  ZeugnisOrdner ordner;
  ASSERT_TRUE(ordner.ok) << ordner.error;
  ASSERT_TRUE(
      StoreGeoErgebnis<CGeo_KornformModel>(ordner, "23-002", 1023, [](CGeo_KornformModel& m) { m.istwert = "14"; }));
  ASSERT_TRUE(StoreGeoErgebnis<CGeo_PlattigkeitModel>(ordner, "23-002", 1024,
                                                      [](CGeo_PlattigkeitModel& m) { m.istwert = "25"; }));
  ZeugnisQuellen quellen;
  std::string fehler;
  ASSERT_TRUE(
      LoadZeugnisQuellen(ordner.data, ordner.install + "/#systemdaten", ordner.WriteZeugnis(), "0001", quellen, fehler))
      << fehler;
  std::string pdf;
  ASSERT_TRUE(RenderZeugnisPdf(BuildZeugnisInhalt(quellen, "20240601"), pdf));
  const std::string path = ordner.data + "/geometrie.pdf";
  testing_support::WriteBytes(path, pdf);

  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
  ASSERT_TRUE(pdftotext.waitForFinished(30000));
  const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
  EXPECT_TRUE(text.contains("Geometrische Eigenschaften")) << text.toStdString();
  for (const char* zeile : {"Kornformkennzahl\\s+DIN EN 933-4\\s+M.-%\\s+14\\s.*\\serfüllt",
                            "Plattigkeitskennzahl\\s+DIN EN 933-3\\s+M.-%\\s+25\\s.*nicht erfüllt"})
    EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(zeile)))) << zeile << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QRegularExpression("Kornformkennzahl.*nicht erfüllt"))) << "met";
  // The statement counts it (among the frost resistance of the demo results).
  EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8("Nicht erfüllt:[^.]*Plattigkeitskennzahl"))))
      << text.toStdString();
}

}  // namespace
