// The windows of the programs, each made on the demo plant the way the
// programs make it: the table the screen tests run over and
// tools/screenshots.sh takes its pictures from. One row per window; a new
// window adds its line to EveryWindowTable() (every_window_table.cpp).
#pragma once

#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "addressbook/addressbook_app.h"
#include "common/gravimo_app.h"
#include "gradix/gradix_app.h"
#include "tests/support/temp_dir.h"
#include "tests/veri/workspace/plant_folder.h"
#include "veri/dialogs/pcberdlg_model.h"
#include "veri/dialogs/pruef_dialog_aufruf.h"
#include "veri/grading/proctor_modell.h"
#include "veri/reports/zeugnis_befund_liste.h"
#include "veri/specs/material.h"
#include "veri/workspace/veri_app.h"

// The demo plant with its results and report, opened as `veri` opens it,
// with the data folder of `werke`, and settings of their own (no stored
// widths: the first-time widths count).
class DemoPlant {
 public:
  // The criterion of the standard dialog of the table; its number and the
  // sand carry a specification with a long designation.
  static constexpr int kLangeVorschriftKriterium = 15;

  DemoPlant();

  // A material of the plant as gradix reads it (the first, the sand).
  CMaterial GradixMaterial();

  CLaborNr& Nummer(size_t index) { return *veri.laborNummern.at(index); }
  CLaborNr& Sand() { return Nummer(0); }

  // The first lab number whose material asks for the criterion in one of its
  // specifications; the sand when none does.
  CLaborNr& NummerMit(int pruefkriteriumId);

  WerkUmfeld Umfeld();

  // Calls and sheet models live as long as the plant: the dialogs keep them.
  const PruefDialogAufruf& Keep(PruefDialogAufruf aufruf) { return aufrufe_.emplace_back(std::move(aufruf)); }
  CPCBerDlgModel& Keep(std::unique_ptr<CPCBerDlgModel> blatt) { return *blaetter_.emplace_back(std::move(blatt)); }

  // The demo report and the row of its first specification.
  ZEUGN_ITEM& Zeugnis() { return *veri.zeugnisse.at(0); }
  ZeugnisDlgZeile ZeugnisZeile();

  // The plant's list of Proctor cylinders, written with one cylinder.
  std::string ZylinderDatei();

  // A new Proctor test of criterion 10, with the plant's cylinder list.
  CProctor2Model ProctorVersuch();

  CVeriApp veri;
  CGravimoApp werke;
  CGradixApp gradix;
  CAddressbookApp adressen;

 private:
  testing_support::TempDir settings_;
  PlantFolder folder_;
  std::deque<PruefDialogAufruf> aufrufe_;
  std::vector<std::unique_ptr<CPCBerDlgModel>> blaetter_;
};

// A list column whose entries are free text and may be cut (the list shows
// their start; the whole text is in the window that edits them).
struct FreeColumn {
  std::string list;  // objectName of the list
  int column;
};

struct Window {
  std::string name;  // the test's and the picture's name
  std::function<std::unique_ptr<QWidget>(DemoPlant&)> make;
  std::vector<FreeColumn> freeColumns = {};
};

// Every window of the four programs.
const std::vector<Window>& EveryWindowTable();

// Shows the window as the programs show it (a dialog modally, through exec:
// some dialogs start there), runs `inspect` while it is open and closes it
// (a dialog with Rejected). A window that is no dialog is shown by `open`
// where the program opens it in its own way (a main window's activation).
void ShowAsTheProgramsDo(QWidget& window, const std::function<void()>& inspect,
                         const std::function<void(QWidget&)>& open = nullptr);
