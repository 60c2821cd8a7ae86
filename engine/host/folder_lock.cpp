/*
 * Takes an exclusive flock on a file in the folder and keeps its descriptor open for as long as
 * the hold is needed. Holders in this process find each other through a static map of weak
 * pointers, which does not itself prolong a hold.
 */
#include "engine/host/folder_lock.hpp"

#include <cerrno>
#include <map>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/host/files.hpp"

namespace Kelvane {
namespace {

namespace fs = std::filesystem;

/// In the folder, beside the saves.
constexpr const char* LockFileName = "lock";

}  // namespace

struct FolderLock::Hold {
  explicit Hold(const fs::path& folder)
      : File(open((folder / LockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    const auto fail = [&](std::string_view what) {
      throw IoError(fmt::format("Cannot {} {}: {}", what, folder.string(), std::generic_category().message(errno)));
    };
    if (File < 0) fail("lock");
    if (flock(File, LOCK_EX | LOCK_NB) == 0) return;
    // close may overwrite errno, and the destructor does not run when a constructor throws.
    const int reason = errno;
    close(File);
    if (reason != EWOULDBLOCK) {
      errno = reason;
      fail("lock");
    }
    throw IoError(fmt::format("The data folder {} is in use by another game; close that one first", folder.string()));
  }
  Hold(const Hold&) = delete;
  ~Hold() { close(File); }

  int File;
};

FolderLock::FolderLock(const fs::path& folder) {
  // A lock is an open file's, so a second open in this process would be refused as well.
  static std::map<fs::path, std::weak_ptr<Hold>> held;
  std::erase_if(held, [](const auto& entry) { return entry.second.expired(); });
  // Different spellings of one folder, such as "a/../b" and "b", must share a key.
  const fs::path key = fs::weakly_canonical(folder);
  _hold = held[key].lock();
  if (!_hold) {
    _hold = std::make_shared<Hold>(key);
    held[key] = _hold;
  }
}

}  // namespace Kelvane
