#pragma once
// Starting other programs with the system's message when one cannot be started.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/process.h"

// Starts the program detached. On failure shows
// "FEHLER: Das Programm "<command line>" konnte nicht gestartet werden." and returns false.
bool LaunchProgram(const std::vector<std::string>& argv);

// Runs the program and waits for its end while the windows keep painting;
// the same message when it cannot be started.
platform::RunOutcome LaunchProgramAndWait(const std::vector<std::string>& argv, const std::string& workingDirectory,
                                          std::chrono::milliseconds timeLimit,
                                          const std::function<bool()>& cancelRequested = {});

// The message shown when a program cannot be started.
std::string LaunchFailureText(const std::vector<std::string>& argv);

// Opens a PDF or a data file (file-system text) in the desktop's program for
// it, without waiting for it. When the desktop cannot, says so in German,
// naming the file and its folder, and offers to open the folder: however
// late the opener reports its failure, and for a PDF at once when the desktop
// has no program for PDF files at all. A failure that comes while the user
// is in a dialog opened since is told once that dialog is closed
// (TellAfterLaterDialogs; what it tells is in the desktop session's journal
// at once). False when that was told before the return; true
// while the file is being opened.
bool OpenFileOnDesktop(const std::string& path);

// That message (Windows-1252), a question to be answered with Yes or No. It
// names the program the desktop lacks for the file: a PDF viewer for a PDF,
// a text editor for a data file.
std::string DesktopOpenFailureText(const std::string& path);
// What it tells, without the question: written to standard error where the
// question waits for a later moment (TellAfterLaterDialogs).
std::string DesktopOpenFailureNote(const std::string& path);
