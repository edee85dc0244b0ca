#pragma once
// Laying out a calculation sheet's view: a grid of labels and edits, each
// edit named by its control id. The sheet's inputs are typed; every other
// edit (a computed cell, or an edit of the form that no cell fills) is
// read-only and out of the tab order. Edits are as wide as the font needs for
// their digits; typed ones take the tab order in the order they are placed.
//
//   BlattRaster raster(this, blatt);
//   raster.Kopf(0, 3, "I");
//   raster.Zeile(1, {" Masse trocken", "M", "[g]"}, {1033, 1040});
//   raster.Abschliessen();
#include <Qt>
#include <initializer_list>

class CPCBerDlgModel;
class QDialog;
class QGridLayout;
class QLineEdit;

// Makes the edit as wide as the font needs for a reading ("1000.0000").
void SetZellenBreite(QLineEdit* edit);

// A field that shows a computed value: read-only, out of the tab order and
// grey like the dialog.
void SetNurAnzeige(QLineEdit* edit);

class BlattRaster {
 public:
  BlattRaster(QDialog* dialog, const CPCBerDlgModel& blatt);

  QGridLayout* Grid() { return grid_; }

  // A label (UTF-8; "\n" breaks its line) at the place.
  void Text(int zeile, int spalte, const char* utf8, int spalten = 1,
            Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter);
  // A column head: centred at the bottom of its place.
  void Kopf(int zeile, int spalte, const char* utf8, int spalten = 1);
  // The edit of the control id at the place; id 0: an edit that no cell fills.
  QLineEdit* Zelle(int zeile, int spalte, int id);
  // A row: the texts from column 0 on, the edits in the columns after them
  // (an id 0 as in Zelle).
  void Zeile(int zeile, std::initializer_list<const char*> texte, std::initializer_list<int> ids);

  // The edits' text alignment (centred unless set).
  void SetAusrichtung(Qt::Alignment ausrichtung) { ausrichtung_ = ausrichtung; }
  // The dialog's layout: the grid in its frame (none for a null title), then
  // OK and "Abbrechen".
  void Abschliessen(const char* rahmen = "Berechnung:");

 private:
  QDialog* dialog_;
  const CPCBerDlgModel& blatt_;
  QGridLayout* grid_;
  Qt::Alignment ausrichtung_ = Qt::AlignCenter;
};
