#include "common/ui/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/launch.h"
#include "tests/support/when_open.h"

namespace {

// Clicks the button with the caption in the message box that is open next
// (looked for within the suite's bound).
void ClickWhenShown(const QString& caption, QString* seenText, QString* seenTitle) {
  testing_support::WhenShown<QMessageBox>(
      [=](QMessageBox* box) {
        *seenText = box->text();
        *seenTitle = box->windowTitle();
        for (QAbstractButton* b : box->buttons())
          if (b->text() == caption) b->click();
      },
      nullptr);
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

// Presses Enter in the message box that is open next (looked for within
// the suite's bound); its default button's caption goes to `defaultCaption`.
void PressEnterWhenShown(QString* defaultCaption, bool* seen) {
  *seen = false;
  testing_support::WhenShown<QMessageBox>(
      [=](QMessageBox* box) {
        defaultCaption->clear();
        for (QAbstractButton* button : box->buttons())
          if (auto* push = qobject_cast<QPushButton*>(button); push && push->isDefault())
            *defaultCaption = push->text();
        QTest::keyClick(box, Qt::Key_Return);
      },
      seen);
}

// A question whose "Ja" may do harm the user cannot see (a take-over of a
// lock) has "Nein" as its default button: Enter answers "Nein". Another
// question keeps "Ja". The box takes any button a message names as its
// default.
TEST(MessageBox, EnterAnswersAQuestionWithItsDefaultButton) {
  qunsetenv("GRAVIMO_MESSAGE_LOG");
  InstallMessageBoxNotifier();
  QString caption;
  bool seen = false;
  PressEnterWhenShown(&caption, &seen);
  EXPECT_FALSE(AskYesNoDefaultNo("Soll die Sperre übernommen werden?"_cp));
  EXPECT_TRUE(seen);
  EXPECT_EQ(caption, "Nein");
  PressEnterWhenShown(&caption, &seen);
  EXPECT_TRUE(AskYesNo("Soll die Labornummer gelöscht werden?"_cp));
  EXPECT_TRUE(seen);
  EXPECT_EQ(caption, "Ja");

  // The box itself, with messages naming other buttons.
  const MessageHandler box = SetMessageHandler({});
  struct Case {
    MsgButtons buttons;
    MsgAnswer named;
    const char* caption;
  };
  for (const Case& c : {Case{MsgButtons::YesNoCancel, MsgAnswer::Cancel, "Abbrechen"},
                        Case{MsgButtons::YesNoCancel, MsgAnswer::No, "Nein"},
                        Case{MsgButtons::OkCancel, MsgAnswer::Cancel, "Abbrechen"}}) {
    SCOPED_TRACE(c.caption);
    PressEnterWhenShown(&caption, &seen);
    EXPECT_EQ(box({"Speichern?", "Gravimo", MsgIcon::Question, c.buttons, c.named}), c.named);
    EXPECT_TRUE(seen);
    EXPECT_EQ(caption, c.caption);
  }
}

TEST(MessageBox, AProgramThatCannotBeStartedIsReported) {
  MessageCapture capture;
  EXPECT_FALSE(LaunchProgram({"/nicht/da/gradix", "220101120000|Kieswerk Nord"}));
  ASSERT_EQ(capture.Texts().size(), 1u);
  EXPECT_EQ(capture.Texts()[0],
            "FEHLER: Das Programm \"/nicht/da/gradix \"220101120000|Kieswerk Nord\"\" konnte nicht gestartet werden.");
  EXPECT_EQ(capture.Messages()[0].icon, MsgIcon::Error);
}

}  // namespace
