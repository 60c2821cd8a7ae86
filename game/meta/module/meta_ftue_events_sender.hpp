#pragma once

#include "game/analytics/ftue_events_sender.hpp"
#include "game/events/meta_events_listener.hpp"

namespace Kelvane::Zovavod {

/// Reports a new player's first look at the farm, first play from it and first visit to the settings, each once.
class MetaFtueEventsSender final : public FtueEventsSender {
 public:
  MetaFtueEventsSender(Core::AnalyticsService& analytics, MetaEventsListener& events, FtueProfile& profile,
                       Core::UserInfo& userInfo)
      : FtueEventsSender(analytics, events, profile, userInfo) {}

 private:
  /// The first offer looked at is reported with the offers, which the game does not have yet.
  void SubscribeSteps() override;
};

}  // namespace Kelvane::Zovavod
