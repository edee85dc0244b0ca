#pragma once
// The editors behind the cells of the material dialog's property lists. A
// click on a cell of a relevant specification runs the editor of the cell's
// row; a row without one in the table opens nothing. Every editor is a modal dialog or a question that works on a copy
// of the cell's value and gives it back only when the user confirms.
//
// To give rows an editor, add a line to the table in zellen_editoren.cpp:
//   {237, 241, EditKategorie},   // criteria 237 to 241
// Criterion ids name the rows of both lists (geometry 201-242, physics 1-100).
#include <QDialog>
#include <string>

#include "gradix/eigenschaften_liste.h"
#include "veri/specs/material.h"
#include "veri/specs/vorschrift.h"

class CGradixApp;
class QWidget;

// What an editor gets for one cell.
struct ZellenAufruf {
  CGradixApp& app;                 // reference data, remembered entries
  const CMaterial& material;       // as edited so far (sieves, typical grading)
  const VORSCHRIFT& vorschrift;    // the cell's specification
  const EigenschaftsZeile& zeile;  // the row: criterion id, label, code, property
  std::string wert;                // in: the cell's value; out: the new value
};

// Runs the editor; true when the user confirmed (`wert` is then the value
// the cell takes), false when nothing is to change.
using ZellenEditor = bool (*)(ZellenAufruf& aufruf, QWidget* parent);

// The editor of the criterion's row; nullptr when the table has none.
ZellenEditor FindZellenEditor(int kriteriumId);

// Runs a cell's dialog modally; after OK its Wert() becomes the cell's value.
template <typename Dialog>
bool RunZellenDialog(Dialog& dialog, ZellenAufruf& aufruf) {
  if (dialog.exec() != QDialog::Accepted) return false;
  aufruf.wert = dialog.Wert();
  return true;
}
