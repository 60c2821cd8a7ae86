#pragma once

#include <string>
#include <vector>

#include "core/profile/profile_section.hpp"
#include "engine/base/disposable.hpp"
#include "game/data/meta/star_price.hpp"
#include "game/data/rewards/bonus_type.hpp"

namespace Kelvane::Core {
class CommonProfile;
}  // namespace Kelvane::Core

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
  /// The tasks that the player holds, once each.
  bool IsTaskCompleted(const std::string& taskId) const;

  /// The source that its tasks were taken from; empty for "default".
  std::string ConfigId;
  /// Empty until a location has been started.
  std::string Id;
  LocationState State = LocationState::Locked;
  /// In the order they were bought.
  std::vector<std::string> CompletedTasks;
  bool IsIntroShown = false;
};

/// A bought task whose stars may not be on disk yet: the count that paying for it brings the wallet's count of task
/// purchases to, and its price. Empty once the balance is saved too. A record of an older version names no count.
struct UnsettledPurchase {
  static void Describe(Type<UnsettledPurchase>& type);
  /// Whether the wallet, whose count of task purchases stands at `paid`, holds the payment: a record of an older
  /// version cannot tell, and is taken as held, so that its stars are never taken twice.
  bool IsPaid(int paid) const { return Count < 1 || paid >= Count; }

  std::string TaskId;
  int Count = 0;
  StarPrice Cost;
  /// The area's chest, when the purchase finished the area: it is paid with the stars, in the same write.
  std::vector<BonusRewardData> Chest;
};

/// What the task list of a location keeps between two openings, in the regular game or in an event mode.
class IMetaProgress {
 public:
  virtual ~IMetaProgress() = default;

  virtual std::string LastBoughtTaskId() const = 0;
  virtual std::vector<std::string> LastAvailableTaskIds() const = 0;
  virtual void SetLastAvailableTaskIds(std::vector<std::string> ids) = 0;
  virtual void SetLastBoughtTaskId(const std::string& id) = 0;
  virtual void ClearLastAvailableTaskIds() = 0;
  virtual void ClearLastBoughtTask() = 0;
  virtual void Save() = 0;
};

/// The player's way through the regular game's locations. Whoever changes it saves it.
class MetaProgress final : public Core::ProfileSection, public IMetaProgress {
 public:
  static void Describe(Type<MetaProgress>& type);
  void Construct(Core::CommonProfile& wallet) { _wallet = &wallet; }

  /// Ends the record of the unsettled purchase once the wallet is on disk: now, or at the wallet's next write.
  void SettleOnceTheWalletIsSaved();

  bool IsLocationFinished(const std::string& locationId) const;
  void SetLocationFinished(const std::string& locationId);
  void UnsetLocationFinished(const std::string& locationId) { std::erase(FinishedLocations, locationId); }
  void SetLocationProgress(const LocationProgressModel& model) { CurrentLocation = model; }
  void SetLocationIntroShown() { CurrentLocation.IsIntroShown = true; }
  void SetAvailableTasksAmount(int amount) { AvailableTasksAmount = amount; }
  void SetLocationsCount(int count) { LocationsCount = count; }
  void SetEarnStarsAsShown() { IsEarnStarsShown = true; }
  void SetTasksReopened() { IsTasksReopened = true; }
  void SetNewAreaNotification(bool isOn) { IsNewAreaNotification = isOn; }

  std::string LastBoughtTaskId() const override { return _lastBoughtTaskId; }
  std::vector<std::string> LastAvailableTaskIds() const override { return _lastAvailableTaskIds; }
  void SetLastAvailableTaskIds(std::vector<std::string> ids) override { _lastAvailableTaskIds = std::move(ids); }
  void SetLastBoughtTaskId(const std::string& id) override { _lastBoughtTaskId = id; }
  void ClearLastAvailableTaskIds() override { _lastAvailableTaskIds.clear(); }
  void ClearLastBoughtTask() override { _lastBoughtTaskId.clear(); }
  void Save() override { ProfileSection::Save(); }
  void Save(bool immediately) { ProfileSection::Save(immediately); }

  /// The stars for levels passed before there were stars have been granted.
  bool IsEarnStarsShown = false;
  bool IsTasksReopened = false;
  LocationProgressModel CurrentLocation;
  int LocationsCount = 0;
  int AvailableTasksAmount = 0;
  std::vector<std::string> FinishedLocations;
  bool IsNewAreaNotification = true;
  UnsettledPurchase Unsettled;

 private:
  void BumpTo301();
  void BumpTo492();

  std::string _lastBoughtTaskId;
  std::vector<std::string> _lastAvailableTaskIds;
  Core::CommonProfile* _wallet = nullptr;
  Disposable _walletSaved;
};

}  // namespace Kelvane::Zovavod
