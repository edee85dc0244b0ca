#pragma once
// The small input dialogs of the property cells of the material dialog, each
// on a copy of the cell's value that OK gives back (Wert()); Cancel changes
// nothing.
//   CAnwBereichDlg "Anwendungsbereiche": the range of application printed on
//     the cover sheet, typed or taken from the texts entered before.
//   CEingabe1Dlg "Eingabe": an undersize or oversize requirement ("0-35",
//     "85-100" or "100"), typed or taken from the values entered before under
//     the same row.
//   CEingabe3Dlg "Eingabe": one line of free text, without blanks before and
//     after it.
// The texts entered before are the plant's remembered entries (one list per
// row key); OK adds a new text to its list (without "|", "[" and "]").
#include <string>

#include "common/ui/model_dialog.h"
#include "gradix/eingabe_dlg_model.h"

class CComboboxTexte;
class CRecentComboBox;
class QLineEdit;
struct ZellenAufruf;

// A value with the remembered texts of one key (combo box "4000").
class CRecentEingabeDlg : public CModelDialog<CEingabeDlgModel> {
  Q_OBJECT
 public:
  // The value after OK.
  std::string Wert() const;

  void accept() override;

 protected:
  // `hinweis` (UTF-8) stands under the box; none when null.
  CRecentEingabeDlg(const char* id, const char* titel, const char* hinweis, int zeichen, CComboboxTexte& store,
                    const std::string& listenName, const std::string& wert, QWidget* parent);

 private:
  CRecentComboBox* combo_;
};

class CAnwBereichDlg : public CRecentEingabeDlg {
  Q_OBJECT
 public:
  CAnwBereichDlg(CComboboxTexte& store, const std::string& wert, QWidget* parent = nullptr);
};

class CEingabe1Dlg : public CRecentEingabeDlg {
  Q_OBJECT
 public:
  // `listenName`: the key of the row's remembered values (EingabeListenName).
  CEingabe1Dlg(CComboboxTexte& store, const std::string& listenName, const std::string& wert,
               QWidget* parent = nullptr);
};

class CEingabe3Dlg : public CModelDialog<CEingabeDlgModel> {
  Q_OBJECT
 public:
  CEingabe3Dlg(const std::string& wert, QWidget* parent = nullptr);

  std::string Wert() const;

  void accept() override;

 private:
  QLineEdit* edit_;
};

// The editors of the cells: range of application, undersize and oversize,
// supplementary designation and grade number.
bool EditAnwBereich(ZellenAufruf& aufruf, QWidget* parent);
bool EditEingabe1(ZellenAufruf& aufruf, QWidget* parent);
bool EditEingabe3(ZellenAufruf& aufruf, QWidget* parent);
