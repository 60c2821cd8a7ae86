#pragma once

#include "game/data/levels/level_info.hpp"

namespace Kelvane::Zovavod {

class SpaceLeagueProgress;
class TimeLimitedEventsProgress;
class ZovavodPassConfig;
class ZovavodPassCurrency;

/// The horseshoes of a won level, by its mode and difficulty, for the running season passes.
class ZovavodPassAccrual {
 public:
  ZovavodPassAccrual(ZovavodPassCurrency& currency, ZovavodPassConfig& config, TimeLimitedEventsProgress& events,
                     SpaceLeagueProgress& spaceLeague)
      : _currency(currency), _config(config), _events(events), _spaceLeague(spaceLeague) {}

  /// Never throws: a pass that cannot take its horseshoes is logged, and the win goes on.
  void AddForWonLevel(LevelType levelType);

 private:
  ZovavodPassCurrency& _currency;
  ZovavodPassConfig& _config;
  TimeLimitedEventsProgress& _events;
  SpaceLeagueProgress& _spaceLeague;
};

}  // namespace Kelvane::Zovavod
