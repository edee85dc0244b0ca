#include "common/lock_file.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "common/messages.h"
#include "common/record_string.h"
#include "common/shown_text.h"
#include "common/system_helpers.h"
#include "common/text_literal.h"
#include "common/verknuepfung.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/name_owner.h"
#include "platform/system_info.h"

namespace {

const char* const kOrder[] = {"computername", "username", "computer_user", "processid",
                              "processstart", "bootid",   "session"};

// The value of a key, empty when it is missing.
std::string Value(const LockEntries& entries, const char* key) {
  auto it = entries.find(key);
  return it == entries.end() ? std::string() : it->second;
}

long ParseProcessId(const std::string& text) {
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stol(text);
}

bool IsOwnProcess(const LockEntries& holder, const LockEntries& own) {
  return Value(holder, "processid") == Value(own, "processid") &&
         Value(holder, "processstart") == Value(own, "processstart") &&
         Value(holder, "bootid") == Value(own, "bootid") && Value(holder, "computername") == Value(own, "computername");
}

}  // namespace

LockEntries CLock::OwnEntries() {
  const std::string computer = GetComputerNameText();
  const std::string user = GetUserNameText();
  const long pid = platform::ProcessId();
  return {{"computername", computer},
          {"username", user},
          {"computer_user", computer + "_" + user},
          {"processid", std::to_string(pid)},
          {"processstart", platform::ProcessStartMark(pid)},
          {"bootid", platform::BootId()},
          {"session", platform::SessionName()}};
}

LockState CLock::Judge(const LockEntries& holder, const LockEntries& own) {
  const std::string computer = Value(holder, "computername");
  const std::string user = Value(holder, "username");
  if (computer.empty() && user.empty() && Value(holder, "computer_user").empty()) return LockState::Damaged;
  // Two fields, never their joined text: "vm_x" with "y" is not "vm" with "x_y".
  if (computer != Value(own, "computername") || user != Value(own, "username")) return LockState::HeldElsewhere;
  const long pid = ParseProcessId(Value(holder, "processid"));
  // An older program's lock names no process: whether it still runs cannot
  // be told, so the user decides.
  if (pid == 0) return LockState::Abandoned;
  const std::string boot = Value(holder, "bootid");
  if (!boot.empty() && !Value(own, "bootid").empty() && boot != Value(own, "bootid")) return LockState::Abandoned;
  return platform::ProcessRuns(pid, Value(holder, "processstart")) ? LockState::HeldInOtherSession
                                                                   : LockState::Abandoned;
}

std::string CLock::WriteEntries(const LockEntries& entries) {
  std::string line;
  for (const char* key : kOrder)
    if (auto it = entries.find(key); it != entries.end()) line += it->first + "===" + it->second + "~~~";
  for (const auto& [key, value] : entries) {
    bool known = false;
    for (const char* k : kOrder) known = known || key == k;
    if (!known) line += key + "===" + value + "~~~";
  }
  return line + "\n";
}

void CLock::ReadEntries(std::string_view text, LockEntries& entries) {
  std::string_view firstLine = text.substr(0, text.find('\n'));
  if (!firstLine.empty() && firstLine.back() == '\r') firstLine.remove_suffix(1);
  for (int i = 0;; ++i) {
    std::string token = GetToken(firstLine, "~~~", i);
    if (token.empty()) break;
    entries[GetToken(token, "===", 0)] = GetToken(token, "===", 1);
  }
}

LockState CLock::Hold(const std::string& bytes) {
  held = true;
  written_ = bytes;
  return LockState::Held;
}

LockState CLock::Lock(LockEntries& holder, const TakeOverQuestion& askTakeOver) {
  held = false;
  const LockEntries own = OwnEntries();
  const std::string bytes = platform::ToCrLf(WriteEntries(own));
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();

  // Each round either ends or follows a change of the lock file by another
  // program (it was released, or another program took it over first).
  int vanished = 0;
  const auto creationLimit = std::chrono::steady_clock::now() + platform::kTakeOverLimit;
  for (int round = 0; round < 20; ++round) {
    // An absent lock is created exclusively: of several programs racing for
    // it, exactly one wins; the others read the winner's entries below. The
    // creation comes first also when a file is there: it removes what a
    // creation of this computer killed on its way left at the name.
    if (platform::CreateFileExclusively(path, bytes)) return Hold(bytes);

    std::string found;
    platform::FileIdentity identity;
    if (const auto placeholder = platform::FindPlaceholder(path)) {
      // Another program is creating it right now: its file follows at once.
      if (placeholder->running) {
        if (std::chrono::steady_clock::now() > creationLimit) return LockState::Busy;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        --round;
        continue;
      }
      if (placeholder->stoppedOn) {
        holder = {{"computername", *placeholder->stoppedOn}};
        if (!askTakeOver || !askTakeOver(LockState::Interrupted, holder)) return LockState::Interrupted;
        identity = placeholder->identity;
        if (const auto state = TakeOver(identity, found, bytes)) return *state;
        continue;
      }
    }
    if (!platform::ReadFileBytes(path, found, identity)) {
      if (!platform::DirectoryExists(folder.empty() ? "." : folder)) return LockState::FolderMissing;
      if (platform::IsLink(path)) return LockState::Linked;
      if (const platform::PathKind kind = platform::KindOf(path);
          kind != platform::PathKind::Missing && kind != platform::PathKind::Unknown)
        return LockState::Unreadable;
      // Neither there nor creatable: the folder refuses new files (or the
      // holder released it just now: one more round tells).
      if (++vanished > 1) return LockState::FolderNotWritable;
      continue;
    }
    holder.clear();
    ReadEntries(platform::FromCrLf(found), holder);
    // A lock of this very program (taken again) is taken without a question.
    if (!IsOwnProcess(holder, own)) {
      const LockState state = Judge(holder, own);
      if (state == LockState::HeldElsewhere || state == LockState::HeldInOtherSession) return state;
      if (!askTakeOver || !askTakeOver(state, holder)) return state;
    }

    if (const auto state = TakeOver(identity, found, bytes)) return *state;
  }
  return LockState::HeldElsewhere;
}

std::optional<LockState> CLock::TakeOver(const platform::FileIdentity& read, const std::string& readBytes,
                                         const std::string& bytes) {
  switch (platform::ReplaceFileIfUnchanged(path, read, readBytes, bytes)) {
    case platform::ReplaceResult::Replaced:
      return Hold(bytes);
    case platform::ReplaceResult::Changed:
      return std::nullopt;
    case platform::ReplaceResult::Busy:
      return LockState::Busy;
    case platform::ReplaceResult::Failed:
      return LockState::FolderNotWritable;
  }
  return std::nullopt;
}

bool CLock::Unlock() {
  if (!held) return true;
  held = false;
  // A lock that another program took over meanwhile is that program's now.
  std::string bytes;
  if (platform::ReadFileBytes(path, bytes) && bytes == written_) platform::RemoveFile(path);
  return true;
}

namespace {

std::string HolderLines(const LockEntries& holder) {
  return "\n\nComputername:   " + ShownText(Value(holder, "computername")) +
         "\nBenutzername:   " + ShownText(Value(holder, "username")) + "\n";
}

std::string TakeOverQuestionText(LockState state, const std::string& lockPath, const LockEntries& holder) {
  const std::string file = "Die Sperrdatei \""_cp + platform::Utf8ToCp1252(lockPath) + "\"";
  std::string reason;
  if (state == LockState::Interrupted) {
    const std::string computer = Value(holder, "computername");
    const std::string where = computer == GetComputerNameText() ? "auf diesem Rechner"_cp
                                                                : "auf dem Rechner \""_cp + ShownText(computer) + "\"";
    reason = " stammt von einem Programmstart "_cp + where +
             ", der abgebrochen wurde, bevor er sie beschreiben konnte (sie ist leer und für niemanden lesbar)."_cp;
  } else if (state == LockState::Damaged)
    reason = " ist leer oder beschädigt.\nSie stammt vermutlich von einem abgebrochenen Programmlauf."_cp;
  else if (Value(holder, "processid").empty())
    reason =
        " wurde auf diesem Rechner unter Ihrem Benutzernamen angelegt.\nOb das Programm, das sie angelegt hat, "
        "noch in einer anderen Sitzung läuft, ist nicht zu erkennen."_cp;
  else
    reason =
        " stammt von einem Programmlauf auf diesem Rechner unter Ihrem Benutzernamen, der nicht mehr läuft.\n"
        "Er wurde vermutlich abgebrochen."_cp;
  return file + reason + "\n\nSoll die Sperre übernommen werden?"_cp;
}

}  // namespace

bool TakeLock(CLock& lock, const LockTexts& texts) {
  LockEntries holder;
  const LockState state = lock.Lock(holder, [&lock](LockState why, const LockEntries& found) {
    return AskYesNo(TakeOverQuestionText(why, lock.path, found));
  });
  const std::string folder = platform::Utf8ToCp1252(std::filesystem::path(lock.path).parent_path().string());
  switch (state) {
    case LockState::Held:
      return true;
    case LockState::HeldElsewhere:
      ShowMessage(texts.heldElsewhere + HolderLines(holder), MsgIcon::None);
      break;
    case LockState::HeldInOtherSession:
      ShowMessage(
          texts.heldInOtherSession + HolderLines(holder) + "Sitzung:   " + ShownText(Value(holder, "session")) + "\n",
          MsgIcon::None);
      break;
    case LockState::Unreadable:
      ShowMessage(texts.heldElsewhere + "\n\nDie Sperrdatei \"" + platform::Utf8ToCp1252(lock.path) +
                      "\" kann nicht gelesen werden.\n",
                  MsgIcon::None);
      break;
    case LockState::Linked:
      ShowMessage(VerknuepfungText(lock.path), MsgIcon::Error);
      break;
    case LockState::Busy:
      ShowMessage("Die Sperrdatei \""_cp + platform::Utf8ToCp1252(lock.path) +
                      "\" wird gerade von einem anderen Programm übernommen, oder ihr Übernahmezeichen \""_cp +
                      platform::Utf8ToCp1252(platform::TakeOverTokenName(lock.path)) +
                      "\" ist belegt.\nBitte versuchen Sie es gleich noch einmal."_cp,
                  MsgIcon::Error);
      break;
    case LockState::FolderMissing:
      // Only werke makes the data folder's folders.
      ShowMessage("Der Ordner für die Sperrdateien \""_cp + folder +
                      "\" existiert nicht oder ist nicht erreichbar!\n\nDie Werkeverwaltung (werke) legt ihn bei "
                      "ihrem Start an."_cp,
                  MsgIcon::Error);
      break;
    case LockState::FolderNotWritable:
      ShowMessage("In den Ordner für die Sperrdateien \""_cp + folder + "\" kann nicht geschrieben werden!"_cp,
                  MsgIcon::Error);
      break;
    case LockState::Abandoned:
    case LockState::Damaged:
    case LockState::Interrupted:
      break;  // the user chose to leave it
  }
  return false;
}
