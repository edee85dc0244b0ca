#include "veri/workspace/ui/pp_1.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/ui/dialog_helpers.h"
#include "common/ui/open_row.h"
#include "veri/workspace/labor_nr.h"
#include "veri/workspace/labor_nr_neu.h"
#include "veri/workspace/ui/labnr_list_ctrl.h"
#include "veri/workspace/ui/labor_nr_neu_dlg.h"
#include "veri/workspace/veri_app.h"

namespace {

void ReportFailedWrite(const std::string& meldung) {
  if (!meldung.empty()) ShowMessage(meldung, MsgIcon::Error);
}

}  // namespace

CPP_1::CPP_1(CVeriApp& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName("CPP_1");
  struct Button {
    const char* id;
    const char* text;  // UTF-8
    std::function<void()> action;
  };
  const Button buttons[] = {
      {"1010", "Neu", [this] { NewOrUpdateLaborNr(true); }},
      {"1011", "Bearbeiten", [this] { OpenLaborNr(); }},
      {"1012", "Löschen", [this] { DeleteLaborNr(); }},
      {"1013", "Material aktualisieren", [this] { NewOrUpdateLaborNr(false); }},
      {"1014", "Duplizieren", [this] { DuplicateLaborNr(); }},
  };
  auto* row = new QHBoxLayout;
  for (const Button& b : buttons) {
    QPushButton* button = MakeButton(this, b.id, b.text);
    connect(button, &QPushButton::clicked, this, b.action);
    row->addWidget(button);
  }
  row->addStretch();

  list_ = new CLabNrListCtrl(app_.laborNrSortierung, this);
  connect(list_, &QAbstractItemView::doubleClicked, this, [this] { OpenLaborNr(); });
  OpenRowOnEnter(list_, [this] { OpenLaborNr(); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->setSpacing(5);
  layout->addLayout(row);
  layout->addWidget(list_, 1);

  list_->InitList(app_.laborNummern, false);
}

void CPP_1::ShowNewRecord(CLaborNr* record, int selectedRow) {
  const int row = list_->InsertRow(selectedRow < 0 ? 0 : selectedRow, record);
  list_->SelectRow(row);
  list_->setFocus();
}

void CPP_1::NewOrUpdateLaborNr(bool neu) {
  const int selectedRow = list_->SelectedRow();
  CLaborNr* record = list_->Model()->Record(selectedRow);
  if (!neu && !record) return;

  CLaborNrNeuDlg dialog(app_.dataPath, app_.veriDatei.id, app_.laborNrPfade, this);
  dialog.model.sperre = [this](const std::string& nummer) { return NeueNummerGesperrt(app_, nummer); };
  if (!neu) {
    dialog.model.neueNummer = false;
    dialog.model.nummer = record->GetValue("LABORNUMMER");
    dialog.model.materialText = record->GetValue("MATERIALBEZEICHNUNG");
    dialog.model.druckText = record->GetGesteinskoernungAusdruck();
  }
  if (dialog.exec() != QDialog::Accepted) return;

  std::string meldung;
  if (neu) {
    if (CLaborNr* created = CreateLaborNr(app_, dialog.model, meldung)) ShowNewRecord(created, selectedRow);
  } else if (ChangeLaborNrMaterial(*record, dialog.model, app_.systemPath, meldung)) {
    list_->UpdateRow(selectedRow);
  }
  ReportFailedWrite(meldung);
}

void CPP_1::OpenLaborNr() {
  const int row = list_->SelectedRow();
  CLaborNr* record = list_->Model()->Record(row);
  if (!record) return;
  if (labornrDlg) labornrDlg(*record, app_.veriDatei.GetValue("BOOL_RCWERK") == "1");
  list_->UpdateRow(row);
  list_->viewport()->update();
}

void CPP_1::DeleteLaborNr() {
  const int row = list_->SelectedRow();
  const CLaborNr* record = list_->Model()->Record(row);
  if (!record) return;
  if (ShowMessage(DeleteQuestion(*record), MsgIcon::Question, MsgButtons::YesNoCancel, DeleteCaption()) !=
      MsgAnswer::Yes)
    return;
  const int viewRow = list_->ViewRow(row);
  std::string meldung;
  // A number whose file stays keeps its row.
  if (RemoveLaborNr(app_, record, meldung) != LaborNrLoeschung::DateiBleibt) {
    list_->DeleteRow(row);
    // The row now at the same place, else the one before it.
    const int rows = list_->SortModel()->rowCount();
    if (rows > 0) list_->SelectRow(list_->SourceRow(std::min(viewRow, rows - 1)));
  }
  ReportFailedWrite(meldung);
}

void CPP_1::DuplicateLaborNr() {
  const int selectedRow = list_->SelectedRow();
  const CLaborNr* source = list_->Model()->Record(selectedRow);
  if (!source) return;
  std::string meldung;
  std::unique_ptr<CLaborNr> copy = LoadLaborNrCopy(app_, *source, meldung);
  if (!copy) {
    ShowMessage(meldung, MsgIcon::Error);
    return;
  }
  CLaborNrNeuDlg dialog(app_.dataPath, app_.veriDatei.id, app_.laborNrPfade, this);
  dialog.model.sperre = [this](const std::string& nummer) { return NeueNummerGesperrt(app_, nummer); };
  dialog.model.kopie = true;
  dialog.model.nummer = copy->GetValue("LABORNUMMER");
  dialog.model.materialText = copy->GetValue("MATERIALBEZEICHNUNG");
  dialog.model.druckText = copy->GetGesteinskoernungAusdruck();
  if (dialog.exec() != QDialog::Accepted) return;
  if (CLaborNr* added = AddLaborNrCopy(app_, std::move(copy), dialog.model, meldung)) ShowNewRecord(added, selectedRow);
  ReportFailedWrite(meldung);
}
