#pragma once
// Why a save, creation or take-over in the shared data folder was given up
// though the folder can be written: this program stood still longer than
// the others wait for a writer (a computer suspended, a network connection
// that hung), so they may have taken its unfinished files for left over and
// its place (a take-over it began, the name it wrote) meanwhile; it then
// wrote nothing (platform::WriteGaveUp).
#include <string>

// The paragraph that says so, Windows-1252.
std::string AufgegebenText();

// For a message that tells a save failed: AufgegebenText as a paragraph of
// its own ("\n\n" and the text) where the last write of this thread was
// given up so; empty otherwise. Asked right after the failed write.
std::string AufgegebenHinweis();
