#include "common/messages.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "platform/cp1252.h"
#include "platform/file_system.h"
#include "platform/system_info.h"

namespace {

MessageHandler& Handler() {
  static MessageHandler handler;
  return handler;
}

const char* AnswerName(MsgAnswer answer) {
  switch (answer) {
    case MsgAnswer::Ok:
      return "OK";
    case MsgAnswer::Cancel:
      return "Abbrechen";
    case MsgAnswer::Yes:
      return "Ja";
    case MsgAnswer::No:
      return "Nein";
    case MsgAnswer::Unanswered:
      return "unbeantwortet";
  }
  return "";
}

}  // namespace

MsgAnswer DefaultAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok:
      return MsgAnswer::Ok;
    case MsgButtons::OkCancel:
      return MsgAnswer::Ok;
    case MsgButtons::YesNo:
      return MsgAnswer::No;
    case MsgButtons::YesNoCancel:
      return MsgAnswer::Cancel;
  }
  return MsgAnswer::Ok;
}

namespace {

MsgAnswer Shown(const Message& message) {
  if (Handler()) return Handler()(message);
  std::fprintf(stderr, "%s: %s\n", message.caption.c_str(), message.text.c_str());
  return DefaultAnswer(message.buttons);
}

}  // namespace

MsgAnswer ShowMessage(std::string_view text, MsgIcon icon, MsgButtons buttons, std::string_view caption) {
  return Shown({std::string(text), std::string(caption), icon, buttons});
}

std::string QuotedPath(const std::string& path) {
  return "\"" + platform::FileNameToCp1252(path) + "\"";
}

namespace {

constexpr std::string_view kWholeLineIndent = "  ";

}  // namespace

std::string WholeLine(std::string_view text) {
  return std::string(kWholeLineIndent) + std::string(text);
}

std::string ShellPath(const std::string& path) {
  if (path.find_first_of("\"$`\\!") == std::string::npos) return QuotedPath(path);
  std::string quoted = "'";
  for (char c : platform::Utf8ToCp1252(path)) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

bool IsWholeLine(std::string_view line) {
  return line.starts_with(kWholeLineIndent) && line.size() > kWholeLineIndent.size() &&
         line[kWholeLineIndent.size()] != ' ';
}

bool AskYesNo(std::string_view text, std::string_view caption) {
  return ShowMessage(text, MsgIcon::Question, MsgButtons::YesNo, caption) == MsgAnswer::Yes;
}

bool AskYesNoDefaultNo(std::string_view text, std::string_view caption) {
  return Shown({std::string(text), std::string(caption), MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No}) ==
         MsgAnswer::Yes;
}

MessageHandler SetMessageHandler(MessageHandler handler) {
  MessageHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

bool UseMessageLogFromEnvironment() {
  const std::optional<std::string> path = platform::Environment("GRAVIMO_MESSAGE_LOG");
  if (!path || path->empty()) return false;
  std::string logPath = *path;
  // Answers to the questions, in order ("Ja,Nein"); the rest get the default.
  auto answers = std::make_shared<std::deque<MsgAnswer>>();
  if (const std::optional<std::string> given = platform::Environment("GRAVIMO_MESSAGE_ANSWERS")) {
    std::string_view rest = *given;
    while (!rest.empty()) {
      std::string_view word = rest.substr(0, rest.find(','));
      rest.remove_prefix(std::min(rest.size(), word.size() + 1));
      for (MsgAnswer answer : {MsgAnswer::Ok, MsgAnswer::Cancel, MsgAnswer::Yes, MsgAnswer::No})
        if (word == AnswerName(answer)) answers->push_back(answer);
    }
  }
  SetMessageHandler([logPath, answers](const Message& message) {
    MsgAnswer answer = DefaultAnswer(message.buttons);
    if (message.buttons != MsgButtons::Ok && !answers->empty()) {
      answer = answers->front();
      answers->pop_front();
    }
    platform::AppendToFile(logPath, "[" + message.caption + "] " + message.text + " -> " + AnswerName(answer) + "\n");
    return answer;
  });
  return true;
}

MessageCapture::MessageCapture() {
  previous_ = SetMessageHandler([this](const Message& message) {
    messages_.push_back(message);
    if (answers_.empty()) return DefaultAnswer(message.buttons);
    MsgAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
  });
}

MessageCapture::~MessageCapture() {
  SetMessageHandler(std::move(previous_));
}

std::vector<std::string> MessageCapture::Texts() const {
  std::vector<std::string> texts;
  for (const auto& m : messages_) texts.push_back(m.text);
  return texts;
}
