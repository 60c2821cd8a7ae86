#pragma once

#include <string>

#include "core/daily/daily_challenge_event_service.hpp"

namespace Kelvane::Core {
class CommonProfile;
}

namespace Kelvane::Zovavod {

/// The track of the daily challenge's levels. Its count is what the calendar's rule of a day's level counts in, so a
/// day plays the level that its reports name.
class DailyTrack final : public Core::IDailyChallengeInstruction {
 public:
  static inline const std::string Tag = "daily";

  explicit DailyTrack(Core::CommonProfile& profile) : _profile(profile) {}

  /// 0 until the track's levels have been loaded once.
  int DailyChallengeLevelsCount() const override;

 private:
  Core::CommonProfile& _profile;
};

}  // namespace Kelvane::Zovavod
