#include "common/lock_file.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "common/aufgegeben.h"
#include "common/messages.h"
#include "common/record_string.h"
#include "common/schreibrecht.h"
#include "common/shown_text.h"
#include "common/system_helpers.h"
#include "common/text_literal.h"
#include "common/unlesbare_datei.h"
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
  // Its identity, for Unlock: a file another lock put at the name since,
  // with the same bytes, is not this one.
  std::string found;
  platform::FileIdentity identity;
  writtenFile_.reset();
  if (platform::ReadFileBytes(path, found, identity) && found == bytes) writtenFile_ = identity;
  return LockState::Held;
}

namespace {

// A take-over that a file in the way makes impossible: the file and who
// may remove it, for the message.
LockState NotRemovable(const platform::NotRemovable& file, LockEntries& holder) {
  holder["file"] = file.path;
  holder["fileowner"] = platform::UserNameOf(file.owner);
  holder["folderowner"] = platform::UserNameOf(file.folderOwner);
  return LockState::NotRemovable;
}

}  // namespace

LockState CLock::Lock(LockEntries& holder, const TakeOverQuestion& askTakeOver) {
  held = false;
  const LockEntries own = OwnEntries();
  const std::string bytes = platform::ToCrLf(WriteEntries(own));
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();

  // Each round either ends or follows a change of the lock file by another
  // program (it was released, or another program took it over first).
  int vanished = 0;
  const auto openingLimit = std::chrono::steady_clock::now() + platform::kTakeOverLimit;
  for (int round = 0; round < 20; ++round) {
    std::string found;
    platform::FileIdentity identity;
    // A placeholder at the name: a start creating the lock right now, whose
    // file follows in a moment, or one that stopped on its way. It is
    // offered only once that start is gone for certain; before, it is
    // waited for.
    if (const auto placeholder = platform::FindPlaceholder(path)) {
      if (placeholder->creation != platform::Writer::Gone) {
        if (std::chrono::steady_clock::now() > openingLimit) return LockState::Opening;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        --round;
        continue;
      }
      holder = {{"computername", placeholder->computer}};
      if (placeholder->notRemovable) return NotRemovable(*placeholder->notRemovable, holder);
      const LockState state = placeholder->seen ? LockState::Interrupted : LockState::Unfinished;
      if (!askTakeOver || !askTakeOver(state, holder)) return state;
      if (const auto taken = TakeOver(placeholder->identity, found, bytes)) return *taken;
      continue;
    }
    // An absent lock is created exclusively: of several programs racing for
    // it, exactly one wins; the others read the winner's entries below. The
    // creation sweeps the folder first (the first write of the program
    // there): what writers that are gone left goes.
    if (platform::CreateFileExclusively(path, bytes)) return Hold(bytes);
    if (platform::WriteGaveUp()) return LockState::GivenUp;

    if (!platform::ReadFileBytes(path, found, identity)) {
      if (!platform::DirectoryExists(folder.empty() ? "." : folder)) return LockState::FolderMissing;
      if (platform::IsLink(path)) return LockState::Linked;
      // Another start took the name with its placeholder just now.
      if (platform::WhatNameHolds(path) == platform::NameHolds::Placeholder) continue;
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
      // Offered only where it can succeed.
      if (const auto file = platform::WhyNotRemovable(path)) return NotRemovable(*file, holder);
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
      return platform::WriteGaveUp() ? LockState::GivenUp : LockState::FolderNotWritable;
  }
  return std::nullopt;
}

bool CLock::Unlock() {
  if (!held) return true;
  held = false;
  // A lock that another program took over meanwhile is that program's now.
  platform::RemoveFileIfHolds(path, written_, writtenFile_ ? &*writtenFile_ : nullptr);
  return true;
}

namespace {

std::string HolderLines(const LockEntries& holder) {
  return "\n\nComputername:   " + ShownText(Value(holder, "computername")) +
         "\nBenutzername:   " + ShownText(Value(holder, "username")) + "\n";
}

// "Die Sperrdatei für das Werk "Kieswerk Nord" ("…/#lock/….lck")".
std::string LockFileText(const std::string& lockPath, const std::string& what) {
  if (what.empty()) return "Die Sperrdatei "_cp + QuotedPath(lockPath);
  return "Die Sperrdatei für "_cp + what + " (" + QuotedPath(lockPath) + ")";
}

// The same thing at the start of a sentence.
std::string Capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// What the computer named by a start's temporary file may be: only the
// name is known.
std::string StartedUnder(const std::string& computer) {
  return computer.empty() ? "Ein Programmstart"_cp
                          : "Ein Programmstart unter dem Rechnernamen \""_cp + ShownText(computer) + "\"";
}

// The texts below say "einer Minute" / "eine Minute" for the age after which
// a start's placeholder counts as left: they must change with it.
static_assert(platform::kWriterGoneAfter == std::chrono::minutes(1));

// Each question claims only what this computer can know.
std::string TakeOverQuestionText(LockState state, const std::string& lockPath, const LockEntries& holder,
                                 const std::string& what) {
  const std::string computer = Value(holder, "computername");
  const std::string boot = Value(holder, "bootid"), ownBoot = platform::BootId();
  std::string reason;
  if (state == LockState::Interrupted)
    reason = " ist leer: "_cp + StartedUnder(computer) +
             " hat sie angelegt, aber nicht beschrieben, und auf diesem Rechner läuft er nicht mehr."_cp;
  else if (state == LockState::Unfinished)
    reason = " ist seit mehr als einer Minute leer: "_cp + StartedUnder(computer) +
             " hat sie angelegt, aber nicht beschrieben.\nOb er noch läuft, ist von diesem Rechner aus nicht zu "
             "erkennen; nach einer Übernahme kann er die Sperrdatei nicht mehr beschreiben."_cp;
  else if (state == LockState::Damaged)
    reason = " ist leer oder beschädigt.\nSie stammt vermutlich von einem abgebrochenen Programmlauf."_cp;
  else if (Value(holder, "processid").empty())
    reason =
        " wurde auf diesem Rechner unter Ihrem Benutzernamen angelegt.\nOb das Programm, das sie angelegt hat, "
        "noch in einer anderen Sitzung läuft, ist nicht zu erkennen."_cp;
  else if (!boot.empty() && !ownBoot.empty() && boot != ownBoot)
    reason = " wurde unter Ihrem Benutzernamen auf einem Rechner namens \""_cp + ShownText(computer) +
             "\" angelegt, aber nicht seit dem letzten Start dieses Rechners: auf diesem Rechner vor einem Neustart "
             "oder auf einem anderen Rechner mit demselben Namen.\nLäuft das Programm dort noch, bearbeiten nach "
             "einer Übernahme zwei Programme "_cp +
             (what.empty() ? "dieselben Daten"_cp : what) + ".";
  else
    reason =
        " stammt von einem Programmlauf auf diesem Rechner unter Ihrem Benutzernamen, der nicht mehr läuft.\n"
        "Er wurde vermutlich abgebrochen."_cp;
  return LockFileText(lockPath, what) + reason + "\n\nSoll die Sperre übernommen werden?"_cp;
}

}  // namespace

bool TakeLock(CLock& lock, const LockTexts& texts) {
  LockEntries holder;
  const LockState state = lock.Lock(holder, [&](LockState why, const LockEntries& found) {
    return AskYesNoDefaultNo(TakeOverQuestionText(why, lock.path, found, texts.what));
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
                      "\" kann nicht gelesen werden." + UnlesbarHinweis(lock.path) + "\n",
                  MsgIcon::None);
      break;
    case LockState::Opening:
      ShowMessage((texts.what.empty() ? std::string()
                                      : Capitalised(texts.what) + " wird gerade an anderer Stelle geöffnet.\n\n"_cp) +
                      LockFileText(lock.path, texts.what) +
                      " wird von einem anderen Programmstart angelegt und ist noch leer.\nBitte versuchen Sie es "
                      "gleich noch einmal. Bleibt sie länger als eine Minute leer, wird angeboten, die Sperre zu "
                      "übernehmen."_cp,
                  MsgIcon::None);
      break;
    case LockState::NotRemovable: {
      const std::string owner = ShownText(Value(holder, "fileowner"));
      ShowMessage(LockFileText(lock.path, texts.what) + " kann nicht übernommen werden: Die Datei "_cp +
                      QuotedPath(Value(holder, "file")) + " gehört dem Benutzer \""_cp + owner +
                      "\", und im Ordner \"" + folder +
                      "\" darf nur der Besitzer einer Datei sie entfernen.\nEntfernen können sie nur \""_cp + owner +
                      "\", der Besitzer des Ordners (\"" + ShownText(Value(holder, "folderowner")) +
                      "\") oder ein Administrator."_cp,
                  MsgIcon::Error);
      break;
    }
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
    case LockState::FolderNotWritable: {
      // Who gives the right to write there; where this user has it, the
      // write failed otherwise.
      std::string rat = SchreibRat(std::filesystem::path(lock.path).parent_path().string(), false);
      if (rat.empty())
        rat =
            "\n\nSchreibrechte haben Sie dort; vielleicht ist der Datenträger voll oder die Verbindung zu einem "
            "Netzlaufwerk unterbrochen. Bitte versuchen Sie es noch einmal."_cp;
      ShowMessage("In den Ordner für die Sperrdateien \""_cp + folder + "\" kann nicht geschrieben werden!"_cp + rat,
                  MsgIcon::Error);
      break;
    }
    case LockState::GivenUp:
      ShowMessage(LockFileText(lock.path, texts.what) + " wurde nicht angelegt oder übernommen.\n\n"_cp +
                      AufgegebenText() + "\n\nBitte versuchen Sie es noch einmal."_cp,
                  MsgIcon::Error);
      break;
    case LockState::Abandoned:
    case LockState::Damaged:
    case LockState::Interrupted:
    case LockState::Unfinished:
      break;  // the user chose to leave it
  }
  return false;
}
