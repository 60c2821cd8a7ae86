#pragma once

#include "core/profile/levels_info.hpp"
#include "core/profile/profile_section.hpp"
#include "game/data/levels/saved_level.hpp"

namespace Kelvane::Core {
class CommonProfile;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// The unfinished level of the regular game, and a few counters of the player's.
class PlayerProgress final : public Core::ProfileSection, public SavedLevel {
 public:
  explicit PlayerProgress(Core::CommonProfile& commonProfile) : _commonProfile(commonProfile) {}
  static void Describe(Type<PlayerProgress>& type);

  /// One more than the passed levels of the common track, even when it has no more.
  int CurrentLevel() const;
  /// Once true, it stays so.
  bool CanShowNewsFeed(int showLevelNumber);
  void ResetSpaceLeagueRound();

  bool IsFirstGame = true;
  bool NewsFeedUnlocked = false;
  int AnimalsSwipesCount = 0;
  int BoostersUsedCount = 0;
  bool IsLevelProgressRestored = false;

 private:
  Core::LevelsInfo& Track(const std::string& tag) const;
  void BumpTo230();
  void BumpTo300();
  void BumpTo340();
  void BumpTo314();
  void BumpTo315();
  void BumpTo420();
  void BumpTo431();
  Task<> WhenCommonProfileIsLoaded(std::function<void()> migrate);

  Core::CommonProfile& _commonProfile;

  // What older versions counted here. Only the migrations read it.
  ReactiveProperty<int> _currentSpaceRound;
  ReactiveProperty<int> _spaceLevelsPassed;
  int _passedLevels = 0;
  ReactiveProperty<int> _levelsPassed;
};

}  // namespace Kelvane::Zovavod
