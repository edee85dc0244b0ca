#pragma once
// The one way the programs tell the user something or ask a question. Core
// code calls ShowMessage; the programs install the Qt message box at start,
// tests install a capture that records the texts and gives the answers.
//
// Without a handler (headless tools) a message goes to standard error and gets
// its default answer (DefaultAnswer, by its buttons: never "Ja"). When
// GRAVIMO_MESSAGE_LOG names a file, every message is appended there instead
// of being shown and gets its default answer, or for a question the next of
// the answers GRAVIMO_MESSAGE_ANSWERS lists ("Ja,Nein"); process tests use
// this to see what a program said and to answer it.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
// Unanswered: the program ends on the desktop's request while the question
// is up, or did so before it was asked (EndMessageBoxesForQuit): nobody
// answered, and nothing the question is about is done, neither what its
// "Ja" nor what its "Nein" would do. A caller acts only on the answer its
// branch names (a question whose "Nein" writes asks for MsgAnswer::No, never
// takes "not Ja" for it); AskYesNo is for questions whose "Nein" does nothing.
enum class MsgAnswer { Ok, Cancel, Yes, No, Unanswered };

struct Message {
  std::string text;     // Windows-1252
  std::string caption;  // Windows-1252; "Gravimo" unless the caller names one
  MsgIcon icon = MsgIcon::Warning;
  MsgButtons buttons = MsgButtons::Ok;
  // The button Enter presses in the box; none: the first of "OK" and "Ja".
  // The box's alone: where nobody is asked, the answer is DefaultAnswer's.
  std::optional<MsgAnswer> defaultButton;
};

using MessageHandler = std::function<MsgAnswer(const Message&)>;

inline constexpr const char* kDefaultCaption = "Gravimo";

MsgAnswer ShowMessage(std::string_view text, MsgIcon icon = MsgIcon::Warning, MsgButtons buttons = MsgButtons::Ok,
                      std::string_view caption = kDefaultCaption);

// Yes/No question with the question icon; true for "Ja".
bool AskYesNo(std::string_view text, std::string_view caption = kDefaultCaption);
// The same where "Ja" may do harm the user cannot see from here: "Nein" is
// the default button, so Enter answers it.
bool AskYesNoDefaultNo(std::string_view text, std::string_view caption = kDefaultCaption);

// A path as messages name it: in quotes, as Windows-1252 text, each byte
// that text cannot show escaped (platform::FileNameToCp1252).
std::string QuotedPath(const std::string& path);

// A command, or a path that stands alone, given on a line of its own: the
// message box shows such a line whole, never broken inside (at a blank, a
// "-" or a "/"), so it reads and is copied as it stands; a path inside a
// sentence may be broken at any "/". The line is marked by its indent of
// two blanks, which a terminal shows as it is. No line end before or after.
std::string WholeLine(std::string_view text);
// A path as a command in a message names it: as QuotedPath where the shell
// takes that as it stands, else in single quotes (a path holding one of
// " $ ` \ !), so the command does what it says when it is typed or copied.
std::string ShellPath(const std::string& path);
bool IsWholeLine(std::string_view line);

// The answer a message gets when nobody can be asked: OK, else No, else Cancel.
MsgAnswer DefaultAnswer(MsgButtons buttons);

// Installs a handler; returns the one it replaces.
MessageHandler SetMessageHandler(MessageHandler handler);

// Writes every message to the file named by GRAVIMO_MESSAGE_LOG when that is
// set; true when such a log is in use.
bool UseMessageLogFromEnvironment();

// Records every message while it lives; answers from a queue, else the
// default answer (DefaultAnswer).
class MessageCapture {
 public:
  MessageCapture();
  ~MessageCapture();
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;

  void QueueAnswer(MsgAnswer answer) { answers_.push_back(answer); }
  const std::vector<Message>& Messages() const { return messages_; }
  // The texts shown so far, in order.
  std::vector<std::string> Texts() const;
  bool Empty() const { return messages_.empty(); }

 private:
  std::vector<Message> messages_;
  std::deque<MsgAnswer> answers_;
  MessageHandler previous_;
};
