#include "common/ui/open_row.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>

namespace {

class EnterOpensRow : public QObject {
 public:
  EnterOpensRow(QAbstractItemView* view, std::function<void()> open)
      : QObject(view), view_(view), open_(std::move(open)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != view_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) || !view_->currentIndex().isValid()) return false;
    open_();
    return true;
  }

 private:
  QAbstractItemView* view_;
  std::function<void()> open_;
};

}  // namespace

void OpenRowOnEnter(QAbstractItemView* view, std::function<void()> open) {
  view->installEventFilter(new EnterOpensRow(view, std::move(open)));
}
