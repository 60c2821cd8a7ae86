/*
 * Defines how a track's levels are named, grouped, unpacked and checked. Levels count from 1 and
 * are split into packs of one size, of which the last may be shorter; a pack's range names its
 * archive and keys its entry in the manifest. Unusable manifests and file names give no value,
 * while bad archives and documents throw IoError.
 */
#include "core/levels/level_packs.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/strings.hpp"
#include "engine/describe/json.hpp"
#include "engine/host/files.hpp"

namespace Kelvane::Core {
namespace {

constexpr std::string_view LevelPrefix = "Level_";

std::optional<PackRange> ParseRange(std::string_view text) {
  if (!text.starts_with('(') || !text.ends_with(')')) return std::nullopt;
  const auto parts = Strings::Split(text.substr(1, text.size() - 2), ',');
  const auto from = Strings::Parse<int>(parts.front());
  const auto to = Strings::Parse<int>(parts.back());
  // For "(5)" front and back are the same part, and for "(1, 2, 3)" they skip the middle one, so
  // the count must be exactly two. A range of one level, "(5, 5)", is accepted.
  if (parts.size() != 2 || !from || !to || *from < 1 || *to < *from) return std::nullopt;
  return PackRange{*from, *to};
}

}  // namespace

void ReadValue(PackRange& range, const Json& json, JsonReader& reader) {
  const auto parsed = json.is_string() ? ParseRange(json.get<std::string>()) : std::nullopt;
  if (!parsed) reader.Fail("expected a range of levels");
  range = *parsed;
}

void WriteValue(const PackRange& range, Json& json, JsonWriter&) {
  json = fmt::format("({}, {})", range.From, range.To);
}

void CloudLevelsInfo::Describe(Type<CloudLevelsInfo>& type) {
  type.Field("Count", &CloudLevelsInfo::Count);
  type.Field("PackInfo", &CloudLevelsInfo::PackInfo);
}

std::optional<CloudLevelsInfo> CloudLevelsInfo::TryParse(std::string_view text) {
  try {
    auto manifest = FromJson<CloudLevelsInfo>(text);
    // Text that parses but lists no packs is treated like unreadable text, so callers have one
    // failure to handle.
    if (!manifest.PackInfo.empty()) return manifest;
  } catch (const JsonError&) {
    // A half-written file or a captive portal's page counts as no manifest.
  }
  return std::nullopt;
}

std::optional<std::string> CloudLevelsInfo::HashOf(PackRange range) const {
  return PackInfo.contains(range) ? std::optional(PackInfo.at(range)) : std::nullopt;
}

namespace LevelPacks {

std::string ArchiveName(PackRange range) { return fmt::format("Levels_{}-{}.zip", range.From, range.To); }

std::string LevelName(int number) { return fmt::format("{}{}.json", LevelPrefix, number); }

std::string ManifestName(std::string_view tag) { return fmt::format("{}_hash.txt", tag); }

std::string LocalManifestName(std::string_view tag) { return fmt::format("{}_localHash.txt", tag); }

std::optional<int> LevelNumberOf(std::string_view fileName) {
  if (!fileName.starts_with(LevelPrefix)) return std::nullopt;
  const auto number = Strings::Parse<int>(fileName.substr(0, fileName.find('.')).substr(LevelPrefix.size()));
  // Rebuilding the name refuses near misses: "Level_7.txt" yields 7, but LevelName gives
  // "Level_7.json", so there is no match.
  return number && LevelName(*number) == fileName ? number : std::nullopt;
}

void RequireValidTag(std::string_view tag) {
  const auto isAllowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '-'; };
  if (tag.empty() || !std::ranges::all_of(tag, isAllowed)) {
    throw ArgumentError(fmt::format("\"{}\" cannot be the tag of a track of levels", tag));
  }
}

void RequireValidPackSize(int packSize) {
  if (packSize <= 0) throw ArgumentError("The size of a level pack must be positive");
}

PackRange RangeOf(int level, int count, int packSize) {
  RequireValidPackSize(packSize);
  // Integer division counts the levels in earlier packs. For level 105 of 120 with packs of 50,
  // 104 / 50 * 50 is 100, and min(50, 20) makes the range 101 to 120. The level must lie within
  // the count.
  const int before = (level - 1) / packSize * packSize;
  return {before + 1, before + std::min(packSize, count - before)};
}

std::vector<Zip::Entry> Unpack(std::string_view archive, PackRange range) {
  std::vector<Zip::Entry> levels;
  std::set<int> numbers;
  for (Zip::Entry& entry : Zip::Unpack(archive, MostPackBytes)) {
    const auto number = LevelNumberOf(entry.Name);
    // Each number is taken once, the first entry winning, so the size test below proves that none
    // is missing: a range of 1 to 50 fails with 49 levels.
    if (number && range.Contains(*number) && numbers.insert(*number).second) levels.push_back(std::move(entry));
  }
  if (std::ssize(levels) <= range.To - range.From) throw IoError(fmt::format("{} lacks levels", ArchiveName(range)));
  return levels;
}

void CheckLevel(const LevelDocumentCheck* check, std::string_view name, std::string_view document) {
  if (!Json::accept(document)) throw IoError(fmt::format("{} is not a document", name));
  try {
    if (check) check->Check(document);
  } catch (const Error& fault) {
    // The check's own errors become IoError, so that callers handle damaged JSON and unplayable
    // levels alike.
    throw IoError(fmt::format("{} is not a level: {}", name, fault.what()));
  }
}

}  // namespace LevelPacks
}  // namespace Kelvane::Core
