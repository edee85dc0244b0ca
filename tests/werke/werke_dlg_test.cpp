#include "werke/ui/werke_dlg.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <optional>

#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/column_widths.h"
#include "common/ui/screen_fit.h"
#include "common/ui/x_dlg.h"
#include "platform/cp1252.h"
#include "platform/qt/settings.h"
#include "platform/system_info.h"
#include "tests/common/desktop_stand_in.h"
#include "tests/support/file_stamps.h"
#include "tests/support/hang_bound.h"
#include "tests/support/temp_dir.h"
#include "tests/support/when_open.h"
#include "werke/ui/werkdaten_dlg.h"
#include "werke/ui/werke_list_ctrl.h"
#include "werke/werke_app.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WhenOpen;
using testing_support::WriteBytes;

// An installation whose `veri` records its arguments, a data folder with a
// blank in its path, and settings of its own.
class WerkeDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir_ / "settings"));
    app_.installPath = dir_ / "install";
    app_.dataPath = dir_ / "Daten Werk Nord";
    fs::create_directories(app_.installPath);
    fs::create_directories(app_.dataPath);
    app_.CreateDataFolders();
    fs::create_symlink(GRAVIMO_TEST_DIR "/record_args", app_.installPath + "/veri");
    qputenv("GRAVIMO_RECORD_ARGS", QByteArray::fromStdString(RecordFile()));
  }
  void TearDown() override { qunsetenv("GRAVIMO_RECORD_ARGS"); }

  std::string Plant(const std::string& file) const { return app_.dataPath + "/#daten/#werke/" + file; }
  void AddPlant(const std::string& file, const std::string& text) { WriteBytes(Plant(file), text); }
  std::string RecordFile() const { return dir_ / "args.txt"; }

  CWerkeDlg& Open() {
    dialog_ = std::make_unique<CWerkeDlg>(app_);
    dialog_->show();
    // A menu runs its own event loop: each one the window opens is noted and
    // closed, so the test goes on.
    auto* menuWatch = new QTimer(dialog_.get());
    QObject::connect(menuWatch, &QTimer::timeout, [this] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (const QAction* action : menu->actions()) menus_.push_back(action->text().toStdString());
      menuPlaces_.push_back(menu->pos());
      menu->close();
    });
    menuWatch->start(10);
    return *dialog_;
  }
  QPushButton* Button(const char* id) const { return dialog_->findChild<QPushButton*>(id); }
  void Click(const char* id) {
    QPushButton* button = Button(id);
    ASSERT_NE(button, nullptr) << id;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Clicks go through the window, as a desktop delivers them: the window
  // makes the double click and the context-menu event from the presses.
  QPoint RowPoint(int row) const {
    const QRect cell = List()->visualRect(List()->model()->index(row, 1));
    return List()->viewport()->mapTo(dialog_.get(), cell.center());
  }
  void DoubleClickRow(int row, Qt::MouseButton button) {
    QTest::mouseDClick(dialog_->windowHandle(), button, {}, RowPoint(row));
  }
  CWerkeListCtrl* List() const { return dialog_->findChild<CWerkeListCtrl*>("4002"); }
  std::string Cell(int row, int column) const {
    return List()->model()->index(row, column).data().toString().toStdString();
  }
  std::vector<bool> Enabled() const {
    std::vector<bool> enabled;
    for (const char* id : {"1001", "1002", "1003", "1005", "1007"}) enabled.push_back(Button(id)->isEnabled());
    return enabled;
  }

  // What the stand-in `veri` received, one argument a line and "--" after each start.
  std::string Recorded() const {
    QElapsedTimer clock;
    clock.start();
    std::string text;
    while (clock.elapsed() < testing_support::kHangBoundMs) {
      text = ReadBytes(RecordFile());
      if (text.ends_with("--\n")) break;
      QThread::msleep(10);
    }
    return text;
  }

  testing_support::TempDir dir_;
  CWerkeApp app_;
  MessageCapture messages_;
  std::unique_ptr<CWerkeDlg> dialog_;
  // The entries of the menus the window opened, and where each opened.
  std::vector<std::string> menus_;
  std::vector<QPoint> menuPlaces_;
};

TEST_F(WerkeDlgTest, ButtonsTitleAndSelectionFollowTheView) {
  AddPlant("#1.veri", "NAME=Kieswerk Nord\r\n");
  AddPlant("#2.veri.archiv", "NAME=Kieswerk Alt\r\n");
  AddPlant("#3.veri.DELETED", "NAME=Kieswerk Weg\r\n");
  Open();
  const std::vector<std::pair<const char*, const char*>> texts = {{"1001", "&Neues Veri"},    {"1002", "Veri ö&ffnen"},
                                                                  {"1003", "Veri &löschen"},  {"1005", "&Archivieren"},
                                                                  {"1007", "&Dearchivieren"}, {"2", "Beenden"}};
  for (const auto& [id, text] : texts) EXPECT_EQ(Button(id)->text(), QString::fromUtf8(text)) << id;
  ASSERT_NE(List(), nullptr);
  EXPECT_NE(dialog_->findChild<QWidget*>("1004"), nullptr);
  const QStringList headers = {"", "Veri", "Auftraggeber", "Ag.-Ort", "Ag.-Nr.", "Petrogr. Typ", "Datei"};
  for (int column = 0; column < 7; ++column)
    EXPECT_EQ(List()->model()->headerData(column, Qt::Horizontal).toString(), headers[column]);

  struct View {
    const char* title;
    const char* button;
    std::string name;
    std::vector<bool> enabled;
    QAbstractItemView::SelectionMode selection;
  };
  const View normal{
      "Werke", "Archiv anzeigen", "Kieswerk Nord", {true, true, true, true, false}, QAbstractItemView::SingleSelection};
  const View archived{"Werke (archiviert)",
                      "Gelöschte anz.",
                      "Kieswerk Alt",
                      {false, false, false, false, true},
                      QAbstractItemView::ExtendedSelection};
  const View deleted{"Werke (gelöscht)",
                     "Normale Anzeige",
                     "Kieswerk Weg",
                     {false, false, false, false, true},
                     QAbstractItemView::ExtendedSelection};
  const std::vector<View> views = {normal, archived, deleted, normal};
  for (size_t i = 0; i < views.size(); ++i) {
    if (i > 0) Click("1008");
    const View& view = views[i];
    EXPECT_EQ(dialog_->windowTitle(), QString::fromUtf8(view.title));
    EXPECT_EQ(Button("1008")->text(), QString::fromUtf8(view.button));
    EXPECT_EQ(Enabled(), view.enabled) << view.title;
    EXPECT_EQ(List()->selectionMode(), view.selection) << view.title;
    ASSERT_EQ(List()->model()->rowCount(), 1) << view.title;
    EXPECT_EQ(Cell(0, 1), view.name);
  }
}

TEST_F(WerkeDlgTest, ANewPlantComesAtTheTopSelected) {
  AddPlant("#1.veri", "NAME=Zement\r\n");
  AddPlant("#2.veri", "NAME=Asphalt\r\n");
  Open();
  ASSERT_EQ(Cell(0, 1), "Asphalt");  // sorted by name at the start
  bool seen = false;
  WhenOpen<CWerkdatenDlg>(
      [](CWerkdatenDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Neues Veri");
        QTest::keyClicks(d->findChild<QLineEdit*>("1002"), QString::fromUtf8("Kieswerk Nord"));
      },
      &seen);
  Click("1001");
  ASSERT_TRUE(seen);
  ASSERT_EQ(List()->model()->rowCount(), 3);
  EXPECT_EQ(Cell(0, 1), "Kieswerk Nord");
  EXPECT_EQ(List()->SelectedRow(), 0);
  const std::string path = dialog_->Liste().Row(0).record->path;
  EXPECT_EQ(ReadBytes(path), "\r\nID=" + dialog_->Liste().Row(0).record->id + "\r\nNAME=Kieswerk Nord\r\n");
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(WerkeDlgTest, TheNameDialogKeepsOpenWithoutAName) {
  CWerkdatenDlg dialog;
  dialog.show();
  QTest::mouseClick(dialog.findChild<QPushButton*>("1"), Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{WerkNameFehltText()});
  dialog.findChild<QLineEdit*>("1002")->setText(QString::fromUtf8("  Kieswerk Süd "));
  QTest::mouseClick(dialog.findChild<QPushButton*>("1"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.name, "Kieswerk Süd"_cp);
}

TEST_F(WerkeDlgTest, OpeningStartsVeriWithThePlantFileAsTheOneArgument) {
  AddPlant("#1.veri", "NAME=Kieswerk Nord\r\n");
  Open();
  List()->SelectRow(0);
  Click("1002");
  EXPECT_EQ(Recorded(), Plant("#1.veri") + "\n--\n");
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(WerkeDlgTest, TheRowThatLooksChosenIsTheOneOpened) {
  AddPlant("#1.veri", "NAME=Kieswerk Nord\r\n");
  AddPlant("#2.veri", "NAME=Kieswerk Süd\r\n");
  Open();
  // At the start the first plant is chosen: "Veri öffnen" opens it at once.
  Click("1002");
  EXPECT_EQ(Recorded(), Plant("#1.veri") + "\n--\n");
  // A row made current (by the focus or the keys) is the chosen one.
  fs::remove(RecordFile());
  List()->clearSelection();
  List()->selectionModel()->setCurrentIndex(List()->model()->index(1, 0), QItemSelectionModel::NoUpdate);
  Click("1002");
  EXPECT_EQ(Recorded(), Plant("#2.veri") + "\n--\n");
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(WerkeDlgTest, ADoubleClickOpensAnArchivedPlantToo) {
  AddPlant("#1.veri.archiv", "NAME=Kieswerk Alt\r\n");
  Open();
  Click("1008");
  DoubleClickRow(0, Qt::LeftButton);
  EXPECT_EQ(Recorded(), Plant("#1.veri.archiv") + "\n--\n");
}

TEST_F(WerkeDlgTest, EnterOnARowOpensItAsADoubleClickDoes) {
  AddPlant("#1.veri", "NAME=Kieswerk Nord\r\n");
  AddPlant("#2.veri", "NAME=Kieswerk Sued\r\n");
  Open();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get(), testing_support::kHangBoundMs));
  List()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(List(), Qt::Key_Home);
  QTest::keyClick(List(), Qt::Key_Down);
  QTest::keyClick(List(), Qt::Key_Return);
  EXPECT_EQ(Recorded(), Plant("#2.veri") + "\n--\n");
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(WerkeDlgTest, ARightDoubleClickOpensThePlantFileOnTheDesktop) {
  AddPlant("#1.veri.DELETED", "NAME=Kieswerk Weg\r\n");
  DesktopStandIn desktop;
  Open();
  Click("1008");
  Click("1008");
  DoubleClickRow(0, Qt::RightButton);
  EXPECT_EQ(desktop.WaitForCalls(), Plant("#1.veri.DELETED") + "\n--\n");
}

// A desktop that cannot open the plant file: the message names the plant
// file and the text editor it lacks, not a PDF viewer.
TEST_F(WerkeDlgTest, APlantFileTheDesktopCannotOpenIsToldAsAPlantFile) {
  AddPlant("#1.veri", "NAME=Kieswerk Nord\r\n");
  DesktopStandIn desktop;
  qputenv("GRAVIMO_RECORD_EXIT", "3");  // xdg-open: no program takes the file
  messages_.QueueAnswer(MsgAnswer::No);
  Open();
  DoubleClickRow(0, Qt::RightButton);
  const bool told = DesktopStandIn::WaitForMessages(messages_, 1);
  qunsetenv("GRAVIMO_RECORD_EXIT");
  ASSERT_TRUE(told);
  const std::string text = platform::Cp1252ToUtf8(messages_.Texts()[0]);
  EXPECT_TRUE(text.starts_with("Die Datei \"#1.veri\" konnte nicht geöffnet werden")) << text;
  EXPECT_NE(text.find("Texteditor"), std::string::npos) << text;
  EXPECT_EQ(text.find("PDF"), std::string::npos) << text;
}

// One right click on a plant keeps the window's menu, shown once the time for
// a double click has passed; a right double click opens the plant file and
// no menu.
TEST_F(WerkeDlgTest, ARightClickShowsTheMenuARightDoubleClickOpensTheFile) {
  AddPlant("#1.veri", "NAME=Kieswerk Nord\r\n");
  struct Case {
    const char* what;
    bool twice;
    std::string opened;
    std::vector<std::string> menus;
  };
  const Case cases[] = {
      {"a right click", false, "", {"Inf&o \u00fcber Gravimo"}},
      {"a right double click", true, Plant("#1.veri") + "\n--\n", {}},
  };
  for (const Case& c : cases) {
    DesktopStandIn desktop;
    Open();
    menus_.clear();
    if (c.twice)
      DoubleClickRow(0, Qt::RightButton);
    else
      QTest::mouseClick(dialog_->windowHandle(), Qt::RightButton, {}, RowPoint(0));
    // Longer than a menu is held back for a second press.
    QTest::qWait(QApplication::doubleClickInterval() + 200);
    if (!c.menus.empty()) (void)QTest::qWaitFor([&] { return !menus_.empty(); }, testing_support::kHangBoundMs);
    EXPECT_EQ(menus_, c.menus) << c.what;
    EXPECT_EQ(desktop.RecordedAfterPause(), c.opened) << c.what;
  }
}

// What the window sends the focused widget for the menu key: a keyboard
// context-menu event where the widget tells input methods its cursor is (a
// list: its current cell, in the coordinates of the rows' viewport).
void PressMenuKey(QWidget* focus) {
  const QRect cursor = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const QPoint at = cursor.isValid() ? cursor.center() : QPoint(focus->width() / 2, focus->height() / 2);
  QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
  QApplication::sendEvent(focus, &event);
}

// The menu key opens the window's menu at once at the current row, below
// the header, wherever the row stands.
TEST_F(WerkeDlgTest, TheMenuKeyOpensTheMenuAtTheCurrentRow) {
  for (int plant = 1; plant <= 12; ++plant)
    AddPlant("#" + std::to_string(plant) + ".veri", "NAME=Kieswerk " + std::to_string(100 + plant) + "\r\n");
  Open();
  dialog_->resize(dialog_->width(), dialog_->minimumSizeHint().height() + 4 * List()->sizeHintForRow(0));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get(), testing_support::kHangBoundMs));
  struct Case {
    const char* what;
    int row;
  };
  const Case cases[] = {{"the first row", 0}, {"the third row", 2}, {"the last row, scrolled to", 11}};
  for (const Case& c : cases) {
    menus_.clear();
    menuPlaces_.clear();
    List()->SelectRow(List()->SourceRow(c.row));
    List()->setFocus();
    PressMenuKey(List());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menuPlaces_.empty(); }, testing_support::kHangBoundMs)) << c.what;
    EXPECT_EQ(menus_, (std::vector<std::string>{"Inf&o \u00fcber Gravimo"})) << c.what;
    const QModelIndex index = List()->model()->index(c.row, 1);
    const QRect row(List()->viewport()->mapToGlobal(List()->visualRect(index).topLeft()),
                    List()->visualRect(index).size());
    const QRect header(List()->header()->mapToGlobal(QPoint()), List()->header()->size());
    EXPECT_GT(menuPlaces_[0].y(), header.bottom()) << c.what << ": over the header";
    EXPECT_GE(menuPlaces_[0].y(), row.top()) << c.what;
    EXPECT_LE(menuPlaces_[0].y(), row.bottom() + 1) << c.what;
    EXPECT_TRUE(List()->viewport()->rect().contains(List()->visualRect(index))) << c.what << ": scrolled to";
  }
}

// A start after a plant with a longer place came: the stored window, too
// narrow for the columns with their entries whole, is widened where the
// screen has room, from its stored left edge (moved left where its right
// edge would leave the screen), so that "Ag.-Ort" shows the place whole; a
// window stored wide enough keeps its place.
TEST_F(WerkeDlgTest, AStoredWidthThatCutsAColumnIsWidenedWhereTheScreenHasRoom) {
  AddPlant("#1.veri",
           "NAME=Kieswerk S\xFC"
           "d\r\nAUFTRAGGEBERADRESSE=4711|Tiefbau Huber|Industriestr. 12|84100|Niederaichbach|1\r\n");
  // The widths of a start that knew only plants in short places.
  platform::OpenSettings()->setValue("VeriDialog/Spalteninfo", "20;100;130;60;50;80;80;");
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QMargins frame = kAssumedWindowFrame;
  struct Case {
    const char* what;
    QRect stored;
    bool widened;
  };
  const Case cases[] = {
      {"stored narrow at the left", {area.left() + 20, 60, 300, 400}, true},
      {"stored narrow at the right edge", {area.right() - frame.right() - 300, 60, 300, 400}, true},
      {"stored wide enough", {area.left() + frame.left(), 60, area.width() - frame.left() - frame.right(), 400}, false},
  };
  for (const Case& c : cases) {
    platform::OpenSettings()->setValue("WinPos/WerkeMain", QString("1920,%1,%2,%3,%4,0")
                                                               .arg(c.stored.left())
                                                               .arg(c.stored.top())
                                                               .arg(c.stored.width())
                                                               .arg(c.stored.height()));
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get(), testing_support::kHangBoundMs));
    const QRect opened = dialog_->geometry();
    EXPECT_LE(CellWidthNeeded(List(), List()->model()->index(0, 3)), List()->header()->sectionSize(3))
        << c.what << ": \"Ag.-Ort\" cuts the place";
    EXPECT_TRUE(area.contains(opened + frame)) << c.what;
    if (!c.widened) {
      EXPECT_EQ(opened, c.stored) << c.what;
    } else {
      EXPECT_GT(opened.width(), c.stored.width()) << c.what;
      EXPECT_EQ(opened.top(), c.stored.top()) << c.what;
      // From the stored left edge, or moved left just as far as needed.
      if (opened.left() != c.stored.left()) {
        EXPECT_EQ(opened.right() + frame.right(), area.right()) << c.what;
      }
    }
    dialog_.reset();
  }
}

TEST_F(WerkeDlgTest, AVeriThatCannotStartIsTold) {
  AddPlant("#1.veri", "NAME=Kieswerk Nord\r\n");
  fs::remove(app_.installPath + "/veri");
  Open();
  List()->SelectRow(0);
  Click("1002");
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_TRUE(messages_.Texts()[0].starts_with("FEHLER: Das Programm \"")) << messages_.Texts()[0];
}

TEST_F(WerkeDlgTest, TheOpenedPlantIsReadAgainWhenTheWindowIsActivated) {
  AddPlant("#1.veri", "NAME=Kieswerk Nord\r\n");
  Open();
  List()->SelectRow(0);
  Click("1002");
  AddPlant("#1.veri", "NAME=Kieswerk Nord-Ost\r\nAUFTRAGGEBERADRESSE=12|Muster{{CR}}Bau|Weg 1|12345|Ort|1\r\n");
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(dialog_.get(), &activate);
  EXPECT_EQ(Cell(0, 1), "Kieswerk Nord-Ost");
  EXPECT_EQ(Cell(0, 2), "Muster Bau");
  EXPECT_EQ(Cell(0, 3), "12345 Ort");
  EXPECT_EQ(Cell(0, 4), "12");
  // Once per start.
  AddPlant("#1.veri", "NAME=Noch anders\r\n");
  QApplication::sendEvent(dialog_.get(), &activate);
  EXPECT_EQ(Cell(0, 1), "Kieswerk Nord-Ost");
}

TEST_F(WerkeDlgTest, ArchiveAndDeleteAskFirst) {
  struct Case {
    const char* button;
    std::string question;
    const char* renamed;
  };
  for (const Case& c :
       {Case{"1005", "Wollen Sie die selektierten Werke\n\nwirklich archivieren ?", "#1.veri.archiv"},
        Case{"1003", "Wollen Sie die selektierten Werke\n\nwirklich löschen ?"_cp, "#1.veri.DELETED"}}) {
    fs::remove_all(app_.dataPath + "/#daten/#werke");
    fs::create_directories(app_.dataPath + "/#daten/#werke");
    AddPlant("#1.veri", "NAME=Kieswerk Nord\r\n");
    MessageCapture messages;
    Open();
    List()->SelectRow(0);
    messages.QueueAnswer(MsgAnswer::No);
    Click(c.button);
    EXPECT_TRUE(fs::exists(Plant("#1.veri")));
    messages.QueueAnswer(MsgAnswer::Yes);
    Click(c.button);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(2, c.question));
    EXPECT_FALSE(fs::exists(Plant("#1.veri"))) << c.button;
    EXPECT_TRUE(fs::exists(Plant(c.renamed))) << c.button;
    EXPECT_EQ(List()->model()->rowCount(), 0);
  }
}

// A plant's archive name that a move which stopped halfway still blocks
// (its placeholder and its mark, on a file system without links) is freed by
// the running werke itself before it would say "existiert bereits", however
// long ago it moved a plant before: once that move is gone, as this
// computer sees it or by its age on the file system's clock. A move that
// may still run keeps the name.
TEST_F(WerkeDlgTest, AnArchiveNameAStoppedMoveBlocksIsFreedByTheRunningWerke) {
  struct Case {
    const char* what;
    std::string computer;  // of the move's mark
    bool aged;             // left two minutes ago
    bool archived;
  };
  const std::string question = "Wollen Sie die selektierten Werke\n\nwirklich archivieren ?";
  for (const Case& c : {Case{"this computer's move, gone", platform::ComputerName(), false, true},
                        Case{"another computer's move, left two minutes ago", "otherpc", true, true},
                        Case{"another computer's move, a moment ago", "otherpc", false, false}}) {
    SCOPED_TRACE(c.what);
    const std::string folder = app_.dataPath + "/#daten/#werke", blocked = Plant("#2.veri.archiv");
    fs::remove_all(folder);
    fs::create_directories(folder);
    AddPlant("#1.veri", "NAME=Eins\r\n");
    AddPlant("#2.veri", "NAME=Zwei\r\n");
    MessageCapture messages;
    Open();
    auto archive = [&](const std::string& name) {
      for (int row = 0; row < dialog_->Liste().Count(); ++row)
        if (dialog_->Liste().Row(row).record->GetValue("NAME") == name) List()->SelectRow(row);
      messages.QueueAnswer(MsgAnswer::Yes);
      Click("1005");
    };
    archive("Eins");
    ASSERT_EQ(ReadBytes(Plant("#1.veri.archiv")), "NAME=Eins\r\n") << "the running werke archived a plant";

    const int placeholder = open(blocked.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IWUSR);
    ASSERT_GE(placeholder, 0);
    close(placeholder);
    WriteBytes(Plant(".#2.veri.archiv.gravimo-tmp." + c.computer + ".q8x0d2k4m1za"), "");
    std::optional<testing_support::MadeSoFarLooksOlder> aged;
    if (c.aged) aged.emplace(folder, std::chrono::minutes(2));
    archive("Zwei");
    if (c.archived) {
      EXPECT_EQ(messages.Texts(), std::vector<std::string>(2, question));
      EXPECT_EQ(ReadBytes(blocked), "NAME=Zwei\r\n");
      EXPECT_FALSE(fs::exists(Plant("#2.veri")));
      EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << "nothing else is left";
    } else {
      EXPECT_EQ(messages.Texts(),
                (std::vector<std::string>{question, question,
                                          "Das Werk \"Zwei\" kann nicht archiviert werden:\nDie Datei \"" + blocked +
                                              "\" existiert bereits."}));
      EXPECT_EQ(ReadBytes(Plant("#2.veri")), "NAME=Zwei\r\n");
      EXPECT_TRUE(fs::exists(blocked));
    }
  }
}

TEST_F(WerkeDlgTest, SeveralArchivedPlantsAreRestoredAtOnce) {
  AddPlant("#1.veri.archiv", "NAME=Eins\r\n");
  AddPlant("#2.veri.archiv", "NAME=Zwei\r\n");
  AddPlant("#3.veri.archiv", "NAME=Drei\r\n");
  Open();
  Click("1008");
  List()->selectAll();
  ASSERT_EQ(List()->SelectedRows().size(), 3u);
  Click("1007");
  EXPECT_EQ(List()->model()->rowCount(), 0);
  for (const char* file : {"#1.veri", "#2.veri", "#3.veri"}) EXPECT_TRUE(fs::exists(Plant(file))) << file;
  EXPECT_TRUE(messages_.Empty());
}

TEST_F(WerkeDlgTest, AHeaderClickSortsTheOtherWayRound) {
  AddPlant("#1.veri", "NAME=abc\r\nAUFTRAGGEBERADRESSE=10|K\r\n");
  AddPlant("#2.veri", "NAME=ABD\r\nAUFTRAGGEBERADRESSE=9|K\r\n");
  Open();
  EXPECT_EQ(Cell(0, 1), "abc");
  QHeaderView* header = List()->header();
  auto clickHeader = [&](int column) {
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
  };
  clickHeader(1);
  EXPECT_EQ(Cell(0, 1), "ABD");
  clickHeader(4);
  EXPECT_EQ(Cell(0, 4), "9");
  clickHeader(4);
  EXPECT_EQ(Cell(0, 4), "10");
}

TEST_F(WerkeDlgTest, TheSelectionStaysWithThePlantNotWithTheRow) {
  for (const char* name : {"A", "B", "C", "D"})
    AddPlant(std::string("#") + name + ".veri", std::string("NAME=") + name + "\r\n");
  Open();
  auto selectedName = [&] {
    const int row = List()->SelectedRow();
    return row < 0 ? std::string("-") : dialog_->Liste().Row(row).record->GetValue("NAME");
  };
  List()->SelectRow(0);
  ASSERT_EQ(selectedName(), "A");
  QHeaderView* header = List()->header();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
  ASSERT_EQ(Cell(0, 1), "D");
  EXPECT_EQ(selectedName(), "A") << "sorting keeps the chosen plant";

  // A deleted plant leaves nothing selected: the row that moves up into its
  // place was never chosen, and the next "Veri löschen" must not find it.
  List()->SelectRow(1);
  ASSERT_EQ(selectedName(), "C");
  messages_.QueueAnswer(MsgAnswer::Yes);
  Click("1003");
  ASSERT_TRUE(fs::exists(Plant("#C.veri.DELETED")));
  EXPECT_EQ(List()->SelectedRows(), std::vector<int>{});
  List()->SelectRow(2);
  ASSERT_EQ(selectedName(), "A");
  messages_.QueueAnswer(MsgAnswer::Yes);
  Click("1003");
  EXPECT_EQ(List()->SelectedRows(), std::vector<int>{}) << "the last row went";
}

TEST_F(WerkeDlgTest, TheListViewGoesBeforeThePlantListItShows) {
  // A window destroyed while shown is hidden by its base class, and hiding
  // lays the rows out once more: the plant list must still be there then.
  AddPlant("#1.veri", "NAME=Kieswerk Nord\r\n");
  Open();
  const CWerkeListe& liste = dialog_->Liste();
  int rowsWhenTheViewWent = -1;
  QObject::connect(List(), &QObject::destroyed, [&] { rowsWhenTheViewWent = liste.Count(); });
  dialog_.reset();
  EXPECT_EQ(rowsWhenTheViewWent, 1);
}

TEST_F(WerkeDlgTest, ColumnWidthsAndPlacementAreKept) {
  platform::OpenSettings()->setValue("VeriDialog/Spalteninfo", "5;200;");
  Open();
  EXPECT_EQ(List()->header()->sectionSize(0), 10);
  EXPECT_EQ(List()->header()->sectionSize(1), 200);
  EXPECT_EQ(List()->header()->sectionSize(2), 180);
  Click("2");
  EXPECT_FALSE(dialog_->isVisible());
  auto settings = platform::OpenSettings();
  EXPECT_EQ(settings->value("VeriDialog/Spalteninfo").toString(), "10;200;180;140;50;130;130;");
  EXPECT_EQ(settings->value("WinPos/WerkeMain").toString().split(',').size(), 6);
}

TEST_F(WerkeDlgTest, CtrlXShowsThePlantFilesPath) {
  AddPlant("#1.veri", "NAME=Kieswerk Nord\r\n");
  Open();
  List()->SelectRow(0);
  bool seen = false;
  WhenOpen<CXDlg>(
      [&](CXDlg* d) { EXPECT_EQ(d->findChild<QLineEdit*>("8001")->text().toStdString(), Plant("#1.veri")); }, &seen);
  QTest::keyClick(List(), 'x', Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }, testing_support::kHangBoundMs));
}

}  // namespace
