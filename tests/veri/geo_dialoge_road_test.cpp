// The geometric property dialogs on their road: the lab-number dialog's
// button opens the dialog, the test types (or fills a calculation sheet),
// OK stores the result in the lab-number file and the button takes the
// status colour of the result.
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWindow>
#include <memory>
#include <set>

#include "common/text_literal.h"
#include "common/ui/column_widths.h"
#include "common/ui/keyboard_rules.h"
#include "common/ui/screen_fit.h"
#include "common/ui/small_controls.h"
#include "tests/support/hang_bound.h"
#include "tests/support/temp_dir.h"
#include "tests/veri/labornr_road.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "veri/grading/ui/geo_bemerkung_dlg.h"
#include "veri/grading/ui/geo_blatt_dlg.h"
#include "veri/grading/ui/geo_bruchflaechigkeit_dlg.h"
#include "veri/grading/ui/geo_fliesskoeff_dlg.h"
#include "veri/grading/ui/geo_kennzahl_dlg.h"
#include "veri/grading/ui/geo_muschelschalen_dlg.h"
#include "veri/grading/ui/geo_stoffl_zusammensetzung_dlg.h"
#include "veri/procedures/ui/anteil_blaetter_dlg.h"
#include "veri/specs/ui/soll_list_view.h"

namespace {

using testing_support::Click;
using testing_support::Text;
using testing_support::Type;
using testing_support::WhenShown;

// What the lab-number dialog shows after the property dialog.
struct GeoRoadErgebnis {
  bool gezeigt = false;
  int status = -1;     // the button's status number
  bool farbe = false;  // the button shows the colour of that status
};

// Calls `seen` with every object (or `watched`) that gets an event of `type`
// while it lives.
class EventWatch : public QObject {
 public:
  EventWatch(QEvent::Type type, std::function<void(QObject*)> seen) : EventWatch(qApp, type, std::move(seen)) {}
  EventWatch(QObject* watched, QEvent::Type type, std::function<void(QObject*)> seen)
      : type_(type), seen_(std::move(seen)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == type_) seen_(watched);
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void(QObject*)> seen_;
};

class GeoRoad : public LabornrRoad {
 protected:
  // 23-002, a 2/8 chipping whose asphalt specification (0001) asks for
  // particle shape (SI20), flakiness (FI20) and crushed surfaces (C90/1).
  CLaborNr& Splitt() { return *app_.laborNummern[1]; }

  // The record's first specification asks for the property with the
  // requirement; the record is saved so.
  void RequireGeo(CLaborNr& record, const std::string& freigabe, const std::string& key,
                  const std::string& anforderung) {
    CMaterial& material = *record.GetMaterial();
    const std::string id = record.GetVorschriften().front().ID;
    material.SetAnforderung(id, "GEOSEITE_IDS", material.FindAnforderung(id, "GEOSEITE_IDS") + " " + freigabe);
    material.SetAnforderung(id, key, anforderung);
    ASSERT_TRUE(record.Save());
  }

  // Opens the lab-number dialog on the record and clicks the button; `act`
  // fills the dialog, which then gets its OK (unless `act` closed it), and
  // the lab-number dialog is closed.
  template <typename Dialog>
  GeoRoadErgebnis EnterGeo(CLaborNr& record, int controlId, const std::function<void(Dialog*)>& act) {
    GeoRoadErgebnis e;
    CLabornrDlg hub(record, false, app_);
    hub.show();
    QApplication::setActiveWindow(&hub);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&hub, testing_support::kHangBoundMs));
    auto* button = hub.findChild<QPushButton*>(QString::number(controlId));
    EXPECT_TRUE(button && button->isEnabled()) << controlId;
    if (!button) return e;
    bool finished = false;
    WhenShown<Dialog>(
        [&](Dialog* dialog) {
          act(dialog);
          if (dialog->isVisible()) Click(dialog, "1");
          if (dialog->isVisible()) dialog->reject();
        },
        &e.gezeigt, testing_support::kUntilShown, &finished);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(testing_support::WaitUntilFinished(finished));
    e.status = hub.Model().GetGeoButtonStatus(controlId);
    if (const std::optional<GeoIconFarben> farben = GeoStatusIconFarben(e.status)) {
      const QImage bild = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QRgb gesucht = qRgb(farben->innen.r, farben->innen.g, farben->innen.b);
      for (int y = 0; y < bild.height() && !e.farbe; ++y)
        for (int x = 0; x < bild.width() && !e.farbe; ++x) e.farbe = bild.pixel(x, y) == gesucht;
    }
    hub.accept();
    return e;
  }
};

TEST_F(GeoRoad, ParticleShapeFromItsSheetIsStoredAndTheButtonTurnsGreen) {
  const GeoRoadErgebnis e = EnterGeo<CGeo_KornformDlg>(Splitt(), 1023, [](CGeo_KornformDlg* d) {
    EXPECT_EQ(d->windowTitle().toStdString(),
              "Kornformkennzahl DIN EN 933-4 [M.-%] :  [23-002] 2/8 Edelsplitt gebrochen");
    QTest::mouseClick(d->findChild<QCheckBox*>("1050"), Qt::LeftButton);
    EXPECT_TRUE(d->findChild<QLineEdit*>("8001")->isReadOnly()) << "the value comes from the sheet";
    bool blatt = false;
    WhenShown<CGeo_b_KornformDlg>(
        [](CGeo_b_KornformDlg* sheet) {
          Type(sheet, "1069", "12,5");
          Type(sheet, "1076", "237.5");
          EXPECT_EQ(Text(sheet, "1078"), "250.0");
          EXPECT_EQ(Text(sheet, "1206"), "5");
          Click(sheet, "1");
        },
        &blatt);
    Click(d, "1051");
    EXPECT_TRUE(blatt);
    EXPECT_EQ(Text(d, "8001"), "5");
    d->findChild<CMonatComboBox*>("1037")->SetText("04.2024");
  });
  ASSERT_TRUE(e.gezeigt);
  EXPECT_EQ(FileValue(Splitt(), "KORNFORM"), "5@{{SOLL}}@{{IST}}@{{ERFUELLT}}@04.2024");
  EXPECT_EQ(FileValue(Splitt(), "0001#KORNFORM"), "5@SI<t>20<n>@@ja@04.2024");
  EXPECT_EQ(FileValue(Splitt(), "KORNFORM_B").substr(0, 11), "12.5|237.5|");
  EXPECT_EQ(FileValue(Splitt(), "KORNFORM_B_BOOL"), "1");
  EXPECT_EQ(FileValue(Splitt(), "KORNFORM_ROT_GRUEN_STATUS"), "1");
  EXPECT_EQ(e.status, 1);
  EXPECT_TRUE(e.farbe) << "green";

  // Reopened, it shows what was stored; Cancel changes nothing.
  const std::string vorher = testing_support::ReadBytes(Splitt().GetPath());
  EnterGeo<CGeo_KornformDlg>(Splitt(), 1023, [](CGeo_KornformDlg* d) {
    EXPECT_EQ(Text(d, "8001"), "5");
    EXPECT_EQ(d->findChild<CMonatComboBox*>("1037")->Text(), "04.2024");
    EXPECT_TRUE(d->findChild<QCheckBox*>("1050")->isChecked());
    QTest::mouseClick(d->findChild<QCheckBox*>("1050"), Qt::LeftButton);
    Type(d, "8001", "40");
    d->reject();
  });
  EXPECT_EQ(testing_support::ReadBytes(Splitt().GetPath()), vorher);
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(GeoRoad, FlakinessNotMetTurnsTheButtonRed) {
  bool blatt = false;
  const GeoRoadErgebnis e = EnterGeo<CGeo_PlattigkeitDlg>(Splitt(), 1024, [&](CGeo_PlattigkeitDlg* d) {
    QTest::mouseClick(d->findChild<QCheckBox*>("1050"), Qt::LeftButton);
    WhenShown<CGeo_b_PlattigkeitDlg>(
        [](CGeo_b_PlattigkeitDlg* sheet) {
          EXPECT_EQ(Text(sheet, "1282"), "20/25");
          Type(sheet, "1283", "200");
          Type(sheet, "1285", "52");
          EXPECT_EQ(Text(sheet, "1286"), "26.0");
          EXPECT_EQ(Text(sheet, "1325"), "26");
          Click(sheet, "1");
        },
        &blatt);
    Click(d, "1051");
    EXPECT_EQ(Text(d, "8001"), "26");
  });
  ASSERT_TRUE(e.gezeigt);
  EXPECT_TRUE(blatt);
  EXPECT_EQ(FileValue(Splitt(), "0001#PLATTIGKEITSKENNZAHL"), "26@FI<t>20<n>@@nein@");
  EXPECT_EQ(GetField(FileValue(Splitt(), "PLATTIGKEITSKENNZAHL_B"), '|', 5), "200.0");
  EXPECT_EQ(e.status, 2);
  EXPECT_TRUE(e.farbe) << "red";
}

TEST_F(GeoRoad, CrushedSurfacesAboveHundredAreRefusedThenTakenFromTheSheet) {
  bool blatt = false;
  const GeoRoadErgebnis e = EnterGeo<CGeo_BruchflaechigkeitDlg>(Splitt(), 1025, [&](CGeo_BruchflaechigkeitDlg* d) {
    Type(d, "1033", "60");
    Type(d, "1034", "30");
    Type(d, "1035", "20");
    EXPECT_EQ(Text(d, "1049"), "90");
    EXPECT_EQ(Text(d, "1036"), "");
    Click(d, "1");
    ASSERT_TRUE(d->isVisible()) << "refused";
    ASSERT_EQ(messages_.Texts().size(), 1u);
    EXPECT_NE(messages_.Texts()[0].find("mehr als 100 M.-%"), std::string::npos);

    QTest::mouseClick(d->findChild<QCheckBox*>("1050"), Qt::LeftButton);
    WhenShown<CGeo_b_BruchflaechigkeitDlg>(
        [](CGeo_b_BruchflaechigkeitDlg* sheet) {
          Type(sheet, "1041", "300");
          Type(sheet, "1042", "100");
          Type(sheet, "1043", "50");
          Type(sheet, "1091", "50");
          EXPECT_EQ(Text(sheet, "1135"), "500.0");
          EXPECT_EQ(Text(sheet, "1113"), "60");
          Click(sheet, "1");
        },
        &blatt);
    Click(d, "1051");
    EXPECT_EQ(Text(d, "1035"), "10");
    EXPECT_EQ(Text(d, "1036"), "10");
    EXPECT_EQ(Text(d, "1049"), "80");
  });
  ASSERT_TRUE(e.gezeigt);
  EXPECT_TRUE(blatt);
  EXPECT_EQ(FileValue(Splitt(), "BRUCHFLAECHIGKEIT"), "60@20@10@10@80@{{SOLL}}@{{IST}}@{{ERFUELLT}}@");
  EXPECT_EQ(FileValue(Splitt(), "0001#BRUCHFLAECHIGKEIT"), "60@20@10@10@80@C<t>90/1<n>@C<t>50/10<n>@nein@");
  EXPECT_EQ(FileValue(Splitt(), "BRUCHFLAECHIGKEIT_B_BOOL"), "1");
  EXPECT_EQ(e.status, 2);
  EXPECT_TRUE(e.farbe);
}

// Opened from the lab-number dialog as the program opens it (screen fit and
// keyboard rules installed), twenty times: the crushed-surfaces window opens
// at the width its requirement list's columns need, the same every time,
// and has that width already when it goes onto the screen. On a desktop
// (QT_QPA_PLATFORM=xcb, a window manager) a window widened after that came
// out wrong in about one opening of twenty: it took back the width it was
// shown with (663 for 1138), or was fitted to a frame the window manager
// was still making (1364).
TEST_F(GeoRoad, CrushedSurfacesOpenAtTheWidthOfTheirColumnsEveryTime) {
  InstallScreenFit();
  InstallKeyboardRules();
  // The width each window has when it is handed to the screen: the width it
  // keeps (a later one races with the window manager). The watch is put on
  // the window before the list's own show event: a watch put on earlier
  // sees the event later, after what the list does then.
  std::vector<int> breitenAmSchirm;
  std::vector<std::unique_ptr<EventWatch>> amSchirm;
  EventWatch wennGezeigt(QEvent::Show, [&](QObject* watched) {
    auto* liste = qobject_cast<CSollListView*>(watched);
    auto* fenster = liste ? qobject_cast<CGeo_BruchflaechigkeitDlg*>(liste->window()) : nullptr;
    if (!fenster || !fenster->windowHandle() || !IsOpening(fenster)) return;
    amSchirm.push_back(std::make_unique<EventWatch>(fenster->windowHandle(), QEvent::Show, [&, fenster](QObject*) {
      breitenAmSchirm.push_back(fenster->width());
    }));
  });
  std::vector<int> breiten;
  for (int mal = 0; mal < 20; ++mal) {
    SCOPED_TRACE(mal);
    const GeoRoadErgebnis e = EnterGeo<CGeo_BruchflaechigkeitDlg>(Splitt(), 1025, [&](CGeo_BruchflaechigkeitDlg* d) {
      ASSERT_TRUE(QTest::qWaitForWindowExposed(d, testing_support::kHangBoundMs));
      // Until the window manager is through with it: the same frame a few
      // turns of the event loop in a row.
      QRect frame;
      for (int gleich = 0, runden = 0; gleich < 4 && runden < 100; ++runden) {
        QTest::qWait(20);
        gleich = d->frameGeometry() == frame ? gleich + 1 : 0;
        frame = d->frameGeometry();
      }
      breiten.push_back(d->width());

      auto* liste = d->findChild<CSollListView*>("5024");
      ASSERT_TRUE(liste);
      // As wide as the columns need, where the screen has room for it: room
      // beside the frame, which a desktop makes only once the window is on
      // it (the window opens with room kept for the usual frame).
      const QMargins rahmen = WindowFrameMargins(d);
      const int rand =
          std::max(rahmen.left() + rahmen.right(), kAssumedWindowFrame.left() + kAssumedWindowFrame.right());
      const int raum = AvailableScreenArea(d).width() - rand;
      const int noetig = d->width() + WidthForWholeColumns(liste) - liste->width();
      EXPECT_GE(d->width(), std::min(noetig, raum)) << "the columns behind a scroll bar";
      d->reject();
    });
    ASSERT_TRUE(e.gezeigt);
  }
  EXPECT_EQ(std::set<int>(breiten.begin(), breiten.end()).size(), 1u) << ::testing::PrintToString(breiten);
  EXPECT_EQ(breitenAmSchirm, breiten) << "widened after it went onto the screen";
}

TEST_F(GeoRoad, FlowCoefficientIsStoredWithItsTimes) {
  RequireGeo(Sand(), "FLIESSKOEFF", "FLIESSKOEFFIZIENT_KAT", "|1||GE_35||[@@@@GE_35]");
  const GeoRoadErgebnis e = EnterGeo<CGeo_FliesskoeffDlg>(Sand(), 1026, [](CGeo_FliesskoeffDlg* d) {
    Type(d, "1046", "30");
    Type(d, "1039", "40");
    Type(d, "1040", "41,2");
    Type(d, "1044", "2,6548");
    EXPECT_EQ(Text(d, "1034"), "43.2");
    EXPECT_EQ(Text(d, "1045"), "43");
    EXPECT_EQ(Text(d, "1592"), "32");
  });
  ASSERT_TRUE(e.gezeigt);
  EXPECT_EQ(FileValue(Sand(), "FLIESSKOEFFIZIENT"),
            "42.0@43.2@@@@43@2.65@30@{{SOLL}}@{{IST}}@{{ERFUELLT}}@40.0@41.2@@@");
  EXPECT_EQ(FileValue(Sand(), "FLIESSKOEFFIZIENT_ROT_GRUEN_STATUS"), "1");
  EXPECT_EQ(e.status, 1);
  EXPECT_TRUE(e.farbe);
}

TEST_F(GeoRoad, ShellContentIsJudgedAndTakesTheValueOfItsSheet) {
  RequireGeo(Sand(), "MUSCHELSCHALENGEHALT", "MUSCHELSCHALENGEHALT_KAT", "|1||LE_10||[@@@@LE_10]");
  GeoRoadErgebnis e = EnterGeo<CGeo_MuschelschalenDlg>(Sand(), 1027, [](CGeo_MuschelschalenDlg* d) {
    Type(d, "8001", "12,4");
    EXPECT_EQ(Text(d, "8001"), "12");
  });
  ASSERT_TRUE(e.gezeigt);
  EXPECT_EQ(FileValue(Sand(), "MUSCHELSCHALENGEHALT"), "12@{{SOLL}}@{{IST}}@{{ERFUELLT}}");
  EXPECT_EQ(FileValue(Sand(), Sand().GetVorschriften().front().ID + "#MUSCHELSCHALENGEHALT"), "12@LE_10@@nein");
  EXPECT_EQ(e.status, 2);
  EXPECT_TRUE(e.farbe);

  // "&Berechnen": the shell-content sheet of the calculation sheets.
  bool blatt = false;
  e = EnterGeo<CGeo_MuschelschalenDlg>(Sand(), 1027, [&](CGeo_MuschelschalenDlg* d) {
    WhenShown<C_B_PCDlg_Muschelgehalt>(
        [](C_B_PCDlg_Muschelgehalt* sheet) {
          Type(sheet, "1147", "600");
          Type(sheet, "1145", "49");
          EXPECT_EQ(Text(sheet, "1146"), "8");
          Click(sheet, "1");
        },
        &blatt);
    Click(d, "4003");
    EXPECT_EQ(Text(d, "8001"), "8");
  });
  EXPECT_TRUE(blatt);
  EXPECT_EQ(FileValue(Sand(), "MUSCHELSCHALENGEHALT"), "8@{{SOLL}}@{{IST}}@{{ERFUELLT}}");
  EXPECT_EQ(FileValue(Sand(), "MUSCHELSCHALENGEHALT_BERECHNUNG"), "600;49;8;");
  EXPECT_EQ(e.status, 1);
  EXPECT_TRUE(e.farbe);
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(GeoRoad, ConstituentsAbsentFromTheSampleMeetTheirLimits) {
  RequireGeo(Sand(), "STOFFL_ZUSAMMENSETZUNG", "STOFFL_ZUSAMMENSETZUNG", "||RC_BAUSTOFFE|RC_BAUSTOFFE");
  const GeoRoadErgebnis e = EnterGeo<CGeo_StofflZusammensetzungDlg>(Sand(), 1030, [](CGeo_StofflZusammensetzungDlg* d) {
    EXPECT_EQ(Text(d, "1037").toStdString(), "Anforderungen gemäß TL Gestein-StB 04, Tabelle B.1, RC-Baustoffe");
    EXPECT_TRUE(d->findChild<QLineEdit*>("1038")->isReadOnly()) << "a fixed name";
    EXPECT_TRUE(d->findChild<QLineEdit*>("1021")->isReadOnly()) << "no floating volume under this set";
    Type(d, "1009", "150");
    Type(d, "1015", "300");
    Type(d, "1011", "50");
    EXPECT_EQ(Text(d, "2000"), "30.0");
    EXPECT_EQ(Text(d, "2002"), "0.0") << "absent";
    EXPECT_EQ(Text(d, "1030"), "500.0");
    EXPECT_EQ(Text(d, "1031"), "100.0");
  });
  ASSERT_TRUE(e.gezeigt);
  const std::string record = FileValue(Sand(), "STOFFL_ZUSAMMENSETZUNG");
  EXPECT_TRUE(record.starts_with("[1]Ausbauasphalt;30.0;<= 30;150.0;<= 30;1@")) << record;
  EXPECT_EQ(FileValue(Sand(), Sand().GetVorschriften().front().ID + "#STOFFL_ZUSAMMENSETZUNG"), record);
  EXPECT_EQ(e.status, 1);
  EXPECT_TRUE(e.farbe);
}

TEST_F(GeoRoad, TheRemarkKeepsItsLines) {
  const GeoRoadErgebnis e = EnterGeo<CGeo_BemerkungDlg>(Sand(), 1031, [](CGeo_BemerkungDlg* d) {
    EXPECT_EQ(d->windowTitle().toStdString(), "Bemerkungen :  [23-001] 0/2 Sand gewaschen");
    d->findChild<QPlainTextEdit*>("8001")->setPlainText("feucht\nKlumpen");
  });
  ASSERT_TRUE(e.gezeigt);
  EXPECT_EQ(FileValue(Sand(), "GEO_BEMERKUNG"), "feucht{{CR}}Klumpen");
  EXPECT_EQ(FileValue(Sand(), "GEO_BEMERKUNG_ROT_GRUEN_STATUS"), "") << "no status";
}

// A property the material does not ask for opens only with Alt, read-only.
TEST_F(GeoRoad, PropertiesNotAskedForOpenReadOnly) {
  CLaborNr& record = Sand();
  const std::string vorher = testing_support::ReadBytes(record.GetPath());
  CLabornrDlg hub(record, false, app_);
  hub.show();
  QApplication::setActiveWindow(&hub);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&hub, testing_support::kHangBoundMs));
  int geoeffnet = 0;
  auto nurLesen = [&](QDialog* d) {
    ++geoeffnet;
    EXPECT_FALSE(d->findChild<QPushButton*>("1")->isEnabled()) << d->objectName().toStdString();
    d->accept();  // Enter: refused
    EXPECT_TRUE(d->isVisible());
    d->reject();
  };
  auto oeffne = [&](int controlId, auto* typ) {
    using Dialog = std::remove_pointer_t<decltype(typ)>;
    QPushButton* button = hub.findChild<QPushButton*>(QString::number(controlId));
    EXPECT_FALSE(button->isEnabled()) << controlId;
    QTest::keyPress(&hub, Qt::Key_Alt, Qt::AltModifier);
    ASSERT_TRUE(button->isEnabled());
    bool seen = false, finished = false;
    WhenShown<Dialog>([&](Dialog* d) { nurLesen(d); }, &seen, testing_support::kUntilShown, &finished);
    QTest::mouseClick(button, Qt::LeftButton, Qt::AltModifier);
    ASSERT_TRUE(testing_support::WaitUntilFinished(finished));
    EXPECT_TRUE(seen) << controlId;
    EXPECT_FALSE(button->isEnabled()) << "set back for the Alt key up";
  };
  oeffne(1023, static_cast<CGeo_KornformDlg*>(nullptr));
  oeffne(1024, static_cast<CGeo_PlattigkeitDlg*>(nullptr));
  oeffne(1025, static_cast<CGeo_BruchflaechigkeitDlg*>(nullptr));
  oeffne(1026, static_cast<CGeo_FliesskoeffDlg*>(nullptr));
  oeffne(1027, static_cast<CGeo_MuschelschalenDlg*>(nullptr));
  oeffne(1030, static_cast<CGeo_StofflZusammensetzungDlg*>(nullptr));
  EXPECT_EQ(geoeffnet, 6);

  // The button's context menu opens it read-only too.
  bool menu = false, seen = false, finished = false;
  WhenShown<QMenu>(
      [](QMenu* m) {
        QAction* action = m->findChild<QAction*>("schreibgeschuetztOeffnen");
        ASSERT_NE(action, nullptr);
        m->close();
        action->trigger();
      },
      &menu);
  WhenShown<CGeo_FliesskoeffDlg>([&](CGeo_FliesskoeffDlg* d) { nurLesen(d); }, &seen, testing_support::kUntilShown,
                                 &finished);
  QPushButton* fliess = hub.findChild<QPushButton*>("1026");
  const QPoint mitte = fliess->rect().center();
  QContextMenuEvent kontext(QContextMenuEvent::Mouse, mitte, fliess->mapToGlobal(mitte));
  QApplication::sendEvent(fliess, &kontext);
  ASSERT_TRUE(testing_support::WaitUntilFinished(finished));
  EXPECT_TRUE(menu);
  EXPECT_EQ(geoeffnet, 7);
  EXPECT_EQ(testing_support::ReadBytes(record.GetPath()), vorher) << "nothing stored";
  hub.reject();
  EXPECT_TRUE(messages_.Empty());
}

}  // namespace
