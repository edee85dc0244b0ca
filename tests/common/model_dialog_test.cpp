// The lifetime rule of the dialogs: the model goes after the widgets, and no
// handler tied to the dialog's context runs while the dialog is taken apart.
#include "common/ui/model_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "common/ui/focus_out.h"
#include "tests/support/hang_bound.h"

namespace {

using Spur = std::vector<std::string>;

struct SpurModel {
  explicit SpurModel(Spur* s) : spur(s) {}
  ~SpurModel() { spur->push_back("model"); }
  Spur* spur;
};

class SpurDialog : public CModelDialog<SpurModel> {
 public:
  explicit SpurDialog(Spur* spur) : CModelDialog(nullptr, spur) {
    wert = new QLineEdit(this);
    anderer = new QLineEdit(this);
    QObject::connect(wert, &QObject::destroyed, [spur] { spur->push_back("widget"); });
    // Reaches the dialog and its model, as a recalculation does.
    OnFocusOut(wert, HandlerContext(), [this] { model.spur->push_back("focus " + wert->text().toStdString()); });
  }
  QLineEdit* wert;
  QLineEdit* anderer;
};

TEST(ModelDialog, TheModelOutlivesTheWidgetsAndNoHandlerRunsWhileTheDialogGoes) {
  Spur spur;
  auto* dialog = new SpurDialog(&spur);
  dialog->show();
  QApplication::setActiveWindow(dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, testing_support::kHangBoundMs));
  dialog->wert->setFocus();
  QTest::keyClicks(dialog->wert, "1,5");
  dialog->anderer->setFocus();
  EXPECT_EQ(spur, (Spur{"focus 1,5"})) << "leaving the value runs the handler";

  dialog->wert->setFocus();
  QTest::keyClicks(dialog->wert, "0");
  delete dialog;  // shown, with the focus in the value
  EXPECT_EQ(spur, (Spur{"focus 1,5", "widget", "model"}));
}

}  // namespace
