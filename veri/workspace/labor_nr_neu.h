#pragma once
// Creating, copying, re-materialising and deleting lab numbers: the data of
// the dialog "Neue Labornummer" (CLaborNrNeuDlg) and the steps the list page
// takes when it is confirmed. Every step writes at once: the number's file
// first, then the plant's lab-number index; a write that fails comes back as
// a German message for the user.
//
// The dialog has three modes:
//   new number       number editable, material to be chosen (OK only then)
//   change material  number fixed, material to be chosen (OK only then)
//   copy             number editable, the copy keeps its material (OK at once)
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/restrict_text.h"
#include "veri/specs/material.h"
#include "veri/workspace/veri_app.h"

class CLaborNr;

// Caption of the dialog's messages.
inline constexpr const char* kLaborNrNeuCaption = "neue Labornummer";

// The material text of a number: "KL_D/GR_D BEZEICHNUNG".
std::string FormatMaterialText(const CMaterial& material);

class CLaborNrNeuModel {
 public:
  std::string nummer;        // Windows-1252
  std::string materialText;  // "Materialbez. Intern"
  std::string druckText;     // "Materialbez. Druck": GESTEINSKOERNUNG_AUSDRUCK
  bool neueNummer = true;    // false: the material of an existing number changes
  bool kopie = false;
  // The material chosen in the dialog; the caller takes it over on OK.
  std::unique_ptr<CMaterial> material;
  // What a lab number may hold (the number edit's set).
  std::string allowed{kRestrictDefaultChars};
  // Asked at OK for a new number or a copy with its number, before that is
  // checked against the plant's (which the asking may add to or take from):
  // the German refusal while the number may not be given, empty otherwise
  // (NeueNummerGesperrt). Unset: nothing refuses.
  std::function<std::string(const std::string& nummer)> sperre;

  bool NummerEditierbar() const { return neueNummer || kopie; }
  bool AuswahlMoeglich() const { return !kopie; }
  // OK is enabled from the start only for a copy; otherwise once a material
  // has been chosen.
  bool OkMoeglich() const { return kopie || material != nullptr; }

  // Takes the material chosen in the material choice (replacing an earlier
  // one) and fills both material texts from it.
  void ChooseMaterial(std::unique_ptr<CMaterial> chosen);

  // OK: trims number and material text and checks them against the plant's
  // numbers (LABORNUMMER -> path). Empty when the dialog may close, else the
  // German message to show (the dialog stays open).
  std::string CheckOk(const std::map<std::string, std::string>& laborNrPfade);
};

// Whether the number may be given now, asking the folder again: a file
// whose number nothing told at the start (CVeriApp::laborNrNummerUnbekannt)
// no longer counts once it is removed, or once it tells its number, which
// then stays taken; a number that only files not shown hold
// (CVeriApp::laborNrGehalten) is refused naming them while they are there,
// and is free once they are removed; a folder that could not be listed at
// the start keeps every new number back until a start lists it (it is asked
// whether it can be listed now, to say what to do). Empty when the number
// may be given (a number shown in the list is refused by CheckOk), else the
// German refusal naming the files or the folder.
std::string NeueNummerGesperrt(CVeriApp& app, const std::string& nummer);

// "Neu" confirmed: a new record with the chosen material, the dialog's number
// and material text and the plant's id, under a new unique file name. Its
// file is written first: when that fails nothing is created (null). Then it
// joins the plant and the index is rewritten. `meldung` receives the German
// message of a failed write (empty when all went well).
CLaborNr* CreateLaborNr(CVeriApp& app, CLaborNrNeuModel& dialog, std::string& meldung);

// "Material aktualisieren" confirmed: the record gets the chosen material
// (its specifications from the catalogue of the system-data folder) and the
// dialog's material text and is saved. When the file cannot be written the
// record stays as it was (false, with the message).
bool ChangeLaborNrMaterial(CLaborNr& record, CLaborNrNeuModel& dialog, const std::string& systemPath,
                           std::string& meldung);

// "Duplizieren": the copy read from the source's file, numbered
// "<number>-Kopie", under a new unique file name (not written yet). Null with
// a German message when the file cannot be read any more: a copy needs the
// material stored in it.
std::unique_ptr<CLaborNr> LoadLaborNrCopy(const CVeriApp& app, const CLaborNr& source, std::string& meldung);
// The copy confirmed: it takes the dialog's number and material text (its
// material stays), is written and joins the plant; null when its file cannot
// be written (nothing is created).
CLaborNr* AddLaborNrCopy(CVeriApp& app, std::unique_ptr<CLaborNr> copy, const CLaborNrNeuModel& dialog,
                         std::string& meldung);

// The question before a number is deleted, and its caption (Windows-1252).
std::string DeleteQuestion(const CLaborNr& record);
std::string DeleteCaption();

// Deletes the number (its file kept as "<path>.DELETED") and rewrites the
// index. A file that cannot be moved keeps the number as it is; that and an
// index that cannot be written come with the German message.
LaborNrLoeschung RemoveLaborNr(CVeriApp& app, const CLaborNr* record, std::string& meldung);

// The German message for an index that could not be written.
std::string LaborNrIndexErrorText(const CVeriApp& app);
