#pragma once
// Remembered window placements (settings section "WinPos", entry = the
// window's key, e.g. "VeriMainFrame"): restored when a main window first
// shows, saved when it closes. See common/window_placement.h for the text.
#include <QWidget>
#include <string>

// Restores the saved placement of the top-level window, not shown yet, where
// it fits on the free area of its screen (PlaceOnScreen: once, before the
// window is shown, corrected where the screen or its scale changed); state 1
// maximised, -1 minimised. Nothing when the entry is missing or incomplete.
// True when a placement was applied.
bool RestoreWindowPlacement(QWidget* window, const std::string& key);

// Saves the window's normal (restored) position and size and its state, and
// beside them the frame the window manager draws ("WinPos"/"Fensterrahmen",
// left, top, right and bottom in device pixels, where one was seen), which
// the next start assumes for its windows until they are framed
// (AssumedWindowFrame), at whatever scale it runs.
void SaveWindowPlacement(QWidget* window, const std::string& key);

// The same frame for a window that keeps its place in an entry of its own:
// taken from the settings before the window is placed, kept after it closed.
void RestoreAssumedWindowFrame();
void KeepAssumedWindowFrame();
