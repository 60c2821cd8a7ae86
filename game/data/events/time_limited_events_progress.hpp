#pragma once

#include <map>
#include <string>

#include "core/profile/profile_section.hpp"
#include "engine/base/disposable.hpp"
#include "engine/base/ordered_map.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/levels/saved_level.hpp"
#include "game/data/meta/meta_locations_cache.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/tutorials/meta_tutorial.hpp"
#include "game/data/tutorials/tutor_name.hpp"

namespace Kelvane::Zovavod {

/// The player's progress in one event mode, with its unfinished level.
struct EventProgressData : SavedLevel {
  static void Describe(Type<EventProgressData>& type);

  /// The mode is open for good.
  bool IsPurchased = false;
  LocationProgressModel CurrentLocation;
  /// Stands in when the configuration no longer has the mode.
  std::optional<EventConfigItemData> ConfigItemData;
  bool IsLocationFinished = false;
  std::vector<std::string> LastAvailableTaskIds;
  std::optional<std::string> LastBoughtTaskId;
  int AvailableTasksAmount = 0;
  bool IsNewAreaNotification = false;
  bool FirstEventLevelOpened = false;
  bool PreviewPaywallStarted = false;
  int LevelAttempts = 1;
  bool IsPreviewTutorialCompleted = false;
  OrderedMap<TutorName, int64_t> TutorProgresses;
  std::vector<TutorName> CompletedTutorials;
  /// A task bought and saved before the wallet with its new balance was: the next start pays it.
  UnsettledPurchase Unsettled;
};

/// Which event mode the player is in, and a record for each that they have entered. While a mode is current, its record
/// stands in for the sections of the regular game.
class TimeLimitedEventsProgress final : public Core::ProfileSection, public IMetaProgress, public IMetaTutorial {
 public:
  static void Describe(Type<TimeLimitedEventsProgress>& type);
  void Construct(Core::Wallet* wallet, Core::CommonProfile* common) {
    _wallet = wallet;
    _common = common;
  }

  /// A mode without a record is an error.
  EventProgressData& GetEventProgress(const std::string& eventId);
  EventProgressData& CurrentEventData() { return GetEventProgress(CurrentEvent.Value()); }
  void AddEventProgress(const std::string& eventId, const EventConfigItemData& configItemData, bool isPurchased);
  bool HasEventProgress(const std::string& eventId) const { return Progressions.contains(eventId); }
  bool IsEventOpened(const std::string& eventId) const;
  bool IsLocationFinished(const std::string& eventId) const;
  void SetLocationProgress(const std::string& eventId, const LocationProgressModel& model) {
    GetEventProgress(eventId).CurrentLocation = model;
  }
  void SetLocationIntroShown() { CurrentEventData().CurrentLocation.IsIntroShown = true; }
  void SetLocationFinished(const std::string& eventId, bool isFinished);
  /// The area button of the current mode's home page shows its new-area mark.
  bool IsNewAreaNotification() const { return CurrentEventRecord().IsNewAreaNotification; }
  void SetNewAreaNotification(bool isOn);
  /// Clears the mode's record of a task purchase once the wallet holds its payment on disk: now, or at the wallet's
  /// next save. Until then the record stays on disk, so that the next start pays what the wallet could not keep.
  void SettleOnceTheWalletIsSaved(const std::string& eventId);

  // The task list of the current mode's location. Without a current mode these are errors.
  std::string LastBoughtTaskId() const override;
  std::vector<std::string> LastAvailableTaskIds() const override;
  void SetLastAvailableTaskIds(std::vector<std::string> ids) override;
  void SetLastBoughtTaskId(const std::string& id) override;
  void ClearLastAvailableTaskIds() override;
  void ClearLastBoughtTask() override;
  void Save() override { ProfileSection::Save(); }

  // The farm's tutorial steps of the current mode, kept in its record. Without a current mode these are errors.
  void SetCompleted(TutorName name) override;
  bool IsCompleted(TutorName name) const override;
  void Save(bool immediately) { ProfileSection::Save(immediately); }

  /// Empty in the regular game.
  ReactiveProperty<std::string> CurrentEvent;
  OrderedMap<std::string, EventProgressData> Progressions;
  /// The modes that have been announced as new.
  std::vector<std::string> LastEventIds;
  Zovavod::CachedLocationsSource CachedLocationsSource;
  DateTime LastTimeModeOpen;
  std::vector<std::string> CurrentTleModeBubbleShown;
  Zovavod::EventSourceType EventSourceType = EventSourceType::None;

 private:
  /// A current mode without a record falls back to the regular game.
  void SectionLoaded() override;
  void BumpTo420();
  const EventProgressData& CurrentEventRecord() const;

  Core::Wallet* _wallet = nullptr;
  Core::CommonProfile* _common = nullptr;
  std::map<std::string, Disposable> _walletSaved;
};

}  // namespace Kelvane::Zovavod
