#pragma once
// Notes for whoever looks after the installation: what a program passed over
// without troubling the user (a name in a data file that is no file name, an
// index that had to be rebuilt), and what the user may not have been told (a
// failure that waits for a later question, a message the program's end
// closed). They go to standard error: the terminal, or the desktop session's
// journal for a program started from the menu. Tests capture them with
// LogCapture.
#include <string>
#include <string_view>
#include <vector>

// Writes the note (Windows-1252) as one line, "Gravimo: " before it: the
// lines of a message joined by blanks, empty ones left out.
void LogNote(std::string_view text);

// Records every note while it lives instead of writing it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Each as the line written, without "Gravimo: ".
  const std::vector<std::string>& Notes() const { return notes_; }

 private:
  friend void LogNote(std::string_view text);
  std::vector<std::string> notes_;
  LogCapture* previous_;
};
