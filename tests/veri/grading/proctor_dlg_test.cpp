// The Proctor test dialog on screen: the cylinder from the equipment list,
// readings typed into the measured-values page, the results and the diagram
// on the graph page, the graph settings with their refusal, sorting, OK,
// Cancel and read-only.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/messages.h"
#include "common/record_string.h"
#include "common/text_literal.h"
#include "tests/support/temp_dir.h"
#include "tests/veri/grading/proctor_dlg_driver.h"
#include "tests/veri/workspace/dialog_driver.h"
#include "veri/grading/ui/proctor2_dlg.h"
#include "veri/grading/ui/proctor_grafik_anpassen_dlg.h"
#include "veri/grading/ui/proctor_grafik_page.h"
#include "veri/grading/ui/proctor_messwerte_page.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/workspace/ui/geraetedaten_dlg.h"

namespace {

using namespace testing_support;
using proctor_driver::ChooseFirstCylinder;
using proctor_driver::TypeFivePoints;

class Proctor2Dlg : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(dir / "#daten/gd_proctor.db", proctor_driver::kZylinderDatei); }

  static CProctor2Model Versuch(const std::string& daten = "", bool nurLesen = false) {
    CProctor2Model versuch;
    versuch.nurLesen = nurLesen;
    versuch.pruefkriteriumZeile = FormatPruefkriteriumZeile(FindPruefkriterium(10));
    versuch.LoadFrom(daten, "");
    return versuch;
  }

  // Opens the test, lets `act` work on it and gives the dialog's result.
  int Run(CProctor2& dialog, const std::function<void(CProctor2*)>& act) {
    bool seen = false;
    WhenDialogOpens<CProctor2>(act, &seen);
    const int result = dialog.exec();
    EXPECT_TRUE(seen);
    return result;
  }

  static QString Static(QWidget* seite, int id) {
    auto* label = Find<QLabel>(seite, std::to_string(id).c_str());
    return label ? label->text() : QString();
  }

  TempDir dir;
  MessageCapture messages;
};

TEST_F(Proctor2Dlg, CylinderReadingsGraphAndOk) {
  CProctor2 dialog(Versuch(), dir.str(), nullptr);
  const int result = Run(dialog, [](CProctor2* d) {
    EXPECT_TRUE(d->windowTitle().startsWith("Proctor")) << d->windowTitle().toStdString();
    EXPECT_EQ(Find<QPushButton>(d, "201")->text(), QString::fromUtf8("Gerätedaten"));
    ChooseFirstCylinder(d);
    QWidget* seite = d->Messwerte();
    EXPECT_EQ(Static(seite, 30201), "A");
    EXPECT_EQ(Text(seite, "30202"), "4000.0");
    EXPECT_EQ(Text(seite, "30203"), "100.0");
    for (int c = 0; c < 10; ++c) {
      EXPECT_EQ(Text(seite, std::to_string(40804 + c).c_str()), "4000.0");
      EXPECT_EQ(Text(seite, std::to_string(40904 + c).c_str()), "12.0");
    }

    TypeFivePoints(d);
    // Manual mode: the masses cannot be typed, the water contents can.
    EXPECT_FALSE(Find<QLineEdit>(seite, "40404")->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>(seite, "40704")->isReadOnly());
    const std::array<const char*, 5> rhoD{"1.850", "1.920", "1.950", "1.910", "1.840"};
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(Static(seite, 31004 + c), "942.5");
      EXPECT_EQ(Static(seite, 31304 + c), rhoD[static_cast<size_t>(c)]);
    }
    EXPECT_EQ(Text(seite, "40704"), "7.0");
    EXPECT_EQ(Static(seite, 31005), "942.5");
    EXPECT_EQ(Static(seite, 31009), "");

    // The graph page: the optimum and its densities, the button's new task.
    auto* tabs = Find<QTabWidget>(d, "1000");
    tabs->setCurrentIndex(1);
    EXPECT_EQ(Find<QPushButton>(d, "201")->text(), "Grafik Anpassen");
    QWidget* grafik = d->Grafik();
    EXPECT_EQ(Text(grafik, "30203"), "10.8");
    EXPECT_EQ(Text(grafik, "30303"), "1.950");
    EXPECT_EQ(Text(grafik, "30305"), "1.911");
    EXPECT_EQ(Text(grafik, "30603"), "10.8");
    EXPECT_FALSE(Text(grafik, "30208").isEmpty());
    EXPECT_FALSE(Text(grafik, "30209").isEmpty());

    // The diagram on screen: a white area with the black frame and curve.
    QWidget* flaeche = d->Grafik()->Zeichenflaeche();
    const QImage bild = flaeche->grab().toImage();
    int weiss = 0, schwarz = 0;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) {
        const int grau = qGray(bild.pixel(x, y));
        weiss += grau > 250;
        schwarz += grau < 60;
      }
    EXPECT_GT(weiss, bild.width() * bild.height() / 2);
    EXPECT_GT(schwarz, 200);
    Click(d, "1");
  });
  ASSERT_EQ(result, QDialog::Accepted);
  const CRecordEditor satz(dialog.ProctorDaten());
  EXPECT_EQ(satz.GetValue(3, 4), "10.8");
  EXPECT_EQ(satz.GetValue(3, 5), "1.950");
  EXPECT_EQ(satz.GetValue(2, 11), "A");
  EXPECT_EQ(satz.GetValue(2, 22), "1");
  EXPECT_EQ(satz.GetSubValue(2, 3, 2), "1100.000");
  EXPECT_EQ(GetField(dialog.DiagrammText(), '|', 2), "7.0@9.0@11.0@13.0@15.0");
  EXPECT_EQ(GetField(dialog.DiagrammText(), '|', 0), satz.GetValue(5, 0));
  EXPECT_TRUE(messages.Empty());
}

// Below the table the page says what keeps it from a density, as the user
// types: no cylinder, a column without "Zylinder Delta" (no volume then), a
// column without masses; nothing once every column has its density.
TEST_F(Proctor2Dlg, TheHintBelowTheTableSaysWhatIsMissing) {
  struct Fall {
    const char* name;
    std::function<void(CProctor2*, QWidget*)> eingeben;
    const char* hinweis;  // UTF-8
  };
  const Fall faelle[] = {
      {"no cylinder", [](CProctor2* d, QWidget*) { TypeFivePoints(d); },
       "Kein Proctorzylinder gewählt: „Gerätedaten“ übernimmt einen aus der Liste der Zylinder (ist sie noch "
       "leer, öffnet sich gleich das Formular für den ersten)."},
      {"cylinder without delta",
       [](CProctor2* d, QWidget* seite) {
         ChooseFirstCylinder(d);
         Type(seite, "41104", "5865.7");
         Type(seite, "41105", "5972.5");
         EXPECT_EQ(Static(seite, 31004), "");
       },
       "Spalten 1, 2 werden nicht ausgewertet: „Zylinder Delta“ fehlt (Probe bündig mit dem Zylinderrand: 0 "
       "eintragen)."},
      {"no masses",
       [](CProctor2* d, QWidget* seite) {
         ChooseFirstCylinder(d);
         Type(seite, "42004", "0");
         Type(seite, "42005", "0.5");
         EXPECT_EQ(Static(seite, 31004), "942.5");
       },
       "Spalten 1, 2 ohne Dichte: „Zylindermasse + Feuchtmasse“, „Taramasse“, „Taramasse + Trockenmasse“, "
       "„Taramasse + Feuchtmasse“ fehlen."},
      {"every reading",
       [](CProctor2* d, QWidget*) {
         ChooseFirstCylinder(d);
         TypeFivePoints(d);
       },
       ""},
  };
  for (const Fall& fall : faelle) {
    CProctor2 dialog(Versuch(), dir.str(), nullptr);
    Run(dialog, [&](CProctor2* d) {
      QWidget* seite = d->Messwerte();
      auto* hinweis = Find<QLabel>(seite, "hinweis");
      ASSERT_NE(hinweis, nullptr);
      fall.eingeben(d, seite);
      EXPECT_EQ(hinweis->text(), QString::fromUtf8(fall.hinweis)) << fall.name;
      if (!hinweis->text().isEmpty()) {
        EXPECT_TRUE(hinweis->isVisible()) << fall.name;
      }
      Click(d, "2");
    });
  }
}

// A new data folder has no cylinder: "Gerätedaten" opens the form of the
// first one at once; entered and taken over, it is on the page and in the file.
TEST_F(Proctor2Dlg, AnEmptyCylinderListOpensTheFormOfTheFirstCylinder) {
  TempDir neu;  // a data folder as werke makes it: "#daten" without equipment
  std::filesystem::create_directory(neu.path() / "#daten");
  CProctor2 dialog(Versuch(), neu.str(), nullptr);
  Run(dialog, [&](CProctor2* d) {
    bool formular = false, liste = false;
    WhenDialogOpens<CGD_ProctorZylDlg>(
        [&](CGD_ProctorZylDlg* f) {
          EXPECT_EQ(Text(f, "1007"), "100.0");  // form A
          Type(f, "1112", "Z neu");
          Type(f, "1009", "4100");
          Click(f, "1");
          WhenDialogOpens<CGeraetedatenDlg>(
              [](CGeraetedatenDlg* l) {
                EXPECT_EQ(Find<QTreeWidget>(l, "4002")->topLevelItemCount(), 1);
                Click(l, "1");
              },
              &liste);
        },
        &formular);
    Click(d, "201");
    EXPECT_TRUE(formular);
    EXPECT_TRUE(liste);
    QWidget* seite = d->Messwerte();
    EXPECT_EQ(Static(seite, 30201), "A");
    EXPECT_EQ(Text(seite, "30202"), "4100.0");
    EXPECT_EQ(Text(seite, "30203"), "100.0");
    EXPECT_FALSE(Find<QLabel>(seite, "hinweis")->text().contains("Proctorzylinder"));
    Click(d, "2");
  });
  std::vector<std::string> zylinder;
  ASSERT_TRUE(ReadGeraeteDatei(ProctorGeraeteDateiPath(neu.str()), zylinder));
  ASSERT_EQ(zylinder.size(), 1u);
  EXPECT_EQ(ProctorFormLetterOf(zylinder[0]), "A");
  EXPECT_TRUE(messages.Empty());
}

TEST_F(Proctor2Dlg, GraphSettingsRefuseAnUnusableRangeAndTakeAGoodOne) {
  CProctor2 dialog(Versuch(), dir.str(), nullptr);
  const int result = Run(dialog, [&](CProctor2* d) {
    ChooseFirstCylinder(d);
    TypeFivePoints(d);
    Find<QTabWidget>(d, "1000")->setCurrentIndex(1);
    bool seen = false;
    WhenDialogOpens<CProctorGrafikAnpassenDlg>(
        [&](CProctorGrafikAnpassenDlg* e) {
          // Automatic axes, the ranges disabled.
          EXPECT_TRUE(Find<QRadioButton>(e, "1032")->isChecked());
          EXPECT_FALSE(Find<QLineEdit>(e, "1361")->isEnabled());
          Find<QRadioButton>(e, "1033")->click();
          EXPECT_TRUE(Find<QLineEdit>(e, "1361")->isEnabled());
          Type(e, "1361", "8");
          Type(e, "1362", "8,01");
          Click(e, "1");
          ASSERT_TRUE(e->isVisible());
          EXPECT_EQ(messages.Texts().back(), "Die Werte für die x-Achse sind unzulässig!"_cp);
          Type(e, "1362", "16,004");
          EXPECT_EQ(Text(e, "1362"), "16.00");
          Click(e, "1");
          ASSERT_TRUE(e->isVisible());
          // The ranges were stored by the first evaluation with a point,
          // which had no curve and so no density range.
          EXPECT_EQ(messages.Texts().back(), "Die Werte für die y-Achse sind unzulässig!"_cp);
          Type(e, "1363", "1,8");
          Type(e, "1364", "2");
          Click(e, "1");
          EXPECT_FALSE(e->isVisible());
        },
        &seen);
    Click(d, "201");
    EXPECT_TRUE(seen);
    // "Sortieren" does nothing on the graph page.
    Click(d, "204");
    EXPECT_EQ(messages.Texts().size(), 2u);
    Click(d, "1");
  });
  ASSERT_EQ(result, QDialog::Accepted);
  const CRecordEditor satz(dialog.ProctorDaten());
  EXPECT_EQ(satz.GetValue(2, 26), "1");
  EXPECT_EQ(satz.GetValue(2, 27), "8.00");
  EXPECT_EQ(satz.GetValue(2, 30), "2.00");
  EXPECT_EQ(satz.GetValue(5, 1), "1.80@1.85@1.90@1.95@2.00");
  EXPECT_EQ(satz.GetValue(5, 0), "8.0@10.0@12.0@14.0@16.0");
  EXPECT_EQ(GetField(dialog.DiagrammText(), '|', 0), "8.0@10.0@12.0@14.0@16.0");
}

TEST_F(Proctor2Dlg, SortingAsksFirstAndCancelGivesNothing) {
  CProctor2 dialog(Versuch(), dir.str(), nullptr);
  const int result = Run(dialog, [&](CProctor2* d) {
    QWidget* seite = d->Messwerte();
    Click(seite, "30003");
    Type(seite, "40704", "12");
    Type(seite, "40705", "8");
    messages.QueueAnswer(MsgAnswer::No);
    Click(d, "204");
    EXPECT_EQ(Text(seite, "40704"), "12.0");
    messages.QueueAnswer(MsgAnswer::Yes);
    Click(d, "204");
    EXPECT_EQ(Text(seite, "40704"), "8.0");
    EXPECT_EQ(Text(seite, "40705"), "12.0");
    ASSERT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(messages.Messages()[0].caption, "Sortieren");
    EXPECT_EQ(messages.Messages()[0].buttons, MsgButtons::YesNoCancel);
    Click(d, "2");
  });
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_TRUE(dialog.ProctorDaten().empty());
}

TEST_F(Proctor2Dlg, ReadOnlyShowsTheStoredTestWithoutOk) {
  CProctor2Model gespeichert = Versuch();
  gespeichert.ChooseCylinder("999|Z1|100|120|300|2500|3|25|20||4000||||0");
  gespeichert.messwerte.spalten[0].w = "12.5";
  gespeichert.SetManuell(true);
  std::string daten, grafik;
  ASSERT_TRUE(gespeichert.StoreTo(daten, grafik));

  CProctor2 dialog(Versuch(daten, true), dir.str(), nullptr);
  const int result = Run(dialog, [](CProctor2* d) {
    EXPECT_FALSE(Find<QPushButton>(d, "1")->isEnabled());
    QWidget* seite = d->Messwerte();
    EXPECT_EQ(Text(seite, "40704"), "12.5");
    EXPECT_TRUE(Find<QLineEdit>(seite, "40704")->isReadOnly());
    EXPECT_TRUE(Find<QLineEdit>(seite, "42004")->isReadOnly());
    d->accept();
    EXPECT_TRUE(d->isVisible());
  });
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_TRUE(dialog.ProctorDaten().empty());
}

}  // namespace
