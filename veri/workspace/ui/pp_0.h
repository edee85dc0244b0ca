#pragma once
// The page "  Allg. Daten  " of the main window: the plant's master data in
// read-only fields and the buttons that edit them. Every edit runs a modal
// dialog on a copy; when it is confirmed the page stores the values in the
// plant record, shows them and rewrites the plant file at once (a failed
// write is told, the change stays in memory for the next save).
//
// Five buttons of the page stay hidden ("RC-Anlageseite",
// "Veri/Vorschrift-Daten", "PSV-Werte", "Schlagversuchs-Werte",
// "RC-Produktionsgang"); the handlers of the first four work all the same.
#include <QWidget>

class CVeriApp;
class QGridLayout;
class QPushButton;

class CPP_0 : public QWidget {
  Q_OBJECT
 public:
  CPP_0(CVeriApp& app, QWidget* parent);

  // Shows the plant record's values.
  void ShowVeriDaten();

  // "ändern": names, responsibilities and flags.
  void OnAendern();
  // "..." beside "Auftraggeber:": the client selection.
  void OnAuftraggeber();
  // "..." beside "Werksanschrift:".
  void OnWerksadresse();
  // "Lagerstätte / Petr. Beurteilung": the nine deposit texts.
  void OnTexte();
  // "Verteiler": the default distribution table; the plant file is saved
  // also when the dialog is cancelled.
  void OnVerteiler();
  // "Materialdefinitionen": starts `gradix` for the plant.
  void OnMaterialdefinitionen();

  // The hidden buttons.
  void OnRCAnlage();
  void OnProdGang();
  void OnPsvWerte();
  void OnSchlagWerte();

 private:
  QPushButton* AddButton(const char* id, const char* text, void (CPP_0::*handler)());
  void AddField(QGridLayout* grid, int row, const char* id, const char* label, bool multiLine);
  // Shows the record and saves it.
  void Changed();

  CVeriApp& app_;
  QWidget* content_;
};

// Starts `gradix` of the installation folder, detached, with the argument
// "<plant id>|<plant name>". A program that cannot be started is told to the
// user; false then.
bool StartMaterialEditor(const CVeriApp& app);
