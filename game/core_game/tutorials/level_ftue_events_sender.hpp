#pragma once

#include "game/analytics/ftue_events_sender.hpp"

namespace Kelvane::Zovavod {

class BoosterActivator;
class CommonLevelsProgress;

/// Reports a new player's first steps in the levels, each once. The steps of the first two levels are the campaign's:
/// the levels of an event mode or of the space league, numbered from 1 too, send none of them.
class LevelFtueEventsSender final : public FtueEventsSender {
 public:
  LevelFtueEventsSender(Core::AnalyticsService& analytics, IEventsListener& events, FtueProfile& profile,
                        Core::UserInfo& userInfo, BoosterActivator& boosterActivator, CommonLevelsProgress& levels)
      : FtueEventsSender(analytics, events, profile, userInfo), _boosterActivator(boosterActivator), _levels(levels) {}

 private:
  void SubscribeSteps() override;

  BoosterActivator& _boosterActivator;
  CommonLevelsProgress& _levels;
};

}  // namespace Kelvane::Zovavod
