#pragma once
// The calculation sheets of the geometric dialogs on screen:
//   CGeo_b_KornformDlg           template 202 "Kornform" (shape index)
//   CGeo_b_PlattigkeitDlg        template 206 "Plattigkeitskennzahl"
//   CGeo_b_BruchflaechigkeitDlg  template 168 "Bruchflächigkeit"
// Each is made from its model (the opener's; it outlives the view) and only
// lays out the fields, named by the template's control ids.
#include <array>

#include "veri/grading/geo_bruchflaechigkeit.h"
#include "veri/grading/geo_kornform_blatt.h"
#include "veri/grading/geo_plattigkeit_blatt.h"
#include "veri/grading/ui/geo_dialog.h"

class QLineEdit;

class CGeo_b_KornformDlg : public CGeoBlattDlg {
  Q_OBJECT

 public:
  CGeo_b_KornformDlg(CGeo_b_KornformModel& blatt, QWidget* parent = nullptr);

 protected:
  void DataToControls() override;
  void DataFromControls() override;

 private:
  struct Felder {
    QLineEdit *schlecht, *schlechtAnteil, *gut, *gutAnteil, *summe;
  };
  CGeo_b_KornformModel& blatt_;
  std::array<Felder, CGeo_b_KornformModel::kZeilen> zeilen_{};
  Felder gesamt_{};
};

class CGeo_b_PlattigkeitDlg : public CGeoBlattDlg {
  Q_OBJECT

 public:
  CGeo_b_PlattigkeitDlg(CGeo_b_PlattigkeitModel& blatt, QWidget* parent = nullptr);

 protected:
  void DataToControls() override;
  void DataFromControls() override;

 private:
  struct Felder {
    QLineEdit *ri, *mi, *fli;
  };
  CGeo_b_PlattigkeitModel& blatt_;
  std::array<Felder, CGeo_b_PlattigkeitModel::kZeilen> zeilen_{};
  QLineEdit *m1_, *m2_, *fi_;
};

class CGeo_b_BruchflaechigkeitDlg : public CGeoBlattDlg {
  Q_OBJECT

 public:
  using Model = CGeo_b_BruchflaechigkeitModel;
  CGeo_b_BruchflaechigkeitDlg(Model& blatt, QWidget* parent = nullptr);

 protected:
  void DataToControls() override;
  void DataFromControls() override;

 private:
  Model& blatt_;
  std::array<std::array<QLineEdit*, Model::kFraktionen>, Model::kGruppen> massen_{};
  std::array<QLineEdit*, Model::kGruppen> summen_{};
  std::array<QLineEdit*, Model::kGruppen> anteile_{};
  QLineEdit* gesamt_;
};
