/*
 * Runs one TrackLoad per tag and answers waits from the load kept for that tag. A level is turned
 * into its pack by the saved track's level count and the configured pack size, so both must agree
 * with the packs being loaded. Packs that a load reports as changed gather in UpdatedLevelsPacks
 * until they are removed.
 */
#include "core/levels/level_loading_service.hpp"

#include "core/config/common_config.hpp"
#include "core/config/remote_config_service.hpp"
#include "core/levels/track_load.hpp"
#include "core/profile/common_profile.hpp"
#include "core/saves/profile_service.hpp"
#include "engine/async/time.hpp"

namespace Kelvane::Core {

void LevelLoadingService::Describe(Type<LevelLoadingService>& type) {
  type.Bases<Service>();
  RequireService<ProfileService, RemoteConfigService>(type);
}

Task<> LevelLoadingService::LoadLevels(std::string tag) {
  // A tag without a load counts as finished, so the first call goes on. A call during a load
  // returns at once and does not join it.
  if (!WaitForTrack(tag).IsCompleted()) co_return;
  const TrackCache cache(tag);
  const TrackLoad::Settings settings{.Link = _config.LevelsLink,
                                     .PackSize = _config.LevelsPackSize,
                                     .TimeoutSeconds = static_cast<float>(_config.LevelsLoadTimeout),
                                     .Check = _check,
                                     .LogError = [this](std::string_view message) { LogError(message); },
                                     .OnPackUpdated = [this, tag](PackRange range) { AddToUpdated(tag, range); }};
  _loads[tag] = std::make_shared<TrackLoad>(cache, (*_profile.LevelsInfo)[tag], settings);
  co_await _loads[tag]->Start();
}

Task<> LevelLoadingService::WaitForLevelLoad(const std::string& tag, int number) const {
  const auto range = GetRangeForLevel(tag, number);
  // A level outside the track, or a track never loaded, gives a finished task, so the caller does
  // not hang.
  return range && _loads.contains(tag) ? _loads.at(tag)->WaitForPack(*range) : Task<>();
}

Task<> LevelLoadingService::WaitForTrack(const std::string& tag) const {
  return _loads.contains(tag) ? _loads.at(tag)->Finished() : Task<>();
}

std::optional<PackRange> LevelLoadingService::GetRangeForLevel(const std::string& tag, int number) const {
  const int count = _profile.LevelsInfo->contains(tag) ? _profile.LevelsInfo->at(tag).LevelsCount : 0;
  if (number < 1 || number > count) return std::nullopt;
  return LevelPacks::RangeOf(number, count, _config.LevelsPackSize);
}

void LevelLoadingService::AddToUpdated(const std::string& tag, PackRange range) {
  auto& packs = UpdatedLevelsPacks[tag];
  // A pack reported twice stays listed once, with the time of its first report.
  if (std::ranges::count(packs, range, &UpdatedLevelsPackInfo::UpdatedLevelsRange) == 0)
    packs.push_back({range, Time::LocalNow()});
}

}  // namespace Kelvane::Core
