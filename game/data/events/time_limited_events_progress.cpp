/*
 * Keeps one record per event mode in `Progressions`, keyed by event id, while `CurrentEvent` says
 * which of them is being played. The task list and tutorial methods work on the current mode's
 * record and throw when there is none, so a mode needs AddEventProgress before it becomes current.
 * The questions that take an id treat a missing record as "no" instead. Changes stay in memory
 * until the caller saves, except that settling a purchase and the 4.2.0 step save by themselves.
 */
#include "game/data/events/time_limited_events_progress.hpp"

#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/base/log.hpp"

namespace Kelvane::Zovavod {

void EventProgressData::Describe(Type<EventProgressData>& type) {
  type.Field("IsPurchased", &EventProgressData::IsPurchased);
  type.Field("CurrentLocation", &EventProgressData::CurrentLocation);
  type.Field("ConfigItemData", &EventProgressData::ConfigItemData);
  type.Field("IsLocationFinished", &EventProgressData::IsLocationFinished);
  type.Field("LastAvailableTaskIds", &EventProgressData::LastAvailableTaskIds);
  type.Field("LastBoughtTaskId", &EventProgressData::LastBoughtTaskId);
  type.Field("AvailableTasksAmount", &EventProgressData::AvailableTasksAmount).Range(0, Core::MostSavedCount);
  type.Field("IsNewAreaNotification", &EventProgressData::IsNewAreaNotification);
  type.Field("FirstEventLevelOpened", &EventProgressData::FirstEventLevelOpened);
  type.Field("PreviewPaywallStarted", &EventProgressData::PreviewPaywallStarted);
  type.Field("RevivedCurrentLevel", &EventProgressData::RevivedCurrentLevel);
  // This name and the next two differ from their members. The strings are what a save holds, so a
  // member can be renamed freely but its string cannot.
  type.Field("OnFieldItems", &EventProgressData::OnFieldAnimals);
  type.Field("StackItems", &EventProgressData::StackAnimals);
  type.Field("EatenItems", &EventProgressData::EatenAnimal);
  // Starts at 1, like the member's default: the attempt under way is counted.
  type.Field("LevelAttempts", &EventProgressData::LevelAttempts).Range(1, Core::MostSavedCount);
  type.Field("AddedCell", &EventProgressData::AddedCell);
  type.Field("UsedLamp", &EventProgressData::UsedLamp);
  type.Field("ShownClock", &EventProgressData::ShownClock);
  type.Field("ClockTutorialTriggered", &EventProgressData::ClockTutorialTriggered);
  // Unlike the counts around it, this value may be -1, so a reader must not assume zero or more.
  type.Field("CurTimerValue", &EventProgressData::CurTimerValue).Range(-1, Core::MostSavedCount);
  type.Field("CurAIHits", &EventProgressData::CurAIHits).Range(0, Core::MostSavedCount);
  type.Field("Shuffled", &EventProgressData::Shuffled);
  type.Field("IsPreviewTutorialCompleted", &EventProgressData::IsPreviewTutorialCompleted);
  type.Field("TutorProgresses", &EventProgressData::TutorProgresses).Range(0, Core::MostSavedCount);
  type.Field("CompletedTutorials", &EventProgressData::CompletedTutorials);
  type.Field("Unsettled", &EventProgressData::Unsettled);
}

void TimeLimitedEventsProgress::Describe(Type<TimeLimitedEventsProgress>& type) {
  type.Bases<ProfileSection>();
  type.Field("CurrentEvent", &TimeLimitedEventsProgress::CurrentEvent);
  type.Field("Progressions", &TimeLimitedEventsProgress::Progressions);
  type.Field("LastEventIds", &TimeLimitedEventsProgress::LastEventIds);
  type.Field("CachedLocationsSource", &TimeLimitedEventsProgress::CachedLocationsSource);
  type.Field("LastTimeModeOpen", &TimeLimitedEventsProgress::LastTimeModeOpen);
  type.Field("CurrentTleModeBubbleShown", &TimeLimitedEventsProgress::CurrentTleModeBubbleShown);
  type.Field("EventSourceType", &TimeLimitedEventsProgress::EventSourceType);
  Core::BumpToVersion(type, "4.2.0", &TimeLimitedEventsProgress::BumpTo420);
}

// Returns a reference into `Progressions`, so callers such as CurrentEventData change the record
// in place. The check comes first to put the event's id in the error; with no current mode, that
// id is empty.
EventProgressData& TimeLimitedEventsProgress::GetEventProgress(const std::string& eventId) {
  if (!HasEventProgress(eventId)) throw Error("Not found progression for event " + eventId);
  return Progressions.at(eventId);
}

// Creates the record with its defaults if the mode has none. An existing record keeps its
// location, tasks and tutorials, but both fields set here are replaced, so `isPurchased` must be
// passed as true again for a mode already bought.
void TimeLimitedEventsProgress::AddEventProgress(const std::string& eventId, const EventConfigItemData& configItemData,
                                                 bool isPurchased) {
  Progressions[eventId].ConfigItemData = configItemData;
  Progressions[eventId].IsPurchased = isPurchased;
}

// Adding only when absent keeps the list free of duplicates when a step is completed twice.
void TimeLimitedEventsProgress::SetCompleted(TutorName name) {
  std::vector<TutorName>& completed = CurrentEventData().CompletedTutorials;
  if (std::ranges::find(completed, name) == completed.end()) completed.push_back(name);
}

bool TimeLimitedEventsProgress::IsCompleted(TutorName name) const {
  const std::vector<TutorName>& completed = CurrentEventRecord().CompletedTutorials;
  // These two names count as completed in every mode without being stored. The record is fetched
  // before this test, so even they throw when no mode is current.
  return name == TutorName::NONE || name == TutorName::TUTOR_ANIMAL_HINT ||
         std::ranges::find(completed, name) != completed.end();
}

void TimeLimitedEventsProgress::SettleOnceTheWalletIsSaved(const std::string& eventId) {
  // May run long after this call, so it holds its own copy of the id and looks the record up again
  // rather than keeping a reference to it.
  const auto settle = [this, eventId] {
    if (const auto found = Progressions.find(eventId); found != Progressions.end()) found->second.Unsettled = {};
    Save(/*immediately=*/true);
  };
  // Ends an earlier wait for the same event before saving, so that at most one is pending for each
  // id.
  _walletSaved.erase(eventId);
  // Without a common profile there is no save to wait for, and after a successful one the wait is
  // already over; both settle at once.
  if (!_common || _common->SaveNow()) return settle();
  // The save failed, so the record stays unsettled until the next one that succeeds. Holding the
  // subscription in the map keeps it alive, and ends it with this object, whose `this` it uses.
  _walletSaved[eventId] = _common->OnSectionDidSave().Take(1).Subscribe(settle);
}

bool TimeLimitedEventsProgress::IsEventOpened(const std::string& eventId) const {
  return HasEventProgress(eventId) && Progressions.at(eventId).IsPurchased;
}

bool TimeLimitedEventsProgress::IsLocationFinished(const std::string& eventId) const {
  return HasEventProgress(eventId) && Progressions.at(eventId).IsLocationFinished;
}

// A mode without a record is passed over silently, whereas SetLocationProgress throws for it.
void TimeLimitedEventsProgress::SetLocationFinished(const std::string& eventId, bool isFinished) {
  if (HasEventProgress(eventId)) Progressions.at(eventId).IsLocationFinished = isFinished;
}

// A current id without a record would make each later call for the current mode throw. The warning
// is written first because it reads the id that is then cleared.
void TimeLimitedEventsProgress::SectionLoaded() {
  if (CurrentEvent.Value().empty() || HasEventProgress(CurrentEvent.Value())) return;
  Log::Warning(
      fmt::format("The saved event \"{}\" has no progress, so the regular game goes on", CurrentEvent.Value()));
  CurrentEvent.Set("");
}

// Copies ownership from the wallet into the existing records. It only ever sets the flag, and
// creates no records. Without a wallet, ownership cannot be looked up, so nothing is changed or
// saved.
void TimeLimitedEventsProgress::BumpTo420() {
  if (!_wallet) return;
  for (auto& [eventId, progress] : Progressions) {
    if (TimeLimitedEventTypeUtil::HasEvent(*_wallet, eventId)) progress.IsPurchased = true;
  }
  Save();
}

// The read-only counterpart of CurrentEventData, for const methods, which cannot call the
// non-const GetEventProgress. It fails with the same error.
const EventProgressData& TimeLimitedEventsProgress::CurrentEventRecord() const {
  const auto found = Progressions.find(CurrentEvent.Value());
  if (found == Progressions.end()) throw Error("Not found progression for event " + CurrentEvent.Value());
  return found->second;
}

// A task that was never set and one that was cleared to "" look the same to the caller.
std::string TimeLimitedEventsProgress::LastBoughtTaskId() const {
  return CurrentEventRecord().LastBoughtTaskId.value_or("");
}

std::vector<std::string> TimeLimitedEventsProgress::LastAvailableTaskIds() const {
  return CurrentEventRecord().LastAvailableTaskIds;
}

void TimeLimitedEventsProgress::SetLastAvailableTaskIds(std::vector<std::string> ids) {
  CurrentEventData().LastAvailableTaskIds = std::move(ids);
}

void TimeLimitedEventsProgress::SetLastBoughtTaskId(const std::string& id) { CurrentEventData().LastBoughtTaskId = id; }

void TimeLimitedEventsProgress::ClearLastAvailableTaskIds() { CurrentEventData().LastAvailableTaskIds.clear(); }

void TimeLimitedEventsProgress::ClearLastBoughtTask() { CurrentEventData().LastBoughtTaskId = ""; }

void TimeLimitedEventsProgress::SetNewAreaNotification(bool isOn) { CurrentEventData().IsNewAreaNotification = isOn; }

}  // namespace Kelvane::Zovavod
