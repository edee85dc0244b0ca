#pragma once
// The calculation sheets of the geometric dialogs on screen:
//   CGeo_b_KornformDlg           template 202 "Kornform" (shape index)
//   CGeo_b_PlattigkeitDlg        template 206 "Plattigkeitskennzahl"
//   CGeo_b_BruchflaechigkeitDlg  template 168 "Bruchflächigkeit"
// Sheets like every other (CPCBerDlg): each is made from its model (the
// opener's; it outlives the view) and only lays out the fields, named by the
// cells' control ids; the base shows them and takes the masses.
// StarteBlatt<View> is the starter a dialog hands its model.
#include "veri/dialogs/ui/pcber_dlg.h"
#include "veri/grading/geo_bruchflaechigkeit.h"
#include "veri/grading/geo_kornform_blatt.h"
#include "veri/grading/geo_plattigkeit_blatt.h"

class CGeo_b_KornformDlg : public CPCBerDlgMitModell<CGeo_b_KornformModel> {
  Q_OBJECT

 public:
  CGeo_b_KornformDlg(CPCBerDlgModel& blatt, QWidget* parent = nullptr);
};

class CGeo_b_PlattigkeitDlg : public CPCBerDlgMitModell<CGeo_b_PlattigkeitModel> {
  Q_OBJECT

 public:
  CGeo_b_PlattigkeitDlg(CPCBerDlgModel& blatt, QWidget* parent = nullptr);
};

class CGeo_b_BruchflaechigkeitDlg : public CPCBerDlgMitModell<CGeo_b_BruchflaechigkeitModel> {
  Q_OBJECT

 public:
  CGeo_b_BruchflaechigkeitDlg(CPCBerDlgModel& blatt, QWidget* parent = nullptr);
};
