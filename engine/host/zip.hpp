#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Zip archives, held in memory as bytes. Everything here throws IoError.
namespace Kelvane::Zip {

struct Entry {
  /// As the archive has it, so it may hold "/" or ".."; check it before making a path of it.
  std::string Name;
  std::string Contents;

  friend bool operator==(const Entry&, const Entry&) = default;
};

inline constexpr size_t DefaultSizeCap = 256 << 20;

/// The files of an archive, in its order. One that unpacks to more than `sizeCap` bytes in all, or holds more than
/// `mostEntries` entries, is refused.
std::vector<Entry> Unpack(std::string_view archive, size_t sizeCap = DefaultSizeCap,
                          size_t mostEntries = static_cast<size_t>(-1));

/// The same entries always give the same bytes. There must be at least one.
std::string Pack(std::span<const Entry> entries);

}  // namespace Kelvane::Zip
