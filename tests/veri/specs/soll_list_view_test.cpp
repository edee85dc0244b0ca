#include "veri/specs/ui/soll_list_view.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QPlainTextEdit>

#include "common/text_literal.h"
#include "common/ui/column_widths.h"
#include "platform/qt/text_convert.h"
#include "veri/specs/soll_liste_eine_anford.h"
#include "veri/specs/soll_liste_eine_vorsch.h"
#include "veri/specs/ui/edit_text_cr.h"

namespace {

const QColor kJa(128, 255, 128);
const QColor kNein(255, 128, 128);
const QColor kErmittelt(191, 255, 255);
const QColor kOrange(255, 190, 38);

VORSCHRIFT Vorschrift(const std::string& id) {
  return {id, id, "", "", ""};
}

// The colour shown near the right end of a cell, where no text reaches.
QColor ShownColor(CSollListView& view, const QImage& image, int row, int column) {
  QRect cell = view.visualRect(view.model()->index(row, column));
  return image.pixelColor(cell.right() - 2, cell.center().y());
}

QColor RoleColor(CSollListView& view, int row) {
  return view.model()->data(view.model()->index(row, 0), Qt::BackgroundRole).value<QColor>();
}

QImage Render(CSollListView& view) {
  view.resize(700, 300);
  view.show();
  return view.viewport()->grab().toImage();
}

TEST(SollListView, ColumnsWidenToWhatTheCellsDraw) {
  CMaterial material;
  material.SetAnforderung("V1", "K", "x|y|LA<t>20<n>|LE_20|[LA<t>20<n>@LE_20]");
  material.SetAnforderung("V2", "K", "x|y|B|NURERMITTELN|");
  const std::string lang =
      "TL Gestein-StB 04/23 / DIN EN 13043 / Asphalt und Oberfl\xE4"
      "chenbehandlungen f\xFCr Stra\xDF"
      "en, Flugpl\xE4tze und andere Verkehrsfl\xE4"
      "chen";
  CSollListCtrl_eineAnford liste;
  liste.SetVorschriften({{"V1", lang, "", "", ""}, Vorschrift("V2")});
  liste.SetMaterial(&material);
  liste.LoadAnforderungen("K", 15);
  CSollListView view(liste);
  liste.EvaluateIstwert("18");
  // The requirement with its subscript, the verdict "ermittelt" and the
  // category are read whole; the designation too long for a column shows
  // whole in its tool tip.
  for (int row = 0; row < 2; ++row) {
    for (int column : {2, 3, 4}) {
      const QModelIndex index = view.model()->index(row, column);
      EXPECT_GT(CellWidthNeeded(&view, index), 10) << row << "," << column;
      EXPECT_LE(CellWidthNeeded(&view, index), view.header()->sectionSize(column)) << row << "," << column;
    }
  }
  EXPECT_EQ(platform::ToCp1252(view.model()->index(0, 0).data(Qt::ToolTipRole).toString()), lang + " /  / ");
  EXPECT_FALSE(view.model()->index(0, 2).data(Qt::ToolTipRole).isValid());
}

TEST(SollListView, OneCriterionListShowsTheVerdictColours) {
  CMaterial material;
  material.SetAnforderung("V1", "K", "x|y|A|LE_10|[A<t>1@LE_10]");
  material.SetAnforderung("V2", "K", "x|y|B|NURERMITTELN|");
  material.SetAnforderung("V3", "K", "x|y|C|GE_10|");
  material.SetAnforderung("V4", "K", "x|y|D|LE_20|");
  CSollListCtrl_eineAnford liste;
  liste.SetVorschriften({Vorschrift("V1"), Vorschrift("V2"), Vorschrift("V3")});
  liste.SetMaterial(&material);
  liste.LoadAnforderungen("K", 2);

  CSollListView view(liste);
  view.setObjectName("5024");
  ASSERT_EQ(view.model()->columnCount(), 5);
  EXPECT_EQ(view.model()->headerData(3, Qt::Horizontal).toString(), QString::fromUtf8("erfüllt?"));
  EXPECT_EQ(view.header()->sectionSize(0), 250);
  EXPECT_TRUE(view.isColumnHidden(1)) << "the specification's ID is not shown";
  ASSERT_EQ(view.model()->rowCount(), 3);

  liste.EvaluateIstwert("5");  // the view follows the list
  EXPECT_EQ(RoleColor(view, 0), kJa);
  EXPECT_EQ(RoleColor(view, 1), kErmittelt);
  EXPECT_EQ(RoleColor(view, 2), kNein);
  QImage image = Render(view);
  EXPECT_EQ(ShownColor(view, image, 0, 0), kJa);
  EXPECT_EQ(ShownColor(view, image, 1, 2), kErmittelt);
  EXPECT_EQ(ShownColor(view, image, 2, 4), kNein);
  EXPECT_EQ(view.header()->sectionSize(0), 250) << "columns keep their widths";

  liste.EvaluateIstwert("");
  image = Render(view);
  EXPECT_EQ(ShownColor(view, image, 0, 0), view.palette().color(QPalette::Button)) << "no verdict";

  liste.SetVorschriften({Vorschrift("V4")});
  EXPECT_EQ(view.model()->rowCount(), 4);
  EXPECT_EQ(view.model()->data(view.model()->index(3, 1)).toString(), "V4");
}

TEST(SollListView, GradingListShowsTheVerdictColours) {
  CMaterial material;
  material.SetValue("GR_D", "8");
  material.SetAnforderung("V1", "UNTERK_KL_D", "LE_15");
  material.SetAnforderung("V1", "UEBERK_GR_D", "90-99");
  material.SetAnforderung("V1", "UEBERK_GR_D_MAL_2", "100");
  material.SetAnforderung("V1", "GROBFEIN", "1");
  CSollListCtrl_eineVorsch liste;
  liste.SetMaterial(&material);
  liste.SetVorschriften({Vorschrift("V1")});

  CSollListView view(liste);
  ASSERT_EQ(view.model()->columnCount(), 6);
  EXPECT_EQ(view.model()->headerData(5, Qt::Horizontal).toString(), "Istwert-Kat.");
  liste.SetVorschrift("V1", false);
  ASSERT_EQ(view.model()->rowCount(), 4);
  liste.SetIstwert("UNTERK_KL_D", "12");
  liste.SetIstwert("UEBERK_GR_D", "100");
  liste.SetIstwert("UEBERK_GR_D_MAL_2", "98");
  liste.SetIstwert("GROBFEIN", "42|CP");

  EXPECT_EQ(RoleColor(view, 0), kJa);
  EXPECT_EQ(RoleColor(view, 1), kOrange) << "not met only for lack of oversize";
  EXPECT_EQ(RoleColor(view, 2), kNein);
  EXPECT_EQ(RoleColor(view, 3), kErmittelt);
  QImage image = Render(view);
  EXPECT_EQ(ShownColor(view, image, 0, 0), kJa);
  EXPECT_EQ(ShownColor(view, image, 1, 3), kOrange);
  EXPECT_EQ(ShownColor(view, image, 2, 5), kNein);
  EXPECT_EQ(ShownColor(view, image, 3, 2), kErmittelt);
  EXPECT_EQ(liste.FormatErgebnisse(),
            "[V1#UNTERK_KL_D=@LE_15@12@1][V1#UEBERK_GR_D=8@90-99@100@0]"
            "[V1#UEBERK_GR_D_MAL_2=@100@98@0][V1#GROBFEIN=42|CP@]");
}

// A list standing at fractional device pixels (125 % and 150 %) keeps its
// left and right frame lines beside every row.
TEST(SollListView, FrameLinesStayWholeAtFractionalScales) {
  CMaterial material;
  material.SetAnforderung("V1", "K", "x|y|A|LE_10|[A<t>1@LE_10]");
  CSollListCtrl_eineAnford liste;
  liste.SetVorschriften({Vorschrift("V1")});
  liste.SetMaterial(&material);
  liste.LoadAnforderungen("K", 2);
  QWidget window;
  window.resize(400, 200);
  CSollListView view(liste, &window);
  liste.EvaluateIstwert("5");
  window.show();
  const QColor frame = view.palette().color(QPalette::Mid);
  for (double scale : {1.25, 1.5}) {
    for (int left = 8; left < 12; ++left) {
      view.setGeometry(left, 8, 301, 150);
      QImage image((QSizeF(window.size()) * scale).toSize(), QImage::Format_RGB32);
      image.setDevicePixelRatio(scale);
      image.fill(Qt::white);
      window.render(&image);
      const QRect row = view.visualRect(view.model()->index(0, 0)).translated(view.viewport()->pos() + view.pos());
      const int y = static_cast<int>(row.center().y() * scale);
      // The device columns the frame's logical pixel covers, even in part.
      auto holdsFrame = [&](double from, double to) {
        for (int x = static_cast<int>(from); x < to; ++x)
          if (image.pixel(x, y) == frame.rgb()) return true;
        return false;
      };
      const double right = view.geometry().right() + 1;
      EXPECT_TRUE(holdsFrame(left * scale, (left + 1) * scale)) << scale << " left " << left;
      EXPECT_TRUE(holdsFrame((right - 1) * scale, right * scale)) << scale << " right " << left;
    }
  }
}

TEST(SollListView, ListOutlivesItsView) {
  CSollListCtrl_eineAnford liste;
  { CSollListView view(liste); }
  liste.SetVorschriften({Vorschrift("V1")});  // no view to tell any more
  EXPECT_EQ(liste.GetRowCount(), 1);
}

TEST(EditTextCr, MultiLineEntryIsStoredWithMarkers) {
  QPlainTextEdit edit;
  edit.setPlainText(QString::fromUtf8("  Prüfung\nzweite Zeile\n\n"));
  EXPECT_EQ(GetEditTextCr(edit), "Prüfung{{CR}}zweite Zeile"_cp);
  edit.setPlainText("");
  EXPECT_EQ(GetEditTextCr(edit), "");
}

}  // namespace
