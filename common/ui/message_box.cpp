#include "common/ui/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "common/log.h"
#include "common/message_lines.h"
#include "common/messages.h"
#include "common/text_literal.h"
#include "common/ui/dialog_icons.h"
#include "common/ui/screen_fit.h"
#include "common/ui/shown_report.h"
#include "platform/qt/text_convert.h"

namespace {

std::optional<DialogIcon> IconOf(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None:
      return std::nullopt;
    case MsgIcon::Information:
      return DialogIcon::Information;
    case MsgIcon::Warning:
      return DialogIcon::Warning;
    case MsgIcon::Error:
      return DialogIcon::Error;
    case MsgIcon::Question:
      return DialogIcon::Question;
  }
  return std::nullopt;
}

// The box's text in a scroll area of the size the text asks for: it scrolls
// only where the box is given less (a text taller than the screen).
class MessageText : public QScrollArea {
 public:
  explicit MessageText(QWidget* parent) : QScrollArea(parent) {
    setObjectName("gravimoMessageText");
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
  }

  // The text's size; where it scrolls, the scroll bar beside it.
  void SetTextSize(QSize text, bool scrolls) {
    text_ = text;
    scrolls_ = scrolls;
    updateGeometry();
  }

  QSize sizeHint() const override { return text_ + QSize(scrolls_ ? verticalScrollBar()->sizeHint().width() : 0, 0); }
  // A few lines, as wide as the text: the box shrinks where the screen
  // makes it, its buttons kept.
  QSize minimumSizeHint() const override {
    return {sizeHint().width(), std::min(sizeHint().height(), FontSize(this, 0, 3).height())};
  }

 private:
  QSize text_;
  bool scrolls_ = false;
};

// The message box; Ctrl+C copies the message as it was given (the box's own
// copy would give the lines it shows as markup), a selection of its text as
// the message reads. It sizes itself for the free area of its screen once
// the toolkit has laid it out.
class GravimoMessageBox : public QMessageBox {
 public:
  GravimoMessageBox(const Message& message, QWidget* parent)
      : QMessageBox(QMessageBox::NoIcon, platform::ToQString(message.caption), platform::ToQString(message.text),
                    QMessageBox::NoButton, parent),
        text_(message.text),
        plain_(platform::ToQString(message.caption) + "\n\n" + platform::ToQString(message.text)),
        whole_(HasUnbreakableParts(message.text)),
        label_(findChild<QLabel*>("qt_msgbox_label")) {
    if (!label_) return;
    label_->setTextFormat(Qt::PlainText);
    label_->setTextInteractionFlags(label_->textInteractionFlags() | Qt::TextSelectableByMouse);
    label_->installEventFilter(this);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (label_ && layout()) FitOnScreen();
  }

  // The box keeps the size it gave itself: the toolkit's own sizing would
  // give it its text's whole height again, however tall.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest && area_) return QDialog::event(event);
    return QMessageBox::event(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) {
      QGuiApplication::clipboard()->setText(Copied());
      return;
    }
    QMessageBox::keyPressEvent(event);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != label_) return false;
    switch (event->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
          QGuiApplication::clipboard()->setText(Copied());
          return true;
        }
        return false;
      case QEvent::ContextMenu: {
        QMenu menu(this);
        menu.addAction("Kopieren", this, [this] { QGuiApplication::clipboard()->setText(Copied()); });
        menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      }
      case QEvent::MouseButtonRelease:
        // The selection the desktop pastes with the middle button, once the
        // label has given it its own: the message's part.
        if (whole_ && QGuiApplication::clipboard()->supportsSelection())
          QTimer::singleShot(0, this, [this] {
            if (label_->hasSelectedText()) QGuiApplication::clipboard()->setText(Copied(), QClipboard::Selection);
          });
        return false;
      default:
        return false;
    }
  }

 private:
  // The text selected, as the message reads, else the whole message.
  QString Copied() const {
    if (!label_ || !label_->hasSelectedText()) return plain_;
    if (!whole_) return label_->selectedText();
    const auto from = static_cast<size_t>(label_->selectionStart());
    return platform::ToQString(MessagePart(text_, lines_, from, from + label_->selectedText().size()));
  }

  // A message that gives commands or names paths in the lines BoxLines lays
  // out, each kept as it is where the room allows: sentences as wide as the
  // toolkit makes a message box (at most half the screen's width), or as the
  // widest command or path, which may take all the room there is.
  void LayOutLines(int soft, int most) {
    const QFontMetrics metrics = label_->fontMetrics();
    const TextWidth measure = [&metrics](std::string_view part) {
      return metrics.horizontalAdvance(platform::ToQString(std::string(part))) + 2;
    };
    const int width = std::min(most, std::max(soft, WidestUnbreakable(text_, measure)));
    lines_ = BoxLines(text_, width, most, measure);
    QString html;
    for (const BoxLine& line : lines_)
      html += "<p style=\"margin:0; white-space:pre\">" + platform::ToQString(line.text).toHtmlEscaped() + "</p>";
    label_->setTextFormat(Qt::RichText);
    label_->setWordWrap(false);
    label_->setText(html);
  }

  // The text as wide as it asks, where the room beside the icon allows,
  // and as high: where the box would then be taller than the free area, it
  // scrolls in the room left beside its scroll bar.
  void FitOnScreen() {
    if (!area_) {
      // What lies beside the text (icon, spacing, margins), as the toolkit
      // laid the box out; the text's width where it may wrap.
      layout()->activate();
      beside_ = width() - label_->width();
      wrapWidth_ = label_->width();
      area_ = new MessageText(this);
      delete layout()->replaceWidget(label_, area_);
      area_->setWidget(label_);
      // Made once the box is shown: shown by hand.
      area_->show();
    }
    const QSize room = LargestOnScreen(this);
    const int least = FontSize(this, 20, 0).width();
    const int bar = area_->verticalScrollBar()->sizeHint().width();
    QSize whole, smallest;
    for (const bool scrolls : {false, true}) {
      const int most = std::max(least, room.width() - beside_ - (scrolls ? bar : 0));
      QSize text;
      if (whole_) {
        LayOutLines(std::min(AvailableScreenArea(this).width() / 2, 500) - beside_, most);
        text = label_->sizeHint();
      } else {
        label_->setWordWrap(true);
        text.setWidth(std::min(wrapWidth_, most));
        text.setHeight(label_->heightForWidth(text.width()));
      }
      area_->SetTextSize(text, scrolls);
      layout()->invalidate();
      whole = layout()->totalSizeHint();
      smallest = layout()->totalMinimumSize();
      if (whole.height() <= room.height()) break;
    }
    setMinimumSize(smallest);
    setMaximumSize(std::max(room.width(), smallest.width()), std::max(whole.height(), smallest.height()));
    resize(whole.boundedTo(room).expandedTo(smallest));
  }

  std::string text_;
  QString plain_;
  bool whole_;
  std::vector<BoxLine> lines_;
  QLabel* label_;
  MessageText* area_ = nullptr;
  int beside_ = 0;
  int wrapWidth_ = 0;
};

// The boxes open, with their messages, for the program's end: read as the
// process exits, so kept past the program's static objects.
struct OpenBox {
  QPointer<QMessageBox> box;
  Message message;
  bool noted = false;
};

std::vector<OpenBox>& OpenBoxes() {
  static auto* boxes = new std::vector<OpenBox>;
  return *boxes;
}

bool quitting = false;
int notedAlready = 0;

void NoteUnanswered(const Message& message) {
  std::string note = message.caption == kDefaultCaption ? message.text : message.caption + ": " + message.text;
  if (message.buttons != MsgButtons::Ok) note += "\n(Beim Programmende unbeantwortet.)"_cp;
  LogNote(note);
}

void NoteOpenBoxesAtExit() {
  for (const OpenBox& open : OpenBoxes())
    if (!open.noted) NoteUnanswered(open.message);
}

// The box among the open ones while it runs.
class Opened {
 public:
  Opened(QMessageBox& box, const Message& message) { OpenBoxes().push_back({&box, message, notedAlready > 0}); }
  ~Opened() { OpenBoxes().pop_back(); }
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;
};

// What a message gets once the program ends on the desktop's request: a
// question is unanswered, whatever its default button.
MsgAnswer NobodyAnswered(const Message& message) {
  return message.buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Unanswered;
}

MsgAnswer ShowBox(const Message& message) {
  if (quitting) {
    if (notedAlready == 0) NoteUnanswered(message);
    return NobodyAnswered(message);
  }
  GravimoMessageBox box(message, QApplication::activeWindow());
  box.setObjectName("gravimoMessageBox");
  // Sharp at any scale, not the toolkit's small pictures scaled up.
  const int iconSize = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
  if (const std::optional<DialogIcon> icon = IconOf(message.icon))
    box.setIconPixmap(DialogIconPixmap(*icon, &box, iconSize));
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* yes = nullptr;
  QPushButton* no = nullptr;
  switch (message.buttons) {
    case MsgButtons::Ok:
      ok = box.addButton("OK", QMessageBox::AcceptRole);
      break;
    case MsgButtons::OkCancel:
      ok = box.addButton("OK", QMessageBox::AcceptRole);
      cancel = box.addButton("Abbrechen", QMessageBox::RejectRole);
      break;
    case MsgButtons::YesNo:
      yes = box.addButton("Ja", QMessageBox::YesRole);
      no = box.addButton("Nein", QMessageBox::NoRole);
      break;
    case MsgButtons::YesNoCancel:
      yes = box.addButton("Ja", QMessageBox::YesRole);
      no = box.addButton("Nein", QMessageBox::NoRole);
      cancel = box.addButton("Abbrechen", QMessageBox::RejectRole);
      break;
  }
  const std::pair<MsgAnswer, QPushButton*> answers[] = {
      {MsgAnswer::Ok, ok}, {MsgAnswer::Cancel, cancel}, {MsgAnswer::Yes, yes}, {MsgAnswer::No, no}};
  // Any button the message names; without, the box takes the first of "OK"
  // and "Ja".
  for (const auto& [answer, button] : answers)
    if (button && message.defaultButton == answer) box.setDefaultButton(button);
  if (cancel)
    box.setEscapeButton(cancel);
  else if (no)
    box.setEscapeButton(no);
  else
    box.setEscapeButton(ok);
  ReportWhenPaintedIfAsked(box, "message", false);
  {
    const Opened opened(box, message);
    box.exec();
  }
  QAbstractButton* clicked = box.clickedButton();
  for (const auto& [answer, button] : answers)
    if (button && clicked == button) return answer;
  // Closed by the program's end: nobody answered. Else by the window
  // manager, as Escape would.
  if (quitting) return NobodyAnswered(message);
  return cancel ? MsgAnswer::Cancel : DefaultAnswer(message.buttons);
}

}  // namespace

void InstallMessageBoxNotifier() {
  if (UseMessageLogFromEnvironment()) return;
  static const bool noteAtExit = std::atexit(NoteOpenBoxesAtExit) == 0;
  (void)noteAtExit;
  SetMessageHandler(ShowBox);
}

void EndMessageBoxesForQuit() {
  quitting = true;
  // The latest first; closing one runs nothing of the others.
  std::vector<QPointer<QMessageBox>> open;
  for (auto it = OpenBoxes().rbegin(); it != OpenBoxes().rend(); ++it) {
    if (!it->noted) NoteUnanswered(it->message);
    it->noted = true;
    open.push_back(it->box);
  }
  for (const QPointer<QMessageBox>& box : open)
    if (box) box->done(QMessageBox::Cancel);
}

AlreadyNoted::AlreadyNoted() {
  ++notedAlready;
}

AlreadyNoted::~AlreadyNoted() {
  --notedAlready;
}
