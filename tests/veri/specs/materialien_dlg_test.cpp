#include "veri/specs/ui/materialien_dlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "platform/qt/text_convert.h"
#include "tests/support/temp_dir.h"
#include "veri/specs/material_auswahl.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteBytes;

class MaterialienDlgTest : public ::testing::Test {
 protected:
  void WriteMaterial(const std::string& name, const std::string& bezeichnung, const std::string& veriId = "W1") {
    WriteBytes(dir_ / ("#daten/#materialien/" + name),
               "KL_D=0\r\nGR_D=" + std::to_string(bezeichnung.size()) + "\r\nBEZEICHNUNG=" + bezeichnung +
                   "\r\nGESTEINSKOERNUNG_AUSDRUCK=Druck " + bezeichnung + "\r\nVERI_ID=" + veriId + "\r\n\r\n\r\n");
  }
  void WriteList(const std::string& lines) { WriteBytes(GetMaterialListePfad(dir_.str(), "W1"), "v0\r\n" + lines); }
  void WriteOrder(const std::string& line) { WriteBytes(GetReihenfolgePfad(dir_.str(), "W1"), line + "\r\n"); }

  // Column 2 ("Bezeichnung Intern") of every row the dialog shows.
  static std::vector<std::string> Shown(CMaterialienDlg& dialog) {
    auto* list = dialog.findChild<QTreeWidget*>("4002");
    std::vector<std::string> names;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
      names.push_back(list->topLevelItem(row)->text(2).toStdString());
    return names;
  }

  TempDir dir_;
};

using Names = std::vector<std::string>;

TEST_F(MaterialienDlgTest, ListsTheMaterialsInTheOrderOfTheEditor) {
  WriteMaterial("#a.material", "A");
  WriteMaterial("#b.material", "B");
  WriteMaterial("#c.material", "C");
  WriteList("#a.material\r\n#b.material\r\n#c.material\r\n");
  {
    CMaterialienDlg dialog(dir_.str(), "W1");
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Material auswählen"));
    EXPECT_EQ(Shown(dialog), (Names{"C", "B", "A"})) << "without an order file the last one first";
    auto* list = dialog.findChild<QTreeWidget*>("4002");
    QTreeWidgetItem* header = list->headerItem();
    EXPECT_EQ(header->text(0), "d");
    EXPECT_EQ(header->text(1), "D");
    EXPECT_EQ(header->text(2), "Bezeichnung Intern");
    EXPECT_EQ(header->text(3), "Bezeichnung Druck");
    EXPECT_EQ(list->topLevelItem(0)->text(0), "0");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "1");
    EXPECT_EQ(list->topLevelItem(0)->text(3), "Druck C");
  }
  WriteOrder("#b.material");
  CMaterialienDlg ordered(dir_.str(), "W1");
  EXPECT_EQ(Shown(ordered), (Names{"B", "C", "A"}));
}

TEST_F(MaterialienDlgTest, OffersOnlyThePlantsMaterialsFromTheMaterialFolder) {
  WriteMaterial("#a.material", "A");
  WriteMaterial("#fremd.material", "Fremd", "W2");
  WriteBytes(dir_ / "#daten/#x.material", "BEZEICHNUNG=Draussen\r\nVERI_ID=W1\r\n");
  WriteList("#a.material\r\n#fremd.material\r\n../#x.material\r\n");
  CMaterialienDlg dialog(dir_.str(), "W1");
  EXPECT_EQ(Shown(dialog), (Names{"A"}));
}

TEST_F(MaterialienDlgTest, ChoosingHandsOverACopyAndCancellingNothing) {
  WriteMaterial("#a.material", "A");
  WriteMaterial("#b.material", "B");
  WriteList("#a.material\r\n#b.material\r\n");
  {
    CMaterialienDlg dialog(dir_.str(), "W1");
    dialog.show();
    auto* list = dialog.findChild<QTreeWidget*>("4002");
    list->selectionModel()->clear();
    QTest::mouseClick(dialog.findChild<QPushButton*>("1"), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible()) << "no row selected: the dialog stays open";
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    QTreeWidgetItem* second = list->topLevelItem(1);
    const QRect rect = list->visualItemRect(second);
    // A double click follows a first click, as with a real mouse.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    std::unique_ptr<CMaterial> chosen = dialog.TakeResult();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->GetValue("BEZEICHNUNG"), "A");
    EXPECT_EQ(dialog.Model().materials.size(), 2u) << "the rows keep their own materials";
  }
  CMaterialienDlg dialog(dir_.str(), "W1");
  dialog.show();
  auto* list = dialog.findChild<QTreeWidget*>("4002");
  list->setCurrentItem(list->topLevelItem(0));
  QTest::mouseClick(dialog.findChild<QPushButton*>("2"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(dialog.TakeResult(), nullptr);
}

TEST_F(MaterialienDlgTest, TheRowThatLooksChosenIsChosen) {
  WriteMaterial("#a.material", "A");
  WriteMaterial("#b.material", "B");
  WriteList("#a.material\r\n#b.material\r\n");
  CMaterialienDlg dialog(dir_.str(), "W1");
  dialog.show();
  auto* list = dialog.findChild<QTreeWidget*>("4002");
  // Made current without a click (the focus, the arrow keys): chosen.
  list->selectionModel()->setCurrentIndex(list->model()->index(1, 0), QItemSelectionModel::NoUpdate);
  QTest::mouseClick(dialog.findChild<QPushButton*>("1"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.TakeResult()->GetValue("BEZEICHNUNG"), "A");
  EXPECT_FALSE(dialog.findChild<QLabel*>("hinweisKeineMaterialien")->isVisible());
}

TEST_F(MaterialienDlgTest, APlantWithoutMaterialsSaysWhatToDo) {
  WriteList("");
  CMaterialienDlg dialog(dir_.str(), "W1");
  dialog.show();
  auto* hinweis = dialog.findChild<QLabel*>("hinweisKeineMaterialien");
  ASSERT_NE(hinweis, nullptr);
  EXPECT_TRUE(hinweis->isVisible());
  EXPECT_TRUE(hinweis->text().contains("Materialdefinitionen"));
}

}  // namespace
