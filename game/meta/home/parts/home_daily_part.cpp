/*
 * Connects the daily challenge and the daily gift to the home page. A tap or the return from a
 * daily level leads to `OpenCalendar`, while the chosen day comes back through the challenge
 * service's `OnLevelStarted`, not through the panel's result. `PlayDay` then finishes the module's
 * token with that day. `_opening` guards one calendar at a time, and `_reopened` limits the
 * automatic opening to one for this part.
 */
#include "game/meta/home/parts/home_daily_part.hpp"

#include "core/audio/audio_service.hpp"
#include "core/daily/daily_challenge_event_service.hpp"
#include "core/daily/daily_challenge_panel.hpp"
#include "core/daily/daily_challenge_service.hpp"
#include "core/daily/daily_gift_controller.hpp"
#include "core/daily/daily_gift_processor.hpp"
#include "core/panels/panel_interface.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/navigation/tips_tag_provider.hpp"

namespace Kelvane::Zovavod {

void HomeDailyPart::Describe(Type<HomeDailyPart>& type) {
  type.Bases<HomePagePart>();
  type.Field("_calendarButton", &HomeDailyPart::_calendarButton);
  type.Field("_calendarRoot", &HomeDailyPart::_calendarRoot);
  type.Field("_gift", &HomeDailyPart::_gift);
  type.Field("_raycasters", &HomeDailyPart::_raycasters);
  type.Field("_unlockLevel", &HomeDailyPart::_unlockLevel).Range(0, 10'000);
}

void HomeDailyPart::Construct(Core::IPanelOf<Core::DailyChallengePanel>& calendar,
                              Core::DailyChallengeEventService& events, Core::DailyChallengeService& challenge,
                              Named<Core::DailyGiftProcessor, "daily_gift"> gift, CommonLevelsProgress& levelsProgress,
                              MetaModuleToken& token, TipsTagProvider& tips, Core::AudioService& audio) {
  _calendar = &calendar;
  _events = &events;
  _challenge = &challenge;
  _giftProcessor = gift.Get();
  _levelsProgress = &levelsProgress;
  _token = &token;
  _tips = &tips;
  _audio = &audio;
}

Task<> HomeDailyPart::Initialize() {
  if (_calendarRoot) {
    // With the default of 10, nine passed levels leave the calendar hidden and the tenth shows it.
    _disposables.Add(_levelsProgress->LevelsPassed().Subscribe(
        [this](int passed) { _calendarRoot->SetActive(passed >= _unlockLevel); }));
  }
  if (_calendarButton) _disposables.Add(_calendarButton->OnClick().Subscribe([this] { OpenCalendar().Forget(); }));
  _disposables.Add(_challenge->OnLevelStarted().Subscribe([this](DateTime day) { PlayDay(day); }));
  // Sets the gift's icon at once instead of leaving it to the page's first update.
  Update();
  co_return;
}

void HomeDailyPart::Update() {
  if (_gift) _gift->SetActive(_giftProcessor->NextDatePassed());
}

void HomeDailyPart::SetInteractable(bool isInteractable) {
  for (const Ref<CanvasGroup>& raycaster : _raycasters)
    if (raycaster) raycaster->Interactable = isInteractable;
}

Task<> HomeDailyPart::PlayAfterCampaigns(HomePageShow show) {
  // Back from a daily level, the player sees the day marked and the chest bar fill.
  if (_reopened || !show.Args || !show.Args->OpenDailyChallenge) co_return;
  // Marked before opening, so later shows with the same arguments do not bring the calendar back.
  _reopened = true;
  // Not awaited: the calendar's task lasts until the panel gives its result, and the page's show
  // sequence would be held up that long.
  OpenCalendar().Forget();
}

Task<> HomeDailyPart::OpenCalendar() {
  if (_opening) co_return;
  _opening = true;
  // Clears the flag when the coroutine ends, by an exception too, so a failed load does not leave
  // the button dead.
  const Disposable opened([this] { _opening = false; });
  _events->DailyChallengeOpened(Core::DailyChallengeOpenedEvent::DailyChallengeEntry::MainMenu);
  const Ref<Core::DailyChallengePanel> panel = co_await _calendar->LoadPanel();
  co_await panel->ShowAndWaitForResult();
}

void HomeDailyPart::PlayDay(DateTime day) {
  // The token may already be finished by another way out of the farm, and then the day must not
  // replace that result.
  if (_token->IsFinished()) return;
  if (Core::DailyChallengePanel* panel = _calendar->GetPanel()) panel->Hide();
  _audio->StopAllSoundInCategory(Core::CategoryOf<AmbientMusicCategory>).Forget();
  _token->Finish({.Source = LevelSource::MainScreen, .ResultType = MetaResultType::PlayGame, .DailyDay = day},
                 _tips->GetTipsTag());
}

}  // namespace Kelvane::Zovavod
