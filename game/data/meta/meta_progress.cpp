#include "game/data/meta/meta_progress.hpp"

#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<LocationState>& values) {
  values.Add(LocationState::Locked, "Locked");
  values.Add(LocationState::InProgress, "InProgress");
  values.Add(LocationState::Built, "Built");
  values.Add(LocationState::Completed, "Completed");
}

void LocationProgressModel::Describe(Type<LocationProgressModel>& type) {
  type.Field("ConfigId", &LocationProgressModel::ConfigId);
  type.Field("Id", &LocationProgressModel::Id);
  type.Field("State", &LocationProgressModel::State);
  type.Field("CompletedTasks", &LocationProgressModel::CompletedTasks);
  type.Field("IsIntroShown", &LocationProgressModel::IsIntroShown);
}

void MetaProgress::Describe(Type<MetaProgress>& type) {
  using Self = MetaProgress;
  type.Bases<ProfileSection>();
  type.Field("IsEarnStarsShown", &Self::IsEarnStarsShown);
  type.Field("IsTasksReopened", &Self::IsTasksReopened);
  type.Field("CurrentLocation", &Self::CurrentLocation);
  type.Field("LocationsCount", &Self::LocationsCount).Range(0, Core::MostSavedCount);
  type.Field("AvailableTasksAmount", &Self::AvailableTasksAmount).Range(0, Core::MostSavedCount);
  type.Field("FinishedLocations", &Self::FinishedLocations);
  type.Field("IsNewAreaNotification", &Self::IsNewAreaNotification);
  type.Field("LastBoughtTaskId", &Self::LastBoughtTaskId);
  type.Field("LastAvailableTaskIds", &Self::LastAvailableTaskIds);
  Core::BumpToVersion(type, "3.0.1", &Self::BumpTo301);
}

bool MetaProgress::IsLocationFinished(const std::string& locationId) const {
  return Utilities::Contains(FinishedLocations, locationId);
}

void MetaProgress::SetLocationFinished(const std::string& locationId) {
  if (!IsLocationFinished(locationId)) FinishedLocations.push_back(locationId);
}

void MetaProgress::BumpTo301() {
  LastBoughtTaskId.clear();
  LastAvailableTaskIds.clear();
}

}  // namespace Kelvane::Zovavod
