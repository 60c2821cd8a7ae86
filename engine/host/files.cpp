#include "engine/host/files.hpp"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kelvane::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void FailToWrite(const fs::path& path) {
  throw IoError(fmt::format("Cannot write {}: {}", path.string(), std::generic_category().message(errno)));
}

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (_descriptor >= 0) close(_descriptor);
  }

  /// Only a regular file, and only one of at most `mostBytes`, even when it grows while it is read.
  std::optional<std::string> ReadAll(size_t mostBytes) const {
    struct stat status{};
    if (_descriptor < 0 || fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    if (static_cast<uint64_t>(status.st_size) > mostBytes) return std::nullopt;
    // Read in place into room for the whole file and a byte more, which finds the end without copying it again.
    std::string contents(static_cast<size_t>(status.st_size) + 1, '\0');
    size_t filled = 0;
    for (;;) {
      if (filled == contents.size()) contents.resize(contents.size() + (1 << 16));
      const ssize_t count = read(_descriptor, contents.data() + filled, contents.size() - filled);
      if (count == 0) break;
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) filled += count;
      if (filled > mostBytes) return std::nullopt;
    }
    contents.resize(filled);
    return contents;
  }

  bool WriteAll(std::string_view contents) const {
    if (_descriptor < 0) return false;
    while (!contents.empty()) {
      const ssize_t count = write(_descriptor, contents.data(), contents.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) contents.remove_prefix(count);
    }
    return true;
  }

  void BeginFlush() const { sync_file_range(_descriptor, 0, 0, SYNC_FILE_RANGE_WRITE); }
  bool Flush() const { return fsync(_descriptor) == 0; }

 private:
  int _descriptor;
};

/// A failure shows when the file is opened.
void MakeFolderOf(const fs::path& path) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
}

/// Writes each file beside itself and renames it into place; with `waitForDisk` the files and the folder are on the
/// disk when it returns.
void WriteDrafts(const fs::path& folder, const std::map<std::string, std::string_view>& files, bool waitForDisk) {
  const auto draftOf = [&](const std::string& name) { return folder / ("temp_" + name); };
  const auto require = [&](bool succeeded, const fs::path& failed) {
    if (succeeded) return;
    const int reason = errno;
    for (const auto& [name, contents] : files) unlink(draftOf(name).c_str());
    errno = reason;
    FailToWrite(failed);
  };

  MakeFolderOf(draftOf({}));
  std::map<std::string, OpenFile> drafts;
  for (const auto& [name, contents] : files) {
    // A new file of its own: what stands at the draft's name, a draft left over or a link planted there, goes, and
    // should anything take its place meanwhile, the write fails rather than go where that points.
    unlink(draftOf(name).c_str());
    const OpenFile& draft =
        drafts.try_emplace(name, draftOf(name), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW).first->second;
    require(draft.WriteAll(contents), draftOf(name));
    if (waitForDisk) draft.BeginFlush();
  }
  if (waitForDisk) {
    for (const auto& [name, draft] : drafts) require(draft.Flush(), draftOf(name));
  }
  for (const auto& [name, draft] : drafts) {
    require(rename(draftOf(name).c_str(), (folder / name).c_str()) == 0, folder / name);
  }
  if (waitForDisk) OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush();
}

}  // namespace

std::optional<std::string> ReadText(const fs::path& path, size_t mostBytes) {
  // Not blocking on the open keeps a pipe or a device from holding the game; it is refused next.
  return OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll(mostBytes);
}

void WriteAtomically(const fs::path& path, std::string_view contents) {
  WriteAllAtomically(fs::absolute(path).parent_path(), {{path.filename().string(), contents}});
}

void Replace(const fs::path& path, std::string_view contents) {
  WriteDrafts(fs::absolute(path).parent_path(), {{path.filename().string(), contents}}, false);
}

void WriteAllAtomically(const fs::path& folder, const std::map<std::string, std::string_view>& files) {
  WriteDrafts(folder, files, true);
}

void Append(const fs::path& path, std::string_view contents) {
  MakeFolderOf(path);
  const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
  if (!file.WriteAll(contents)) FailToWrite(path);
}

void SetAside(const fs::path& path) {
  fs::path aside = path.string() + ".unreadable";
  for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.unreadable{}", path.string(), number);
  std::error_code failed;
  fs::rename(path, aside, failed);
  if (failed) throw IoError(fmt::format("{} could not be set aside: {}", path.string(), failed.message()));
}

std::vector<fs::path> List(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  std::error_code ignored;
  for (const auto& entry :
       fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink, ignored)) {
    if (!entry.is_regular_file(ignored)) continue;
    if (extension.empty() || entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

bool IsPlainName(std::string_view name) {
  constexpr std::string_view Forbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(Forbidden) == std::string_view::npos;
}

}  // namespace Kelvane::Files
