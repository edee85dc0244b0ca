#pragma once
// The title of a test dialog opened from the lab-number dialog: the
// catalogue name of the test, its standard, its unit in brackets, " :  " and
// the caption of the open lab number, given by the caller ("Anteil gebrochener Körner
// DIN EN 933-5 [M.-%] :  [23-001] 0/2 Sand"). Empty for a test id of 0 or
// below (such a dialog keeps its own title).
#include <string>

std::string FormatDialogLabNrTitel(int testId, const std::string& laborNrCaption);
