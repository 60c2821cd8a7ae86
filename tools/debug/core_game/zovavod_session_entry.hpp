#pragma once

#include "engine/async/task.hpp"
#include "engine/di/container.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Zovavod {
class CommonLevelsProgress;
}

namespace Kelvane::Tools {

class DebugProfile;

/// The cheats of a level: jump, skip, reset, boosters, sounds, timer speed and the fast mode.
class ZovavodSessionEntry final : public Object, public IDebugEntry {
 public:
  ZovavodSessionEntry(Container& level, Zovavod::CommonLevelsProgress& levels, DebugProfile& profile);

  std::string Name() const override { return "Cheats"; }
  bool Foldable() const override { return false; }
  float SortingWeight() const override { return 0.1f; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;
  /// A second after a restart began, the level that then runs goes on if it is paused, as after the pause's restart.
  /// The level that the restart ended is gone by then, so its runtime is never the one resumed.
  static Task<> ResumeTheLevelSoon();

 private:
  enum class LevelsState { NotLoaded, Loading, Loaded };

  void DrawLevels();
  void DrawBoosters();
  void DrawToggles();
  void DrawButtons();

  Task<> LoadAllLevelsAsync();
  void LoadLevel(int index);
  void SkipLevel();
  /// Whether the cached level list can be shown: it holds at least the names of every level of the repeat track,
  /// and the league is not on.
  void SetState();
  void SetPassedLevels(const std::string& track, int count);
  /// The stars of the track's currency and the season pass's horseshoes of a win of the level played.
  void GrantStars();
  /// Pressed is the index of "+1", "+5" or "Clear".
  void ChangeBooster(Zovavod::BonusType booster, int pressed);
  void RestartLevel();

  /// A cheat may reach anything in the level.
  Container& _level;
  Zovavod::CommonLevelsProgress& _levels;
  DebugProfile& _profile;
  LevelsState _levelsState = LevelsState::NotLoaded;
  int64_t _customLevelNumber = 1;
  Zovavod::BonusType _pickedBooster = Zovavod::BonusType::Hint;
  DebugEntryResult _result = DebugEntryResult::Nothing;
  Disposable _fastMode;
};

}  // namespace Kelvane::Tools
