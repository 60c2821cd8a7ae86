#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/errors.hpp"

namespace Kelvane {

/// A file or an archive could not be read or written.
class IoError : public Error {
 public:
  using Error::Error;
};

/// Whole files. A std::string carries bytes as well as text. Writing makes missing folders, and throws IoError.
namespace Files {

/// Larger files are not read.
inline constexpr size_t MostReadBytes = size_t{64} << 20;

/// Nothing when the file is missing or cannot be read, is not a regular file (a pipe or a device never blocks the
/// read), or holds more than `mostBytes`.
std::optional<std::string> ReadText(const std::filesystem::path& path, size_t mostBytes = MostReadBytes);

/// After a crash or a power cut the file holds the old contents or the new, never a mixture.
void WriteAtomically(const std::filesystem::path& path, std::string_view contents);
/// Likewise for each of several files of one folder, by name, but waiting for the disk once instead of for each.
void WriteAllAtomically(const std::filesystem::path& folder, const std::map<std::string, std::string_view>& files);
/// Atomic like `WriteAtomically` when the game is killed, but without waiting for the disk, so a power cut may keep
/// the old contents: for what is written often and costs little to lose.
void Replace(const std::filesystem::path& path, std::string_view contents);
void Append(const std::filesystem::path& path, std::string_view contents);
/// Moves a file that does not read out of the way of the next write, beside it as "<name>.unreadable", without
/// replacing one set aside earlier. Throws IoError.
void SetAside(const std::filesystem::path& path);

/// The files in a folder and below it, sorted; none when it is missing. An extension includes its dot.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension = {});

/// Whether a name from outside, joined to a folder, names something directly in that folder.
bool IsPlainName(std::string_view name);

}  // namespace Files
}  // namespace Kelvane
