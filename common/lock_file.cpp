#include "common/lock_file.h"

#include "common/record_string.h"
#include "common/system_helpers.h"
#include "common/text_literal.h"
#include "platform/file_io.h"

namespace {

const char* const kOrder[] = {"computername", "username", "computer_user"};

}  // namespace

LockEntries CLock::OwnEntries() {
  std::string computer = GetComputerNameText();
  std::string user = GetUserNameText();
  return {{"computername", computer}, {"username", user}, {"computer_user", computer + "_" + user}};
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

std::string DamagedLockQuestionText(const std::string& lockPath) {
  return "Die Sperrdatei \""_cp + lockPath +
         "\" ist leer oder beschädigt.\nSie stammt vermutlich von einem abgebrochenen Programmlauf.\n\n"
         "Soll die Sperre übernommen werden?"_cp;
}

bool CLock::Lock(LockEntries& entries, const DamagedLockQuestion& askTakeOver) {
  held = false;
  const LockEntries own = OwnEntries();
  const std::string line = WriteEntries(own);

  // An absent lock is created exclusively: of two programs racing for it,
  // exactly one wins; the other then reads the winner's entries below.
  if (!platform::FileExists(path) && platform::CreateFileExclusively(path, platform::ToCrLf(line))) {
    held = true;
    return true;
  }

  std::string text;
  if (!platform::ReadTextFile(path, text)) return false;
  ReadEntries(text, entries);
  const std::string holder = entries["computer_user"];
  if (holder.empty()) {
    if (!askTakeOver || !askTakeOver(path)) return false;
  } else if (holder != own.at("computer_user")) {
    return false;
  }
  if (!platform::WriteTextFileAtomically(path, line)) return false;
  held = true;
  return true;
}

bool CLock::Unlock() {
  if (held) platform::RemoveFile(path);
  return true;
}
