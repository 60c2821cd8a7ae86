/*
 * Sends the player's game mode and level numbers to analytics as user properties. The overload
 * without arguments waits for the profile section, finds the number of the current level and
 * passes it to the overload that logs.
 */
#include "game/analytics/analytics_helper.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/base/strings.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/levels/level_info.hpp"
#include "game/data/levels/level_lost_reason.hpp"

namespace Kelvane::Zovavod {

std::string AnalyticsHelper::GetLevelMode() const {
  if (_levels.IsEventLevel()) return Strings::ToLower(_levels.CurrentEvent());
  return DescriptionOf(_levels.IsSpaceLeague() ? LevelMode::Space : LevelMode::Default);
}

void AnalyticsHelper::LogUserProperties(int levelNumber) const {
  // Holds a number between 0 and the level count: with 50 levels, 51 is sent as 50. The count is
  // raised to at least 0 because std::clamp is undefined when its upper bound is below its lower
  // one.
  const auto inTrack = [count = std::max(_levels.GetLevelsCount(), 0)](int number) {
    return std::clamp(number, 0, count);
  };
  _analytics.LogUserProperties({{"game_mode", GetLevelMode()},
                                {"level", inTrack(levelNumber)},
                                {"max_level", inTrack(_levels.CurrentLevelNumber())}});
}

Task<> AnalyticsHelper::LogUserProperties() const {
  co_await _profile.WaitForSection();
  // An event level needs no level info; on other tracks nothing is logged when there is none.
  if (_levels.IsEventLevel()) {
    LogUserProperties(_levels.CurrentLevelNumber());
  } else if (const auto level = co_await _levels.GetLevelInfo()) {
    LogUserProperties(level->LevelNumber);
  }
}

}  // namespace Kelvane::Zovavod
