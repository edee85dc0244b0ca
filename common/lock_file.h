#pragma once
// The lock file that keeps a plant (or the address register) to one computer
// and user. Whoever holds the lock has written its computer and user name into
// the file; a lock of the same computer and user (left by a crash) is taken
// over; a lock of anybody else refuses.
//
// File: one line of "key===value~~~" entries ("computername", "username",
// "computer_user") ended by CR LF.
#include <functional>
#include <map>
#include <string>
#include <string_view>

using LockEntries = std::map<std::string, std::string>;

class CLock {
 public:
  CLock() = default;

  bool SetPath(const std::string& lockPath) {
    path = lockPath;
    return true;
  }

  // Asked when the lock file is empty or cannot be parsed (a crash can leave
  // such a file): true takes the lock over. Without it such a lock refuses.
  using DamagedLockQuestion = std::function<bool(const std::string& lockPath)>;

  // True when this object now holds the lock. On false `entries` tells who
  // holds it (empty when the file could not be read or written).
  bool Lock(LockEntries& entries, const DamagedLockQuestion& askTakeOver = {});

  // Deletes the lock file when held; always true.
  bool Unlock();

  // The entries of this computer and user.
  static LockEntries OwnEntries();

  // "key===value~~~" for each entry, then a line end.
  static std::string WriteEntries(const LockEntries& entries);
  // Reads the first line of a lock file's text into the map.
  static void ReadEntries(std::string_view text, LockEntries& entries);

  std::string path;
  bool held = false;
};

// The German question asked before a damaged lock file is taken over.
std::string DamagedLockQuestionText(const std::string& lockPath);
