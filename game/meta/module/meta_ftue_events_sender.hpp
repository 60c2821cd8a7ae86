#pragma once

#include "game/analytics/ftue_events_sender.hpp"
#include "game/events/meta_events_listener.hpp"

namespace Kelvane::Zovavod {

class LtoProfile;

/// Reports a new player's first look at the farm, first play from it, first visit to the settings and first offer
/// opened, each once.
class MetaFtueEventsSender final : public FtueEventsSender {
 public:
  MetaFtueEventsSender(Core::AnalyticsService& analytics, MetaEventsListener& events, FtueProfile& profile,
                       Core::UserInfo& userInfo, LtoProfile& ltoProfile)
      : FtueEventsSender(analytics, events, profile, userInfo), _ltoProfile(ltoProfile) {}

 private:
  void SubscribeSteps() override;

  LtoProfile& _ltoProfile;
};

}  // namespace Kelvane::Zovavod
