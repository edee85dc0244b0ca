#include "common/messages.h"

#include <gtest/gtest.h>

#include "common/text_literal.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(Messages, ACaptureRecordsTextsAndGivesQueuedAnswers) {
  MessageCapture capture;
  capture.QueueAnswer(MsgAnswer::Yes);
  EXPECT_TRUE(AskYesNo("Wirklich löschen?"_cp));
  EXPECT_FALSE(AskYesNo("Noch einmal?"));
  EXPECT_EQ(ShowMessage("Angaben sind unvollständig!"_cp), MsgAnswer::Ok);
  ASSERT_EQ(capture.Messages().size(), 3u);
  EXPECT_EQ(capture.Messages()[0].text, "Wirklich l\xF6schen?");
  EXPECT_EQ(capture.Messages()[0].icon, MsgIcon::Question);
  EXPECT_EQ(capture.Messages()[2].caption, "Gravimo");
  EXPECT_EQ(capture.Messages()[2].icon, MsgIcon::Warning);
}

TEST(Messages, CapturesNestAndRestoreTheOuterHandler) {
  MessageCapture outer;
  {
    MessageCapture inner;
    ShowMessage("inner");
    EXPECT_EQ(inner.Texts(), std::vector<std::string>{"inner"});
  }
  ShowMessage("outer");
  EXPECT_EQ(outer.Texts(), std::vector<std::string>{"outer"});
}

TEST(Messages, LiteralsBecomeWindows1252) {
  EXPECT_EQ("Prüfbericht ÄÖÜß €"_cp,
            "Pr\xFC"
            "fbericht \xC4\xD6\xDC\xDF \x80");
  EXPECT_EQ("¿"_cp, "\xBF");
}

TEST(Messages, AProcessTestsLogRecordsEveryMessageAndAnswersTheQuestionsItIsGiven) {
  testing_support::TempDir dir;
  const std::string log = dir / "messages.log";
  setenv("GRAVIMO_MESSAGE_LOG", log.c_str(), 1);
  setenv("GRAVIMO_MESSAGE_ANSWERS", "Ja", 1);
  ASSERT_TRUE(UseMessageLogFromEnvironment());
  unsetenv("GRAVIMO_MESSAGE_LOG");
  unsetenv("GRAVIMO_MESSAGE_ANSWERS");
  ShowMessage("Hinweis");
  EXPECT_TRUE(AskYesNo("Erste Frage?"));
  EXPECT_FALSE(AskYesNo("Zweite Frage?")) << "the answers used up, the default";
  SetMessageHandler(nullptr);
  EXPECT_EQ(testing_support::ReadBytes(log),
            "[Gravimo] Hinweis -> OK\n[Gravimo] Erste Frage? -> Ja\n[Gravimo] Zweite Frage? -> Nein\n");
}

// Where nobody is asked (a capture without answers, a process test's log)
// a message gets the answer its buttons give (OK, else "Nein", else
// "Abbrechen"), whichever button the box takes as its default: never "Ja"
// for the user.
TEST(Messages, WhereNobodyIsAskedTheButtonsGiveTheAnswerNotTheDefaultButton) {
  testing_support::TempDir dir;
  const std::string log = dir / "messages.log";
  setenv("GRAVIMO_MESSAGE_LOG", log.c_str(), 1);
  unsetenv("GRAVIMO_MESSAGE_ANSWERS");
  ASSERT_TRUE(UseMessageLogFromEnvironment());
  unsetenv("GRAVIMO_MESSAGE_LOG");
  const MessageHandler logged = SetMessageHandler({});
  MessageCapture capture;
  const MessageHandler captured = SetMessageHandler({});
  struct Case {
    MsgButtons buttons;
    MsgAnswer named, answer;
    const char* told;
  };
  std::string expectedLog;
  for (const Case& c : {Case{MsgButtons::YesNo, MsgAnswer::Yes, MsgAnswer::No, "Nein"},
                        Case{MsgButtons::YesNoCancel, MsgAnswer::Yes, MsgAnswer::Cancel, "Abbrechen"},
                        Case{MsgButtons::YesNoCancel, MsgAnswer::No, MsgAnswer::Cancel, "Abbrechen"},
                        Case{MsgButtons::OkCancel, MsgAnswer::Cancel, MsgAnswer::Ok, "OK"}}) {
    SCOPED_TRACE(c.told);
    const Message message{"Frage", "Gravimo", MsgIcon::Question, c.buttons, c.named};
    EXPECT_EQ(logged(message), c.answer);
    EXPECT_EQ(captured(message), c.answer);
    expectedLog += std::string("[Gravimo] Frage -> ") + c.told + "\n";
  }
  EXPECT_EQ(testing_support::ReadBytes(log), expectedLog);
  EXPECT_EQ(capture.Messages().size(), 4u);
}

}  // namespace
