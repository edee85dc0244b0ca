#pragma once
// The lock file that keeps a plant (or the address register) to one computer
// and user at a time, and to one running program of them. Whoever holds the
// lock has written into the file who they are; a program that finds the lock
// of another computer or user, or of a program of its own user on this
// computer that still runs (another desktop session), refuses; a lock whose
// program is gone (a crash) or that is empty or broken is taken over once
// the user agrees, and so is one that a start stopped while it was creating
// the file (on a file system without hard links its name is first taken by a
// placeholder, platform/name_owner.h). Of several programs taking over the
// same lock at once, exactly one wins.
//
// File: one line of "key===value~~~" entries ended by CR LF. "computername",
// "username" and "computer_user" (the two joined by "_", which older programs
// compare) name the holder; "processid", "processstart" (when that process
// started), "bootid" (the computer's boot) and "session" (the desktop session)
// name the holding program for certain. Readers take the keys they know.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_io.h"

using LockEntries = std::map<std::string, std::string>;

// That the lock is held, or what stands in its way.
enum class LockState {
  Held,
  HeldElsewhere,       // by another computer or user
  HeldInOtherSession,  // by this computer and user, in a program that still runs
  Abandoned,           // by this computer and user, in a program that is gone
                       // (or, for an older program's lock, cannot be told;
                       // or written before the computer's last start, or on
                       // another computer of the same name)
  Damaged,             // the file names no holder (empty or broken)
  Interrupted,         // a start stopped after it took the name and before
                       // it wrote the file (an empty placeholder nobody may
                       // read, beside its temporary file), as this computer
                       // sees: its hold is released; the holder names the
                       // computer its temporary file names
  Unfinished,          // the same placeholder, which has stood unchanged
                       // longer than any start takes on the file system's
                       // clock; whether its start still runs cannot be seen
                       // here (another computer's or another user's)
  Opening,             // a start is taking the lock right now (its
                       // placeholder is held, or too young to tell): waited
                       // for, and it did not end in time
  NotRemovable,        // the lock would be taken over, but a file in the
                       // way is another user's in a folder where only a
                       // file's owner removes it: "file", "fileowner" and
                       // "folderowner" name it and who may remove it
  Unreadable,          // the file is there but cannot be read
  Linked,              // the lock's name is a link: never read through
  Busy,                // another program is taking the lock over (its
                       // take-over token could not be had)
  FolderMissing,       // the lock's folder is not there
  FolderNotWritable,   // the lock cannot be written into its folder
  GivenUp,             // the creation or take-over was given up: this
                       // program stood still longer than others wait for
                       // a writer (a suspended computer, a hung network
                       // call), so another may have taken its place;
                       // nothing was written (platform::WriteGaveUp)
};

class CLock {
 public:
  CLock() = default;

  bool SetPath(const std::string& lockPath) {
    path = lockPath;
    return true;
  }

  // Asked before an abandoned, damaged, interrupted or unfinished lock is
  // taken over (only where the take-over can succeed); true takes it.
  using TakeOverQuestion = std::function<bool(LockState state, const LockEntries& holder)>;

  // Takes the lock: Held, or what stands in the way. `holder` gets the
  // entries of the lock file found (empty when there was none or it could
  // not be read), also when it was taken over. Without a question an
  // abandoned, damaged, interrupted or unfinished lock refuses.
  LockState Lock(LockEntries& holder, const TakeOverQuestion& askTakeOver = {});

  // Deletes the lock file when held and it is still the very file this
  // object wrote, holding what it wrote (another program, or another lock of
  // this one, may have taken it over meanwhile); always true.
  bool Unlock();

  // The entries of this program: computer, user, process, boot and session.
  static LockEntries OwnEntries();

  // What a lock file's entries mean to a program with the own entries:
  // HeldElsewhere, HeldInOtherSession, Abandoned or Damaged.
  static LockState Judge(const LockEntries& holder, const LockEntries& own);

  // "key===value~~~" for each entry, then a line end.
  static std::string WriteEntries(const LockEntries& entries);
  // Reads the first line of a lock file's text into the map.
  static void ReadEntries(std::string_view text, LockEntries& entries);

  std::string path;
  bool held = false;

 private:
  LockState Hold(const std::string& bytes);
  // Replaces the lock file, found as read, with the bytes: the state it
  // ends in, none when it changed meanwhile (read it again).
  std::optional<LockState> TakeOver(const platform::FileIdentity& read, const std::string& readBytes,
                                    const std::string& bytes);
  std::string written_;
  // The file written, as it was found right after: none where it could not
  // be read back (then its bytes alone tell it).
  std::optional<platform::FileIdentity> writtenFile_;
};

// A program's own lines of its lock messages: when another computer or user
// holds the lock ("Das Veri wird z.Z. auf einem anderen Rechner
// bearbeitet!"), when its user has it open in another session of this
// computer, and what the lock keeps, as the questions and messages name it
// ("das Werk \"Kieswerk Nord\"", "die Adressverwaltung").
struct LockTexts {
  std::string heldElsewhere;
  std::string heldInOtherSession;
  std::string what;
};

// Takes the lock as every program does: asks before an abandoned, damaged,
// interrupted or unfinished lock is taken over ("Nein" the default answer:
// a wrong "Ja" puts two programs on one plant) and tells the user in German
// what stood in the way (naming the holder, the lock file or its folder).
// True when held.
bool TakeLock(CLock& lock, const LockTexts& texts);
