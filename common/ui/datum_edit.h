#pragma once
// CDatumEdit: the date field of the dialogs. The date is typed as Germans
// type it, "05.01.2023", "5.1.2023" or "05012023", and shown as "TT.MM.JJJJ"
// once the field is left; a calendar opens beside it (the calendar sign in
// the field, Alt+Down or F4). A text that is no date, or no possible one (before 1900,
// more than a year ahead: IsMoeglichesDatum), stays as typed: the dialog's OK
// asks CheckDatum(), which tells the user in German and keeps the dialog open.
// A date is typed over, not onto: when the field gets the focus by keys or as
// its dialog opens, its text is selected; a click puts the cursor where it is.
#include <QLineEdit>
#include <optional>

#include "common/datum.h"

class QCalendarWidget;

class CDatumEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit CDatumEdit(QWidget* parent = nullptr);

  void SetDatum(const Datum& datum);
  // The typed date; none while the text is no possible date.
  std::optional<Datum> GetDatum() const;

  // True when the text is a possible date; otherwise the message, the focus
  // back in the field with its text selected, and false.
  bool CheckDatum();

  // Opens the calendar below the field on the typed date.
  void ShowKalender();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  // A typed date in the form "TT.MM.JJJJ"; any other text as it is.
  void ShowTyped();

  QCalendarWidget* kalender_ = nullptr;
};
