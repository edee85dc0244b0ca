#pragma once
// "Material auswählen": the plant's materials (from the files gradix leaves,
// in the order it last showed them) to pick one for a lab number. On
// "Auswählen" (Enter or a double click) the caller gets an independent copy
// of the chosen definition; "Abbrechen" leaves no result.
#include <QDialog>
#include <memory>
#include <string>

#include "veri/specs/materialien_model.h"

class QTreeWidget;

class CMaterialienDlg : public QDialog {
  Q_OBJECT

 public:
  // Reads the materials of the plant `veriId` while the wait box shows.
  CMaterialienDlg(const std::string& dataPath, const std::string& veriId, QWidget* parent = nullptr);

  // The chosen material after OK; the caller owns it. Null after cancel.
  std::unique_ptr<CMaterial> TakeResult() { return std::move(model_.result); }
  const CMaterialienModel& Model() const { return model_; }

  // "Auswählen": nothing without a selected row (the dialog stays open).
  void accept() override;
  // "Abbrechen", Escape, the close box.
  void reject() override;

 private:
  void UpdateRow(int row);

  CMaterialienModel model_;
  QTreeWidget* list_;
};
