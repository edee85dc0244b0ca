#pragma once
// Dialogs of the equipment master data:
//   CGeraetedatenDlg          " Gerätedaten": the list of an equipment file with
//                             new, change, duplicate and delete; "Übernehmen"
//                             hands the chosen record to the caller
//   CGD_ProctorZylDlg         "  Proctor": the form of one Proctor cylinder
//   CProctorGeraetauswahlDlg  " Proctor - Zylinder": a read-only choice of a
//                             cylinder
// The Proctor test opens them on "gd_proctor.db" (ProctorGeraeteDateiPath).
#include <QDialog>
#include <array>
#include <string>

#include "common/ui/model_dialog.h"
#include "veri/workspace/geraetedaten.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

// What the two list dialogs share: the list 4002, the ten detail statics
// 30201 to 30210 and the chosen record.
class CGeraeteListDlg : public QDialog {
  Q_OBJECT

 public:
  // The record of the last single selection; read by the caller after OK.
  std::string chosenRecord;
  // The texts of the detail statics.
  std::array<std::string, 10> DetailTexts() const;
  // The list's model (the file's records in list order).
  const CGeraeteListe& Liste() const { return liste_; }

  // Reads the file and fills the list; false when the file cannot be read.
  // Runs once, when the dialog is first shown, unless called before.
  virtual bool OnInitDialog() = 0;

 protected:
  CGeraeteListDlg(QWidget* parent, const char* name, const std::array<const char*, 10>& detailLabels);

  // Builds the columns and rows from the model; selects nothing.
  void FillList();
  void FillRow(int row);
  // Selects and focuses the row (nothing for -1).
  void SelectRow(int row);
  // The only selected row; -1 unless exactly one row is selected.
  int SelectedRow() const;
  virtual void OnSelectionChanged();
  // After OnInitDialog failed when the dialog was shown.
  virtual void OnInitFailed() {}

  void showEvent(QShowEvent* event) override;

  CGeraeteListe liste_;
  QTreeWidget* list_;
  QWidget* details_;
  bool initialised_ = false;

 private:
  std::array<QLabel*, 10> detailTexts_{};
};

class CGeraetedatenDlg : public CGeraeteListDlg {
  Q_OBJECT

 public:
  // kind: kGeraeteProctor for the Proctor cylinders; headers and widths of
  // the columns, separated by "|".
  explicit CGeraetedatenDlg(const std::string& path, QWidget* parent = nullptr, int kind = kGeraeteProctor,
                            const std::string& headers = "Bezeichnung|Form", const std::string& widths = "200|50");

  // A file that cannot be read is reported and the dialog ends at once.
  int exec() override;
  // An empty list opens the form of a new record as soon as the dialog is
  // shown: the first cylinder of a new data folder needs no search for "Neu".
  void NewWhenEmpty() { newWhenEmpty_ = true; }
  bool OnInitDialog() override;

  // For the Proctor cylinders runs the cylinder form on the record (changed
  // on OK) and returns its result; -1 for other kinds.
  int EditRecord(std::string& record);

  void OnNew();
  void OnEdit();
  void OnDuplicate();
  void OnDelete();

  // Pause between two tries of writing the file (tests shorten it).
  void SetRetryPause(std::chrono::milliseconds pause) { liste_.retryPause = pause; }

 private:
  // The list cannot be worked on: the dialog ends.
  void OnInitFailed() override;
  void ReportUnreadable() const;

  bool newWhenEmpty_ = false;
};

class CGD_ProctorZylDlg : public CModelDialog<CGD_ProctorZylModel> {
  Q_OBJECT

 public:
  CGD_ProctorZylDlg(const std::string& record, QWidget* parent = nullptr);

  std::string record;  // in, and out on OK
  const CGD_ProctorZylModel& Model() const { return model; }

  void accept() override;

 private:
  // Controls -> model (true) or model -> controls (false).
  void UpdateData(bool fromControls);
  void OnFormChanged();
  void OnRound();

  std::array<QLineEdit*, 10> edits_{};
  QComboBox* form_;
};

class CProctorGeraetauswahlDlg : public CGeraeteListDlg {
  Q_OBJECT

 public:
  CProctorGeraetauswahlDlg(const std::string& path, const std::string& heading, QWidget* parent = nullptr);

  // A file that cannot be read is reported; the list stays empty.
  bool OnInitDialog() override;
  // "OK" (203): only with one selected row.
  void OnOK();
};
