#pragma once
// A folder a program builds a list from (the lab numbers, the reports, the
// materials, the plants) that its users may enter and write into but not
// list: told, never taken as empty. The parts every such message shares.
#include <string>

#include "common/index_file.h"

// Whether a folder whose listing failed (`gelistet` false) may hold files
// the list lacks: not where nothing stands at its name (no file can be in
// it then; whoever writes into it is told that it is missing).
bool IsUngelistet(bool gelistet, const std::string& folder);

// "Der Ordner <was> "<folder>" kann nicht aufgelistet werden (es fehlt das
// Recht, ihn zu lesen)." (`was`: "der Labornummern"), Windows-1252.
std::string OrdnerUngelistetSatz(const std::string& was, const std::string& folder);

// What to do: have the right to read it given, then start the program
// (`programm`: "Veri") again.
std::string OrdnerLeserechtBitte(const std::string& programm);

// Where the plant's index of the things (`dinge`: "Labornummern") was not
// read whole either (`index`, its path `indexPath`): that the list of them
// stays empty and the index is not written anew. Empty for an index read.
std::string IndexUngelesenSatz(const std::string& dinge, IndexState index, const std::string& indexPath);
