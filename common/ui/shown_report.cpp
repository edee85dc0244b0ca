#include "common/ui/shown_report.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/system_info.h"

namespace {

// Waits for the window's first paint; the report follows when that painting
// is done (the window and its children paint in one go).
class ShownReporter : public QObject {
 public:
  ShownReporter(QWidget& window, const char* line, bool close)
      : QObject(&window), window_(&window), line_(line), close_(close) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Paint && !reported_) {
      reported_ = true;
      QTimer::singleShot(0, this, [this] {
        std::fputs((line_ + "\n").c_str(), stdout);
        std::fflush(stdout);
        if (window_ && close_) window_->close();
      });
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
  std::string line_;
  bool close_;
  bool reported_ = false;
};

}  // namespace

void ReportWhenPaintedIfAsked(QWidget& window, const char* line, bool mayClose) {
  const std::optional<std::string> asked = platform::Environment("GRAVIMO_REPORT_SHOWN");
  if (!asked) return;
  window.installEventFilter(new ShownReporter(window, line, mayClose && *asked != "open"));
}
