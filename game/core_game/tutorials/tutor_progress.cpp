/*
 * Counts how often tutorials have been shown and turns enough showings into completion. Reads and
 * counts pick their record at the time of the call: the current event's data while CurrentEvent is
 * not empty, the regular profile section otherwise.
 */
#include "game/core_game/tutorials/tutor_progress.hpp"

#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/levels/balance_config.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Zovavod {
namespace {

using enum TutorName;

constexpr std::array OnceShown{TUTOR_BOOSTER_HINT, TUTOR_BOOSTER_SHUFFLE, TUTOR_ELECTRIC_INFO, TUTOR_ELECTRIC_HIT,
                               TUTOR_FARMER_INFO};
constexpr int OnceShownWeight = 100;

}  // namespace

void TutorProgress::Describe(Type<TutorProgress>& type) {
  type.Bases<ProfileSection>();
  type.Field("CompletedTutors", &TutorProgress::CompletedTutors);
  type.Field("TutorProgresses", &TutorProgress::TutorProgresses).Range(0, Core::MostSavedCount);
}

bool TutorialProgress::IsCompleted(TutorName name) const {
  // These two count as done without a record, so CountShowing never lists them.
  return name == NONE || name == TUTOR_ANIMAL_HINT || Utilities::Contains(Completed(), name);
}

bool TutorialProgress::IsOnceShown(TutorName name) const { return IsEvent() || Utilities::Contains(OnceShown, name); }

void TutorialProgress::CountShowing(TutorName name, bool infiniteProgress) {
  int64_t& count = (IsEvent() ? _events.CurrentEventData().TutorProgresses : _regular.TutorProgresses)[name];
  // With ShowAttempts at 3, an ordinary tutorial completes on its third showing, while a
  // once-shown one jumps to 100 and completes on its first.
  count += IsOnceShown(name) ? OnceShownWeight : 1;
  // The count goes on rising after completion; the IsCompleted test keeps a name from being listed
  // twice.
  if (count >= _balanceConfig.ShowAttempts && !infiniteProgress && !IsCompleted(name)) Completed().push_back(name);
}

bool TutorialProgress::IsEvent() const { return !_events.CurrentEvent.Value().empty(); }

std::vector<TutorName>& TutorialProgress::Completed() const {
  return IsEvent() ? _events.CurrentEventData().CompletedTutorials : _regular.CompletedTutors;
}

}  // namespace Kelvane::Zovavod
