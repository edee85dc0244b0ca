#pragma once
// A lab's own data folder, as the installation makes it (the tool
// `datenordner` beside the programs, tools/datenordner_main.cpp):
//
//   Anlegen      a new data folder in a folder that is new or empty (never
//                in one that holds anything): the folders the programs
//                expect ("#daten" with "#werke", "#materialien",
//                "#labornummern" and "#zeugnisse", and "#lock") and what an
//                installation supplies, an empty address register with its
//                copy, written as `addressbook` writes them; nothing else.
//                The installation's "datenpfad.txt" then names it.
//   Verwenden    points the installation at a data folder that is there
//                (another computer's, on a share): one with "#daten" and
//                "#lock"; a missing register is told.
//   Adressliste  gives a data folder that never had addresses its empty
//                register, where neither the register nor its copy is there.
//
// Where the data folder's group may write into it (a folder a group
// shares, README), or where a new one is made in a folder that its group
// may write into and that passes its group on, what Anlegen and Adressliste
// make gives the group what it gives the owner, whatever the user's file
// mode mask, and each road ends with the warning of `werke` when the group
// cannot use all of it (werke/gruppen_rechte.h). Every refusal says why and
// what to do next (tools/datenordner_rat.h): a read-only file system, a
// missing right to write and who gives it, the data folder a folder holds,
// or where a new one can be made. Texts are Windows-1252.
#include <optional>
#include <string>
#include <string_view>

struct DatenordnerErgebnis {
  bool ok = false;
  std::string text;  // what was done, or why nothing was
};

DatenordnerErgebnis AnlegenDatenordner(const std::string& ordner, const std::string& installPath);
DatenordnerErgebnis VerwendenDatenordner(const std::string& ordner, const std::string& installPath);
// `installPath` only names the tool in what a refusal advises (empty: its bare name).
DatenordnerErgebnis AdresslisteAnlegen(const std::string& ordner, const std::string& installPath);

// The tool's run for its two words (tools/datenordner_main.cpp) with the
// folder it lies in (platform::ProgramFolder), whose "datenpfad.txt" it
// writes: Anlegen and Verwenden refuse where that folder is not told or not
// there, never taking the current folder for it. None for a word it does
// not know.
std::optional<DatenordnerErgebnis> RunDatenordner(std::string_view auftrag, const std::string& ordner,
                                                  const std::optional<std::string>& programmOrdner);
