/*
 * Works out which level is due and moves the player on after a win. The level comes from the
 * common track until that is finished or StayOnRepeat is set, then from the repeat track, first in
 * order and later from the front of RandomLevelsChain. Start-up begins the loads without waiting,
 * so GetLevelData and GetNextLevelData first wait until the loads have been planned or have
 * failed.
 */
#include "core/levels/level_progress_service.hpp"

#include "core/levels/level_loading_service.hpp"
#include "core/levels/level_provider_service.hpp"
#include "core/levels/track_load.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/base/saturating.hpp"

namespace Kelvane::Core {

using DefaultLevelsName::Common;
using DefaultLevelsName::Repeat;

namespace {

/// Drops the replays of levels that the track does not have, as after a failed download left it shorter than when
/// the chain was saved; true when any went.
bool DropUnknownLevels(LevelsInfo& track) {
  return std::erase_if(track.RandomLevelsChain,
                       [count = track.LevelsCount](int level) { return level < 1 || level > count; }) > 0;
}

}  // namespace

void LevelProgressService::Describe(Type<LevelProgressService>& type) {
  type.Bases<Service>();
  RequireService<LevelProviderService>(type);
}

Task<LevelData> LevelProgressService::GetLevelData() {
  co_await _tracksPlanned.GetTask();
  co_return IsCommonLevelsMode() ? LevelData{Common, Track(Common).CurrentLevelNumber()}
                                 : LevelData{Repeat, GetRepeatLevelNumber()};
}

Task<LevelData> LevelProgressService::GetNextLevelData() {
  co_await _tracksPlanned.GetTask();
  // With 3 levels passed, level 4 is due and 5 follows, hence the 2. With 9 of 10 passed this
  // gives 11, so the next level comes from the repeat track.
  const int nextCommon = Track(Common).PassedLevels.Value() + 2;
  if (nextCommon <= Track(Common).LevelsCount && !StayOnRepeat) co_return LevelData{Common, nextCommon};

  LevelsInfo& repeat = Track(Repeat);
  if (!repeat.IsFinished()) co_return LevelData{Repeat, repeat.CurrentLevelNumber()};
  if (DropUnknownLevels(repeat)) _profile.Save();
  // The chain's first entry is the level due, which stays; once it is the round's last, the next comes from a new
  // round behind it.
  if (repeat.RandomLevelsChain.size() < 2) {
    // An empty chain gets two rounds, because a round may hold a single level and the return below
    // needs a second entry.
    if (repeat.RandomLevelsChain.empty()) AddShuffledRound();
    AddShuffledRound();
    _profile.Save();
  }
  co_return LevelData{Repeat, repeat.RandomLevelsChain.at(1)};
}

bool LevelProgressService::IsCommonLevelsMode() const { return !Track(Common).IsFinished() && !StayOnRepeat; }

int LevelProgressService::GetRepeatLevelNumber() {
  LevelsInfo& repeat = Track(Repeat);
  if (!repeat.IsFinished()) {
    // An unfinished track is played in order, so any old chain is dropped and shuffled play later
    // begins with a fresh round.
    repeat.RandomLevelsChain.clear();
    return repeat.CurrentLevelNumber();
  }
  // This goes before the empty test, since it may remove the chain's last entry.
  if (DropUnknownLevels(repeat)) _profile.Save();
  if (repeat.RandomLevelsChain.empty()) AddShuffledRound();
  return repeat.RandomLevelsChain.front();
}

void LevelProgressService::Increase() {
  // The reset and the choice of track must precede the change to PassedLevels: winning the common
  // track's last level makes CurrentTrack give the repeat track.
  ResetLevelAttempts();
  LevelsInfo& track = CurrentTrack();
  if (!track.IsFinished()) {
    track.PassedLevels.Set(SaturatingAdd(track.PassedLevels.Value(), 1));
  } else if (!track.RandomLevelsChain.empty()) {
    track.RandomLevelsChain.erase(track.RandomLevelsChain.begin());
  }
  // Replays count here too, whereas PassedLevels stays as it is once the track is finished.
  track.CompletedLevelsCount.Set(SaturatingAdd(track.CompletedLevelsCount.Value(), 1));
  _profile.Save();
}

void LevelProgressService::Fail() {
  CurrentTrack().LevelAttempts.Set(SaturatingAdd(CurrentTrack().LevelAttempts.Value(), 1));
}

void LevelProgressService::ResetLevelAttempts() { CurrentTrack().LevelAttempts.Set(1); }

Task<> LevelProgressService::InitializeAsync() {
  LoadTracks().Forget();
  return {};
}

Task<> LevelProgressService::LoadTracks() {
  std::vector<Task<>> loads;
  for (const auto& [tag, track] : *_profile.LevelsInfo) {
    if (TrackLoad::IsShipped(tag)) {
      loads.push_back(LoadTrack(tag));
    } else {
      // Its progress stays in the save, in case the track comes back.
      Log::Warning(fmt::format("The saved levels of \"{}\" are of a track that the app does not have", tag));
    }
  }
  co_await WhenAll(loads);
  _tracksPlanned.TrySetResult();
}

Task<> LevelProgressService::LoadTrack(std::string tag) {
  try {
    co_await _loading.LoadLevels(tag);
  } catch (const std::runtime_error&) {
    // The failure ends here so that WhenAll completes and _tracksPlanned is set; otherwise one bad
    // track would leave GetLevelData waiting.
    LogException(std::current_exception());
  }
}

LevelsInfo& LevelProgressService::Track(const std::string& tag) const { return _profile.LevelsInfo->at(tag); }

LevelsInfo& LevelProgressService::CurrentTrack() const { return Track(IsCommonLevelsMode() ? Common : Repeat); }

void LevelProgressService::AddShuffledRound() {
  // At least one entry, even for a track with no levels, so that callers can read the chain's
  // front; the round is then just level 1.
  std::vector<int> round(std::max(Track(Repeat).LevelsCount, 1));
  std::iota(round.begin(), round.end(), 1);
  Random::Game().Shuffle(round);
  std::vector<int>& chain = Track(Repeat).RandomLevelsChain;
  chain.insert(chain.end(), round.begin(), round.end());
}

}  // namespace Kelvane::Core
