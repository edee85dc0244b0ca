// Every result dialog's model takes the lab-number dialog's call the same
// way and gives its calculation records back with its result under the
// call's keys, so the lab-number dialog stores every dialog alike.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "veri/procedures/pcdlg_3rohwasser_model.h"
#include "veri/procedures/pcdlg_abeschaff_fueller_model.h"
#include "veri/procedures/pcdlg_affinitaet_model.h"
#include "veri/procedures/pcdlg_alkali_model.h"
#include "veri/procedures/pcdlg_cbr_model.h"
#include "veri/procedures/pcdlg_ja_nein_model.h"
#include "veri/procedures/pcdlg_la_sz_model.h"
#include "veri/procedures/pcdlg_proctor_model.h"
#include "veri/procedures/pcdlg_schuettelabrieb_model.h"
#include "veri/procedures/pcdlg_stabiindex_fueller_model.h"
#include "veri/procedures/pcdlg_standard_model.h"
#include "veri/procedures/pcdlg_std2klassen_model.h"
#include "veri/procedures/pcdlg_widerstandfrost_model.h"
#include "veri/procedures/pruefkriterium_dispatch.h"
#include "veri/specs/pruefkriterium.h"
#include "veri/workspace/labor_nr.h"

namespace {

// Runs every model through the same round: build the call from the record, load it, store the
// result and compare. A new dialog model belongs in the table below, so that it is held to the
// same contract.
TEST(PruefDialogModelle, TheCallsRecordsGoInAndComeBackUnderTheirKeys) {
  struct Fall {
    int id;
    // A factory hides the differing constructor arguments, such as the partner id 16 for criterion
    // 17, and gives each case a fresh model behind the common base class.
    std::function<std::unique_ptr<CBemDialogModel>()> make;
  };
  const Fall faelle[] = {
      {2, [] { return std::make_unique<C_PCDlg_standardModel>(2); }},
      {20, [] { return std::make_unique<C_PCDlg_standardModel>(20); }},
      {7, [] { return std::make_unique<C_PCDlg_3rohwasserModel>(7); }},
      {10, [] { return std::make_unique<C_PCDlg_proctorModel>(); }},
      {17, [] { return std::make_unique<C_PCDlg_la_szModel>(17, 16); }},
      {46, [] { return std::make_unique<C_PCDlg_widerstandfrostModel>(46); }},
      {41, [] { return std::make_unique<C_PCDlg_widerstandfrostStsModel>(41); }},
      {63, [] { return std::make_unique<C_PCDlg_alkaliModel>(63); }},
      {12, [] { return std::make_unique<C_PCDlg_Std2KlassenModel>(12); }},
      {60, [] { return std::make_unique<C_PCDlg_ja_neinModel>(60); }},
      {91, [] { return std::make_unique<C_PCDlg_ABeachafFuellerModel>(91); }},
      {51, [] { return std::make_unique<C_PCDlg_affinitaetModel>(51); }},
      {11, [] { return std::make_unique<C_PCDlg_cbrModel>(11); }},
      {82, [] { return std::make_unique<C_PCDlg_schuettelabriebModel>(82); }},
      {98, [] { return std::make_unique<C_PCDlg_schuettelabriebModel>(98); }},
      {77, [] { return std::make_unique<C_PCDlg_StabiIndexfuellerModel>(77); }},
  };
  CLaborNr record;
  record.SetMaterial(std::make_unique<CMaterial>(), {});
  record.SetValue("KORNSUMMENLINIE_KLEINER0063", "3.2");
  // The literal is split because a hex escape takes in every hex digit that follows; written in
  // one piece, 120 would become part of the escape.
  record.SetValue("KORNSUMMENLINIE",
                  "AUSWAAGEN\xBF"
                  "120@80");
  for (const Fall& fall : faelle) {
    const std::string zeile = FormatPruefkriteriumZeile(FindPruefkriterium(fall.id));
    // Every record of the call holds a text of its own.
    PruefDialogAufruf leer = MakePruefDialogAufruf(record, zeile, false);
    // The first call serves only to learn the keys. Each record then gets its own key as text, so
    // two records exchanged by a model would be noticed.
    for (const BerechnungsSatz& satz : leer.berechnungen) record.SetValue(satz.key, "[" + satz.key + "]");
    // Built a second time because the first call holds the values from before they were written.
    const PruefDialogAufruf aufruf = MakePruefDialogAufruf(record, zeile, false);

    std::unique_ptr<CBemDialogModel> model = fall.make();
    model->LoadFrom(aufruf);
    EXPECT_EQ(model->RecordKey(), aufruf.key) << fall.id;
    PruefErgebnis ergebnis;
    model->StoreTo(ergebnis);
    // A model may return more records than it was given, but not fewer; the loop below then looks
    // for each key.
    ASSERT_GE(ergebnis.berechnungen.size(), aufruf.berechnungen.size()) << fall.id;
    for (const BerechnungsSatz& satz : aufruf.berechnungen) {
      bool gefunden = false;
      // Both key and text must agree. If a key came back twice, the last occurrence would decide.
      for (const BerechnungsSatz& zurueck : ergebnis.berechnungen)
        if (zurueck.key == satz.key) gefunden = zurueck.wert == satz.wert;
      EXPECT_TRUE(gefunden) << fall.id << " " << satz.key;
    }
    // Even without any input the model has to deliver a bracketed record and a status, since both
    // are stored after a confirmation.
    EXPECT_EQ(ergebnis.ergebnis.substr(0, 1), "[") << fall.id;
    EXPECT_FALSE(ergebnis.erfuelltStatus.empty()) << fall.id;
  }

  // Some models also take extras that are not calculation records. Here it is the fines content
  // 3.2 from the record, with ?datum? in the date field, as no date was set.
  C_PCDlg_widerstandfrostModel frost(46);
  frost.LoadFrom(MakePruefDialogAufruf(record, FormatPruefkriteriumZeile(FindPruefkriterium(46)), false));
  EXPECT_EQ(frost.feinanteilSiebung, "?datum?|3.2");
  C_PCDlg_alkaliModel alkali(63);
  // The weighings are the text that follows AUSWAAGEN in the stored grading curve. The last
  // argument makes this call read-only, and the model has to carry that on.
  alkali.LoadFrom(MakePruefDialogAufruf(record, FormatPruefkriteriumZeile(FindPruefkriterium(63)), true));
  EXPECT_EQ(alkali.auswaagen, "120@80");
  EXPECT_TRUE(alkali.nurLesen);
  // Criteria 63 and 64 share one class; what tells them apart is this flag, which follows from the
  // id in the call.
  C_PCDlg_alkaliModel petrographie(64);
  petrographie.LoadFrom(MakePruefDialogAufruf(record, FormatPruefkriteriumZeile(FindPruefkriterium(64)), false));
  EXPECT_TRUE(petrographie.petrographie);
}

}  // namespace
