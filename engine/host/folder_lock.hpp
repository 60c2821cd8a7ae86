#pragma once

#include <filesystem>
#include <memory>

namespace Kelvane {

/// Holds a data folder for this process, so that a second game on it stops before it reads anything. Several holders in
/// one process share the hold, which ends with the last of them. Throws IoError when another process holds the folder.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);

 private:
  struct Hold;
  std::shared_ptr<Hold> _hold;
};

}  // namespace Kelvane
