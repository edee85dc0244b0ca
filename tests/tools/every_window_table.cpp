// The table of every window (every_window_table.h).
#include "tests/tools/every_window_table.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <type_traits>
#include <utility>

#include "addressbook/addressbook_app.h"
#include "addressbook/ui/addressbook_frame.h"
#include "addressbook/ui/adress_dlg.h"
#include "addressbook/ui/debug_dlg.h"
#include "common/gravimo_app.h"
#include "common/text_literal.h"
#include "common/ui/about_dlg.h"
#include "common/ui/button_listbox.h"
#include "common/ui/moment_bitte_dlg.h"
#include "common/ui/recent_combo_box.h"
#include "common/ui/x_dlg.h"
#include "gradix/gradix_app.h"
#include "gradix/materialien_liste.h"
#include "gradix/sollkurven.h"
#include "gradix/ui/allg_siebanforderung_dlg.h"
#include "gradix/ui/comboauswahl_dlg.h"
#include "gradix/ui/eingabe_dlg.h"
#include "gradix/ui/kategorie_dlg.h"
#include "gradix/ui/kategorie_listen_dlg.h"
#include "gradix/ui/material_dlg.h"
#include "gradix/ui/materialien_dlg.h"
#include "gradix/ui/siebe_dlg.h"
#include "gradix/ui/sollkurven_dlg.h"
#include "gradix/ui/super_list_ctrl.h"
#include "gradix/ui/texte_grafik_dlg.h"
#include "gradix/ui/werkt_kornzusammensetz_dlg.h"
#include "platform/qt/settings.h"
#include "tests/veri/grading/proctor_dlg_driver.h"
#include "veri/dialogs/pcberdlg_model.h"
#include "veri/dialogs/ui/dialog_labnr.h"
#include "veri/grading/kornsummenlinie_modell.h"
#include "veri/grading/ui/geo_bemerkung_dlg.h"
#include "veri/grading/ui/geo_blatt_dlg.h"
#include "veri/grading/ui/geo_bruchflaechigkeit_dlg.h"
#include "veri/grading/ui/geo_fliesskoeff_dlg.h"
#include "veri/grading/ui/geo_kennzahl_dlg.h"
#include "veri/grading/ui/geo_muschelschalen_dlg.h"
#include "veri/grading/ui/geo_stoffl_zusammensetzung_dlg.h"
#include "veri/grading/ui/kornsummenlinie_dlg.h"
#include "veri/grading/ui/proctor2_dlg.h"
#include "veri/grading/ui/proctor_grafik_anpassen_dlg.h"
#include "veri/grading/ui/vse_dlg.h"
#include "veri/procedures/alkali_auswertung_blatt.h"
#include "veri/procedures/alkali_eingabe_blatt.h"
#include "veri/procedures/anteil_blaetter.h"
#include "veri/procedures/berechnungsblaetter.h"
#include "veri/procedures/berechnungsblatt_aufruf.h"
#include "veri/procedures/einwaage_rueckwaage_blatt.h"
#include "veri/procedures/frost_blatt.h"
#include "veri/procedures/kornform_blatt.h"
#include "veri/procedures/la_blatt.h"
#include "veri/procedures/polieren_blatt.h"
#include "veri/procedures/pruef_dialog_klassen.h"
#include "veri/procedures/pruefkriterium_dispatch.h"
#include "veri/procedures/rohdichte_wasser_blatt.h"
#include "veri/procedures/schlagversuch_blatt.h"
#include "veri/procedures/schotterschlag_blatt.h"
#include "veri/procedures/schuettelabrieb_blatt.h"
#include "veri/procedures/ui/alkali_auswertung_blatt.h"
#include "veri/procedures/ui/alkali_eingabe_blatt.h"
#include "veri/procedures/ui/anteil_blaetter_dlg.h"
#include "veri/procedures/ui/dichte_blaetter_dlg.h"
#include "veri/procedures/ui/einwaage_rueckwaage_dlg.h"
#include "veri/procedures/ui/frost_blatt.h"
#include "veri/procedures/ui/fueller_blaetter_dlg.h"
#include "veri/procedures/ui/kornform_dlg.h"
#include "veri/procedures/ui/la_blatt_dlg.h"
#include "veri/procedures/ui/polieren_dlg.h"
#include "veri/procedures/ui/ring_kugel_blatt_dlg.h"
#include "veri/procedures/ui/rohdichte_wasser_blatt_dlg.h"
#include "veri/procedures/ui/schlagversuch_dlg.h"
#include "veri/procedures/ui/schotterschlag_dlg.h"
#include "veri/procedures/ui/schuettelabrieb_blatt.h"
#include "veri/procedures/ui/wasser_blaetter_dlg.h"
#include "veri/reports/ui/einstellungen_zeugnis_dlg.h"
#include "veri/reports/ui/unterschriftentexte_dlg.h"
#include "veri/reports/ui/zeugnis_allg_angaben_dlg.h"
#include "veri/reports/ui/zeugnis_dlg.h"
#include "veri/reports/ui/zeugnis_neu_dlg.h"
#include "veri/reports/ui/zeugnis_pdf_lauf.h"
#include "veri/reports/unterschriftentexte.h"
#include "veri/reports/zeugnis_befund_liste.h"
#include "veri/reports/zeugnis_einstellungen.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/specs/ui/materialien_dlg.h"
#include "veri/ui/labornr_dlg.h"
#include "veri/ui/main_frame.h"
#include "veri/ui/pruef_dialoge.h"
#include "veri/ui/veri_view.h"
#include "veri/workspace/labornr_dlg_model.h"
#include "veri/workspace/ui/auftraggeber_dlg.h"
#include "veri/workspace/ui/geraetedaten_dlg.h"
#include "veri/workspace/ui/labnr_auswahl_dlg.h"
#include "veri/workspace/ui/labor_nr_allgemeines_dlg.h"
#include "veri/workspace/ui/labor_nr_neu_dlg.h"
#include "veri/workspace/ui/verteiler_dlg.h"
#include "veri/workspace/ui/werk_angaben_dlg.h"
#include "veri/workspace/ui/werte_listen_dlg.h"
#include "veri/workspace/veri_app.h"
#include "veri/workspace/werk_angaben.h"
#include "werke/ui/werkdaten_dlg.h"
#include "werke/ui/werke_dlg.h"

// Sets up one plant on disk and opens it in all four programs, in an order that matters: settings
// are redirected first, then the folder is filled, then each program gets its paths before it
// opens or loads anything. The specifications are lengthened last, because they belong to lab
// numbers that exist only once the plant is open. Failures are recorded with EXPECT, since a
// constructor cannot use the ASSERT macros.
DemoPlant::DemoPlant() {
  // QSettings::setPath acts only on QSettings objects created afterwards, so it has to come before
  // any program opens its settings. With it, native user settings are kept below settings_ and not
  // in the home directory of whoever runs the test.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings_.str()));
  EXPECT_TRUE(folder_.AddPlant(PlantFolder::kPlantId, "Kieswerk Nord", 8, true, nullptr, true));
  veri.InitPathsFrom(folder_.install);
  EXPECT_TRUE(veri.OpenPlant(folder_.PlantPath()));
  werke.InitPathsFrom(folder_.install);
  adressen.InitPathsFrom(folder_.install);
  EXPECT_EQ(adressen.doc.OnNewDocument(adressen.dataPath), RegisterStatus::Gelesen);
  gradix.InitPathsFrom(folder_.install);
  // ID and name go in as a single argument joined by '|', the form in which gradix takes a plant
  // on its command line.
  EXPECT_TRUE(gradix.Start({std::string(PlantFolder::kPlantId) + "|Kieswerk Nord"}));
  // A specification with a long designation, as the catalogues of the road
  // authorities have them, in the requirement list of the standard dialog
  // and the choice of the grain-size dialog.
  for (CLaborNr* nummer : {&NummerMit(kLangeVorschriftKriterium), &Sand()}) {
    const std::string code = FindPruefkriterium(kLangeVorschriftKriterium).code;
    // Held by reference, so the long texts go into the record in memory that the windows will
    // show. No file is written here. If NummerMit falls back to the sand, the same record is
    // visited twice, and the second round just sets the same two texts again.
    VorschriftListe& vorschriften = nummer->GetVorschriften();
    auto lang = std::find_if(vorschriften.begin(), vorschriften.end(), [&](const VORSCHRIFT& v) {
      return !nummer->GetMaterial()->FindAnforderung(v.ID, code).empty();
    });
    // If the material has no requirement for this criterion under any of its specifications, the
    // first specification is lengthened instead. A number without specifications is skipped by the
    // next line, as there is nothing to write into.
    if (lang == vorschriften.end()) lang = vorschriften.begin();
    if (lang == vorschriften.end()) continue;
    lang->NAT_BEZ = "ZTV Asphalt-StB 07/13";
    lang->ANWENDUNGSBEREICH =
        "Asphaltmischgut für Deck-, Binder- und Tragschichten von Straßen und sonstigen Verkehrsflächen"_cp;
  }
}

// Reads the material list from disk again on each call and returns a copy, since the list is gone
// when the function ends. Dialogs built from it therefore do not share changes. The plant needs at
// least one material, as entry 0 is taken without a check.
CMaterial DemoPlant::GradixMaterial() {
  CMaterialienListe liste(gradix.dataPath, gradix.veriId);
  liste.Load();
  return liste.At(0);
}

// Goes through the open numbers in their stored order and returns the first whose material has a
// requirement for the criterion under one of the number's own specifications. If none has, the
// sand is returned, so the caller always gets a number, though not always one that asks for the
// criterion. The result refers to the open record, not to a copy, and changes through it show in
// the main window as well.
CLaborNr& DemoPlant::NummerMit(int pruefkriteriumId) {
  const std::string code = FindPruefkriterium(pruefkriteriumId).code;
  for (const auto& record : veri.laborNummern)
    for (const VORSCHRIFT& v : record->GetVorschriften())
      if (!record->GetMaterial()->FindAnforderung(v.ID, code).empty()) return *record;
  return Sand();
}

// The combobox texts go in as a pointer into veri. A dialog that works with the result must
// therefore not outlive this plant.
WerkUmfeld DemoPlant::Umfeld() {
  WerkUmfeld werk;
  werk.comboboxTexte = &veri.comboboxTexte;
  werk.dataPath = veri.dataPath;
  werk.nennkornsiebe = veri.nennkornsiebe;
  return werk;
}

// Returns the first row of the report for which the column kSpalteErstellen offers to create
// something, because the settings dialog is opened from such a row. If there is none, the first
// row serves. A report without rows makes at(0) throw, which ends the test with a message and not
// with an invalid read.
ZeugnisDlgZeile DemoPlant::ZeugnisZeile() {
  VorschriftListe katalog;
  EXPECT_TRUE(LoadVorschriftenKatalog(katalog, veri.systemPath));
  const std::vector<ZeugnisDlgZeile> zeilen = BuildZeugnisDlgZeilen(Zeugnis(), katalog);
  for (const ZeugnisDlgZeile& zeile : zeilen)
    if (GetZeugnisDlgAktion(zeile, kSpalteErstellen) == ZeugnisDlgAktion::Erstellen) return zeile;
  return zeilen.at(0);
}

// Writes the file anew on each call, so every window that needs the cylinder list finds the same
// contents, whatever an earlier window stored in it.
std::string DemoPlant::ZylinderDatei() {
  const std::string path = ProctorGeraeteDateiPath(veri.dataPath);
  testing_support::WriteBytes(path, proctor_driver::kZylinderDatei);
  return path;
}

// The cylinder file is written before the model is loaded, so that it is in place for whatever
// looks the cylinders up. Criterion 10 is the Proctor test, and the two empty strings start it
// without stored results.
CProctor2Model DemoPlant::ProctorVersuch() {
  ZylinderDatei();
  CProctor2Model versuch;
  versuch.pruefkriteriumZeile = FormatPruefkriteriumZeile(FindPruefkriterium(10));
  versuch.LoadFrom("", "");
  return versuch;
}

namespace {

// For dialogs that need nothing from the plant. The arguments are captured by value, because the
// function runs long after the table has been built, and each call makes a new dialog from the
// same copies. They reach the constructor as const values, so Made does not suit a dialog that
// takes a non-const reference or a move-only argument.
template <typename Dialog, typename... Args>
std::function<std::unique_ptr<QWidget>(DemoPlant&)> Made(Args... args) {
  return [=](DemoPlant&) { return std::make_unique<Dialog>(args...); };
}

// The result dialog of a class, on a number that asks for the first criterion
// of its row (the standard dialog on Los Angeles, with the sheet's button).
Window ResultDialog(const PruefDialogKlassenZeile& row) {
  // A row without criteria is the standard dialog, which is shown on 15, Los Angeles. Only this
  // number and not the row is used inside the function below, so the function does not depend on
  // the row's lifetime.
  const int pruefkriteriumId = row.ids.empty() ? 15 : row.ids.front();
  return {row.name, [=](DemoPlant& p) -> std::unique_ptr<QWidget> {
            const std::string zeile = FormatPruefkriteriumZeile(FindPruefkriterium(pruefkriteriumId));
            // The call goes through Keep and does not stay a local variable: the dialog is
            // returned and lives on after this function has ended, when its locals are gone.
            const PruefDialogAufruf& aufruf =
                p.Keep(MakePruefDialogAufruf(p.NummerMit(pruefkriteriumId), zeile, false, p.Umfeld()));
            // The dialog is found by the class name in the call, the way the criterion's own data
            // chooses it, not by row.name. The second argument is the parent; with nullptr the
            // returned unique_ptr is the sole owner.
            return FindPruefDialog(aufruf.klassenName)(aufruf, nullptr);
          }};
}

// A property dialog of the lab-number dialog, by its button.
// It opens on a number whose material asks for its criterion, so that its
// requirement list shows the specifications (the sand for the others).
template <typename Dialog>
Window PropertyDialog(const std::string& name, int controlId) {
  using Model = std::remove_cvref_t<decltype(std::declval<Dialog&>().Model())>;
  return {name, [=](DemoPlant& p) {
            CLaborNr* nummer = &p.Sand();
            // Decided at compile time from the model's type. A model with a kPruefkriteriumId gets
            // a number that asks for that criterion; for a model without the constant the
            // statement is dropped, so the name need not exist. As Model depends on the template
            // argument, the test yields false and no compile error.
            if constexpr (requires { Model::kPruefkriteriumId; }) nummer = &p.NummerMit(Model::kPruefkriteriumId);
            // controlId has to be one of the button IDs that FindGeoButton knows, since its result
            // is dereferenced without a check.
            return std::make_unique<Dialog>(
                p.Keep(MakeGeoDialogAufruf(*nummer, *FindGeoButton(controlId), false, p.Umfeld())), nullptr);
          }};
}

// A calculation sheet on a fresh model.
template <typename View>
Window Sheet(const std::string& name, std::function<std::unique_ptr<CPCBerDlgModel>()> model) {
  // The model is made when the window is, not when the table is built, so two windows of the same
  // entry do not share input. Keep holds the model, as the sheet is returned while the function's
  // locals end.
  return {name, [=](DemoPlant& p) { return std::make_unique<View>(p.Keep(model()), nullptr); }};
}

// The calculation sheet of the criterion, its model made as "Berechnen" makes it.
template <typename View>
Window Sheet(const std::string& name, int pruefkriteriumId) {
  // Chosen when the second argument is a number: an int does not convert to the function type, nor
  // a lambda to an int. The criterion must have a calculation sheet, because the lookup is
  // dereferenced, and View has to accept the model made for it. Sheets whose model is to be named
  // directly use the overload above.
  return Sheet<View>(
      name, [=] { return MakeBerechnungsblattModel(*FindBerechnungsblatt(pruefkriteriumId), pruefkriteriumId); });
}

// The specification columns of a property list of gradix's material dialog.
std::vector<FreeColumn> SpecificationColumns(const std::string& list) {
  std::vector<FreeColumn> columns;
  // Columns count from 0, so this covers 3 to 18, sixteen in all. Columns 0 to 2 are not exempted
  // and stay under the ordinary check.
  for (int column = 3; column < 3 + 16; ++column) columns.push_back({list, column});
  return columns;
}

// The main window of `veri` on one of its pages.
Window VeriPage(const std::string& name, int page, std::vector<FreeColumn> freeColumns = {}) {
  return {name,
          [=](DemoPlant& p) {
            auto frame = std::make_unique<CMainFrame>(p.veri);
            // Pages count from 0. The page is chosen before the window is shown, so it opens on
            // that page straight away. findChild without a name returns a tab widget below the
            // view, and the result is used unchecked: the view must contain one.
            frame->View()->findChild<QTabWidget*>()->setCurrentIndex(page);
            return frame;
          },
          freeColumns};
}

// werke as its second start finds it: the widths its first start stored (the
// defaults, which suited a list of plants without clients) and a plant
// whose client lives in a place with a long name.
std::unique_ptr<QWidget> WerkeZweiterStart(DemoPlant& p) {
  // Both the plant file and the stored widths are written before the dialog is made, as it is
  // meant to find them like a program started again. The address has six parts separated by '|',
  // and the long place name is the fifth. The file goes into the shared data folder, so later
  // windows on the same DemoPlant find this plant too.
  testing_support::WriteBytes(p.werke.dataPath + "/#daten/#werke/#240102090000.veri",
                              "\r\nID=240102090000\r\nNAME=Kieswerk S\xFC"
                              "d\r\nAUFTRAGGEBERADRESSE=4711|Tiefbau "
                              "Huber GmbH|Industriestr. 12|84100|Niederaichbach (Landkreis Landshut)|1\r\n");
  // Seven widths, each closed by a semicolon, the last one included.
  platform::OpenSettings()->setValue("VeriDialog/Spalteninfo", "20;130;180;140;50;130;130;");
  return std::make_unique<CWerkeDlg>(p.werke);
}

// Every window but the result dialogs, which come from their rows.
std::vector<Window> WindowsOutsideTheRows() {
  // Each entry is a name, a function that makes the window on a given plant, and optionally the
  // columns exempted from the check. Building the list makes no widget; that happens when the
  // function is called. Names need not be class names: a class appears again under a name of its
  // own when it is to be seen in another state, for instance with the focus in a list. A new
  // window outside the result dialogs has to be added here by hand.
  return {
      // werke
      {"CWerkeDlg", [](DemoPlant& p) { return std::make_unique<CWerkeDlg>(p.werke); }},
      {"CWerkeDlgZweiterStart", WerkeZweiterStart},
      {"CWerkdatenDlg", Made<CWerkdatenDlg>()},
      // addressbook
      {"CAddressbookFrame", [](DemoPlant& p) { return std::make_unique<CAddressbookFrame>(p.adressen); }},
      {"CNeuDlg",
       [](DemoPlant& p) {
         // The constructor alone does not fill the fields. As where the program opens it, the
         // model is loaded from the document before the dialog is shown.
         auto dialog = std::make_unique<CNeuDlg>(p.adressen.doc);
         dialog->model.LoadFrom(p.adressen.doc);
         return dialog;
       }},
      {"CAendDlg",
       [](DemoPlant& p) {
         auto dialog = std::make_unique<CAendDlg>();
         // The third address, counted from 0. With fewer than three in the demo data, at() throws.
         dialog->model.LoadFrom(*p.adressen.doc.GetAdressen().at(2));
         return dialog;
       }},
      {"CDebugDlg", Made<CDebugDlg>(AddressbookDebugText("Mar  7 2023", "18:12:36"))},
      // The frame dialogs of every program.
      {"CAboutDlg", Made<CAboutDlg>()},
      {"CVersioninfoDlg", Made<CVersioninfoDlg>()},
      {"CXDlg",
       [](DemoPlant& p) {
         auto dialog = std::make_unique<CXDlg>();
         dialog->path = p.Sand().GetPath();
         return dialog;
       }},
      {"CMomentBitteDlg", Made<CMomentBitteDlg>()},
      {"CEditRecentListDlg", Made<CEditRecentListDlg>(nullptr, std::string("Halde\r\nBandabwurf Sandsieb\r\n"))},
      // veri: the main window, its pages and their dialogs.
      VeriPage("CMainFrame_AllgDaten", 0),
      VeriPage("CMainFrame_Labornummern", 1, {{"4002", 5}}),
      VeriPage("CMainFrame_Pruefberichte", 2),
      {"CAenderDlg",
       [](DemoPlant& p) {
         auto dialog = std::make_unique<CAenderDlg>(&p.veri.comboboxTexte);
         dialog->model.LoadFrom(p.veri.veriDatei);
         return dialog;
       }},
      {"CAuftraggeberDlg",
       [](DemoPlant& p) { return std::make_unique<CAuftraggeberDlg>(p.veri.dataPath, p.veri.auftraggeberSortierung); }},
      {"CWerksadresseDlg",
       [](DemoPlant& p) {
         auto dialog = std::make_unique<CWerksadresseDlg>();
         dialog->adresse = p.veri.veriDatei.GetValue("WERKSADRESSE");
         return dialog;
       }},
      {"CTexteDlg",
       [](DemoPlant& p) {
         auto dialog = std::make_unique<CTexteDlg>();
         dialog->texte = LoadWerkTexte(p.veri.veriDatei);
         return dialog;
       }},
      {"CVerteilerDlg",
       [](DemoPlant& p) { return std::make_unique<CVerteilerDlg>(true, p.veri.veriDatei.GetValue("VERTEILER")); }},
      {"CRCAnlageDlg", [](DemoPlant& p) { return std::make_unique<CRCAnlageDlg>(p.veri.dataPath); }},
      {"CProdGangDlg", Made<CProdGangDlg>()},
      {"CPsvDlg", Made<CPsvDlg>(std::string("PSV 50\xBFPSV 53"))},
      {"CPSVNeuDlg", Made<CPSVNeuDlg>()},
      {"CSchlagDlg", Made<CSchlagDlg>(std::string())},
      {"CSchlagNeuDlg", Made<CSchlagNeuDlg>()},
      {"CLaborNrNeuDlg",
       [](DemoPlant& p) {
         return std::make_unique<CLaborNrNeuDlg>(p.veri.dataPath, p.veri.veriDatei.id, p.veri.laborNrPfade);
       }},
      {"CMaterialienDlg",
       [](DemoPlant& p) { return std::make_unique<CMaterialienDlg>(p.veri.dataPath, p.veri.veriDatei.id); }},
      {"CLaborNrAllgemeinesDlg",
       [](DemoPlant& p) {
         auto dialog = std::make_unique<CLaborNrAllgemeinesDlg>();
         dialog->model.LoadFrom(p.Sand(), false);
         return dialog;
       }},
      {"CLabNrAuswahlDlg",
       [](DemoPlant& p) { return std::make_unique<CLabNrAuswahlDlg>(p.veri.laborNummern, p.veri.laborNrSortierung); },
       {{"4002", 5}}},
      {"CGD_ProctorZylDlg", Made<CGD_ProctorZylDlg>(std::string())},
      // The lab-number dialog and the dialogs it opens.
      {"CLabornrDlg", [](DemoPlant& p) { return std::make_unique<CLabornrDlg>(p.Sand(), false, p.veri); }},
      // The focus in a criterion list: its current entry is framed.
      {"CLabornrDlg_Fokus",
       [](DemoPlant& p) {
         auto dialog = std::make_unique<CLabornrDlg>(p.Sand(), false, p.veri);
         // The window is not visible yet. Qt remembers the widget as the window's focus widget and
         // gives it the focus once the window is shown and active.
         dialog->Liste(1052)->setFocus();
         return dialog;
       }},
      {"CGeo_KornsummenlinieDlg",
       [](DemoPlant& p) {
         return std::make_unique<CGeo_KornsummenlinieDlg>(
             p.Keep(MakeKornsummenlinieAufruf(p.Sand(), false, p.Umfeld())));
       }},
      {"CVseDlg",
       [](DemoPlant& p) {
         // The editor works on what the grading dialog hands over, not on the number itself. So a
         // grading model is loaded from the sand first, and EditorAufruf derives the editor's
         // input from it.
         CGeo_KornsummenlinieModel kornsummenlinie;
         kornsummenlinie.LoadFrom(MakeKornsummenlinieAufruf(p.Sand(), false, p.Umfeld()));
         return std::make_unique<CVseDlg>(kornsummenlinie.EditorAufruf());
       }},
      PropertyDialog<CGeo_KornformDlg>("CGeo_KornformDlg", 1023),
      PropertyDialog<CGeo_PlattigkeitDlg>("CGeo_PlattigkeitDlg", 1024),
      PropertyDialog<CGeo_BruchflaechigkeitDlg>("CGeo_BruchflaechigkeitDlg", 1025),
      PropertyDialog<CGeo_FliesskoeffDlg>("CGeo_FliesskoeffDlg", 1026),
      PropertyDialog<CGeo_MuschelschalenDlg>("CGeo_MuschelschalenDlg", 1027),
      PropertyDialog<CGeo_StofflZusammensetzungDlg>("CGeo_StofflZusammensetzungDlg", 1030),
      PropertyDialog<CGeo_BemerkungDlg>("CGeo_BemerkungDlg", 1031),
      Sheet<CGeo_b_KornformDlg>("CGeo_b_KornformDlg", [] { return std::make_unique<CGeo_b_KornformModel>(); }),
      Sheet<CGeo_b_PlattigkeitDlg>("CGeo_b_PlattigkeitDlg", [] { return std::make_unique<CGeo_b_PlattigkeitModel>(); }),
      Sheet<CGeo_b_BruchflaechigkeitDlg>("CGeo_b_BruchflaechigkeitDlg",
                                         [] { return std::make_unique<CGeo_b_BruchflaechigkeitModel>(); }),
      // The Proctor test of "Berechnung", its graph settings and the cylinder list.
      {"CProctor2",
       [](DemoPlant& p) { return std::make_unique<CProctor2>(p.ProctorVersuch(), p.veri.dataPath, nullptr); }},
      {"CProctorGrafikAnpassenDlg",
       [](DemoPlant& p) {
         return std::make_unique<CProctorGrafikAnpassenDlg>(p.ProctorVersuch().GrafikEinstellungen());
       }},
      {"CGeraetedatenDlg", [](DemoPlant& p) { return std::make_unique<CGeraetedatenDlg>(p.ZylinderDatei()); }},
      {"CProctorGeraetauswahlDlg",
       [](DemoPlant& p) {
         // Here \xFC can stay inside the literal, because the "r" after it is no hex digit. In the
         // plant name above, the "d" would be read into the escape, so that literal is split.
         return std::make_unique<CProctorGeraetauswahlDlg>(p.ZylinderDatei(), "Zylinder f\xFCr die Probe");
       }},
      // Calculation sheets.
      Sheet<CPcDlg_B_3RohWasser>("CPcDlg_B_3RohWasser", 5),
      Sheet<CPcDlg_B_3RohWassKorb>("CPcDlg_B_3RohWassKorb",
                                   [] { return std::make_unique<CPcDlg_B_3RohWassKorbModel>(8); }),
      Sheet<C_PC_B_Schuettdichte>("C_PC_B_Schuettdichte", 9),
      Sheet<C_PC_B_RohdichteFueller>("C_PC_B_RohdichteFueller", 88),
      Sheet<C_PC_B_Rohdichte_Standard>("C_PC_B_Rohdichte_Standard", 4),
      Sheet<C_PC_B_Wasseraufn_Verwitterung>("C_PC_B_Wasseraufn_Verwitterung", 35),
      Sheet<C_PC_B_Fueller_Wasserloes>("C_PC_B_Fueller_Wasserloes", 78),
      Sheet<C_PC_B_Wasserempf_Fueller>("C_PC_B_Wasserempf_Fueller", 79),
      Sheet<C_PC_B_Verschleiss>("C_PC_B_Verschleiss", 33),
      Sheet<C_B_PCDlg_FuellerWassergehalt>("C_B_PCDlg_FuellerWassergehalt", 74),
      Sheet<C_B_PCDlg_Glueverlust>("C_B_PCDlg_Glueverlust", 67),
      Sheet<C_B_PCDlg_Hohlraumgehalt>("C_B_PCDlg_Hohlraumgehalt", 75),
      Sheet<C_B_PCDlg_RingKugel>("C_B_PCDlg_RingKugel", 76),
      Sheet<C_B_PCDlg_GrobeOrgVerunr>("C_B_PCDlg_GrobeOrgVerunr", 62),
      Sheet<C_B_PCDlg_FrostBerech2>("C_B_PCDlg_FrostBerech2",
                                    [] { return std::make_unique<C_B_PCDlg_FrostBerech2Model>(46); }),
      Sheet<CPcDlg_B_AlkaliEin>("CPcDlg_B_AlkaliEin", [] { return std::make_unique<CPcDlg_B_AlkaliEinModel>(63); }),
      Sheet<CPcDlg_B_AlkaliRech>("CPcDlg_B_AlkaliRech", [] { return std::make_unique<CPcDlg_B_AlkaliRechModel>(63); }),
      Sheet<C_B_PCDlg_Muschelgehalt>("C_B_PCDlg_Muschelgehalt",
                                     [] { return std::make_unique<C_B_PCDlg_MuschelgehaltModel>(); }),
      // The calculation sheets of "Berechnen".
      Sheet<CSchlagversuchDlg>("CSchlagversuchDlg", [] { return std::make_unique<CSchlagversuchDlgModel>(20); }),
      Sheet<C_B_PCDlg_LASplittSchotter>("C_B_PCDlg_LASplittSchotter",
                                        [] { return std::make_unique<C_B_PCDlg_LASplittSchotterModel>(15); }),
      Sheet<C_B_PCDlg_Schotterschlag>("C_B_PCDlg_Schotterschlag",
                                      [] { return std::make_unique<C_B_PCDlg_SchotterschlagModel>(28); }),
      Sheet<C_B_PCDlg_EinwaageRueckwaage>("C_B_PCDlg_EinwaageRueckwaage",
                                          [] { return std::make_unique<C_B_PCDlg_EinwaageRueckwaageModel>(36); }),
      Sheet<C_B_PCDlg_Polieren>("C_B_PCDlg_Polieren", [] { return std::make_unique<C_B_PCDlg_PolierenModel>(31); }),
      Sheet<C_B_PCDlg_Kornform>("C_B_PCDlg_Kornform", [] { return std::make_unique<C_B_PCDlg_KornformModel>(20); }),
      Sheet<C_PCDlg_B_Schuettelabrieb>("C_PCDlg_B_Schuettelabrieb",
                                       [] { return std::make_unique<C_PCDlg_B_SchuettelabriebModel>(98); }),
      // Test reports.
      {"CZeugnNeuDlg",
       [](DemoPlant& p) {
         return std::make_unique<CZeugnNeuDlg>(p.veri.dataPath, p.veri.auftraggeberSortierung,
                                               p.veri.veriDatei.GetValue("AUFTRAGGEBERADRESSE"));
       }},
      {"CZeugnisDlg", [](DemoPlant& p) { return std::make_unique<CZeugnisDlg>(p.veri, p.Zeugnis()); }},
      {"CEinstellungenZeugnisDlg",
       [](DemoPlant& p) {
         // The row decides the rest: its id selects which settings are loaded from the report and
         // is passed on to the dialog, and its number and specification form the heading. The
         // heading is set here because it comes from the row and not from the loaded settings.
         const ZeugnisDlgZeile zeile = p.ZeugnisZeile();
         ZeugnisEinstellungen einstellungen = LoadZeugnisEinstellungen(p.Zeugnis(), zeile.id, p.veri.veriDatei);
         einstellungen.kopf = EinstellungenKopf(zeile.nummer, zeile.vorschrift);
         return std::make_unique<CEinstellungenZeugnisDlg>(p.veri, zeile.id, einstellungen);
       }},
      {"CDeckblattZeugnisDlg",
       [](DemoPlant& p) {
         return std::make_unique<CDeckblattZeugnisDlg>(LoadDeckblatt(p.Zeugnis(), "20240131"), &p.veri.comboboxTexte);
       }},
      {"CZeugnisAllgemeineAngabenDlg",
       [](DemoPlant& p) {
         return std::make_unique<CZeugnisAllgemeineAngabenDlg>(std::string(), p.veri.veriDatei, &p.veri.comboboxTexte,
                                                               p.veri.dataPath);
       }},
      {"CUnterschTexteDlg",
       [](DemoPlant& p) { return std::make_unique<CUnterschTexteDlg>(UnterschriftentextePfad(p.veri.dataPath)); }},
      {"CUnterschriftentextBearbeitenDlg",
       Made<CUnterschriftentextBearbeitenDlg>(std::array<std::string, 3>{"Dipl.-Ing. Karin Weber",
                                                                         "Leiterin der "
                                                                         "Pr\xFC"
                                                                         "fstelle",
                                                                         ""})},
      {"CPdfWartenDlg", Made<CPdfWartenDlg>(nullptr)},
      // gradix: the material list and the dialogs of a material. The columns of
      // the specifications show the start of their designations and values
      // (the whole in their tool tips).
      {"gradix_CMaterialienDlg", [](DemoPlant& p) { return std::make_unique<gradix::CMaterialienDlg>(p.gradix); }},
      {"CMaterialDlg",
       [](DemoPlant& p) { return std::make_unique<CMaterialDlg>(p.gradix, p.GradixMaterial(), nullptr); },
       SpecificationColumns("1008")},
      // The focus in the requirements grid: its current cell is framed.
      {"CMaterialDlg_Fokus",
       [](DemoPlant& p) {
         auto dialog = std::make_unique<CMaterialDlg>(p.gradix, p.GradixMaterial(), nullptr);
         // Row 2, column 3 is chosen below, both counted from 0: the third row in the first of the
         // specification columns. The timer is bound to the grid, so it is dropped if the grid is
         // destroyed before the event loop runs, and the pointer captured by value is not used
         // after that.
         CEditListCtrl* grid = dialog->Geometrie();
         grid->setFocus();
         // Once it is laid out, so that the list need not scroll to the cell.
         QTimer::singleShot(0, grid, [grid] { grid->setCurrentIndex(grid->model()->index(2, 3)); });
         return dialog;
       },
       SpecificationColumns("1008")},
      {"CSiebeDlg", [](DemoPlant& p) { return std::make_unique<CSiebeDlg>(p.gradix, p.GradixMaterial()); }},
      // The editors of the cells for values, texts and target curves.
      {"CAnwBereichDlg",
       [](DemoPlant& p) { return std::make_unique<CAnwBereichDlg>(p.gradix.comboboxTexte, "Beton nach DIN 1045-2"); }},
      {"CEingabe1Dlg",
       [](DemoPlant& p) { return std::make_unique<CEingabe1Dlg>(p.gradix.comboboxTexte, "UNTERKORN_1", "0-35"); }},
      {"CEingabe3Dlg", [](DemoPlant&) { return std::make_unique<CEingabe3Dlg>("S 17"); }},
      {"CTexteGrafikDlg",
       [](DemoPlant&) { return std::make_unique<CTexteGrafikDlg>("0/32", "0/32\xBFZeile 1{{CR}}Zeile 2"); }},
      {"CSollkurvenDlg",
       [](DemoPlant& p) {
         std::vector<std::string> records;
         LoadSollkurven(p.gradix.SystemDatei(kSollkurvenDatei), records);
         // The list offered is limited to the curves for 0/32, while the current value is the
         // first record of the unfiltered file. The file must therefore hold at least one record,
         // since front() on an empty vector is undefined.
         return std::make_unique<CSollkurvenDlg>(FilterSollkurven(records, "0/32"), records.front());
       }},
      {"CWerktKornzusammensetzDlg",
       [](DemoPlant& p) {
         return std::make_unique<CWerktKornzusammensetzDlg>(p.GradixMaterial().GetValue("SIEBTURM"), "2 40");
       }},
      // The editors of the page "Geometrie / Kategorien" (the sand's concrete column).
      {"CKategorieDlg",
       [](DemoPlant& p) {
         // "0010" appears twice and has to agree: once as the specification the dialog edits, once
         // to fetch the value it starts with. The criterion is passed in small letters to the
         // dialog but in capitals to FindAnforderung.
         return std::make_unique<CKategorieDlg>(p.gradix, "max_feinanteile", "0010", "max. Feinanteile <= 0.063",
                                                p.GradixMaterial().FindAnforderung("0010", "MAX_FEINANTEILE"));
       }},
      {"CKategorieUeberUnterDlg",
       [](DemoPlant& p) { return std::make_unique<CKategorieUeberUnterDlg>(p.gradix, "G<t>F<n>|85"); }},
      {"CZwSiebeKategorieDlg", [](DemoPlant& p) { return std::make_unique<CZwSiebeKategorieDlg>(p.gradix, ""); }},
      {"CAllgSiebanforderungDlg",
       [](DemoPlant& p) {
         return std::make_unique<CAllgSiebanforderungDlg>(p.GradixMaterial().GetValue("SIEBTURM"), false, true,
                                                          "1|1|2||LE|10|1|0");
       }},
      {"CComboauswahlDlg",
       [](DemoPlant& p) {
         return std::make_unique<CComboauswahlDlg>(p.gradix, "STOFFL_ZUSAMMENSETZUNG", "0005",
                                                   "Stoffliche Zusammensetzung",
                                                   "{||ARS_2016_06|ARS_2016_06}{|1||LE_5||[5@@@@LE_XXX]}");
       }},
  };
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold references to its
// entries. The windows named by hand come first, then one for each row of PruefDialogKlassen; a
// result dialog added to those rows is thus covered without a change here.
const std::vector<Window>& EveryWindowTable() {
  static const std::vector<Window> windows = [] {
    std::vector<Window> list = WindowsOutsideTheRows();
    for (const PruefDialogKlassenZeile& row : PruefDialogKlassen()) list.push_back(ResultDialog(row));
    return list;
  }();
  return windows;
}

// Shows a window, has it inspected while it is open, and closes it again before returning. Dialogs
// run modally and other windows are simply shown. The open function is used for the latter only;
// for a dialog it is ignored. The window stays the caller's and is not deleted here.
void ShowAsTheProgramsDo(QWidget& window, const std::function<void()>& inspect,
                         const std::function<void(QWidget&)>& open) {
  if (auto* dialog = qobject_cast<QDialog*>(&window)) {
    // exec() does not return until the dialog ends, so the inspection has to be queued beforehand.
    // A timer of 0 fires once exec's event loop is running, when the dialog is already visible.
    // Capturing by reference is sound because exec keeps this function, and with it inspect and
    // dialog, alive until then. Without the call to done, exec would wait forever; Rejected closes
    // the dialog as "Abbrechen" would, without accepting its input.
    QTimer::singleShot(0, dialog, [&] {
      inspect();
      dialog->done(QDialog::Rejected);
    });
    dialog->exec();
  } else {
    // An empty std::function counts as false, so callers with no special way of opening get a
    // plain show().
    if (open)
      open(window);
    else
      window.show();
    // Called directly, as show() returns at once. No event loop has been run here in between, so
    // an inspection that relies on queued events, such as a timer started while the window was
    // made, must process them itself.
    inspect();
    window.close();
  }
}
