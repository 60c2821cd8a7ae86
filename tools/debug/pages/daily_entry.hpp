#pragma once

#include "engine/describe/injection.hpp"
#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Core {
class CommonProfile;
class DailyChallengeEventService;
class DailyChallengeProfile;
class DailyGiftProcessor;
class ProgressChestProcessor;
}  // namespace Kelvane::Core

namespace Kelvane::Tools {

/// On the farm, the daily features' state and shortcuts through them: passes every day of the month up to today, makes
/// the daily gift due, and adds the progress chest's points.
class DailyEntry final : public IDebugEntry {
 public:
  DailyEntry(Core::DailyChallengeProfile& calendar, Core::DailyChallengeEventService& events,
             Core::CommonProfile& common, Named<Core::DailyGiftProcessor, "daily_gift"> gift,
             Named<Core::ProgressChestProcessor, "progress_chest"> chest)
      : _calendar(calendar), _events(events), _common(common), _gift(gift), _chest(chest) {}

  std::string Name() const override { return "Daily"; }
  float SortingWeight() const override { return 20; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

 private:
  Core::DailyChallengeProfile& _calendar;
  Core::DailyChallengeEventService& _events;
  Core::CommonProfile& _common;
  Core::DailyGiftProcessor& _gift;
  Core::ProgressChestProcessor& _chest;
};

}  // namespace Kelvane::Tools
