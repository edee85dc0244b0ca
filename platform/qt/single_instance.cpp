#include "platform/qt/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>

#include "platform/system_info.h"

namespace platform {
namespace {

std::string RuntimeFolder() {
  if (auto dir = Environment("XDG_RUNTIME_DIR"); dir && !dir->empty()) return *dir;
  std::string fallback = "/tmp/gravimo-" + std::to_string(getuid());
  ::mkdir(fallback.c_str(), 0700);
  return fallback;
}

std::string FileSafe(std::string name) {
  for (char& c : name)
    if (c == '/' || c == ' ') c = '_';
  return name;
}

QString ServerName(const std::string& guardName) {
  return QString::fromStdString("gravimo-" + FileSafe(guardName) + "-" + std::to_string(getuid()));
}

}  // namespace

SingleInstanceGuard::SingleInstanceGuard(std::string programId, QObject* parent)
    : QObject(parent), programId_(std::move(programId)) {}

SingleInstanceGuard::~SingleInstanceGuard() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

std::string SingleInstanceGuard::SessionName() {
  return platform::SessionName();
}

std::string SingleInstanceGuard::GuardName() const {
  return programId_ + "-" + SessionName();
}

bool SingleInstanceGuard::IsAnotherInstanceRunning() {
  if (lockFd_ >= 0) return false;
  std::string path = RuntimeFolder() + "/" + FileSafe(GuardName()) + ".lock";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // cannot tell: behave as if the guard were taken
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return true;
  }
  lockFd_ = fd;
  server_ = new QLocalServer(this);
  QLocalServer::removeServer(ServerName(GuardName()));
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  server_->listen(ServerName(GuardName()));
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      socket->disconnectFromServer();
      socket->deleteLater();
      if (activationHandler_) activationHandler_();
    }
  });
  return false;
}

bool SingleInstanceGuard::AskRunningInstanceToActivate() const {
  QLocalSocket socket;
  socket.connectToServer(ServerName(GuardName()));
  bool connected = socket.waitForConnected(1000);
  socket.disconnectFromServer();
  return connected;
}

void SingleInstanceGuard::SetActivationHandler(std::function<void()> handler) {
  activationHandler_ = std::move(handler);
}

}  // namespace platform
