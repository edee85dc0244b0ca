#pragma once
// One running instance of a program per desktop session (stands in for a named
// mutex in the desktop's namespace). The guard is an flock on a file in the
// user's runtime folder, so a crashed instance never leaves it taken. A later
// instance can ask the running one to come to the front.
#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QLocalServer;
class QLocalSocket;

namespace platform {

class SingleInstanceGuard : public QObject {
 public:
  explicit SingleInstanceGuard(std::string programId, QObject* parent = nullptr);
  ~SingleInstanceGuard() override;

  // False when this process holds the guard (taking it on the first call);
  // true when another instance of the program holds it, or when the guard
  // cannot be had at all (RuntimeFolderUnusable).
  bool IsAnotherInstanceRunning();
  // Whether the guard's file could not be made in the user's runtime folder
  // (missing, not writable): nobody can tell whether another instance runs.
  bool RuntimeFolderUnusable() const { return unusable_; }
  // The user's runtime folder: XDG_RUNTIME_DIR, else one of its own in /tmp.
  static std::string RuntimeFolder();

  // Asks the running instance to bring its window to the front and returns
  // once it has (at most after 2 s); false when it does not answer.
  bool AskRunningInstanceToActivate() const;

  // Called in the running instance when a later one asks it to come forward;
  // a request that came before there was a handler is answered when it is set.
  void SetActivationHandler(std::function<void()> handler);

  // Program id, "-" and the desktop session.
  std::string GuardName() const;

  // XDG_SESSION_ID, else DISPLAY or WAYLAND_DISPLAY, else "console".
  static std::string SessionName();

 private:
  std::string programId_;
  int lockFd_ = -1;
  bool unusable_ = false;
  QLocalServer* server_ = nullptr;
  std::function<void()> activationHandler_;
  std::vector<QLocalSocket*> waiting_;  // requests not answered yet

  void AnswerWaiting();
};

}  // namespace platform
