/*
 * Looks the track up with `find`, so that asking for the count never adds an entry to the profile.
 */
#include "game/data/levels/daily_track.hpp"

#include "core/profile/common_profile.hpp"

namespace Kelvane::Zovavod {

int DailyTrack::DailyChallengeLevelsCount() const {
  const auto found = _profile.LevelsInfo->find(Tag);
  return found == _profile.LevelsInfo->end() ? 0 : found->second.LevelsCount;
}

}  // namespace Kelvane::Zovavod
