/*
 * Packs the levels of a track into zip archives and writes a manifest with a hash for each pack.
 * GenerateArchives first builds all entries and hashes in memory, then replaces the folder of the
 * track.
 */
#include "tools/levels/levels_archive_creator.hpp"

#include "core/levels/level_packs.hpp"
#include "engine/base/strings.hpp"
#include "engine/describe/json.hpp"
#include "engine/host/files.hpp"
#include "engine/host/md5.hpp"
#include "tools/levels/level_files.hpp"

namespace Kelvane::Tools::LevelsArchiveCreator {
namespace {

/// Each UTF-8 character outside ASCII becomes one question mark.
std::string ToAscii(std::string_view text) {
  std::string ascii;
  for (const unsigned char byte : text) {
    if (byte < 0x80) ascii += static_cast<char>(byte);
    // A byte from 0xC0 up starts a character of several bytes and stands for all of it; the bytes
    // from 0x80 to 0xBF that follow are dropped. The bytes C3 A9 thus give one question mark.
    if (byte >= 0xC0) ascii += '?';
  }
  return ascii;
}

std::string PackHash(std::span<const Zip::Entry> levels) {
  std::string texts;
  for (const Zip::Entry& level : levels) texts += ToAscii(level.Contents);
  std::string hash = Strings::ToUpper(Md5(texts));
  // Works from the back so that the places still to come do not shift. The 32 digits become 16
  // pairs with dashes between them, as in AB-CD-EF.
  for (size_t place = hash.size() - 2; place > 0; place -= 2) hash.insert(place, "-");
  return hash;
}

}  // namespace

void GenerateArchives(const std::filesystem::path& archivesFolder, std::string_view packName,
                      std::span<const std::filesystem::path> levels, int packSize) {
  Core::LevelPacks::RequireValidTag(packName);
  Core::LevelPacks::RequireValidPackSize(packSize);
  Core::CloudLevelsInfo manifest{.Count = static_cast<int>(levels.size())};
  // Every level is read before the old packs go, so that a fault leaves them as they were.
  std::vector<std::pair<Core::PackRange, std::vector<Zip::Entry>>> packs;
  // With 120 levels and a pack size of 50, packs start at 1, 51 and 101. Level numbers start at 1,
  // hence the index number - 1 below.
  for (int first = 1; first <= manifest.Count; first += packSize) {
    const Core::PackRange range = Core::LevelPacks::RangeOf(first, manifest.Count, packSize);
    std::vector<Zip::Entry> entries;
    for (int number = range.From; number <= range.To; ++number) {
      entries.push_back({Core::LevelPacks::LevelName(number), LevelFiles::ReadText(levels[number - 1])});
    }
    manifest.PackInfo[range] = PackHash(entries);
    packs.emplace_back(range, std::move(entries));
  }

  const auto folder = archivesFolder / packName;
  std::filesystem::remove_all(folder);
  for (const auto& [range, entries] : packs)
    Files::WriteAtomically(folder / Core::LevelPacks::ArchiveName(range), Zip::Pack(entries));
  // Written last, after the packs it lists.
  Files::WriteAtomically(folder / Core::LevelPacks::ManifestName(packName), WriteJson(manifest));
}

}  // namespace Kelvane::Tools::LevelsArchiveCreator
