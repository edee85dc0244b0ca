// A program that starts the program its arguments name, watched to its end,
// and then ends on its own after a short turn of its event loop. It holds a
// file open that its children could inherit and hands its number to the
// program as the last argument.
#include <fcntl.h>

#include <QCoreApplication>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/qt/process.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  const int offen = ::open("/dev/null", O_RDONLY);
  args.push_back(std::to_string(offen));
  if (!platform::StartAndWatch(args, [](int) {})) return 2;
  QTimer::singleShot(100, &app, &QCoreApplication::quit);
  return app.exec();
}
