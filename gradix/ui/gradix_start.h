#pragma once
// The run of `gradix` once its paths are set up: the start of the
// application object (reference data, the plant of the arguments), the
// material list until it is closed, and the exit. main() adds the crash
// handler, the single-instance guard and the paths in front of it.
#include <string>
#include <vector>

class CGradixApp;

// `argumente`: the words after the program name (Windows-1252). The exit
// code: 0 after the material list, 1 when the start failed (told to the
// user). `beenden`, when given and set before the list opens, ends the run
// right after the start.
int RunGradix(CGradixApp& app, const std::vector<std::string>& argumente, const bool* beenden = nullptr);
