#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.hpp"
#include "engine/describe/type_fwd.hpp"
#include "engine/describe/value_type.hpp"
#include "engine/host/zip.hpp"

namespace Kelvane::Core {

/// The first and last level of a pack. Documents write it "(1, 50)".
struct PackRange {
  int From = 0;
  int To = 0;

  bool Contains(int level) const { return From <= level && level <= To; }
  friend auto operator<=>(const PackRange&, const PackRange&) = default;
};

void ReadValue(PackRange& range, const Json& json, JsonReader& reader);
void WriteValue(const PackRange& range, Json& json, JsonWriter& writer);

/// The manifest of a track: its packs, each with a text that changes when the pack does.
struct CloudLevelsInfo {
  static void Describe(Type<CloudLevelsInfo>& type);
  /// Nothing for a text that is not a manifest with packs.
  static std::optional<CloudLevelsInfo> TryParse(std::string_view text);

  int Count = 0;
  OrderedMap<PackRange, std::string> PackInfo;

  std::optional<std::string> HashOf(PackRange range) const;
};

/// Bound by the game, which knows what a level is: throws Error naming what keeps a document from being played. The
/// device's levels and the server's packs are outside input, so a served level passes it before it is kept, and a
/// cached one before it is read.
struct LevelDocumentCheck {
  std::function<void(std::string_view document)> Check;
};

/// The files that a track is kept in, in the app, on the server and on the device.
namespace LevelPacks {

std::string ArchiveName(PackRange range);
std::string LevelName(int number);
std::string ManifestName(std::string_view tag);
/// The device's copy of the built-in manifest.
std::string LocalManifestName(std::string_view tag);
/// The number in a name that LevelName gives.
std::optional<int> LevelNumberOf(std::string_view fileName);

/// A tag names a folder that gets deleted, so anything but letters, digits, "_" and "-" is an error.
void RequireValidTag(std::string_view tag);

/// A pack holds at least one level, so a size of 0 or less is an ArgumentError.
void RequireValidPackSize(int packSize);

/// The pack that holds a level, in a track of `count` levels.
PackRange RangeOf(int level, int count, int packSize);

/// The most bytes that a pack's archive, or what it unpacks to, may have.
inline constexpr size_t MostPackBytes = size_t{32} << 20;

/// The level documents of an archive; whatever else it holds is left out. Throws IoError when it does not open, is
/// too large, or lacks a level of the range.
std::vector<Zip::Entry> Unpack(std::string_view archive, PackRange range);

/// Throws IoError naming the level when a document is not JSON, or fails the check if there is one.
void CheckLevel(const LevelDocumentCheck* check, std::string_view name, std::string_view document);

}  // namespace LevelPacks
}  // namespace Kelvane::Core
