#pragma once
// Another program at a file while it lives (the user's other computer on a
// home folder on a network share, a hand): it cuts the file short in place,
// writes it again as it was, and now and then replaces it by a copy, over
// and over, the file whole for a while in between, so that a reader takes
// it and then finds it cut.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "tests/support/temp_dir.h"

namespace testing_support {

class FileCutter {
 public:
  // `whole`: the bytes the file holds when whole.
  FileCutter(std::string path, std::string whole)
      : path_(std::move(path)), whole_(std::move(whole)), thread_([this] { Run(); }) {}
  ~FileCutter() {
    stop_ = true;
    thread_.join();
  }
  FileCutter(const FileCutter&) = delete;
  FileCutter& operator=(const FileCutter&) = delete;

 private:
  void Run() {
    for (size_t k = 0; !stop_; ++k) {
      if (k % 2 == 0) {
        (void)!truncate(path_.c_str(), static_cast<off_t>(k * 7919 % (whole_.size() + 1)));
        std::this_thread::sleep_for(std::chrono::microseconds(100));
      } else if (k % 16 != 15) {
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) {
          (void)!pwrite(fd, whole_.data(), whole_.size(), 0);
          ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(k % 7 * 500));
      } else {
        // Replaced whole, as its writer replaces it: to the user alone.
        const std::string copy = path_ + ".neu";
        WriteBytes(copy, whole_);
        (void)!chmod(copy.c_str(), 0600);
        (void)!rename(copy.c_str(), path_.c_str());
      }
    }
  }

  const std::string path_, whole_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace testing_support
