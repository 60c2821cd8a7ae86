#pragma once

#include "game/analytics/ftue_events_sender.hpp"

namespace Kelvane::Zovavod {

class BoosterActivator;

/// Reports a new player's first steps in the levels, each once.
class LevelFtueEventsSender final : public FtueEventsSender {
 public:
  LevelFtueEventsSender(Core::AnalyticsService& analytics, IEventsListener& events, FtueProfile& profile,
                        Core::UserInfo& userInfo, BoosterActivator& boosterActivator)
      : FtueEventsSender(analytics, events, profile, userInfo), _boosterActivator(boosterActivator) {}

 private:
  void SubscribeSteps() override;

  BoosterActivator& _boosterActivator;
};

}  // namespace Kelvane::Zovavod
