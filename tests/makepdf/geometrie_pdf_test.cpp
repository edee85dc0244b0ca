// The geometric properties in the PDF: the shape index and the flakiness
// index with their verdicts in words, as pdftotext reads them.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "makepdf/ui/pdf_ausgabe.h"
#include "tests/makepdf/geo_ergebnisse.h"
#include "veri/grading/geo_bruchflaechigkeit.h"
#include "veri/grading/geo_kennzahl.h"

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

TEST(GeometriePdf, TheCrushedSurfacesCellIsPrintedWholeWithItsCategory) {
  ZeugnisOrdner ordner;
  ASSERT_TRUE(ordner.ok) << ordner.error;
  ASSERT_TRUE(StoreGeoErgebnis<CGeo_BruchflaechigkeitModel>(ordner, "23-002", 1025, [](CGeo_BruchflaechigkeitModel& m) {
    m.ueber90 = "60";
    m.von50 = "25";
    m.von10 = "14";
    m.Recalc();
  }));
  const QString text = PdfText(ordner, {}).simplified();
  // (pdftotext drops a "-" that ends a wrapped line.)
  for (const char* teil : {"> 90: 60, 50 - 90: 25, > 50: 85, 10", "50: 14, < 10: 1 (C50/10) C90/1 nicht erfüllt"})
    EXPECT_TRUE(text.contains(teil)) << teil << "\n" << text.toStdString();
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
