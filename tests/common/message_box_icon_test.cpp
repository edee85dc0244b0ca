// The icons of the message boxes: the sign on a transparent ground, whatever
// the scale of the screen and whether the desktop has an icon theme. The
// message-box test also runs at 125, 150 and 200 % (tests/common/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <array>
#include <string>

#include "common/messages.h"
#include "common/ui/dialog_icons.h"
#include "common/ui/message_box.h"
#include "tests/support/temp_dir.h"
#include "tests/support/when_open.h"

namespace {

using testing_support::TempDir;
using testing_support::WhenShown;
using testing_support::WriteBytes;

constexpr std::array<DialogIcon, 4> kIcons{DialogIcon::Information, DialogIcon::Warning, DialogIcon::Error,
                                           DialogIcon::Question};

// The alpha of the four corner pixels, in device pixels, joined ("0 0 0 0").
std::string CornerAlphas(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  std::string alphas;
  for (const QPoint& corner : {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
                               QPoint(image.width() - 1, image.height() - 1)}) {
    if (!alphas.empty()) alphas += ' ';
    alphas += std::to_string(qAlpha(image.pixel(corner)));
  }
  return alphas;
}

QRgb Centre(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  return image.pixel(image.width() / 2, image.height() / 2);
}

// A desktop icon theme with the four dialog icons as green discs on a
// transparent ground, 64 pixels square; set while the object lives.
class GreenTheme {
 public:
  static constexpr QRgb kGreen = 0xff00a000;

  GreenTheme() : paths_(QIcon::themeSearchPaths()), name_(QIcon::themeName()) {
    WriteBytes(dir_ / "icons/gruen/index.theme",
               "[Icon Theme]\nName=gruen\nDirectories=64x64/status\n\n[64x64/status]\nSize=64\nType=Fixed\n");
    QImage disc(64, 64, QImage::Format_ARGB32);
    disc.fill(Qt::transparent);
    {
      QPainter painter(&disc);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor::fromRgba(kGreen));
      painter.drawEllipse(QRectF(4, 4, 56, 56));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    disc.save(&buffer, "PNG");
    for (DialogIcon icon : kIcons)
      WriteBytes(dir_ / (std::string("icons/gruen/64x64/status/") + DialogIconThemeName(icon) + ".png"),
                 png.toStdString());
    QIcon::setThemeSearchPaths({QString::fromStdString(dir_ / "icons")});
    QIcon::setThemeName("gruen");
  }
  ~GreenTheme() {
    QIcon::setThemeName(name_);
    QIcon::setThemeSearchPaths(paths_);
  }
  GreenTheme(const GreenTheme&) = delete;
  GreenTheme& operator=(const GreenTheme&) = delete;

 private:
  TempDir dir_;
  QStringList paths_;
  QString name_;
};

TEST(MessageBoxIcon, DrawnAndThemeIconsLieOnATransparentGroundAtEveryScale) {
  for (const bool mitThema : {false, true}) {
    std::unique_ptr<GreenTheme> thema;
    if (mitThema) thema = std::make_unique<GreenTheme>();
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
      for (DialogIcon icon : kIcons) {
        const std::string fall = std::string(DialogIconThemeName(icon)) + " at " + std::to_string(ratio) +
                                 (mitThema ? " with a theme" : " drawn");
        const QPixmap pixmap = DialogIconPixmap(icon, ratio, 32);
        ASSERT_FALSE(pixmap.isNull()) << fall;
        EXPECT_EQ(CornerAlphas(pixmap), "0 0 0 0") << fall;
        if (mitThema) {
          EXPECT_EQ(Centre(pixmap), GreenTheme::kGreen) << fall;
        } else {
          // Drawn in the screen's pixels, the sign in the middle.
          EXPECT_EQ(pixmap.size(), QSize(32, 32) * ratio) << fall;
          EXPECT_EQ(pixmap.devicePixelRatio(), ratio) << fall;
          EXPECT_EQ(qAlpha(Centre(pixmap)), 255) << fall;
        }
      }
    }
  }
}

// What the user sees: the icon of every kind of message box, read back from
// the box on the screen the test runs at.
TEST(MessageBoxIcon, EveryMessageBoxShowsItsIconOnATransparentGround) {
  qunsetenv("GRAVIMO_MESSAGE_LOG");
  InstallMessageBoxNotifier();
  for (const MsgIcon icon : {MsgIcon::Information, MsgIcon::Warning, MsgIcon::Error, MsgIcon::Question}) {
    const std::string fall = std::to_string(static_cast<int>(icon));
    QPixmap pixmap;
    qreal ratio = 0;
    bool seen = false;
    WhenShown<QMessageBox>(
        [&](QMessageBox* box) {
          pixmap = box->iconPixmap();
          ratio = box->devicePixelRatioF();
          box->buttons().front()->click();
        },
        &seen);
    ShowMessage("Die Datei konnte nicht gespeichert werden.", icon, MsgButtons::Ok);
    ASSERT_TRUE(seen) << fall;
    ASSERT_FALSE(pixmap.isNull()) << fall;
    EXPECT_EQ(pixmap.devicePixelRatio(), ratio) << fall;
    EXPECT_EQ(CornerAlphas(pixmap), "0 0 0 0") << fall;
    EXPECT_EQ(qAlpha(Centre(pixmap)), 255) << fall;
  }
  SetMessageHandler({});
}

}  // namespace
