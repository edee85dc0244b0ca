/*
 * Holds the date as the text of a line edit and nowhere else: GetDatum parses and checks that text
 * anew at each call, and CheckDatum, ShowTyped and ShowKalender build on its answer. Enter or
 * leaving the field runs ShowTyped, which rewrites a possible date in its full form. A day picked
 * in the calendar comes back through SetDatum, so typed and picked dates end as the same text.
 */
#include "common/ui/datum_edit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include "common/messages.h"
#include "common/ui/dialog_icons.h"
#include "platform/qt/text_convert.h"

CDatumEdit::CDatumEdit(QWidget* parent) : QLineEdit(parent) {
  // Digits and points only; whether they make a date is told on OK.
  setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9. ]{0,12}"), this));
  setPlaceholderText("TT.MM.JJJJ");
  QAction* kalender = addAction(ButtonIconFor(ButtonIcon::Calendar), QLineEdit::TrailingPosition);
  kalender->setObjectName("kalender");
  kalender->setToolTip("Kalender (Alt+Pfeil unten)");
  connect(kalender, &QAction::triggered, this, &CDatumEdit::ShowKalender);
  // The validator's pattern also accepts half a date, so editingFinished comes for such texts too;
  // ShowTyped leaves them alone.
  connect(this, &QLineEdit::editingFinished, this, &CDatumEdit::ShowTyped);
  setMinimumWidth(fontMetrics().horizontalAdvance("00.00.00000") + 2 * fontMetrics().height() + 16);
}

void CDatumEdit::SetDatum(const Datum& datum) {
  setText(platform::ToQString(FormatDatumEingabe(datum)));
}

std::optional<Datum> CDatumEdit::GetDatum() const {
  const std::optional<Datum> datum = ParseDatumEingabe(platform::ToCp1252(text()));
  if (!datum || !IsMoeglichesDatum(*datum, HeutigesDatum())) return std::nullopt;
  return datum;
}

bool CDatumEdit::CheckDatum() {
  if (GetDatum()) return true;
  const std::string typed = platform::ToCp1252(text());
  // GetDatum has failed, so a text that still parses failed at the range check.
  ShowMessage(ParseDatumEingabe(typed) ? DatumZeitraumFehlerText(typed, HeutigesDatum()) : DatumFehlerText(typed),
              MsgIcon::Warning);
  setFocus(Qt::OtherFocusReason);
  // A field that already has the focus gets no focusInEvent from setFocus, so the text is selected
  // here as well.
  selectAll();
  return false;
}

void CDatumEdit::ShowTyped() {
  if (const std::optional<Datum> datum = GetDatum()) {
    const QString shown = platform::ToQString(FormatDatumEingabe(*datum));
    // setText drops the undo history and moves the cursor to the end, so an unchanged text is left
    // alone.
    if (text() != shown) setText(shown);
  }
}

void CDatumEdit::ShowKalender() {
  if (!kalender_) {
    kalender_ = new QCalendarWidget(this);
    kalender_->setObjectName("kalenderBlatt");
    kalender_->setWindowFlags(Qt::Popup);
    kalender_->setFirstDayOfWeek(Qt::Monday);
    // A click on a day or Enter takes it.
    auto take = [this](QDate date) {
      SetDatum({date.year(), date.month(), date.day()});
      kalender_->hide();
      setFocus(Qt::PopupFocusReason);
    };
    connect(kalender_, &QCalendarWidget::clicked, this, take);
    connect(kalender_, &QCalendarWidget::activated, this, take);
  }
  auto qdate = [](const Datum& d) { return QDate(d.jahr, d.monat, d.tag); };
  // The range is set before the date, which would otherwise be held to the range of an earlier
  // opening.
  kalender_->setDateRange(qdate(FruehestesDatum()), qdate(SpaetestesDatum(HeutigesDatum())));
  if (const std::optional<Datum> datum = GetDatum()) kalender_->setSelectedDate(qdate(*datum));
  kalender_->adjustSize();
  kalender_->move(mapToGlobal(QPoint(0, height())));
  kalender_->show();
  kalender_->setFocus(Qt::PopupFocusReason);
}

void CDatumEdit::keyPressEvent(QKeyEvent* event) {
  const bool altDown = event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier);
  if (altDown || event->key() == Qt::Key_F4) {
    ShowKalender();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void CDatumEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (event->reason() != Qt::MouseFocusReason) selectAll();
}
