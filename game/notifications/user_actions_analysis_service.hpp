#pragma once

#include <string>

#include "core/services/service.hpp"

namespace Kelvane::Zovavod {

class LocationsConfigProvider;
class MetaProgress;
class PlayerProgress;

/// Whether the player has done anything since the game started: swiped an animal, used a booster or bought a task.
class UserActionsAnalysisService final : public Core::Service {
 public:
  UserActionsAnalysisService(MetaProgress& metaProgress, LocationsConfigProvider& locations,
                             PlayerProgress& playerProgress)
      : _metaProgress(metaProgress), _locations(locations), _playerProgress(playerProgress) {}
  static void Describe(Type<UserActionsAnalysisService>& type);
  std::string LogTag() const override { return "UserActionsAnalysis"; }

  /// Takes what the player has done so far as the baseline; the app does at its start.
  void ResetUserActions();
  bool UserIsNotActive() const;
  /// Of the current location; -1 when its setup is not known.
  int GetTasksToCompleteCount() const;

 private:
  MetaProgress& _metaProgress;
  LocationsConfigProvider& _locations;
  PlayerProgress& _playerProgress;
  std::string _lastBoughtTaskId;
  int _animalsSwipes = 0;
  int _boostersUsed = 0;
};

}  // namespace Kelvane::Zovavod
