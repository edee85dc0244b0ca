// What veri shows of a damaged or hostile plant file or lab-number file whose
// fields hold megabytes: the list cells, the status tiles, the general-data
// page, the titles and the messages that name a number show no more than a
// line shows (ShownText); the records keep the whole values.
#include <gtest/gtest.h>

#include <string>

#include "common/shown_text.h"
#include "veri/workspace/labnr_liste.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/labor_nr_neu.h"
#include "veri/workspace/labornr_dlg_model.h"
#include "veri/workspace/veri_datei.h"
#include "veri/workspace/werk_angaben.h"

namespace {

const std::string kHuge(3'000'000, 'x');
// The byte 0x85 is the ellipsis in Windows-1252 and takes the last place, so a cut text is exactly
// kMaxShownChars bytes long, mark included.
const std::string kCut = std::string(kMaxShownChars - 1, 'x') + "\x85";

TEST(ShownTexts, EveryPlaceShowingALabNumberCutsItsHugeFields) {
  // The record gets no material, which is what SaveErrorText complains of below; the text in
  // MATERIALBEZEICHNUNG does not count as one.
  CLaborNr record;
  for (const char* key : {"PROBENAHME_JAHR", "LABORNUMMER", "MATERIALBEZEICHNUNG", "GEO_BEMERKUNG"})
    record.SetValue(key, kHuge);
  record.SetValue("STATUS_GEO_V2", std::string(3'000'000, '1'));

  struct Case {
    const char* what;
    std::string shown;
    std::string expected;
  };
  // Year and number are cut as one text, so two huge fields give a single kCut. The title cuts its
  // two parts separately and comes to 2 * kMaxShownChars + 3 characters. The status strip is cut
  // without an ellipsis, since each character is a status digit.
  const Case cases[] = {
      {"list: year and number", labnr_liste::ZeilenText(record, 1), kCut},
      {"list: material", labnr_liste::ZeilenText(record, 3), kCut},
      {"list: remark", labnr_liste::ZeilenText(record, 5), kCut},
      {"status tiles", labnr_liste::StatusStrips(record).front(), std::string(kMaxShownChars, '1')},
      {"title of the lab-number dialog and the dialogs it opens", FormatLaborNrCaption(record),
       "[" + kCut + "] " + kCut},
      {"question before deleting", DeleteQuestion(record),
       "Wollen Sie die Labornummer\n\n   \"" + kCut + "\"\n\nl\xF6schen ?"},
      {"a save without material", record.SaveErrorText(),
       "Die Labornummer \"" + kCut +
           "\" kann nicht gespeichert werden: ihr ist kein Material zugeordnet.\n\nBitte w\xE4hlen Sie zuerst ein "
           "Material."},
  };
  // EXPECT_TRUE with the size keeps a failure readable; EXPECT_EQ would print the compared texts,
  // which may be megabytes long.
  for (const Case& c : cases) EXPECT_TRUE(c.shown == c.expected) << c.what << ": " << c.shown.size();
  EXPECT_EQ(record.GetValue("MATERIALBEZEICHNUNG").size(), kHuge.size());
}

TEST(ShownTexts, TheGeneralDataPageCutsEveryHugeField) {
  CVeriDatei plant;
  std::string text;
  for (const char* key : {"NAME", "PETROGR_TYP", "HANDELSNAME", "WBK_BEAUFTRAGTER", "WBK_INTERN", "WBK_INTERN_ADRESSE",
                          "WBK_EXTERN", "WBK_EXTERN_ADRESSE", "ZERTIFIZIERUNGSSTELLEN_CODE", "ZERTIFIZIERUNGSSTELLE",
                          "BRECHRUNDRCETC", "UMWELTVERTRAEGLICHKEIT_NACH"})
    text += std::string(key) + "=" + kHuge + "\n";
  // An address is split at "|", so the huge text fills one part of each.
  text += "AUFTRAGGEBERADRESSE=1|" + kHuge + "|Weg|84034|Landshut|t\nWERKSADRESSE=" + kHuge + "||||\n";
  plant.ParseText(text);
  // A field added to WerkSeitenFelder needs a huge value in the text above or an exception here,
  // otherwise the length check fails.
  for (const auto& [id, shown] : WerkSeitenFelder(plant)) {
    if (id == "1029" || id == "1032") continue;  // "Ja" or "Nein"
    EXPECT_EQ(shown.size(), kMaxShownChars) << id;
    EXPECT_EQ(shown.back(), '\x85') << id;
  }
  EXPECT_EQ(plant.GetValue("NAME").size(), kHuge.size());
}

}  // namespace
