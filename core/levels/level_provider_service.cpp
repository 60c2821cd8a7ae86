/*
 * Reads level documents from the device and renews a track whose files prove unusable. ReadLevel
 * tries the level's pack, then waits for a running load and tries again, then deletes the folder
 * and loads the track afresh. Each try waits for the pack, unpacks it and checks the text. The
 * list of updated packs lives in the loading service; this one reads and prunes it.
 */
#include "core/levels/level_provider_service.hpp"

#include <filesystem>

#include "core/levels/level_loading_service.hpp"
#include "core/levels/level_packs.hpp"
#include "core/levels/track_load.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/host/files.hpp"

namespace Kelvane::Core {
namespace {

auto Holds(int number) {
  return [number](const UpdatedLevelsPackInfo& pack) { return pack.UpdatedLevelsRange.Contains(number); };
}

}  // namespace

void LevelProviderService::Describe(Type<LevelProviderService>& type) {
  type.Bases<Service>();
  RequireService<LevelLoadingService>(type);
}

Task<> LevelProviderService::PrepareLevels(std::string tag) { return _loading.LoadLevels(std::move(tag)); }

Task<> LevelProviderService::WaitForLevelLoad(const std::string& tag, int number) const {
  return _loading.WaitForLevelLoad(tag, number);
}

int LevelProviderService::GetLevelsCount(const std::string& tag) const {
  return _profile.LevelsInfo->at(tag).LevelsCount;
}

bool LevelProviderService::IsLevelAtHand(const std::string& tag, int index) const {
  const std::optional<PackRange> range = _loading.GetRangeForLevel(tag, index);
  // A file found while the track is still loading does not count yet. Afterwards the archive alone
  // is enough, as ReadWhenDelivered unpacks it before reading.
  if (!range || !_loading.WaitForTrack(tag).IsCompleted()) return false;
  const TrackCache cache(tag);
  return std::filesystem::exists(cache.PathOf(LevelPacks::LevelName(index))) ||
         std::filesystem::exists(cache.PathOf(LevelPacks::ArchiveName(*range)));
}

void LevelProviderService::RemoveLevelFolder(const std::string& tag) const { TrackCache(tag).Remove(); }

const std::vector<UpdatedLevelsPackInfo>& LevelProviderService::GetUpdatedLevels(const std::string& tag) const {
  // A tag without a list gets an empty one, so there is something to refer to. ClearUpdatedLevels
  // invalidates the reference.
  return _loading.UpdatedLevelsPacks[tag];
}

bool LevelProviderService::IsLevelUpdated(const std::string& tag, int number) const {
  return std::ranges::any_of(GetUpdatedLevels(tag), Holds(number));
}

bool LevelProviderService::RemoveFromUpdated(const std::string& tag, int number) {
  // The whole pack's entry goes: removing level 7 of a pack 1 to 50 clears the mark from level 8
  // as well.
  return std::erase_if(_loading.UpdatedLevelsPacks[tag], Holds(number)) > 0;
}

void LevelProviderService::ClearUpdatedLevels() { _loading.UpdatedLevelsPacks.clear(); }

Task<std::optional<std::string>> LevelProviderService::ReadLevel(std::string tag, int index) {
  // Beyond the track's last level there is nothing to wait for.
  const auto track = _profile.LevelsInfo->find(tag);
  if (track != _profile.LevelsInfo->end() && index > track->second.LevelsCount) co_return std::nullopt;
  auto text = co_await ReadSound(tag, index, false);
  // The wait for a pack may end before the track's load does, so a second read is made only if the
  // load is still running.
  if (!text && !_loading.WaitForTrack(tag).IsCompleted()) {
    co_await _loading.WaitForTrack(tag);
    text = co_await ReadSound(tag, index, false);
  }
  // Only a level that the track should have justifies this, since the track's other cached levels
  // go too. By now the earlier load has ended, so LoadLevels does not return early.
  if (!text && _loading.GetRangeForLevel(tag, index)) {
    RemoveLevelFolder(tag);
    co_await PrepareLevels(tag);
    text = co_await ReadSound(tag, index, true);
  }
  _profile.Save();
  co_return text;
}

Task<std::optional<std::string>> LevelProviderService::ReadWhenDelivered(std::string tag, int index) {
  co_await WaitForLevelLoad(tag, index);
  const auto range = _loading.GetRangeForLevel(tag, index);
  if (!range) co_return std::nullopt;
  const TrackCache cache(tag);
  cache.TryExtractToFolder(*range);
  co_return Files::ReadText(cache.PathOf(LevelPacks::LevelName(index)));
}

Task<std::optional<std::string>> LevelProviderService::ReadSound(std::string tag, int index, bool isLastTry) {
  auto text = co_await ReadWhenDelivered(tag, index);
  if (!text) co_return std::nullopt;
  try {
    _loading.CheckLevel(fmt::format("{}/{}", tag, LevelPacks::LevelName(index)), *text);
  } catch (const IoError& damage) {
    // On the last try the damage reaches the caller. Before that it becomes no text, the same as a
    // missing file, which sends ReadLevel on to its next step.
    if (isLastTry) throw;
    LogWarning(fmt::format("{}; the track is taken afresh", damage.what()));
    co_return std::nullopt;
  }
  co_return text;
}

}  // namespace Kelvane::Core
