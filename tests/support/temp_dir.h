#pragma once
// A fresh folder for one test, removed afterwards.
#include <filesystem>
#include <string>

namespace testing_support {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  // path() / relative
  std::string operator/(const std::string& relative) const { return (path_ / relative).string(); }

 private:
  std::filesystem::path path_;
};

// Whole file as bytes ("" when missing).
std::string ReadBytes(const std::filesystem::path& path);
// Writes bytes as they are (no line-end conversion), creating folders.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace testing_support
