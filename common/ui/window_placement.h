#pragma once
// Remembered window placements (settings section "WinPos", entry = the
// window's key, e.g. "VeriMainFrame"): restored when a main window first
// shows, saved when it closes. See common/window_placement.h for the text.
#include <QWidget>
#include <string>

// Restores the saved placement of the top-level window, kept on the screen;
// state 1 maximised, -1 minimised. Nothing when the entry is missing or
// incomplete. True when a placement was applied.
bool RestoreWindowPlacement(QWidget* window, const std::string& key);

// Saves the window's normal (restored) position and size and its state.
void SaveWindowPlacement(QWidget* window, const std::string& key);
