#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Kelvane {

/// Keeps one file on a thread of its own, so that the frame never waits for the disk: each `Write` replaces what is
/// still waiting, and the file is written atomically with the latest contents. A failure is logged as a warning.
class LatestFileWriter {
 public:
  explicit LatestFileWriter(std::filesystem::path file);
  LatestFileWriter(const LatestFileWriter&) = delete;
  /// Writes what still waits first.
  ~LatestFileWriter();

  const std::filesystem::path& File() const { return _file; }

  void Write(std::string contents);
  /// Returns once everything given so far is on the disk.
  void Flush();

 private:
  void Run(const std::stop_token& stop);

  std::filesystem::path _file;
  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::optional<std::string> _waiting;
  bool _writing = false;
  std::jthread _thread;
};

}  // namespace Kelvane
