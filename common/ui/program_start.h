#pragma once
// The first steps every program of the system takes.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

namespace platform {
class SingleInstanceGuard;
}

// Single-instance ids of the four programs.
inline constexpr const char* kVeriProgramId = "26r28792s5f03";
inline constexpr const char* kGradixProgramId = "002jzu81733";
inline constexpr const char* kWerkeProgramId = "g3t4giu79m2";
inline constexpr const char* kAddressbookProgramId = "a8k2m4n6p9q";

// When the program was started in its crash-report mode: shows the
// "Unknown Exception" message and gives the exit code 1. Call first in main().
std::optional<int> RunCrashReportIfAsked(int argc, char** argv);

// What every window of the system relies on, once the QApplication exists:
// the shared settings, message boxes for the notifier, windows kept whole on
// their screen, the keyboard rules (keyboard_rules.h).
void SetUpProgramUi();

// SIGTERM and SIGINT end the program in order, also while a message, a
// question or a modal dialog is up: the message boxes are closed with the
// answer nobody gave and none is shown any more (EndMessageBoxesForQuit,
// message_box.h: what they said goes to standard error), the modal dialogs
// are closed as the user closes them ("Abbrechen"), and then `quit` runs on
// the user-interface thread, as if the user had closed the program, so its
// exit steps run. A start that was showing a message goes on to its end
// without further boxes, where `quit` must end it.
void InstallOrderlyQuit(std::function<void()> quit);

// For a program whose main window ends it: a termination request closes
// that window as the user would (and ends the event loop), so its exit steps
// run; one that comes while the program starts, before the window is there,
// closes the window as soon as it is. Install once, early in main().
class MainWindowQuit {
 public:
  MainWindowQuit();
  MainWindowQuit(const MainWindowQuit&) = delete;
  MainWindowQuit& operator=(const MainWindowQuit&) = delete;

  // Runs the event loop for the shown window and gives its exit code; closes
  // the window at once (exit code 0) when the request came before it.
  int Exec(QWidget& window);

 private:
  QPointer<QWidget> window_;
  bool requested_ = false;
};

// The guard of this program in this desktop session (created on first use).
platform::SingleInstanceGuard& InstanceGuard(const char* programId);

// What a start finds of its program's guard in this desktop session.
enum class InstanceStart {
  First,     // this process holds the guard: the start goes on
  Running,   // another instance holds it: the program answers in its own way
  Unusable,  // the user's runtime folder cannot be used, so nobody can tell
             // whether another instance runs: the user has been told
};

// Takes the program's guard. An unusable runtime folder is told here, the same
// for every program, naming it as a sentence starts with it (Windows-1252:
// "Die Werkeverwaltung", "Veri"); the start then ends with exit code 1.
InstanceStart TakeInstanceGuard(const char* programId, const std::string& programName);

// For measuring the start (bench/veri_start_bench) and for process tests that
// see a window painted: when the variable GRAVIMO_REPORT_SHOWN is set, the
// line "shown" goes to standard output once the window has been painted for
// the first time, and the window is then closed as if by the user (the
// program ends the usual way); with the value "open" it stays open. Without
// the variable nothing happens.
void ReportWhenShownIfAsked(QWidget& window);
