#pragma once
// The signature texts shared by all plants of the data folder:
//   CUnterschTexteDlg                 "Unterschriftentexte": the list with
//                                     "Neu", "Bearbeiten", "Löschen" (after a
//                                     question) and "Schließen"; however it
//                                     is closed, it writes the list
//   CUnterschriftentextBearbeitenDlg  "Unterschriftentext bearbeiten": the
//                                     three lines of one text
#include <QDialog>
#include <array>
#include <string>

#include "veri/reports/unterschriftentexte.h"

class QLineEdit;
class QListWidget;

class CUnterschriftentextBearbeitenDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CUnterschriftentextBearbeitenDlg(const std::array<std::string, 3>& zeilen, QWidget* parent = nullptr);

  // The lines as typed (Windows-1252).
  std::array<std::string, 3> Zeilen() const;

 private:
  std::array<QLineEdit*, 3> zeilen_{};
};

class CUnterschTexteDlg : public QDialog {
  Q_OBJECT

 public:
  // `path`: the signature-text file. A file that is there but cannot be read
  // is told and left as it is.
  explicit CUnterschTexteDlg(const std::string& path, QWidget* parent = nullptr);

  const CUnterschTexte& Model() const { return model_; }
  QListWidget* Liste() const { return liste_; }

  void OnNeu();
  void OnBearbeiten();
  void OnLoeschen();
  // Edits the text at the index (-1: a new text).
  void EditText(int index);

  // Every way of closing writes the list first (a failure is told).
  void done(int result) override;

 private:
  void FillList();
  // The selected row; -1 without a selection.
  int SelectedRow() const;

  CUnterschTexte model_;
  QListWidget* liste_;
};
