#pragma once
// The application object of `addressbook`: the paths of every program, the
// lock "#lock/adressverwaltung.lck" that keeps the client register to one
// computer and user at a time, and the register itself.
//
// Start (after the paths and the single-instance guard): the lock (a lock
// folder this user may not write into told with what gives the right), a
// warning where the register's folder may not be written (the same), then
// the register, restored from its "~" copy when it is missing or empty, then
// read. Whatever stops the start is told to the user, and the lock is given
// back. A register that cannot be read ends the start: it is never written.
// A damaged one (cut off, or shorter than its copy) is told; when its copy
// holds more records, the user chooses which to read, is told where the
// other file is kept, and register and copy are written at once; left
// unanswered (the program ends while it asks), nothing is kept or written.
#include <string>
#include <string_view>

#include "addressbook/addressbook_doc.h"
#include "common/gravimo_app.h"
#include "common/lock_file.h"

class CAddressbookApp : public CGravimoApp {
 public:
  CAddressbookApp() = default;
  ~CAddressbookApp() override;

  // "<data folder>/#lock/adressverwaltung.lck".
  std::string LockPath() const;

  // Takes the lock, makes sure the register is there and reads it. False
  // (the user told, the lock released) when the program is to end.
  bool OpenRegister();

  // Releases the lock when it is held.
  void ExitInstance();

  CAddressbookDoc doc;
  CLock lock;
  // Shown by the debug dialog: "VERSION:", a tab, the build time, CR LF.
  std::string debugText;

 private:
  void AnswerKopieFrage(bool kopieLaden);
};

// The lines of the lock messages of `addressbook`.
LockTexts AddressbookLockTexts();

// The debug text of a build at __DATE__ ("Mar  7 2023") and __TIME__
// ("18:12:36"): "VERSION:\tTue Mar  7 18:12:36 2023\r\n".
std::string AddressbookDebugText(std::string_view buildDate, std::string_view buildTime);
