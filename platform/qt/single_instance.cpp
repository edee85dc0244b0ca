#include "platform/qt/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include "platform/system_info.h"

namespace platform {
std::string SingleInstanceGuard::RuntimeFolder() {
  if (auto dir = Environment("XDG_RUNTIME_DIR"); dir && !dir->empty()) return *dir;
  std::string fallback = "/tmp/gravimo-" + std::to_string(getuid());
  ::mkdir(fallback.c_str(), 0700);
  return fallback;
}

namespace {

std::string FileSafe(std::string name) {
  for (char& c : name)
    if (c == '/' || c == ' ') c = '_';
  return name;
}

// The socket lies beside the lock in the user's own runtime folder: a name
// in the shared temporary folder would meet another runtime folder's
// instances (and be removed by them).
QString ServerName(const std::string& guardName) {
  return QString::fromStdString(SingleInstanceGuard::RuntimeFolder() + "/" + FileSafe(guardName) + ".socket");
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
  if (fd < 0) {
    unusable_ = true;
    return true;  // cannot tell: behave as if the guard were taken
  }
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
    while (QLocalSocket* socket = server_->nextPendingConnection()) waiting_.push_back(socket);
    AnswerWaiting();
  });
  return false;
}

bool SingleInstanceGuard::AskRunningInstanceToActivate() const {
  QLocalSocket socket;
  socket.connectToServer(ServerName(GuardName()));
  if (!socket.waitForConnected(1000)) return false;
  // Waits (at most 2 s) until the running instance has brought its window
  // forward and closes the connection. Events go on meanwhile, so a guard of
  // this very process answers too.
  QEventLoop wait;
  connect(&socket, &QLocalSocket::disconnected, &wait, &QEventLoop::quit);
  QTimer::singleShot(2000, &wait, &QEventLoop::quit);
  if (socket.state() == QLocalSocket::ConnectedState) wait.exec();
  return true;
}

void SingleInstanceGuard::SetActivationHandler(std::function<void()> handler) {
  activationHandler_ = std::move(handler);
  AnswerWaiting();
}

void SingleInstanceGuard::AnswerWaiting() {
  if (!activationHandler_ || waiting_.empty()) return;
  activationHandler_();
  // Closing the connections tells the asking instances that the window is in front.
  for (QLocalSocket* socket : waiting_) {
    socket->disconnectFromServer();
    socket->deleteLater();
  }
  waiting_.clear();
}

}  // namespace platform
