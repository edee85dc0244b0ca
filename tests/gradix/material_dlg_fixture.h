#pragma once
// The material dialog of gradix opened on the demo sand, for the tests that
// click its lists: the material OK hands over, cells clicked where a test
// says.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "gradix/materialien_liste.h"
#include "gradix/ui/material_dlg.h"
#include "gradix/ui/super_list_ctrl.h"
#include "tests/gradix/gradix_fixture.h"
#include "tests/support/when_open.h"

class MaterialDlgTest : public GradixTest {
 protected:
  void SetUp() override {
    GradixTest::SetUp();
    CMaterialienListe liste(app_.dataPath, app_.veriId);
    liste.Load();
    sand_ = liste.At(0);  // relevant for 0010 and 0012 (columns 9 and 11)
    ASSERT_EQ(sand_.GetValue("BEZEICHNUNG"), "Sand gewaschen");
  }

  // Opens the dialog on the material; OK hands the material to `gespeichert_`
  // unless `speichernGelingt_` is false.
  void Open(const CMaterial& material) {
    dialog_ = std::make_unique<CMaterialDlg>(app_, material, [this](const CMaterial& m) {
      if (!speichernGelingt_) return false;
      gespeichert_ = m;
      return true;
    });
    dialog_->show();
    QApplication::processEvents();
  }

  template <typename T>
  T* Find(const char* id) {
    auto* control = dialog_->findChild<T*>(id);
    EXPECT_NE(control, nullptr) << id;
    return control;
  }

  // Clicks the cell of row and specification k, scrolled into view, at the
  // point the function gives from the cell's rectangle.
  void ClickCell(CSuperListCtrl* liste, int row, int k, QPoint (*where)(const QRect&)) {
    liste->scrollTo(liste->model()->index(row, 3 + k));
    QApplication::processEvents();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, where(liste->ZellenRect(row, k)));
  }
  static QPoint Center(const QRect& r) { return r.center(); }

  // Clicks the cell and runs `check` on the dialog of the class that opens
  // there; false when none opened.
  template <typename Dialog>
  bool EditCell(CSuperListCtrl* liste, int row, int k, std::function<void(Dialog*)> check) {
    bool seen = false;
    testing_support::WhenShown<Dialog>(check, &seen);
    ClickCell(liste, row, k, Center);
    return seen;
  }
  static void ClickOk(QWidget* dialog) { QTest::mouseClick(dialog->findChild<QWidget*>("1"), Qt::LeftButton); }

  // Clicks the cell; true when a dialog opened there (it is closed again).
  bool OpensADialog(CSuperListCtrl* liste, int row, int k) {
    auto geoeffnet = std::make_shared<bool>(false);
    auto fertig = std::make_shared<bool>(false);
    QTimer::singleShot(50, [=] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        *geoeffnet = true;
        modal->close();
      }
      *fertig = true;
    });
    ClickCell(liste, row, k, Center);
    while (!*fertig) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return *geoeffnet;
  }

  CMaterial sand_;
  CMaterial gespeichert_;
  bool speichernGelingt_ = true;
  std::unique_ptr<CMaterialDlg> dialog_;
};
