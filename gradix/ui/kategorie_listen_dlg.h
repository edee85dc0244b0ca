#pragma once
// The two dialogs that choose a category of a reference list, each a list
// of the categories with their lowered and raised parts:
//   CKategorieUeberUnterDlg "Kategoriepräfix auswählen": the prefix of the
//     over- and undersize category (the file "#kat_unterueberpraefix"); OK
//     without a choice does nothing.
//   CZwSiebeKategorieDlg "Zwischensiebekategorie": the category of the
//     intermediate sieves (the file "#kat_zwischensieb").
// A file that cannot be read leaves only the empty entry, without a message.
// Cancel changes nothing.
#include <string>

#include "common/ui/model_dialog.h"
#include "gradix/kategorie_listen_dlg_model.h"

class CGradixApp;
class CKategorieListBox;

class CKategorieUeberUnterDlg : public CModelDialog<CKategorieUeberUnterDlgModel> {
  Q_OBJECT
 public:
  CKategorieUeberUnterDlg(const CGradixApp& app, const std::string& wert, QWidget* parent = nullptr);

  // The cell's value after OK.
  const std::string& Wert() const { return wert_; }

  void accept() override;

 private:
  std::string wert_;
  CKategorieListBox* liste_;
};

class CZwSiebeKategorieDlg : public CModelDialog<CZwSiebeKategorieDlgModel> {
  Q_OBJECT
 public:
  CZwSiebeKategorieDlg(const CGradixApp& app, const std::string& wert, QWidget* parent = nullptr);

  const std::string& Wert() const { return wert_; }

  void accept() override;

 private:
  std::string wert_;
  CKategorieListBox* liste_;
};
