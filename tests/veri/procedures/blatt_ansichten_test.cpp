// The views of the density, water, filler, ring-and-ball and share sheets:
// each opens through the sheet-view table on its model with the control of
// every cell (computed cells read-only), fits a 1366x768 screen, computes
// what is typed when a field is left, and its OK gives the record back.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>
#include <memory>

#include "platform/qt/text_convert.h"
#include "tests/veri/procedures/blatt_eingabe.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "veri/dialogs/ui/pcber_dlg.h"
#include "veri/procedures/anteil_blaetter.h"
#include "veri/procedures/berechnungsblatt_aufruf.h"
#include "veri/procedures/dichte_blaetter.h"
#include "veri/procedures/fueller_blaetter.h"
#include "veri/procedures/pcdlg_standard_model.h"
#include "veri/procedures/ring_kugel_blatt.h"
#include "veri/procedures/rohdichte_wasser_blatt.h"
#include "veri/procedures/ui/berechnungsblatt_dialoge.h"
#include "veri/procedures/wasser_blaetter.h"
#include "veri/specs/pruefkriterium.h"

namespace {

using namespace testing_support;
using Blatt = std::function<std::unique_ptr<CPCBerDlgModel>()>;

// Returns a factory and not a sheet, because each case builds its model twice: once for typing and
// once to open the stored record. The arguments are captured by value, so the factory can be kept
// in the table of cases after this call has ended.
template <class Model, class... Args>
Blatt Neu(Args... args) {
  return [=] { return std::make_unique<Model>(args...); };
}

// A text that none of the forms has as its own title. A window showing it can only have taken it
// from the model.
const char* const kOeffnerTitel = "Titel des Ergebnisdialogs";

QString Id(int id) {
  return QString::number(id);
}

TEST(BlattAnsichten, EverySheetShowsItsCellsComputesWhatIsTypedAndGivesItsRecordBack) {
  // The inputs are texts as a user would type them, some with a decimal comma. erwartet names the
  // cells to be read before OK, and record is the complete text that OK must write.
  struct Fall {
    const char* name;
    Blatt blatt;
    int vorlage;
    const char* titel;  // the form's own; null: the opener's
    Eingaben eingaben;
    Eingaben erwartet;
    const char* record;
  };
  const Fall faelle[] = {
      {"pycnometer",
       Neu<CPcDlg_B_3RohWasserModel>(7),
       5028,
       nullptr,
       {{1415, "P 7"}, {1435, "50"}, {1499, "300,00"}, {1419, "700"}, {1459, "855"}, {1473, "252.5"}},
       {{1455, "250.00"}, {1477, "2.56"}, {1491, "2.63"}, {1495, "2.59"}, {1451, "1.0"}},
       "250.00@252.50@1.0@|@@@|@@@|@@@|"
       "P 7@50.00@300.00@250.00@700.00@855.00@252.50@2.56@2.63@2.59@|@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|"},
      {"basket",
       Neu<CPcDlg_B_3RohWassKorbModel>(8),
       5032,
       nullptr,
       {{1450, "250"}, {1472, "155"}, {1476, "252,5"}},
       {{1490, "2.56"}, {1494, "2.63"}, {1498, "2.59"}, {1454, "1.0"}},
       "@@@|@@@|@@@|250.00@252.50@1.0@|@@@@@@@@@@|@@@@@@@@@@|@@@@@@@@@@|"
       "@@@@250.00@155.00@252.50@2.56@2.63@2.59@|"},
      {"bulk density",
       Neu<C_PC_B_SchuettdichteModel>(9),
       5033,
       nullptr,
       {{1033, "300"}, {1034, "250.0"}, {1035, "700.0"}},
       {{1033, "300.0"}, {1036, "1.600"}, {1414, "1.60"}},
       "300.0@250.0@700.0@1.600@@|@@@@@|@@@@1.60@|"},
      {"filler density",
       Neu<C_PC_B_RohdichteFuellerModel>(88),
       5035,
       nullptr,
       {{1034, "30"}, {1035, "40"}, {1037, "86"}, {1039, "50"}},
       {{1042, "2.5896"}, {1493, "2.59"}},
       "@30.0000@40.0000@10.0000@86.0000@50.0000@46.0000@46.1384@3.8616@2.5896@|@@@@@@@@@@|@@@@@@@@@@|"},
      {"standard density",
       Neu<C_PC_B_Rohdichte_StandardModel>(4),
       5038,
       nullptr,
       {{1033, "30"}, {1034, "40"}, {1035, "86"}, {1036, "50"}, {1037, "0,997"}},
       {{1039, "2.590"}, {1412, "2.59"}},
       "30.00@40.00@86.00@50.00@0.997@2.590@|@@@@@@|"},
      {"water absorption",
       Neu<C_PC_B_Wasseraufn_VerwitterungModel>(35),
       5040,
       nullptr,
       {{1416, "500"}, {1417, "506"}},
       {{1418, "6.00"}, {1419, "1.2"}, {1432, "6.00"}, {1433, "1.2"}},
       "@@@@|@@@@|@@@@|500.00@506.00@6.00@1.2@|@@6.00@1.2@|"},
      {"water solubility",
       Neu<C_PC_B_Fueller_WasserloesModel>(78),
       5034,
       nullptr,
       {{1039, "20"}, {1040, "10"}, {1038, "29,9"}},
       {{1041, "9.9000"}, {1042, "1.00"}, {1044, "1.0"}},
       "@@@@@|20.0000@10.0000@29.9000@9.9000@1.00@|"},
      {"water sensitivity",
       Neu<C_PC_B_Wasserempf_FuellerModel>(79),
       5036,
       nullptr,
       {{1033, "10"}, {1034, "1"}, {1035, "1.123"}},
       {{1036, "1.23"}, {1037, "2"}},
       "10.000@1.000@1.123@1.23@|"},
      {"micro-Deval",
       Neu<C_PC_B_VerschleissModel>(33),
       5039,
       nullptr,
       {{1033, "500"}, {1034, "440"}, {1040, "500"}, {1038, "430"}},
       {{1035, "12.0"}, {1041, "14.0"}, {1411, "13"}},
       "500@440@12.0@|500@430@14.0@|"},
      {"water content",
       Neu<C_B_PCDlg_FuellerWassergehaltModel>(74),
       193,
       nullptr,
       {{1112, "120"}, {1007, "110"}, {1019, "20"}},
       {{1036, "100.0"}, {1037, "90.0"}, {1008, "11.1"}},
       "[120.0;110.0;20.0]"},
      {"loss on ignition",
       Neu<C_B_PCDlg_GlueverlustModel>(67),
       5041,
       "Berechnung Glühverlust",
       {{1147, "100"}, {1410, "300"}, {1430, "290"}},
       {{1450, "5.0"}},
       "[100.00;300.00;290.00;5.0]"},
      {"void content",
       Neu<C_B_PCDlg_HohlraumgehaltModel>(75),
       191,
       "Hohlraumgehalt",
       {{1147, "50"}, {1145, "50"}, {1146, "50"}, {1410, "17.7"}, {1411, "17.7"}, {1412, "17.7"}, {1430, "2.65"}},
       {{1432, "2.65"}, {1450, "73.6"}, {1452, "73.6"}, {1043, "73.6"}},
       "[50.00;50.00;50.00][17.70;17.70;17.70][2.65]"},
      {"ring and ball",
       Neu<C_B_PCDlg_RingKugelModel>(76),
       192,
       "Versteifende Eigenschaft von Füller",
       {{1147, "52"}, {1145, "52,5"}, {1410, "60.5"}, {1411, "61.4"}},
       {{1146, "52.3"}, {1412, "61.0"}, {1043, "8.5"}},
       "[52.0;52.5][60.5;61.4]"},
      {"organic impurities",
       Neu<C_B_PCDlg_GrobeOrgVerunrModel>(62),
       5030,
       nullptr,
       {{1147, "500"}, {1145, "0.37"}},
       {{1147, "500.0"}, {1146, "0.074"}, {1148, "0.07"}},
       "500.0;0.37;0.074;0.07;"},
      {"shell content",
       Neu<C_B_PCDlg_MuschelgehaltModel>(),
       5037,
       nullptr,
       {{1147, "600"}, {1145, "49"}},
       {{1146, "8"}},
       "600;49;8;"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    std::unique_ptr<CPCBerDlgModel> blatt = fall.blatt();
    // The title is set on every model, also for forms with a title of their own, so that those
    // cases show the form's title winning over the opener's.
    blatt->titel = kOeffnerTitel;
    bool seen = false;
    // The handler is registered before the sheet is started, because StarteBerechnungsblatt
    // returns only with the outcome of the dialog. The typing and the click therefore have to be
    // waiting when the window opens.
    WhenDialogOpens<CPCBerDlg>(
        [&](CPCBerDlg* d) {
          EXPECT_EQ(d->objectName(), Id(fall.vorlage));
          EXPECT_EQ(d->windowTitle(), QString::fromUtf8(fall.titel ? fall.titel : kOeffnerTitel));
          const QSize groesse = d->sizeHint();
          // The size hint is measured, not the window on the test machine, so the result does not
          // depend on the screen there. The height may reach 700, which leaves 68 of the 768
          // pixels free.
          EXPECT_TRUE(groesse.width() <= 1366 && groesse.height() <= 700) << groesse.width() << "x" << groesse.height();
          for (const BlattZelle& zelle : blatt->Zellen()) {
            auto* edit = Find<QLineEdit>(d, std::to_string(zelle.id).c_str());
            // A cell without an edit field in the form is passed over here. For the others, the
            // model's input flag decides whether the field can be written to.
            if (edit) {
              EXPECT_EQ(edit->isReadOnly(), !zelle.eingabe) << zelle.id;
            }
          }
          for (const auto& [id, text] : fall.eingaben) Type(d, std::to_string(id).c_str(), QString::fromUtf8(text));
          // These texts are read before OK is clicked. They can only come from the recalculation
          // that runs when a field is left, for example 1.60 as the mean of the one bulk density
          // (700 - 300) / 250.
          for (const auto& [id, text] : fall.erwartet)
            EXPECT_EQ(Text(d, std::to_string(id).c_str()), QString::fromUtf8(text)) << id;
          Click(d, "1");
        },
        &seen);
    // The first run starts from an empty record, so every figure in the stored text comes from the
    // typing.
    std::string berechnung;
    EXPECT_TRUE(
        RunBerechnungsblatt(*blatt, berechnung, [](CPCBerDlgModel& b) { return StarteBerechnungsblatt(b, nullptr); }));
    // Without this the test could pass with no window at all, because the expectations inside the
    // handler would not have been run.
    EXPECT_TRUE(seen);
    EXPECT_EQ(berechnung, fall.record);

    // Opened again, every reading shows as it was typed; Cancel keeps the record.
    std::unique_ptr<CPCBerDlgModel> wieder = fall.blatt();
    // The second model is new and knows nothing but the record. Its cells are compared with those
    // of the first model after OK, so a cell that is not stored and cannot be computed again would
    // differ here.
    WhenDialogOpens<CPCBerDlg>([&](CPCBerDlg* d) {
      for (const BlattZelle& zelle : blatt->Zellen())
        EXPECT_EQ(Text(d, std::to_string(zelle.id).c_str()), QString::fromStdString(*zelle.text)) << zelle.id;
      // One input is changed before Cancel. The record checked afterwards must still be the one
      // from the first run, so the new text has to be thrown away.
      Type(d, std::to_string(fall.eingaben.begin()->first).c_str(), "1");
      Click(d, "2");
    });
    EXPECT_FALSE(
        RunBerechnungsblatt(*wieder, berechnung, [](CPCBerDlgModel& b) { return StarteBerechnungsblatt(b, nullptr); }));
    EXPECT_EQ(berechnung, fall.record);
  }
}

// "Berechnen" of the standard dialog opens a form for every criterion with
// one of these sheets, titled like the dialog unless the form has a title of
// its own.
TEST(BlattAnsichten, EveryCriterionOfTheseSheetsOpensItsForm) {
  // Several ids share a sheet, such as 75 and 94 or 78 and 96. Each is opened on its own because
  // the table finds the sheet by criterion.
  for (int id : {4, 5, 6, 9, 33, 35, 62, 67, 74, 75, 76, 78, 79, 88, 89, 94, 95, 96, 100}) {
    SCOPED_TRACE(id);
    PruefDialogAufruf aufruf;
    aufruf.pruefkriteriumId = id;
    aufruf.vorlage = 145;
    aufruf.zeile = FormatPruefkriteriumZeile(FindPruefkriterium(id));
    C_PCDlg_standardModel dialog(id);
    dialog.LoadFrom(aufruf);
    // The expected form number comes from the table itself, so the test ties table and window
    // together. The pointer is used without a check, which means that each id in the list above
    // must have a row.
    const int vorlage = FindBerechnungsblatt(id)->vorlage;
    bool seen = false;
    WhenDialogOpens<CPCBerDlg>(
        [&](CPCBerDlg* d) {
          EXPECT_EQ(d->objectName(), Id(vorlage));
          // These three forms have fixed titles, for void content, ring and ball and loss on
          // ignition. The rest must show the title of the dialog that opened them.
          if (vorlage != 191 && vorlage != 192 && vorlage != 5041) {
            EXPECT_EQ(d->windowTitle(), platform::ToQString(dialog.Title()));
          }
          Click(d, "1");
        },
        &seen);
    EXPECT_EQ(OnBerechnen(dialog, [](CPCBerDlgModel& b) { return StarteBerechnungsblatt(b, nullptr); }),
              BlattAufruf::Bestaetigt);
    EXPECT_TRUE(seen);
    // Nothing was typed, but the separators of the empty fields are written all the same, for
    // example [;][;] for ring and ball. A confirmed empty sheet can thus be told from one that was
    // never confirmed.
    EXPECT_FALSE(dialog.berechnung.empty()) << "the empty record of the sheet";
  }
}

// The shell-content dialog of the geometric properties runs its sheet through
// the starter it is given: OK takes the record and the single value, an
// empty single value leaves the dialog's value, Cancel changes neither.
TEST(BlattAnsichten, ShellContentStarterOfTheGeometricDialog) {
  // The record has a total but no shell mass, and the dialog holds a value from elsewhere. After
  // typing 53 the share is 53 / 600 = 8.8 percent, rounded to 9, which replaces the 7.
  std::string berechnung = "600;;;", wert = "7";
  WhenDialogOpens<CPCBerDlg>([](CPCBerDlg* d) {
    EXPECT_EQ(d->windowTitle(), "Muschelschalengehalt");
    EXPECT_EQ(Text(d, "1147"), "600");
    Type(d, "1145", "53");
    Click(d, "1");
  });
  EXPECT_TRUE(StarteMuschelgehaltBlatt(berechnung, wert, "Muschelschalengehalt", nullptr));
  EXPECT_EQ(berechnung, "600;53;9;");
  EXPECT_EQ(wert, "9");

  // Clearing the shell mass removes the share from the record as well. The total of 600 was not
  // typed here and comes from the record of the run before.
  WhenDialogOpens<CPCBerDlg>([](CPCBerDlg* d) {
    Type(d, "1145", "");
    Click(d, "1");
  });
  EXPECT_TRUE(StarteMuschelgehaltBlatt(berechnung, wert, "Muschelschalengehalt", nullptr));
  EXPECT_EQ(berechnung, "600;;;");
  EXPECT_EQ(wert, "9");

  // Confirmed, 12 of 600 would give 2. That neither the record nor the value changes is therefore
  // due to Cancel.
  WhenDialogOpens<CPCBerDlg>([](CPCBerDlg* d) {
    Type(d, "1145", "12");
    Click(d, "2");
  });
  EXPECT_FALSE(StarteMuschelgehaltBlatt(berechnung, wert, "Muschelschalengehalt", nullptr));
  EXPECT_EQ(berechnung, "600;;;");
  EXPECT_EQ(wert, "9");
}

}  // namespace
