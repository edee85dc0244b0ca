// The grain-size dialog on screen: typing masses, OK and Cancel on a lab
// number's file, Enter, read-only, the default print choice, the chart
// rendered into an image, and the grading-curve editor opened from it.
#include "veri/grading/ui/kornsummenlinie_dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>
#include <functional>
#include <vector>

#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/qpainter_canvas.h"
#include "common/value_list.h"
#include "tests/support/temp_dir.h"
#include "tests/veri/grading/kornsummenlinie_beispiel.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "veri/diagrams/kornsummenlinie_painter.h"
#include "veri/grading/ui/vse_dlg.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/veri_app.h"

namespace {

using namespace testing_support;
using kornsummenlinie_beispiel::kMassen;

// Fixture giving each test its own temporary folder and a lab number already saved there. Edit()
// returns only once the dialog is closed, so the steps to perform on screen are handed to
// WhenDialogOpens first; what was stored is checked afterwards in the record and in the file's
// bytes.
class KornsummenlinieDlg : public ::testing::Test {
 protected:
  void SetUp() override {
    // The material and its specifications go in together; the list order V1, V3, V2 decides which
    // combo box index means which specification, so index 0 is V1.
    record.SetMaterial(std::make_unique<CMaterial>(kornsummenlinie_beispiel::Material()),
                       kornsummenlinie_beispiel::Vorschriften());
    record.SetValue("LABORNUMMER", "23-001");
    // A pair the dialog does not know, key and value parted by the byte 0xBF. OK has to carry it
    // over into the new value, and Cancel has to leave it alone.
    record.SetValue("KORNSUMMENLINIE", "ALT\xBFwert");
    record.SetPath(dir / "#230101000000.labnr");
    // Saving here gives File() a starting state to compare with; the path has to be set before.
    ASSERT_TRUE(record.Save());
  }

  // True after OK, false after Cancel, with readOnly passed through to the dialog. Calling it
  // again on the same record reopens what the previous call stored.
  bool Edit(bool readOnly = false) {
    return EditKornsummenlinie(nullptr, record, nennkornsiebe, dir.str(), "[23-001] Kies", readOnly);
  }
  std::string File() const { return ReadBytes(record.GetPath()); }

  // Fills the edits 1001 to 1010 with rows 1 to 10 and then the dry mass in 1025. The pan, edit
  // 1000, is not typed: the masses add up to 980 g, so 1000 - 980 leaves 20 g for it.
  static void TypeMasses(QWidget* d) {
    for (size_t i = 0; i < kMassen.size(); ++i)
      Type(d, std::to_string(1001 + i).c_str(), QString::fromStdString(kMassen[i]));
    Type(d, "1025", "1000");
  }

  // Clicks the chart with these keys held; true when the editor opened (it
  // is closed again at once).
  static bool EditorOeffnet(QWidget* d, Qt::KeyboardModifiers tasten) {
    bool offen = false;
    // Queued before the click because an opening editor keeps mouseClick from returning; the timer
    // then fires inside the editor's own event loop and closes it.
    QTimer::singleShot(0, [&offen] {
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* editor = qobject_cast<CVseDlg*>(widget); editor && editor->isVisible()) {
          offen = true;
          editor->done(QDialog::Rejected);
        }
    });
    QTest::mouseClick(Find<QWidget>(d, "1028"), Qt::LeftButton, tasten);
    // If no editor opened, the timer is still pending. It has to run before this function returns,
    // since it holds a reference to the local offen.
    QCoreApplication::processEvents();
    return offen;
  }
  static constexpr Qt::KeyboardModifiers kShiftAlt = Qt::ShiftModifier | Qt::AltModifier;

  // Where point i of the editor is drawn, in pixels of its drawing area.
  static QPoint PunktPosition(CVseDlg* e, int i) {
    // Model positions are in hundredths of a millimetre, 2540 to the inch: at 96 dpi, 2540 units
    // become 96 pixels. The y value is negated below because pixels count downwards.
    const double massstab = Find<QWidget>(e, "1008")->logicalDpiX() / 2540.0;
    const LogPunkt p = e->model.Position(i);
    return {int(std::lround(p.x * massstab)), int(std::lround(-p.y * massstab))};
  }

  // The mouse moved over the widget without a button (QTest moves the
  // cursor for that, which the offscreen platform does not report).
  static void Schweben(QWidget* widget, QPoint position) {
    QMouseEvent event(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    // sendEvent delivers at once, so the selected point, cursor and caption can be checked on the
    // next line.
    QApplication::sendEvent(widget, &event);
  }

  // Grabs point i with the mouse and drags it by dy pixels (up when negative).
  static void Ziehen(CVseDlg* e, int i, int dy) {
    QWidget* flaeche = Find<QWidget>(e, "1008");
    // Two pixels off the point's centre is still close enough to catch it. The grip is computed
    // once, before the drag, because PunktPosition follows the point as it moves.
    const QPoint griff = PunktPosition(e, i) + QPoint(2, 2);
    Schweben(flaeche, griff);
    // A failed ASSERT leaves only this helper, not the calling test, but it does prevent a drag
    // that would hold the wrong point or none.
    ASSERT_EQ(e->model.GewaehlterPunkt(), i);
    EXPECT_EQ(flaeche->cursor().shape(), Qt::SizeVerCursor);
    QTest::mousePress(flaeche, Qt::LeftButton, {}, griff);
    QTest::mouseMove(flaeche, griff + QPoint(0, dy));
    QTest::mouseRelease(flaeche, Qt::LeftButton, {}, griff + QPoint(0, dy));
  }

  TempDir dir;
  CLaborNr record;
  Nennkornsiebe nennkornsiebe{{"2", "2"}, {"16", "16"}};
};

TEST_F(KornsummenlinieDlg, TypedMassesShowTheirPercentagesAndOkStoresThem) {
  // Set when the script has run. Without this check a dialog that never opened would skip every
  // expectation in the script unnoticed.
  bool seen = false;
  WhenDialogOpens<CGeo_KornsummenlinieDlg>(
      [](CGeo_KornsummenlinieDlg* d) {
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Korngrößenverteilung: [23-001] Kies"));
        EXPECT_EQ(Find<QLabel>(d, "4010")->text(), "> 31.5");
        EXPECT_EQ(Find<QLabel>(d, "4011")->text(), "Summe:");
        // Rows 0 to 10 hold the fractions and row 11 the sum, so the edit of row 12 has nothing to
        // show.
        EXPECT_FALSE(Find<QLineEdit>(d, "1012")->isVisible());
        EXPECT_TRUE(Find<QLineEdit>(d, "1000")->isReadOnly());
        TypeMasses(d);
        EXPECT_EQ(Text(d, "1000"), "20.0");
        EXPECT_EQ(Text(d, "3000"), "2.0");
        // Passing 2 mm is the pan plus rows 1 to 5: 20 + 30 + 70 + 130 + 150 + 150 = 550 g of 1000
        // g, hence 55 %.
        EXPECT_EQ(Text(d, "3005"), "55");
        EXPECT_EQ(Text(d, "1011"), "1000.0");
        EXPECT_EQ(Text(d, "1026"), "980.0");
        // 60 % lies a third of the way from 55 % at 2 mm to 70 % at 4 mm. Interpolated on the
        // logarithm of the size this gives 2 * 2^(1/3) = 2.520; a linear scale would give 2.667.
        EXPECT_EQ(Text(d, "1601"), "2.520");  // d60
        // A decimal comma is read as a point.
        Type(d, "1003", "130,0");
        EXPECT_EQ(Text(d, "1003"), "130.0");

        auto* vorschrift = Find<QComboBox>(d, "1030");
        ASSERT_EQ(vorschrift->count(), 3);
        EXPECT_EQ(vorschrift->currentIndex(), -1);
        vorschrift->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user,
        // so the test emits it itself. V1 has two requirements, hence the two rows expected in the
        // list.
        emit vorschrift->activated(0);
        EXPECT_EQ(d->model.Liste().GetRowCount(), 2);
        Find<QCheckBox>(d, "1378")->click();  // d60 into the report
        Click(d, "1");
      },
      &seen);
  ASSERT_TRUE(Edit());
  EXPECT_TRUE(seen);

  const std::string file = File();
  const std::string gespeichert = record.GetValue("KORNSUMMENLINIE");
  EXPECT_NE(file.find("KORNSUMMENLINIE=" + gespeichert + "\r\n"), std::string::npos) << file;
  // Cumulative percentages from the pan upwards, one for each of the rows 0 to 10. The value for
  // grains below 0.063 mm keeps its decimal here, the others are whole numbers.
  EXPECT_EQ(GetListValue(gespeichert, "SUMPROZ"), "2.0;5;12;25;40;55;70;85;95;100;100");
  EXPECT_EQ(GetListValue(gespeichert, "ALT"), "wert");
  EXPECT_NE(file.find("KORNSUMMENLINIE_KENNWERTE=d60 [mm]\xBF"
                      "2.520\r\n"),
            std::string::npos);
  EXPECT_NE(file.find("KORNSUMMENLINIE_KENNWERTAUSWAHL=#kw_d60#\r\n"), std::string::npos);
  EXPECT_NE(file.find("KORNSUMMENLINIE_KLEINER0063=2.0\r\n"), std::string::npos);
  EXPECT_NE(file.find("KORNSUMMENLINIE_ROT_GRUEN_STATUS=2\r\n"), std::string::npos);
  EXPECT_NE(file.find("V1#KORNSUMMENLINIE_DREIECKE=[h|16.000|90.000]"), std::string::npos);
  EXPECT_EQ(file.find("\n#KORNSUMMENLINIE_DREIECKE"), std::string::npos) << "no marks of no specification";
  EXPECT_NE(file.find("STS_TABELLE=TYP;0_32\xBF"), std::string::npos) << "V2's target curve, V1 shown";
  // The status is also up to date in the record in memory, not just in the file. It is 2 although
  // V1, the specification shown, is met: V2 fails with 55 % where 0-35 is required.
  EXPECT_EQ(record.GetStatus("KORNSUMMENLINIE"), 2);

  // Reopened: the same masses, percentages and verdicts.
  WhenDialogOpens<CGeo_KornsummenlinieDlg>([](CGeo_KornsummenlinieDlg* d) {
    EXPECT_EQ(Text(d, "1003"), "130.0");
    EXPECT_EQ(Text(d, "1025"), "1000.0");
    EXPECT_EQ(Text(d, "3005"), "55");
    EXPECT_EQ(Find<QComboBox>(d, "1030")->currentIndex(), 0);
    EXPECT_EQ(d->model.Liste().GetCell(0, CSollListCtrl_eineVorsch::kSpalteErfuellt), "ja");
    EXPECT_TRUE(Find<QCheckBox>(d, "1378")->isChecked());
    Click(d, "2");
  });
  // The second visit ends with Cancel, so it reports false even though the first one stored its
  // data.
  EXPECT_FALSE(Edit());
}

TEST_F(KornsummenlinieDlg, CancelLeavesTheFileAsItWas) {
  const std::string before = File();
  WhenDialogOpens<CGeo_KornsummenlinieDlg>([](CGeo_KornsummenlinieDlg* d) {
    TypeMasses(d);
    Click(d, "2");
  });
  EXPECT_FALSE(Edit());
  EXPECT_EQ(File(), before);
  EXPECT_EQ(record.GetValue("KORNSUMMENLINIE"), "ALT\xBFwert");
}

TEST_F(KornsummenlinieDlg, AMassConfirmedWithEnterIsStored) {
  WhenDialogOpens<CGeo_KornsummenlinieDlg>([](CGeo_KornsummenlinieDlg* d) {
    TypeMasses(d);
    auto* edit = Find<QLineEdit>(d, "1002");
    edit->setFocus();
    edit->clear();
    // The edit keeps the focus until Return closes the dialog, so OK has to take over a text whose
    // edit was never left.
    QTest::keyClicks(edit, "90");
    QTest::keyClick(edit, Qt::Key_Return);
  });
  ASSERT_TRUE(Edit());
  const std::string massen = GetListValue(record.GetValue("KORNSUMMENLINIE"), "AUSWAAGEN");
  // Row 2 rises from 70 to 90 g, which brings the typed masses to 1000 g and the pan down to 0.
  // Passing 0.125 mm falls from 5 to 3 %, while 0.25 mm stays at 12 %, as the 20 g only moved from
  // the pan to row 2.
  EXPECT_EQ(massen, "0.0;30.0;90.0;130.0;150.0;150.0;150.0;150.0;100.0;50.0;0.0;1000.0");
  EXPECT_EQ(GetListValue(record.GetValue("KORNSUMMENLINIE"), "SUMPROZ"), "0.0;3;12;25;40;55;70;85;95;100;100");
}

TEST_F(KornsummenlinieDlg, ReadOnlyOnlyShows) {
  const std::string before = File();
  WhenDialogOpens<CGeo_KornsummenlinieDlg>([](CGeo_KornsummenlinieDlg* d) {
    EXPECT_FALSE(Find<QPushButton>(d, "1")->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>(d, "1001")->isReadOnly());
    EXPECT_TRUE(Find<QLineEdit>(d, "1025")->isReadOnly());
    // With OK disabled, Return must neither store nor close; the dialog has to be still visible
    // afterwards.
    QTest::keyClick(Find<QLineEdit>(d, "1001"), Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    Click(d, "2");
  });
  EXPECT_FALSE(Edit(true));
  EXPECT_EQ(File(), before);
}

TEST_F(KornsummenlinieDlg, ADefaultThatCannotBeSavedIsTold) {
  // A plain file takes the name of the folder the default would be saved under, so the folder
  // cannot be made and saving fails.
  WriteBytes(dir.path() / "#daten", "keine Ordner");
  MessageCapture messages;
  WhenDialogOpens<CGeo_KornsummenlinieDlg>([](CGeo_KornsummenlinieDlg* d) {
    Find<QCheckBox>(d, "1370")->click();
    Click(d, "1114");
    Click(d, "2");
  });
  // The result does not matter here; the test is about the one message shown while the dialog was
  // open.
  Edit();
  ASSERT_EQ(messages.Messages().size(), 1u);
  // The captured texts are single-byte strings, with 0xFC for the u umlaut, not UTF-8 like the
  // window titles.
  EXPECT_NE(messages.Texts()[0].find("Kennwerte f\xFCr den Druck konnte nicht gespeichert werden"), std::string::npos);
}

TEST_F(KornsummenlinieDlg, ShiftAltOnTheChartOpensTheEditorWhoseDraggedPointBecomesMasses) {
  MessageCapture messages;
  bool editorGesehen = false;
  WhenDialogOpens<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
    TypeMasses(d);
    auto* vorschrift = Find<QComboBox>(d, "1030");
    vorschrift->setCurrentIndex(0);
    emit vorschrift->activated(0);  // V1: its limit marks go to the editor

    // Registered from within the outer script and before the click, because the click further down
    // returns only after the editor has closed.
    WhenDialogOpens<CVseDlg>(
        [&](CVseDlg* e) {
          EXPECT_EQ(e->windowTitle(), "VSE");
          // One point for each of the ten sieves, counted from 0 at 0.063 mm, so point 5 is 2 mm.
          // The pan has no point of its own. Point 9, 31.5 mm at 100 %, is fixed.
          ASSERT_EQ(e->model.Anzahl(), 10);
          EXPECT_EQ(e->model.Durchgang(5), 55);  // 2 mm
          EXPECT_FALSE(e->model.IsBeweglich(9));
          EXPECT_EQ(e->model.Diagramm().Dreiecke().size(), d->model.EditorDreiecke().size());
          // "Ende ..." stays above the drawing; the window fits the screen.
          auto* ende = Find<QPushButton>(e, "1");
          QWidget* flaeche = Find<QWidget>(e, "1008");
          EXPECT_TRUE(ende->isVisible());
          EXPECT_LE(ende->geometry().bottom(), flaeche->geometry().top());
          EXPECT_LE(e->sizeHint().width(), 1366);
          EXPECT_LE(e->sizeHint().height(), 700);

          // Hovering shows size and percentage in the caption.
          Schweben(flaeche, PunktPosition(e, 5) + QPoint(0, 40));
          EXPECT_EQ(e->model.GewaehlterPunkt(), -1);
          EXPECT_TRUE(e->windowTitle().startsWith("VSE    ")) << e->windowTitle().toStdString();
          EXPECT_TRUE(e->windowTitle().endsWith(" %"));

          // 2 mm dragged a little up follows the mouse, then far up stops at
          // the 4 mm point (70 %).
          Schweben(flaeche, PunktPosition(e, 5) + QPoint(2, 2));
          EXPECT_EQ(flaeche->cursor().shape(), Qt::SizeVerCursor);
          QTest::mousePress(flaeche, Qt::LeftButton, {}, PunktPosition(e, 5) + QPoint(2, 2));
          // From 2 pixels below the point to 10 above it: a 12 pixel drag, small enough to stay
          // between the starting 55 % and the neighbour's 70 %.
          QTest::mouseMove(flaeche, PunktPosition(e, 5) + QPoint(2, -10));
          EXPECT_GT(e->model.Durchgang(5), 55);
          EXPECT_LT(e->model.Durchgang(5), 70);
          EXPECT_EQ(e->windowTitle(), "VSE");
          // PunktPosition is asked again because the point has already moved. The drag ends at the
          // next point's value, which keeps the curve from falling towards larger sizes.
          QTest::mouseMove(flaeche, PunktPosition(e, 5) + QPoint(2, -400));
          QTest::mouseRelease(flaeche, Qt::LeftButton, {}, PunktPosition(e, 5) + QPoint(2, -400));
          EXPECT_EQ(e->model.Durchgang(5), 70);
          EXPECT_TRUE(e->model.Geaendert());
          EXPECT_EQ(flaeche->grab().toImage().pixelColor(PunktPosition(e, 5)), QColor(255, 0, 0)) << "drawn there";

          // The answer has to be queued before the click, since the question is asked while the
          // click is being handled.
          messages.QueueAnswer(MsgAnswer::Yes);
          Click(e, "1");
          EXPECT_FALSE(e->isVisible());
        },
        &editorGesehen);
    QTest::mouseClick(Find<QWidget>(d, "1028"), Qt::LeftButton, kShiftAlt);
    ASSERT_TRUE(editorGesehen);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Sollen die Änderungen an der Sieblinie übernommen werden?"_cp);

    // 1 - 2 mm now holds 30 %, 2 - 4 mm nothing; the rest as weighed.
    EXPECT_EQ(Text(d, "1005"), "300.0");
    // The step from 1 to 2 mm is now 70 - 40 = 30 %, or 300 g, and from 2 to 4 mm 70 - 70 = 0. The
    // two rows together still hold 300 g, so the pan and the dry mass do not change.
    EXPECT_EQ(Text(d, "1006"), "0.0");
    EXPECT_EQ(Text(d, "1004"), "150.0");
    EXPECT_EQ(Text(d, "3005"), "70");
    EXPECT_EQ(Text(d, "3006"), "70");
    EXPECT_EQ(Text(d, "1025"), "1000.0");
    Click(d, "1");
  });
  ASSERT_TRUE(Edit());
  EXPECT_EQ(GetListValue(record.GetValue("KORNSUMMENLINIE"), "SUMPROZ"), "2.0;5;12;25;40;70;70;85;95;100;100");
  EXPECT_EQ(GetListValue(record.GetValue("KORNSUMMENLINIE"), "AUSWAAGEN"),
            "20.0;30.0;70.0;130.0;150.0;300.0;0.0;150.0;100.0;50.0;0.0;1000.0");
}

TEST_F(KornsummenlinieDlg, EscapeEnterAndClosingLeaveTheEditorLikeEnde) {
  MessageCapture messages;
  WhenDialogOpens<CGeo_KornsummenlinieDlg>([&](CGeo_KornsummenlinieDlg* d) {
    TypeMasses(d);
    // Nothing moved: Escape, Enter and closing the window leave at once,
    // without a question.
    bool gesehen = false;
    for (auto verlassen : std::vector<std::function<void(CVseDlg*)>>{
             [](CVseDlg* e) { QTest::keyClick(e, Qt::Key_Escape); },
             [](CVseDlg* e) { QTest::keyClick(e, Qt::Key_Return); }, [](CVseDlg* e) { e->close(); }}) {
      // Cleared for each way of leaving, so that an editor seen in an earlier round cannot hide
      // one that failed to open.
      gesehen = false;
      WhenDialogOpens<CVseDlg>(
          [&](CVseDlg* e) {
            verlassen(e);
            EXPECT_FALSE(e->isVisible());
          },
          &gesehen);
      QTest::mouseClick(Find<QWidget>(d, "1028"), Qt::LeftButton, kShiftAlt);
      EXPECT_TRUE(gesehen);
    }
    EXPECT_TRUE(messages.Empty());

    // Moved: Escape asks; "Abbrechen" stays, "Nein" leaves and changes nothing.
    gesehen = false;
    WhenDialogOpens<CVseDlg>(
        [&](CVseDlg* e) {
          Ziehen(e, 2, -30);
          // One answer is queued for each Escape. After Cancel the editor keeps the moved point,
          // which is why the second Escape asks again, making two questions in all.
          messages.QueueAnswer(MsgAnswer::Cancel);
          QTest::keyClick(e, Qt::Key_Escape);
          EXPECT_TRUE(e->isVisible());
          messages.QueueAnswer(MsgAnswer::No);
          QTest::keyClick(e, Qt::Key_Escape);
          EXPECT_FALSE(e->isVisible());
        },
        &gesehen);
    QTest::mouseClick(Find<QWidget>(d, "1028"), Qt::LeftButton, kShiftAlt);
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(messages.Texts().size(), 2u);
    // The dragged point 2 is 0.25 mm, the border between rows 2 and 3. Their masses and the 12 %
    // passing show that the answer No dropped the change.
    EXPECT_EQ(Text(d, "1002"), "70.0");
    EXPECT_EQ(Text(d, "1003"), "130.0");
    EXPECT_EQ(Text(d, "3002"), "12");
    Click(d, "2");
  });
  EXPECT_FALSE(Edit());
}

TEST_F(KornsummenlinieDlg, TheEditorOpensOnlyWithShiftAltOnATypedDryMass) {
  WhenDialogOpens<CGeo_KornsummenlinieDlg>([](CGeo_KornsummenlinieDlg* d) {
    // The right keys alone are not enough: without a dry mass there are no percentages to edit.
    // After TypeMasses the same click opens the editor.
    EXPECT_FALSE(EditorOeffnet(d, kShiftAlt)) << "no dry mass";
    TypeMasses(d);
    EXPECT_FALSE(EditorOeffnet(d, Qt::NoModifier));
    EXPECT_FALSE(EditorOeffnet(d, Qt::ShiftModifier));
    EXPECT_FALSE(EditorOeffnet(d, Qt::AltModifier));
    EXPECT_TRUE(EditorOeffnet(d, kShiftAlt));
    Click(d, "2");
  });
  EXPECT_FALSE(Edit());
  WhenDialogOpens<CGeo_KornsummenlinieDlg>([](CGeo_KornsummenlinieDlg* d) {
    EXPECT_FALSE(EditorOeffnet(d, kShiftAlt)) << "read-only";
    Click(d, "2");
  });
  EXPECT_FALSE(Edit(true));
}

// Paints the model straight into an image, without a dialog, and compares single pixels at places
// computed from the chart's own coordinates.
TEST_F(KornsummenlinieDlg, TheChartRendersCurveAndLimitMarks) {
  CGeo_KornsummenlinieModel model;
  const CMaterial* material = record.GetMaterial();
  model.material = material;
  model.vorschriften = &record.GetVorschriften();
  model.nennkornsiebe = nennkornsiebe;
  model.dataPath = dir.str();
  // Init comes after the material, specifications and folder are set, and before the masses, which
  // go into the rows it lays out. Row 0 is the pan, hence the i + 1 when filling them.
  model.Init();
  for (size_t i = 0; i < kMassen.size(); ++i) model.zeilen[i + 1].auswaage = kMassen[i];
  model.trockenmasse = "1000";
  model.Recalculate();
  model.SelectVorschrift(0);  // V1: 90-99 % through 16 mm

  QImage image(640, 420, QImage::Format_RGB32);
  // Magenta is not a colour expected below, so a spot the chart failed to paint cannot pass for
  // white background.
  image.fill(Qt::magenta);
  const RectF rect{0, 0, 640, 420};
  constexpr double kProMm = 4;
  {
    // The inner block ends the painter before the image's pixels are read.
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    model.PaintChart(canvas, rect, kProMm);
  }
  // Built with the same rectangle and scale as PaintChart, so that Punkt gives the pixel where the
  // chart drew a position.
  const KornsummenlinieAbbildung a(rect, kProMm);
  auto pixel = [&](PointF p) { return image.pixelColor(int(p.x), int(p.y)); };

  // Background white, where nothing else is.
  EXPECT_EQ(pixel({630, 5}), QColor(Qt::white));
  // The curve in the middle of its first segment: blue.
  const LDG_LINIE& segment = model.Chart().kurvenLinien.at(4);
  // The midpoint keeps clear of the measured points at both ends, where red dots cover the blue
  // line.
  EXPECT_EQ(pixel(a.Punkt((segment.x1 + segment.x2) / 2, (segment.y1 + segment.y2) / 2)), QColor(0, 0, 191));
  // The lower limit at 16 mm and 90 %: a black head below the point.
  const LDG_DREIECK& untere = model.Chart().dreiecke.at(0);
  ASSERT_EQ(untere.yValue, 90);
  const PointF tip = a.Punkt(untere.x, untere.y);
  // Image y grows downwards, so adding the length lands below the tip, inside the head, and
  // subtracting it lands above, where the background has to be white.
  EXPECT_EQ(pixel({tip.x, tip.y + a.Laenge(60)}), QColor(Qt::black));
  EXPECT_EQ(pixel({tip.x, tip.y - a.Laenge(60)}), QColor(Qt::white));
  // A measured point: a dark red dot.
  const LDG_PUNKT& punkt = model.Chart().kurvenPunkte.at(5);
  EXPECT_EQ(pixel(a.Punkt(punkt.x, punkt.y)), QColor(191, 0, 0));
}

}  // namespace
