#pragma once
// The view of `addressbook`: the client register as a list (a click on a
// column header sorts by it, the next click the other way round), the
// preview of the current address and the buttons to add, change and delete
// an address and to end the program. Every change is written to the
// register at once; a failed write is told.
//
// When the window changes size, the list grows with it in both directions;
// the preview below it keeps its height and grows in width; the buttons on
// the right and the version label keep their size and stay at their edges.
#include <QSize>
#include <QWidget>

#include "addressbook/adress_liste.h"
#include "common/ui/model_widget.h"

class CAddressbookApp;
class CAdressListCtrl;
class QPlainTextEdit;
class QPushButton;

// The register's list lives in the holder base: it outlives the list
// control that shows it.
class CAddressbookView : public CModelWidget<CAdressListe> {
  Q_OBJECT
 public:
  explicit CAddressbookView(CAddressbookApp& app, QWidget* parent = nullptr);

  // One row per address of the register, in the register's order, the
  // first one current, and the column widths the user made.
  void OnInitialUpdate();
  // Keeps the column widths for the next start.
  void SaveColumnWidths() const;
  // Wide enough for the list's columns and the buttons, high enough for a
  // few dozen rows.
  QSize PreferredSize() const;

  // "Neue Adresse hinzufügen": the new address with the next free number
  // proposed, appended at the end of the list and made the current one.
  void OnNeueAdresse();
  // "Adresse ändern" (or a double click on a row): the current address.
  void OnAdresseAendern();
  // "Adresse Löschen": the current address, after the question.
  void OnAdresseLoeschen();
  // "Programm beenden ...": closes the window.
  void OnBeenden();
  // The invisible button at the bottom right: the debug text.
  void OnDebugInfo();

  // The preview and the buttons of the current row.
  void ShowAdresse();

  CAdressListCtrl* List() const { return list_; }
  const CAdressListe& Liste() const { return model; }

 private:
  QPushButton* AddButton(const char* id, const char* text);

  CAddressbookApp& app_;
  CAdressListCtrl* list_;
  QPlainTextEdit* preview_;
};
