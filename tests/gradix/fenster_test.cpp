// Every window of gradix opens whole on the screen (the offscreen screen is
// smaller than 1366x768) and could shrink to fit 1366x768.
#include <gtest/gtest.h>

#include <QScreen>
#include <functional>
#include <memory>

#include "gradix/materialien_liste.h"
#include "gradix/ui/material_dlg.h"
#include "gradix/ui/materialien_dlg.h"
#include "gradix/ui/siebe_dlg.h"
#include "gradix/ui/werkt_kornzusammensetz_dlg.h"
#include "tests/gradix/gradix_fixture.h"

namespace {

class FensterTest : public GradixTest {};

TEST_F(FensterTest, EveryWindowOpensWholeOnTheScreen) {
  CMaterialienListe liste(app_.dataPath, app_.veriId);
  liste.Load();
  const CMaterial sand = liste.At(0);
  const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> fenster = {
      {"material list", [&] { return std::make_unique<gradix::CMaterialienDlg>(app_); }},
      {"material", [&] { return std::make_unique<CMaterialDlg>(app_, sand, nullptr); }},
      {"sieve set", [&] { return std::make_unique<CSiebeDlg>(app_, sand); }},
      {"plant-typical grading",
       [&] { return std::make_unique<CWerktKornzusammensetzDlg>(sand.GetValue("SIEBTURM"), "2 40"); }},
  };
  for (const auto& [name, mache] : fenster) {
    SCOPED_TRACE(name);
    std::unique_ptr<QWidget> f = mache();
    f->show();
    QApplication::processEvents();
    const QRect frei = f->screen()->availableGeometry();
    EXPECT_TRUE(frei.contains(f->frameGeometry())) << f->frameGeometry().width() << "x" << f->frameGeometry().height();
    const QSize kleinste = f->minimumSizeHint();
    EXPECT_TRUE(kleinste.width() <= 1366 && kleinste.height() <= 700) << kleinste.width() << "x" << kleinste.height();
    f->close();
  }
}

}  // namespace
