#include "common/ui/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/launch.h"

namespace {

// Clicks the button with the caption in the message box that is open next.
void ClickWhenShown(const QString& caption, QString* seenText, QString* seenTitle) {
  QTimer::singleShot(0, [=] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      *seenText = box->text();
      *seenTitle = box->windowTitle();
      for (QAbstractButton* b : box->buttons())
        if (b->text() == caption) b->click();
      return;
    }
    ClickWhenShown(caption, seenText, seenTitle);
  });
}

TEST(MessageBox, ShowsGermanTextsAndButtonsAndGivesTheAnswer) {
  qunsetenv("GRAVIMO_MESSAGE_LOG");
  InstallMessageBoxNotifier();
  QString text, title;
  ClickWhenShown("Ja", &text, &title);
  EXPECT_TRUE(AskYesNo("Soll die Labornummer gelöscht werden?"_cp));
  EXPECT_EQ(text, QString::fromUtf8("Soll die Labornummer gelöscht werden?"));
  EXPECT_EQ(title, "Gravimo");
  ClickWhenShown("Abbrechen", &text, &title);
  EXPECT_EQ(ShowMessage("x", MsgIcon::Warning, MsgButtons::OkCancel), MsgAnswer::Cancel);
  SetMessageHandler({});
}

// Presses Enter in the message box that is open next; its default
// button's caption goes to `defaultCaption`.
void PressEnterWhenShown(QString* defaultCaption) {
  QTimer::singleShot(0, [=] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      defaultCaption->clear();
      for (QAbstractButton* button : box->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button); push && push->isDefault()) *defaultCaption = push->text();
      QTest::keyClick(box, Qt::Key_Return);
      return;
    }
    PressEnterWhenShown(defaultCaption);
  });
}

// A question whose "Ja" may do harm the user cannot see (a take-over of a
// lock) has "Nein" as its default button: Enter answers "Nein". Another
// question keeps "Ja".
TEST(MessageBox, EnterAnswersAQuestionWithItsDefaultButton) {
  qunsetenv("GRAVIMO_MESSAGE_LOG");
  InstallMessageBoxNotifier();
  QString caption;
  PressEnterWhenShown(&caption);
  EXPECT_FALSE(AskYesNoDefaultNo("Soll die Sperre übernommen werden?"_cp));
  EXPECT_EQ(caption, "Nein");
  PressEnterWhenShown(&caption);
  EXPECT_TRUE(AskYesNo("Soll die Labornummer gelöscht werden?"_cp));
  EXPECT_EQ(caption, "Ja");
  SetMessageHandler({});
}

TEST(MessageBox, AProgramThatCannotBeStartedIsReported) {
  MessageCapture capture;
  EXPECT_FALSE(LaunchProgram({"/nicht/da/gradix", "220101120000|Kieswerk Nord"}));
  ASSERT_EQ(capture.Texts().size(), 1u);
  EXPECT_EQ(capture.Texts()[0],
            "FEHLER: Das Porgramm \"/nicht/da/gradix \"220101120000|Kieswerk Nord\"\" konnte nicht gestartet werden.");
  EXPECT_EQ(capture.Messages()[0].icon, MsgIcon::Error);
}

}  // namespace
