#pragma once
// The material dialog of gradix opened on the demo sand, for the tests that
// click its lists: the material OK hands over, cells clicked where a test
// says.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "gradix/materialien_liste.h"
#include "gradix/ui/material_dlg.h"
#include "gradix/ui/super_list_ctrl.h"
#include "tests/gradix/gradix_fixture.h"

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

  QLineEdit* InPlaceEditor(CSuperListCtrl* liste) { return liste->viewport()->findChild<QLineEdit*>(); }

  CMaterial sand_;
  CMaterial gespeichert_;
  bool speichernGelingt_ = true;
  std::unique_ptr<CMaterialDlg> dialog_;
};
