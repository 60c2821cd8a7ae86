#pragma once

#include <string>

#include "engine/async/task.hpp"

namespace Kelvane::Core {
class AnalyticsService;
class CommonProfile;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CommonLevelsProgress;

/// Tells analytics where the player stands.
class AnalyticsHelper final : public Object {
 public:
  AnalyticsHelper(Core::AnalyticsService& analytics, Core::CommonProfile& profile, CommonLevelsProgress& levels)
      : _analytics(analytics), _profile(profile), _levels(levels) {}

  /// The current event's id, "space" or "default".
  std::string GetLevelMode() const;
  void LogUserProperties(int levelNumber) const;
  /// For the current level.
  Task<> LogUserProperties() const;

 private:
  Core::AnalyticsService& _analytics;
  Core::CommonProfile& _profile;
  CommonLevelsProgress& _levels;
};

}  // namespace Kelvane::Zovavod
