#pragma once

#include <string>
#include <vector>

#include "core/profile/profile_section.hpp"

namespace Kelvane::Zovavod {

enum class LocationState {
  Locked,
  InProgress,
  /// Every task is bought. It stays current until the next location is started.
  Built,
  Completed,
};
void DescribeEnum(Enum<LocationState>& values);

struct LocationProgressModel {
  static void Describe(Type<LocationProgressModel>& type);

  /// The source that its tasks were taken from; empty for "default".
  std::string ConfigId;
  /// Empty until a location has been started.
  std::string Id;
  LocationState State = LocationState::Locked;
  /// In the order they were bought.
  std::vector<std::string> CompletedTasks;
  bool IsIntroShown = false;
};

/// The player's way through the regular game's locations. Whoever changes it saves it.
class MetaProgress final : public Core::ProfileSection {
 public:
  static void Describe(Type<MetaProgress>& type);

  bool IsLocationFinished(const std::string& locationId) const;
  void SetLocationFinished(const std::string& locationId);
  void UnsetLocationFinished(const std::string& locationId) { std::erase(FinishedLocations, locationId); }

  /// The stars for levels passed before there were stars have been granted.
  bool IsEarnStarsShown = false;
  bool IsTasksReopened = false;
  LocationProgressModel CurrentLocation;
  int LocationsCount = 0;
  int AvailableTasksAmount = 0;
  std::vector<std::string> FinishedLocations;
  bool IsNewAreaNotification = true;
  std::string LastBoughtTaskId;
  std::vector<std::string> LastAvailableTaskIds;

 private:
  void BumpTo301();
};

}  // namespace Kelvane::Zovavod
