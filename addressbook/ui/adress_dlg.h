#pragma once
// The dialogs "Neue Adresse" (CNeuDlg) and "Adresse ändern" (CAendDlg): the
// number, the name on several lines (Enter starts a new line), street or
// post-office box, postcode and place. The model is loaded from the document
// or the record before the dialog opens and holds the entries after OK.
#include "addressbook/adress_dialoge.h"
#include "common/ui/model_dialog.h"

class CAddressbookDoc;
class QLineEdit;
class QPlainTextEdit;

// The five edits both dialogs show, in a grid under their labels.
struct AdressEdits {
  QLineEdit* nr;
  QPlainTextEdit* name;
  QLineEdit* strasse;
  QLineEdit* plz;
  QLineEdit* ort;

  // Builds the edits into the dialog's layout; the number is editable only
  // in the new-address dialog (digits only in both).
  static AdressEdits Make(QDialog* dialog, bool nrEditable);
  void Show(const AdressFelder& felder) const;
  AdressFelder Take() const;
};

class CNeuDlg : public CModelDialog<CNeuDlgModel> {
  Q_OBJECT
 public:
  // The document checks that the number is free.
  explicit CNeuDlg(const CAddressbookDoc& doc, QWidget* parent = nullptr);

  // OK: a taken number keeps the dialog open with the message, the focus
  // on the number.
  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  const CAddressbookDoc& doc_;
  AdressEdits edits_;
};

class CAendDlg : public CModelDialog<CAendDlgModel> {
  Q_OBJECT
 public:
  explicit CAendDlg(QWidget* parent = nullptr);

  void accept() override;

 protected:
  void OnInitDialog() override;

 private:
  AdressEdits edits_;
};
