#include "makepdf/ui/pdf_ausgabe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "addressbook/adress_register.h"
#include "common/messages.h"
#include "common/unlesbare_datei.h"
#include "platform/cp1252.h"
#include "tests/makepdf/eigene_dialoge.h"
#include "tests/makepdf/zeugnis_ordner.h"
#include "tests/support/as_user.h"
#include "tests/support/program_run.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "veri/grading/ui/kornsummenlinie_dlg.h"
#include "veri/procedures/pcdlg_widerstandfrost_model.h"
#include "veri/reports/zeugnis_neu.h"
#include "veri/workspace/veri_app.h"
#include "veri/workspace/workspace_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;
using namespace testing_support;

// Runs a program to its end; its standard output.
QString RunProgram(const QString& program, const QStringList& args, const std::string& folder = {},
                   int* exitCode = nullptr, QString* errors = nullptr) {
  QProcess process;
  if (!folder.empty()) process.setWorkingDirectory(QString::fromStdString(folder));
  process.start(program, args);
  EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
  if (exitCode) *exitCode = process.exitCode();
  if (errors) *errors = QString::fromUtf8(process.readAllStandardError());
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfText(const std::string& pdf) {
  return RunProgram("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
}

class PdfAusgabeTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ordner_.ok) << ordner_.error; }

  // The PDF of a new report's specification 0001, written into the data
  // folder under the name; empty when it could not be made.
  std::string WritePdf(const std::string& name) {
    ZeugnisQuellen quellen;
    std::string fehler;
    if (!LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten", ordner_.WriteZeugnis(), "0001", quellen,
                            fehler)) {
      ADD_FAILURE() << fehler;
      return {};
    }
    std::string pdf;
    if (!RenderZeugnisPdf(BuildZeugnisInhalt(quellen, "20240601"), pdf) || pdf.substr(0, 5) != "%PDF-") return {};
    const std::string path = ordner_.data + "/" + name;
    WriteBytes(path, pdf);
    return path;
  }

  // The data folder opened to the lab's user, who runs the generator with
  // the session where the test runs as root (only root may take another
  // user's id); none otherwise: the generator runs as this process.
  std::optional<uid_t> LaborNutzer(const testing_support::ProgramSession& session) {
    constexpr uid_t kUser = 65534;
    EXPECT_EQ(::chmod(ordner_.dir.str().c_str(), 0755), 0);
    for (const std::string& folder : {ordner_.data, ordner_.LaborNrFolder()})
      EXPECT_EQ(::chmod(folder.c_str(), 0777), 0);
    if (::geteuid() != 0) return std::nullopt;
    session.GiveTo(kUser);
    return kUser;
  }

  ZeugnisOrdner ordner_;
};

TEST_F(PdfAusgabeTest, ThePdfShowsTheReportAndItsFirstPageRendersAsAnImage) {
  const std::string path = WritePdf("bericht.pdf");
  ASSERT_FALSE(path.empty());

  const QString text = PdfText(path);
  for (const char* expected :
       {"Prüfbericht", "4711/12-TL/24", "Grube Süd", "Werkslabor, Kiesgrubenweg 1", "Auftraggeber-Nr. 4711",
        "DIN EN 13043", "Halde 3", "Labornummer 23-002", "2/8 Edelsplitt", "DIN EN 1097-2 Abs. 5", "M.-%",
        "nicht erfüllt", "Konformitätsaussage", "ausschließlich auf die Prüfgegenstände", "Thomas Brandl",
        "Prüfstellenleitung", "Ergolding, 20.03.2024", "Ende des Prüfberichts", "Seite 1 von"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();

  // The look: page 1 as a PNG, A4 upright, with ink on it.
  const std::string png = ordner_.data + "/seite";
  RunProgram("pdftoppm", {"-png", "-r", "40", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(path),
                          QString::fromStdString(png)});
  QImage image(QString::fromStdString(png + ".png"));
  ASSERT_FALSE(image.isNull());
  EXPECT_NEAR(static_cast<double>(image.height()) / image.width(), 297.0 / 210.0, 0.02);
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
  EXPECT_GT(dark, 500) << "text on the page";
  // The grey head of the results table.
  bool grey = false;
  for (int y = 0; y < image.height() && !grey; ++y)
    for (int x = 0; x < image.width() && !grey; ++x) grey = image.pixel(x, y) == qRgb(225, 225, 225);
  EXPECT_TRUE(grey);
}

TEST_F(PdfAusgabeTest, ResultsOfDialogsWithTheirOwnFormArePrinted) {
  ASSERT_TRUE(eigene_dialoge::StoreResults(ordner_));
  const std::string path = WritePdf("eigene.pdf");
  ASSERT_FALSE(path.empty());
  const QString text = PdfText(path);
  // Long results wrap in their column.
  for (const char* expected :
       {"festgestellt?", "Versteifende Eigenschaften", "1.29", "CBR-Wert (statisch)", "Delta CBR28", "W 5.8 Vol.-%"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(PdfAusgabeTest, ASieveAnalysisIsPrintedAsTableAndChart) {
  ASSERT_TRUE(ordner_.StoreSiebanalyse({"15", "45", "290", "300", "250", "60", "0", "0"}, "#kw_d60#"));
  const std::string path = WritePdf("sieb.pdf");
  ASSERT_FALSE(path.empty());

  const QString text = PdfText(path);
  for (const char* expected :
       {"Korngrößenverteilung", "Durchgang", "290.0", "29.0", "16 - 22.4*", "1000.0", "d60 [mm]", "Korngröße [mm]"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  // The passing column: 39 % through 4 mm and 94 % through 8 mm.
  EXPECT_TRUE(text.contains(QRegularExpression("2\\s*-\\s*4\\s+290.0\\s+29.0\\s+39\\b"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression("5.6\\s*-\\s*8\\s+250.0\\s+25.0\\s+94\\b"))) << text.toStdString();

  // Some page shows the chart: the blue curve and its dark red points.
  const std::string png = ordner_.data + "/sieb";
  RunProgram("pdftoppm", {"-png", "-r", "60", QString::fromStdString(path), QString::fromStdString(png)});
  int blau = 0, rot = 0;
  for (const auto& entry : fs::directory_iterator(ordner_.data)) {
    if (!entry.path().filename().string().starts_with("sieb-")) continue;
    QImage image(QString::fromStdString(entry.path().string()));
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        blau += c.blue() > 150 && c.red() < 60 && c.green() < 60;
        rot += c.red() > 150 && c.green() < 60 && c.blue() < 60;
      }
  }
  EXPECT_GT(blau, 50) << "the grading curve";
  EXPECT_GT(rot, 20) << "the measured points";
}

TEST_F(PdfAusgabeTest, AFailingGradingIsPrintedWithItsRequirementsAndNoStatementOfConformity) {
  // 31 % through d/2 = 1 mm (0-2 required), 82 % through d = 2 mm (0-10),
  // 100 % through D = 8 mm (90-99); beside it Los Angeles, met, and the
  // density, determined; the sample arrived wet.
  ASSERT_TRUE(ordner_.StoreSiebanalyse({"300", "510", "100", "50", "30", "0", "0", "0"}, ""));
  CLaborNr record;
  ASSERT_TRUE(ordner_.FindRecord("23-002", record));
  record.RemoveValue("PC_FROST");
  record.RemoveValue("0001#PC_FROST");
  record.SetValue("GEO_BEMERKUNG", "feucht angeliefert");
  ASSERT_TRUE(record.Save());
  ASSERT_EQ(record.GetValue("KORNSUMMENLINIE_ROT_GRUEN_STATUS"), "2");
  const std::string path = WritePdf("nicht_erfuellt.pdf");
  ASSERT_FALSE(path.empty());

  const QString text = PdfText(path);
  EXPECT_FALSE(text.contains(QString::fromUtf8("erfüllt die Anforderungen"))) << text.toStdString();
  for (const char* expected :
       {"Korngrößenverteilung nach DIN EN 933-1", "Anforderungen an die Korngrößenverteilung",
        "Bemerkung zur Probe:", "feucht angeliefert", "Datum des Prüfberichts:", "Nicht erfüllt: Korngrößenverteilung.",
        "Sieblinie (Messwerte)", "untere Grenze", "obere Grenze"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  // The failing sieves with their requirement, actual value and verdict.
  for (const char* row :
       {"Unterkorn bei d/2\\s+1\\s+0-2\\s+31\\s+nicht erfüllt", "Unterkorn bei d\\s+2\\s+0-10\\s+82\\s+nicht erfüllt",
        "Überkorn bei D\\s+8\\s+90-99\\s+100\\s+nicht erfüllt", "Überkorn bei 2D\\s+16\\s+100\\s+100\\s+erfüllt"})
    EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(row)))) << row << "\n" << text.toStdString();
}

TEST_F(PdfAusgabeTest, HeatStressIsPrintedWithItsPartnersValueAndVerdict) {
  // Entered in one dialog: the undersize by heating (its partner) and the
  // loss of strength, each printed with its requirement and verdict.
  ASSERT_TRUE(ordner_.StoreHitzebeanspruchung("0,5", "24", "18"));
  const QString text = PdfText(WritePdf("hitze.pdf"));
  for (const char* row : {"Hitzebeanspr. \\+ LA Splitt\\s+DIN EN 1367-5\\s+M.-%\\s+0.5\\s+l1\\s+erfüllt",
                          "Widerstand gegen\\s+DIN EN 1367-5\\s+M.-%\\s+6 \\(VLA\\)\\s+<=10\\s+erfüllt"})
    EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(row)))) << row << "\n" << text.toStdString();
}

TEST_F(PdfAusgabeTest, TheGrainSizeDialogAndThePdfShowTheSamePassing) {
  // 63 g in each of the three finest fractions of 2000 g: 9.45 % passes
  // 2 mm. Three shares of 3.15 %, each shown as 3.2, must not add up to 10.
  CLaborNr record;
  ASSERT_TRUE(ordner_.FindRecord("23-002", record));
  Nennkornsiebe nennkornsiebe;
  LoadNennkornsiebe(ordner_.install + "/#systemdaten/#nennkornsiebe", nennkornsiebe);
  bool seen = false;
  WhenDialogOpens<CGeo_KornsummenlinieDlg>(
      [](CGeo_KornsummenlinieDlg* d) {
        Type(d, "1001", "63");
        Type(d, "1002", "63");
        Type(d, "1003", "1811");
        Type(d, "1025", "2000");
        EXPECT_EQ(Text(d, "1000"), "63.0");
        EXPECT_EQ(Text(d, "2002"), "3.2");
        EXPECT_EQ(Text(d, "3001"), "6");
        EXPECT_EQ(Text(d, "3002"), "9");
        EXPECT_EQ(Text(d, "3003"), "100");
        Click(d, "1");
      },
      &seen);
  ASSERT_TRUE(EditKornsummenlinie(nullptr, record, nennkornsiebe, ordner_.data, "", false));
  ASSERT_TRUE(seen);

  const QString text = PdfText(WritePdf("durchgang.pdf"));
  EXPECT_TRUE(text.contains(QRegularExpression("0.063\\s*-\\s*1\\s+63.0\\s+3.2\\s+6\\b"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression("1\\s*-\\s*2\\s+63.0\\s+3.2\\s+9\\b"))) << text.toStdString();
}

TEST_F(PdfAusgabeTest, FrostResistanceOfRecycledMaterialIsPrintedValueByValueAndCounted) {
  ASSERT_TRUE(ordner_.Require("23-002", 42, "a|1|F4|LE_2||"));
  ASSERT_TRUE(ordner_.Require("23-002", 44, "c|1|F63|LE_0,5||"));
  ASSERT_TRUE(
      ordner_.StoreDialogResult<C_PCDlg_widerstandfrostModel>("23-002", 46, [](C_PCDlg_widerstandfrostModel& m) {
        m.feinanteilSiebung = "?datum?|2,5";
        m.einzelwerte = {"1", "2", "", "", "", "", "1", "1", "1"};
      }));
  const QString text = PdfText(WritePdf("frost.pdf"));
  // Each value in its row (the name wraps in its column).
  for (const char* row :
       {"Absplitterung\\s+<\\s+4,0\\s+mm", "Absplitterung\\s+<\\s+0,063\\s+mm",
        "DIN EN 1367-1\\s+M.-%\\s+1.5\\s+F4\\s+erfüllt", "DIN EN 1367-1\\s+M.-%\\s+1.0\\s+F63\\s+nicht erfüllt",
        "DIN EN 1367-1\\s+M.-%\\s+3.5\\s+–\\s+–",
        "Nicht erfüllt: Widerstand gegen Frostbeanspruchung; Widerstand\\s+gegen\\s+Frostbeanspruchung"
        "\\s+an\\s+RC\\s+-\\s+Material\\s+FSS,\\s+Absplitterung\\s+<\\s+0,063\\s+mm\\."})
    EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8(row)))) << row << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QString::fromUtf8("Absplitterung < 4,0 mm."))) << "entered: not missing";
}

// A number of the report as `veri` shows it, while `veri` runs: listed,
// cut off the index, its file damaged, another plant's file of the number
// first in the index, its file now another plant's. The PDF holds the
// number's results, from the file `veri` shows, or none is made and the
// reason names the number with why it could not be read; the same with what
// the generator learnt of the files at its first run.
struct ZeugnisNummer {
  const char* name;
  // Changes the plant while `veri` runs; `datei` is 23-002's file.
  std::function<void(ZeugnisOrdner&, const std::string& datei)> prepare;
  std::string grund;  // empty: the PDF holds the results as before
  bool told = false;  // veri names the file at its start
  std::string auch;   // what the reason says further of the file, why

  friend void PrintTo(const ZeugnisNummer& c, std::ostream* os) { *os << c.name; }
};

class ZeugnisNummerTest : public PdfAusgabeTest, public ::testing::WithParamInterface<ZeugnisNummer> {
 protected:
  // The report's PDF as text, white space made single blanks; where none is
  // made, "kein PDF: " and why (UTF-8).
  std::string PdfOfReport(const std::string& zeugnis, const std::string& cache, std::string* datei = nullptr) {
    ZeugnisQuellen quellen;
    std::string fehler, pdf;
    if (!LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten", zeugnis, "0001", quellen, fehler, cache))
      return "kein PDF: " + platform::Cp1252ToUtf8(fehler);
    if (datei && !quellen.laborNr.empty() && quellen.laborNr[0]) *datei = quellen.laborNr[0]->GetPath();
    EXPECT_TRUE(RenderZeugnisPdf(BuildZeugnisInhalt(quellen, "20240601"), pdf));
    const std::string path = ordner_.data + "/bericht.pdf";
    WriteBytes(path, pdf);
    return PdfText(path).simplified().toStdString();
  }
};

TEST_P(ZeugnisNummerTest, ThePdfHoldsTheResultsOrIsNotMadeNamingTheNumberItCouldNotRead) {
  const ZeugnisNummer& c = GetParam();
  MessageCapture messages;
  const std::string zeugnis = ordner_.WriteZeugnis();
  CLaborNr record;
  ASSERT_TRUE(ordner_.FindRecord("23-002", record));
  const std::string datei = record.GetPath();
  CVeriApp veri;
  veri.InitPathsFrom(ordner_.install);
  ASSERT_TRUE(veri.OpenPlant(ordner_.PlantPath()));
  const std::string listed = PdfOfReport(zeugnis, {});
  ASSERT_NE(listed.find("Labornummer 23-002"), std::string::npos) << listed;

  c.prepare(ordner_, datei);
  testing_support::TempDir cache;
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    std::string gelesen;
    const std::string text = PdfOfReport(zeugnis, cache.str(), &gelesen);
    if (c.grund.empty()) {
      EXPECT_EQ(text, listed);
      EXPECT_EQ(gelesen, datei);
    } else {
      EXPECT_EQ(text.rfind("kein PDF: Die Labornummer 23-002 des Prüfberichts kann nicht gedruckt werden", 0), 0u)
          << text;
      EXPECT_NE(text.find("\n\nLabornummer 23-002: " + c.grund), std::string::npos) << c.grund << "\n" << text;
      EXPECT_NE(text.find(c.auch), std::string::npos) << c.auch << "\n" << text;
    }
  }
  veri.ExitInstance();

  // `veri` shows the number from the same file, or does not show it.
  CVeriApp restarted;
  restarted.InitPathsFrom(ordner_.install);
  ASSERT_TRUE(restarted.OpenPlant(ordner_.PlantPath()));
  auto shown = restarted.laborNrPfade.find("23-002");
  const bool row = std::any_of(restarted.laborNummern.begin(), restarted.laborNummern.end(),
                               [](const auto& r) { return r->GetValue("LABORNUMMER") == "23-002"; });
  EXPECT_EQ(row, c.grund.empty());
  if (row) {
    ASSERT_NE(shown, restarted.laborNrPfade.end());
    EXPECT_EQ(shown->second, datei);
  }
  EXPECT_EQ(messages.Messages().size(), c.told ? 1u : 0u) << "a damaged file is told at the start";
  restarted.ExitInstance();
}

// Replaces the index by its names without the file, or with `vorher`
// before it.
void IndexOhne(const ZeugnisOrdner& f, const std::string& datei, const std::string& vorher = {}) {
  std::vector<std::string> names;
  ASSERT_TRUE(ReadLaborNrIndex(f.LaborNrIndex(), names));
  const auto it = std::find(names.begin(), names.end(), LaborNrIndexName(datei));
  ASSERT_NE(it, names.end());
  if (vorher.empty())
    names.erase(it);
  else
    names.insert(it, vorher);
  ASSERT_TRUE(WriteLaborNrIndex(f.LaborNrIndex(), names));
}

std::string Ohne(std::string text, const std::string& key) {
  const size_t at = text.find(key);
  text.erase(at, text.find('\n', at) + 1 - at);
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZeugnisNummerTest,
    ::testing::Values(
        ZeugnisNummer{"Listed", [](ZeugnisOrdner&, const std::string&) {}, ""},
        ZeugnisNummer{"CutOffTheIndexWhileVeriRuns",
                      [](ZeugnisOrdner& f, const std::string& datei) { IndexOhne(f, datei); }, ""},
        ZeugnisNummer{"AnotherPlantsFileOfTheNumberFirstInTheIndex",
                      [](ZeugnisOrdner& f, const std::string& datei) {
                        ASSERT_TRUE(f.AddPlant(PlantFolder::kOtherPlantId, "Kieswerk Ost", 3, true));
                        std::vector<std::string> other;
                        ASSERT_TRUE(ReadLaborNrIndex(f.LaborNrIndex(PlantFolder::kOtherPlantId), other));
                        CLaborNr fremd;
                        ASSERT_TRUE(fremd.Load(f.LaborNrFolder() + "/" + other[0], PlantFolder::kOtherPlantId, {}));
                        fremd.SetValue("LABORNUMMER", "23-002");
                        ASSERT_TRUE(fremd.Save());
                        IndexOhne(f, datei, other[0]);
                      },
                      ""},
        ZeugnisNummer{
            "FileWithoutItsPlantField",
            [](ZeugnisOrdner&, const std::string& datei) { WriteBytes(datei, Ohne(ReadBytes(datei), "VERI_ID=")); },
            "Die Labornummer konnte nicht gelesen werden: ihre Datei \"#", true},
        ZeugnisNummer{
            // Cut inside its first line: which number it held nobody can tell;
            // it is named once, below the numbers.
            "JunkInItsFile", [](ZeugnisOrdner&, const std::string& datei) { WriteBytes(datei, "\x01\x02 kein Text"); },
            "Die Labornummer konnte nicht gelesen werden: ihre Datei ist vielleicht die unten genannte Datei", true,
            "Nicht gelesen werden kann diese Datei der Labornummern, deren Labornummer unbekannt ist: \"#"},
        // A whole file of a plant the data folder does not know (copied from
        // another installation): its plant field is named.
        ZeugnisNummer{"WholeFileOfAPlantTheFolderDoesNotKnow",
                      [](ZeugnisOrdner&, const std::string& datei) {
                        std::string bytes = ReadBytes(datei);
                        bytes.replace(bytes.find("VERI_ID=") + 8, 12, "991231235959");
                        WriteBytes(datei, bytes);
                      },
                      "Die Labornummer konnte nicht gelesen werden: ihre Datei \"#", true,
                      "nach ihrer Werkskennung (VERI_ID) \"991231235959\" zu einem anderen Werk"},
        // Cut short (a copy that stopped, a full disk): never printed as if
        // it were whole.
        ZeugnisNummer{"FileCutInsideALine",
                      [](ZeugnisOrdner&, const std::string& datei) {
                        const std::string bytes = ReadBytes(datei);
                        const size_t ende = bytes.find("\r\n", bytes.size() * 6 / 10);
                        WriteBytes(datei, bytes.substr(0, ende - (ende - bytes.rfind('\n', ende) - 1) / 2));
                      },
                      "Die Labornummer konnte nicht gelesen werden: ihre Datei \"#", true,
                      "ist unvollständig: ihr Ende fehlt"},
        ZeugnisNummer{"FileCutAfterAWholeLineInsideABlock",
                      [](ZeugnisOrdner&, const std::string& datei) {
                        const std::string bytes = ReadBytes(datei);
                        WriteBytes(datei, bytes.substr(0, bytes.find("VORSCHRIFT_STOPP\r\n") + 18));
                      },
                      "Die Labornummer konnte nicht gelesen werden: ihre Datei \"#", true,
                      "ist unvollständig: ihr Ende fehlt"},
        ZeugnisNummer{"FileCutJustBeforeItsLastLineEnd",
                      [](ZeugnisOrdner&, const std::string& datei) {
                        const std::string bytes = ReadBytes(datei);
                        WriteBytes(datei, bytes.substr(0, bytes.rfind("MATERIALDEF_STOPP") + 17));
                      },
                      "Die Labornummer konnte nicht gelesen werden: ihre Datei \"#", true,
                      "ist unvollständig: ihr Ende fehlt"},
        // Only the empty line after its last block lost: nothing of it is
        // missing, it is read as before.
        ZeugnisNummer{"FileWithoutTheEmptyLineAfterItsLastBlock",
                      [](ZeugnisOrdner&, const std::string& datei) {
                        const std::string bytes = ReadBytes(datei);
                        ASSERT_EQ(bytes.substr(bytes.size() - 21), "MATERIALDEF_STOPP\r\n\r\n");
                        WriteBytes(datei, bytes.substr(0, bytes.size() - 2));
                      },
                      ""},
        // Its file taken over by another plant of the folder: the number is
        // no longer the plant's, and the PDF says so.
        ZeugnisNummer{"ItsFileNowAnotherPlants",
                      [](ZeugnisOrdner& f, const std::string& datei) {
                        ASSERT_TRUE(f.AddPlant(PlantFolder::kOtherPlantId, "Kieswerk Ost", 1, true));
                        std::string bytes = ReadBytes(datei);
                        const size_t at = bytes.find("VERI_ID=") + 8;
                        bytes.replace(at, bytes.find('\r', at) - at, PlantFolder::kOtherPlantId);
                        WriteBytes(datei, bytes);
                      },
                      "Die Labornummer ist im Werk nicht (mehr) vorhanden."}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers whose files cannot tell which numbers they hold (a folder in the
// place of 23-002's file, 23-006's file cut inside its first line) and a
// number the plant does not have: no PDF is made; the reason says what to
// do first, then under the numbers that their files may be one of those
// files, and it names those files once, below the numbers, each with why it
// cannot be read.
TEST_F(PdfAusgabeTest, FilesThatMayHoldTheNumbersItCannotPrintAreNamedOnce) {
  CLaborNr zwei, sechs;
  ASSERT_TRUE(ordner_.FindRecord("23-002", zwei));
  ASSERT_TRUE(ordner_.FindRecord("23-006", sechs));
  fs::remove(zwei.GetPath());
  fs::create_directory(zwei.GetPath());
  WriteBytes(sechs.GetPath(), ReadBytes(sechs.GetPath()).substr(0, 5));
  ZeugnisQuellen quellen;
  std::string fehler;
  EXPECT_FALSE(LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten",
                                  ordner_.WriteZeugnis("4711/12-#/24", "V_0001_LABNUMMERN=[23-002][23-006][99-999]"),
                                  "0001", quellen, fehler));
  EXPECT_EQ(fehler.rfind("3 Labornummern des Pr\xFC"
                         "fberichts k\xF6nnen nicht gedruckt werden; ohne sie wurde kein PDF erstellt.\n\nBitte "
                         "stellen Sie ihre Dateien im Ordner der Labornummern \"" +
                             ordner_.LaborNrFolder() + "\" aus einer Datensicherung wieder her,",
                         0),
            0u)
      << fehler;
  const std::string liste =
      "\n\nLabornummern 23-002, 23-006, 99-999: Die Labornummer konnte nicht gelesen werden: ihre Datei ist "
      "vielleicht eine der unten genannten Dateien, die nicht gelesen werden k\xF6nnen.\n\nNicht gelesen werden "
      "k\xF6nnen diese Dateien der Labornummern, deren Labornummern unbekannt sind: \"" +
      LaborNrIndexName(zwei.GetPath()) + "\" ist ein Ordner, keine Datei; \"" + LaborNrIndexName(sechs.GetPath()) +
      "\" ist unvollst\xE4ndig: ihr Ende fehlt; sie wurde wohl beim Speichern oder Kopieren abgeschnitten.";
  EXPECT_TRUE(fehler.ends_with(liste)) << fehler;
  for (const CLaborNr* record : {&zwei, &sechs}) {
    const std::string name = LaborNrIndexName(record->GetPath());
    EXPECT_EQ(fehler.find(name, fehler.find(name) + 1), std::string::npos) << name << " named once\n" << fehler;
  }
}

TEST_F(PdfAusgabeTest, TheProgramWritesThePdfIntoTheDataFolder) {
  const std::string generator = GRAVIMO_INSTALL_DIR "/makepdf";
  const std::string zeugnis = ordner_.WriteZeugnis();
  int exitCode = -1;
  QString errors;
  RunProgram(QString::fromStdString(generator),
             {QString::fromStdString(zeugnis), "0001", QString::fromUtf8("4711_12-TL_24_Grube_Süd.pdf")}, ordner_.data,
             &exitCode, &errors);
  EXPECT_EQ(exitCode, 0) << errors.toStdString();
  const std::string pdf = ordner_.data + "/4711_12-TL_24_Grube_Süd.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_TRUE(PdfText(pdf).contains("4711/12-TL/24"));

  // Failures: told on standard error, no PDF.
  RunProgram(QString::fromStdString(generator), {QString::fromStdString(zeugnis), "0001"}, ordner_.data, &exitCode);
  EXPECT_EQ(exitCode, 2) << "the call needs three arguments";
  RunProgram(QString::fromStdString(generator), {"fehlt.zeugn", "0001", "a.pdf"}, ordner_.data, &exitCode, &errors);
  EXPECT_EQ(exitCode, 1);
  EXPECT_TRUE(errors.contains("konnte nicht gelesen werden")) << errors.toStdString();
  EXPECT_FALSE(fs::exists(ordner_.data + "/a.pdf"));
  RunProgram(QString::fromStdString(generator), {QString::fromStdString(zeugnis), "0001", "../b.pdf"}, ordner_.data,
             &exitCode, &errors);
  EXPECT_EQ(exitCode, 1) << "a name, never a path";
  EXPECT_FALSE(fs::exists(ordner_.dir / "b.pdf"));
}

}  // namespace

namespace {

// A report file cut short (a copy that stopped, a full disk): the generator
// prints no PDF from it, neither in the process nor as the program, and
// says why; `veri` tells it and does not show it; its name stays in the
// report index. A whole file is read as before.
TEST_F(PdfAusgabeTest, AReportFileCutShortIsNeverPrintedAndVeriTellsIt) {
  const std::string zeugnis = ordner_.WriteZeugnis();
  const std::string name = fs::path(zeugnis).filename().string();
  const std::string whole = ReadBytes(zeugnis);
  WriteBytes(ordner_.ZeugnisIndex(), "#zeugnisse\r\n" + name + "\r\n");
  const size_t liste = whole.find("V_0001_LABNUMMERN=");
  ASSERT_NE(liste, std::string::npos);
  ASSERT_EQ(whole.substr(whole.size() - 4), "\r\n\r\n");
  const size_t letzte = whole.find_last_not_of("\r\n") + 1;  // the end of its last line
  struct {
    const char* what;
    std::string bytes;  // empty: whole
  } cases[] = {
      {"cut inside its number list", whole.substr(0, liste + 25)},
      {"cut inside a line before its number list", whole.substr(0, liste - 5)},
      // Its cut line would read as another plant's field.
      {"cut inside its plant field", whole.substr(0, whole.find("VERI_ID=") + 12)},
      {"cut just before the line end of its last line", whole.substr(0, letzte)},
      // Whole lines, but its number list lost: never "no lab numbers".
      {"cut at the line end before its number list", whole.substr(0, liste)},
      {"without the empty line after its last pair", whole.substr(0, letzte + 2)},
      {"whole", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(zeugnis, c.bytes.empty() ? whole : c.bytes);
    ZeugnisQuellen quellen;
    std::string fehler;
    const bool gelesen =
        LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten", zeugnis, "0001", quellen, fehler);
    EXPECT_EQ(gelesen, c.bytes.empty()) << fehler;
    int exitCode = -1;
    QString errors;
    fs::remove(ordner_.data + "/z.pdf");
    RunProgram(GRAVIMO_INSTALL_DIR "/makepdf", {QString::fromStdString(zeugnis), "0001", "z.pdf"}, ordner_.data,
               &exitCode, &errors);
    EXPECT_EQ(exitCode, c.bytes.empty() ? 0 : 1) << errors.toStdString();
    EXPECT_EQ(fs::exists(ordner_.data + "/z.pdf"), c.bytes.empty());

    MessageCapture messages;
    CVeriApp veri;
    veri.InitPathsFrom(ordner_.install);
    ASSERT_TRUE(veri.OpenPlant(ordner_.PlantPath()));
    EXPECT_EQ(veri.zeugnisse.size(), c.bytes.empty() ? 1u : 0u);
    veri.ExitInstance();
    EXPECT_EQ(ReadBytes(ordner_.ZeugnisIndex()), "#zeugnisse\r\n" + name + "\r\n");
    if (c.bytes.empty()) {
      EXPECT_TRUE(messages.Empty());
      continue;
    }
    const std::string grund = UnvollstaendigGrund();
    EXPECT_EQ(fehler,
              "Die Pr\xFC"
              "fberichtsdatei \"" +
                  zeugnis + "\" " + grund +
                  ".\n\nEs wurde kein PDF erstellt; bitte stellen Sie die Datei aus einer Sicherung wieder "
                  "her.");
    EXPECT_TRUE(errors.contains(QString::fromUtf8("ist unvollständig"))) << errors.toStdString();
    ASSERT_EQ(messages.Texts().size(), 1u);
    const std::string text = messages.Texts()[0];
    EXPECT_EQ(text.rfind("Diese Dateien im Ordner der Pr\xFC"
                         "fberichte werden nicht angezeigt:",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("\"" + name + "\" (4711/12-#/24)"), std::string::npos) << text;
  }
}

// A file far larger than any the programs write (a sparse file of 64 GiB,
// one of 200 MiB) at a lab-number name no index names: the program reads
// only its beginning; a report of the plant's numbers is printed, one that
// lists a number it cannot find is not, and the reason names each such file
// below that number; a report file that large is printed by no PDF and told.
TEST_F(PdfAusgabeTest, TheProgramNamesAFileFarLargerThanAnyAndNeverReadsItWhole) {
  struct {
    std::string name;
    std::uintmax_t size;
  } strays[] = {{"#991231235959.labnr", std::uintmax_t{64} << 30}, {"#991231235958.labnr", std::uintmax_t{200} << 20}};
  for (const auto& stray : strays) {
    WriteBytes(ordner_.LaborNrFolder() + "/" + stray.name, "");
    fs::resize_file(ordner_.LaborNrFolder() + "/" + stray.name, stray.size);
  }
  int exitCode = -1;
  QString errors;
  RunProgram(GRAVIMO_INSTALL_DIR "/makepdf", {QString::fromStdString(ordner_.WriteZeugnis()), "0001", "gross.pdf"},
             ordner_.data, &exitCode, &errors);
  EXPECT_EQ(exitCode, 0) << errors.toStdString();
  EXPECT_TRUE(fs::exists(ordner_.data + "/gross.pdf"));
  const std::string fehlt = ordner_.WriteZeugnis("4711/14-#/24", "V_0001_LABNUMMERN=[23-002][99-999]");
  RunProgram(GRAVIMO_INSTALL_DIR "/makepdf", {QString::fromStdString(fehlt), "0001", "fehlt.pdf"}, ordner_.data,
             &exitCode, &errors);
  EXPECT_EQ(exitCode, 1);
  EXPECT_FALSE(fs::exists(ordner_.data + "/fehlt.pdf"));
  const std::string text = errors.toStdString();
  EXPECT_NE(text.find("Labornummer 99-999: Die Labornummer konnte nicht gelesen werden: ihre Datei ist vielleicht"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\"#991231235958.labnr\" ist mit mehr als 209,7 MB viel zu groß"), std::string::npos) << text;
  EXPECT_NE(text.find("\"#991231235959.labnr\" ist mit mehr als 68,7 GB viel zu groß"), std::string::npos) << text;

  const std::string riesig = ordner_.WriteZeugnis("4711/13-#/24");
  fs::resize_file(riesig, std::uintmax_t{64} << 30);
  RunProgram(GRAVIMO_INSTALL_DIR "/makepdf", {QString::fromStdString(riesig), "0001", "riesig.pdf"}, ordner_.data,
             &exitCode, &errors);
  EXPECT_EQ(exitCode, 1);
  EXPECT_TRUE(errors.contains(QString::fromUtf8("ist mit mehr als 68,7 GB viel zu groß"))) << errors.toStdString();
  EXPECT_FALSE(fs::exists(ordner_.data + "/riesig.pdf"));
}

// Runs the generator in the data folder as the user given (only root may
// give one; none: as this process): its exit code, its standard error into
// `errors`. Its session's folders are the user's.
int RunGeneratorAs(std::optional<uid_t> user, const std::vector<std::string>& argv, const std::string& folder,
                   const ProgramSession& session, std::string& errors) {
  const std::string errorFile = session.Temp() + "/stderr";
  fs::remove(errorFile);
  const int code = ExitCodeAs(user, [&] {
    for (const auto& [name, value] : session.Environment()) ::setenv(name.c_str(), value.c_str(), 1);
    const int fd = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::dup2(fd, 2) < 0 || ::chdir(folder.c_str()) != 0) return 98;
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    return 97;
  });
  errors = ReadBytes(errorFile);
  return code;
}

// A lab-number folder the lab's users may enter and write into but not list
// (owner root, the users' group with -wx): the program, run by such a user,
// writes no PDF and says under the number it could not find in the files of
// the index why it could not look further.
TEST_F(PdfAusgabeTest, TheProgramSaysWhyItCannotLookInAFolderItCannotList) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs another user id: only root may start a program as another user";
  constexpr uid_t kUser = 65534;
  const std::string zeugnis = ordner_.WriteZeugnis();
  std::vector<std::string> names;
  ASSERT_TRUE(ReadLaborNrIndex(ordner_.LaborNrIndex(), names));
  // 23-006's file, cut off from the index.
  names.pop_back();
  ASSERT_TRUE(WriteLaborNrIndex(ordner_.LaborNrIndex(), names));
  ASSERT_EQ(::chmod(ordner_.dir.str().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(ordner_.data.c_str(), 0777), 0);
  const std::string folder = ordner_.LaborNrFolder();
  ASSERT_EQ(::chown(folder.c_str(), 0, kUser), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0731), 0);
  const ProgramSession session(ordner_.dir / "sitzung");
  session.GiveTo(kUser);
  std::string errors;
  EXPECT_EQ(RunGeneratorAs(kUser, {GRAVIMO_INSTALL_DIR "/makepdf", zeugnis, "0001", "ungelistet.pdf"}, ordner_.data,
                           session, errors),
            1);
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  EXPECT_FALSE(fs::exists(ordner_.data + "/ungelistet.pdf"));
  EXPECT_NE(errors.find("Labornummer 23-006: Die Labornummer wurde in den Dateien, die das Verzeichnis des Werks "
                        "nennt, nicht gefunden, und im Ordner der Labornummern \"" +
                        folder + "\" kann nicht nach ihr gesucht werden"),
            std::string::npos)
      << errors;
}

// A report names its client, whose address the client register holds. A
// register that is there but cannot be read (far too large, no permission
// for the lab's user, a folder at its name) or that was cut before the
// client's line makes no report: the generator names the file and why, ends
// with 1 and leaves no PDF. So does a client that no register holds (removed
// since, a register without clients, no register or an empty one where the
// client is not the plant's): the reason names the client and what to do. A
// register cut after the client's line, a client whose number stands with a
// blank beside it (as veri's "Neu" then writes it into the report number),
// and the plant's own client where the register lacks it (the plant's copy
// of its address) print the report with its client; a report without a
// client prints none.
TEST_F(PdfAusgabeTest, AReportWhoseClientRegisterCannotBeReadIsNotMade) {
  const ProgramSession session(ordner_.dir / "sitzung");
  const std::optional<uid_t> nutzer = LaborNutzer(session);
  const std::string path = AuftraggeberadressenPfad(ordner_.data);
  const std::string whole = ReadBytes(path);
  const size_t kunde = whole.find("[1002|Asphaltmischwerk Isartal");
  ASSERT_NE(kunde, std::string::npos);
  const std::string ohneKunde = whole.substr(0, kunde) + whole.substr(whole.find('\n', kunde) + 1);
  const std::string ohneWerkskunde = whole.substr(0, whole.find("[1001|")) + whole.substr(whole.find("[1002|"));
  // The client 1003 with a blank after its number, as a hand or another
  // program may have written it; addressbook and veri's client choice take it.
  std::string leerzeichen = whole;
  leerzeichen.replace(leerzeichen.find("[1003|"), 6, "[1003 |");
  const size_t nachKunde3 = leerzeichen.find('\n', leerzeichen.find("[1003 |")) + 1;
  // The plant's own client is 1001 (its AUFTRAGGEBERADRESSE).
  const std::string zeugnis = ordner_.WriteZeugnis("1002/12-#/24");
  const std::string desWerks = ordner_.WriteZeugnis("1001/13-#/24");
  CZeugnNeu neu(
      "1003 |Betonwerk Rottal{{CR}}Niederlassung Eggenfelden|Pfarrkirchener Str. 40|84307|Eggenfelden|"
      "202301091410N",
      2024);
  neu.nummer = "14";
  neu.UpdateNummer();
  ASSERT_EQ(neu.zeugnisNummer, "1003 /14-#/24") << "as veri's \"Neu\" writes it";
  const std::string mitLeerzeichen = ordner_.WriteZeugnis(neu.zeugnisNummer);
  const std::string ohneAuftraggeber = ordner_.WriteZeugnis("/15-#/24");
  const std::string folge =
      ".\n\nDer Pr\xFC"
      "fbericht nennt den Auftraggeber Nr. 1002, dessen Anschrift in dieser Datei steht; ohne sie wurde kein PDF "
      "erstellt.";
  const std::string anlegen =
      "; ohne seine Anschrift wurde kein PDF erstellt.\n\nBitte legen Sie im Adressbuch den Auftraggeber mit der "
      "Nummer 1002 (wieder) an, oder legen Sie einen neuen Pr\xFC"
      "fbericht mit einem Auftraggeber des Adressbuchs an.";
  const std::string nichtGelesen = "Die Auftraggeberadressen \"" + path + "\" konnten nicht gelesen werden: die Datei ";
  const std::string nichtGanz =
      "Die Auftraggeberadressen \"" + path + "\" konnten nicht ganz gelesen werden: die Datei " + UnvollstaendigGrund();
  const std::string nichtDarin =
      "Der Pr\xFC"
      "fbericht nennt den Auftraggeber Nr. 1002, doch die Auftraggeberadressen \"" +
      path + "\" ";
  struct Fall {
    const char* what;
    std::optional<std::string> bytes;  // the register's; none: no register
    std::function<void()> mach;        // further, once it is there
    std::string zeugnis;
    bool nurAlsNutzer = false;                 // root reads any file
    std::function<std::string()> gesagt = {};  // the reason, as it begins; none: the PDF is made
    QString gedruckt = {};                     // what the PDF prints of the client
  } faelle[] = {
      {"whole", whole, [] {}, zeugnis, false, {}, QString::fromUtf8("Asphaltmischwerk Isartal")},
      {"far too large", whole, [&] { fs::resize_file(path, std::uintmax_t{33} << 20); }, zeugnis, false,
       [&] { return nichtGelesen + UnlesbarGrund(path) + folge; }},
      {"no permission for the lab's user", whole, [&] { ASSERT_EQ(::chmod(path.c_str(), 0), 0); }, zeugnis, true,
       [&] { return nichtGelesen + UnlesbarGrund(path) + folge; }},
      {"a folder at its name", std::nullopt, [&] { fs::create_directory(path); }, zeugnis, false,
       [&] { return nichtGelesen + UnlesbarGrund(path) + folge; }},
      {"cut before the client's line", whole.substr(0, kunde + 10), [] {}, zeugnis, false,
       [&] { return nichtGanz + folge; }},
      {"cut after the client's line",
       whole.substr(0, whole.find('\n', kunde) + 1),
       [] {},
       zeugnis,
       false,
       {},
       QString::fromUtf8("Asphaltmischwerk Isartal")},
      {"the client removed since", ohneKunde, [] {}, zeugnis, false,
       [&] { return nichtDarin + "enthalten ihn nicht (mehr)" + anlegen; }},
      {"a register without clients", FormatAdressRegister({}), [] {}, zeugnis, false,
       [&] { return nichtDarin + "enthalten ihn nicht (mehr)" + anlegen; }},
      {"no register, another client", std::nullopt, [] {}, zeugnis, false,
       [&] { return nichtDarin + "fehlen" + anlegen; }},
      {"an empty register, another client", "", [] {}, zeugnis, false,
       [&] { return nichtDarin + "sind leer" + anlegen; }},
      {"no register, the plant's client",
       std::nullopt,
       [] {},
       desWerks,
       false,
       {},
       QString::fromUtf8("Tiefbau Huber GmbH")},
      {"the plant's client removed since",
       ohneWerkskunde,
       [] {},
       desWerks,
       false,
       {},
       QString::fromUtf8("Tiefbau Huber GmbH")},
      {"a blank beside the client's number",
       leerzeichen,
       [] {},
       mitLeerzeichen,
       false,
       {},
       QString::fromUtf8("Pfarrkirchener Str. 40")},
      {"cut after that client's line",
       leerzeichen.substr(0, nachKunde3),
       [] {},
       mitLeerzeichen,
       false,
       {},
       QString::fromUtf8("Pfarrkirchener Str. 40")},
      {"a report without a client",
       std::nullopt,
       [] {},
       ohneAuftraggeber,
       false,
       {},
       QString::fromUtf8("Prüfgrundlage")},
  };
  for (Fall& fall : faelle) {
    SCOPED_TRACE(fall.what);
    if (fall.nurAlsNutzer && !nutzer) continue;
    fs::remove_all(path);
    if (fall.bytes) WriteBytes(path, *fall.bytes);
    fall.mach();
    const bool gemacht = !fall.gesagt;
    fs::remove(ordner_.data + "/k.pdf");
    std::string errors;
    const int code = RunGeneratorAs(nutzer, {GRAVIMO_INSTALL_DIR "/makepdf", fall.zeugnis, "0001", "k.pdf"},
                                    ordner_.data, session, errors);
    const std::string gesagt = gemacht ? std::string() : fall.gesagt();
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(code, gemacht ? 0 : 1) << errors;
    EXPECT_EQ(fs::exists(ordner_.data + "/k.pdf"), gemacht);
    if (gemacht) {
      const QString text = PdfText(ordner_.data + "/k.pdf");
      EXPECT_TRUE(text.contains(fall.gedruckt)) << fall.gedruckt.toStdString() << "\n" << text.toStdString();
      EXPECT_EQ(text.contains("Auftraggeber-Nr."), fall.zeugnis != ohneAuftraggeber) << text.toStdString();
      continue;
    }
    EXPECT_NE(errors.find(platform::Cp1252ToUtf8(gesagt)), std::string::npos) << errors;
    // The same in the process, for veri's message.
    ZeugnisQuellen quellen;
    std::string fehler;
    if (!fall.nurAlsNutzer) {
      EXPECT_FALSE(
          LoadZeugnisQuellen(ordner_.data, ordner_.install + "/#systemdaten", fall.zeugnis, "0001", quellen, fehler));
      EXPECT_EQ(fehler.rfind(gesagt, 0), 0u) << fehler;
    }
  }
}

// A report prints every lab number it lists, or it is not made: where the
// file of a number cannot be read by the lab's user (far too large, no
// permission, cut short, removed since the generator last looked at it) or
// the plant does not have the number, the generator names the number, its
// file and why, says what to do, ends with 1 and leaves no PDF.
TEST_F(PdfAusgabeTest, AReportWhoseLabNumberCannotBePrintedIsNotMade) {
  const ProgramSession session(ordner_.dir / "sitzung");
  const std::optional<uid_t> nutzer = LaborNutzer(session);
  CLaborNr record;
  ASSERT_TRUE(ordner_.FindRecord("23-002", record));
  const std::string datei = record.GetPath();
  const std::string name = LaborNrIndexName(datei);
  const std::string whole = ReadBytes(datei);
  const std::string zeugnis = ordner_.WriteZeugnis();
  const std::string fremd = ordner_.WriteZeugnis("4711/13-#/24", "V_0001_LABNUMMERN=[23-002][99-999]");
  // The generator has printed the report before: it knows which file held
  // the number.
  std::string errors;
  ASSERT_EQ(
      RunGeneratorAs(nutzer, {GRAVIMO_INSTALL_DIR "/makepdf", zeugnis, "0001", "l.pdf"}, ordner_.data, session, errors),
      0)
      << errors;
  const std::string ihre =
      "Labornummer 23-002: Die Labornummer konnte nicht gelesen werden: ihre Datei \"" + name + "\" ";
  struct Fall {
    const char* what;
    std::function<void()> mach;
    std::string zeugnis;
    bool nurAlsNutzer = false;  // root reads any file
    std::function<std::string()> gesagt = {};
  } faelle[] = {
      {"far too large", [&] { fs::resize_file(datei, std::uintmax_t{33} << 20); }, zeugnis, false,
       [&] { return ihre + ZuGrossGrund(datei) + "."; }},
      {"no permission for the lab's user", [&] { ASSERT_EQ(::chmod(datei.c_str(), 0), 0); }, zeugnis, true,
       [&] { return ihre + "kann nicht gelesen werden (keine Leseberechtigung oder ein Lesefehler)."; }},
      {"cut short", [&] { WriteBytes(datei, whole.substr(0, whole.size() / 2)); }, zeugnis, false,
       [&] { return ihre + UnvollstaendigGrund() + "."; }},
      {"removed", [&] { fs::remove(datei); }, zeugnis, false, [&] { return ihre + "ist nicht (mehr) vorhanden."; }},
      {"a number the plant does not have", [] {}, fremd, false,
       [] { return std::string("Labornummer 99-999: Die Labornummer ist im Werk nicht (mehr) vorhanden."); }},
  };
  for (Fall& fall : faelle) {
    SCOPED_TRACE(fall.what);
    if (fall.nurAlsNutzer && !nutzer) continue;
    WriteBytes(datei, whole);
    ::chmod(datei.c_str(), 0644);
    fall.mach();
    fs::remove(ordner_.data + "/l.pdf");
    const int code = RunGeneratorAs(nutzer, {GRAVIMO_INSTALL_DIR "/makepdf", fall.zeugnis, "0001", "l.pdf"},
                                    ordner_.data, session, errors);
    const std::string gesagt = fall.gesagt();
    ::chmod(datei.c_str(), 0644);
    EXPECT_EQ(code, 1) << errors;
    EXPECT_FALSE(fs::exists(ordner_.data + "/l.pdf"));
    EXPECT_NE(errors.find("makepdf: Die Labornummer "), std::string::npos) << errors;
    EXPECT_NE(errors.find("aus einer Datensicherung wieder her, oder nehmen Sie sie aus dem Pr"), std::string::npos)
        << errors;
    EXPECT_NE(errors.find("\n\n" + platform::Cp1252ToUtf8(gesagt)), std::string::npos) << gesagt << "\n" << errors;
  }
}

TEST_F(PdfAusgabeTest, AProctorTestIsPrintedWithItsOptimumAndDiagram) {
  ASSERT_TRUE(ordner_.StoreProctor(true));
  const std::string path = WritePdf("proctor.pdf");
  ASSERT_FALSE(path.empty());

  const QString text = PdfText(path);
  for (const char* expected :
       {"Proctorversuch nach DIN EN 13286-2", "optimaler Wassergehalt", "Trockendichte (Proctordichte)", "Gesamtprobe",
        "Proctordiagramm", "Wassergehalt [ M.-% ]"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  // The optimum and the density, without oversize and of the whole sample.
  EXPECT_TRUE(text.contains(QRegularExpression("optimaler Wassergehalt\\s+10.8\\s+10.8\\s+M.-%")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression("Trockendichte \\(Proctordichte\\)\\s+1.95\\s+1.95")))
      << text.toStdString();
  // The judged row with its requirement as the lists show it, and the
  // diagram's scale texts.
  EXPECT_TRUE(text.contains(QRegularExpression(QString::fromUtf8("Mg/m³\\s+1.95\\s+>=1.90\\s+erfüllt"))))
      << text.toStdString();
  for (const char* tick : {"6.0", "16.0", "1.80"}) EXPECT_TRUE(text.contains(QString::fromUtf8(tick))) << tick;
}

}  // namespace
