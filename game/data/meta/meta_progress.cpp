/*
 * Describes the player's saved way through the locations and closes the record of a purchase once
 * the wallet has saved its side. The record, Unsettled, is itself part of the saved data and is
 * emptied only when the wallet's save has succeeded, at once or through a one-time subscription.
 * Construct() has to hand over the wallet before that, because without one the record is emptied
 * straight away.
 */
#include "game/data/meta/meta_progress.hpp"

#include "core/assets/content_catalog.hpp"
#include "core/profile/common_profile.hpp"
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

void UnsettledPurchase::Describe(Type<UnsettledPurchase>& type) {
  type.Field("TaskId", &UnsettledPurchase::TaskId);
  // The lower bound 0 is also the value that IsPaid() takes as already held. With a Count of 5, a
  // wallet count of 4 means the payment is still owed, and 5 means it is held.
  type.Field("Count", &UnsettledPurchase::Count).Range(0, Core::MostSavedCount);
  type.Field("Cost", &UnsettledPurchase::Cost);
  type.Field("Chest", &UnsettledPurchase::Chest);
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
  type.Field("LastBoughtTaskId", &Self::_lastBoughtTaskId);
  type.Field("LastAvailableTaskIds", &Self::_lastAvailableTaskIds);
  type.Field("Unsettled", &Self::Unsettled);
  Core::BumpToVersion(type, "3.0.1", &Self::BumpTo301);
  // Saves before it go with downloaded locations of an older layout, which the next downloads replace.
  Core::BumpToVersion(type, "4.9.2", &Self::BumpTo492);
}

// Works on the content cache alone; no field of this section changes.
void MetaProgress::BumpTo492() { Core::ContentCatalog::ClearCache(); }

bool LocationProgressModel::IsTaskCompleted(const std::string& taskId) const {
  return Utilities::Contains(CompletedTasks, taskId);
}

bool MetaProgress::IsLocationFinished(const std::string& locationId) const {
  return Utilities::Contains(FinishedLocations, locationId);
}

void MetaProgress::SetLocationFinished(const std::string& locationId) {
  // The test keeps each id in the list at most once, however often a location is reported
  // finished.
  if (!IsLocationFinished(locationId)) FinishedLocations.push_back(locationId);
}

void MetaProgress::SettleOnceTheWalletIsSaved() {
  // Saves immediately, so that the emptied record replaces the old one on disk soon after the
  // wallet's save. The lambda may run later from the subscription, and it uses this object then.
  const auto settle = [this] {
    Unsettled = {};
    Save(/*immediately=*/true);
  };
  // Drops the subscription of an earlier call before SaveNow(), whose save could otherwise trigger
  // it and settle a second time.
  _walletSaved = {};
  if (!_wallet || _wallet->SaveNow()) return settle();
  // The record stays on disk, so that the next start pays what the wallet could not keep.
  _walletSaved = _wallet->OnSectionDidSave().Take(1).Subscribe(settle);
}

// Forgets only what the task list kept between two openings; the current and finished locations
// stay as they are.
void MetaProgress::BumpTo301() {
  _lastBoughtTaskId.clear();
  _lastAvailableTaskIds.clear();
}

}  // namespace Kelvane::Zovavod
