#include "common/ui/focus_out.h"

#include <QEvent>
#include <QPointer>

namespace {

class FocusOutFilter : public QObject {
 public:
  FocusOutFilter(QWidget* widget, QObject* context, std::function<void()> handler)
      : QObject(widget), context_(context), handler_(std::move(handler)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut && context_ && handler_) handler_();
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<QObject> context_;
  std::function<void()> handler_;
};

}  // namespace

void OnFocusOut(QWidget* widget, QObject* context, std::function<void()> handler) {
  widget->installEventFilter(new FocusOutFilter(widget, context, std::move(handler)));
}
