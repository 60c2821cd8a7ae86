/*
 * Keeps a button's place text, timer text and badge in step with the league data, and plays the
 * flight of rockets into it. Construct has to run before Initialize, which reads the services at
 * once: it fills the texts, then subscribes to the timer, the missed events, the stars and the
 * button. From there the subscriptions call the setters until OnDestroy drops them. The timer's
 * state also decides who controls the badge: the missed-event count while the round runs,
 * SetTimerValue once it is over.
 */
#include "game/meta/home/buttons/home_page_rank_button.hpp"

#include "core/localization/localizer.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/data/space_league/space_league_currency.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/data/space_league/space_league_services.hpp"
#include "game/haptics/zovavod_haptic.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"
#include "game/ui/text/timer_formatter.hpp"
#include "game/ui/widgets/button_shake_animation.hpp"

namespace Kelvane::Zovavod {

void HomePageRankButton::Describe(Type<HomePageRankButton>& type) {
  type.Bases<Component>();
  type.Field("_rankText", &HomePageRankButton::_rankText);
  type.Field("_timerText", &HomePageRankButton::_timerText);
  type.Field("_timerIcon", &HomePageRankButton::_timerIcon);
  type.Field("_eventsCounter", &HomePageRankButton::_eventsCounter);
  type.Field("_button", &HomePageRankButton::_button);
  type.Field("_flyingElementsRoot", &HomePageRankButton::_flyingElementsRoot);
  type.Field("_shakeAnimation", &HomePageRankButton::_shakeAnimation);
  type.Field("_shakeDelay", &HomePageRankButton::_shakeDelay);
  type.Field("_rankTextKey", &HomePageRankButton::_rankTextKey);
  type.Field("_finishedTimerTextKey", &HomePageRankButton::_finishedTimerTextKey);
}

void HomePageRankButton::Construct(Core::ILocalizer& localizer, ILeaderboardProgress& leaderboardProgress,
                                   ISpaceLeagueTimer& timer, SpaceLeagueProgress& spaceLeagueProgress,
                                   IFlyingElementsAnimator& flyingAnimator, SpaceLeagueCurrency& spaceLeagueCurrency,
                                   IHaptic& metaHaptic) {
  _localizer = &localizer;
  _leaderboardProgress = &leaderboardProgress;
  _timer = &timer;
  _spaceLeagueProgress = &spaceLeagueProgress;
  _flyingAnimator = &flyingAnimator;
  _spaceLeagueCurrency = &spaceLeagueCurrency;
  _metaHaptic = &metaHaptic;
}

void HomePageRankButton::Initialize() {
  SetRankText();
  // Read straight from the timer, so the first text does not depend on OnChanged sending a value
  // on subscription.
  SetTimerValue(_timer->CurrentState(), _timer->CurrentValue());
  _disposables += _timer->OnChanged().Subscribe(
      [this](const SpaceLeagueTimerData& data) { SetTimerValue(data.State, data.Seconds); });
  _disposables +=
      _spaceLeagueProgress->MissedLeaderboardEvents.Subscribe([this](int count) { SetMissedEvents(count); });
  // The amount itself is ignored: a change of stars is only the signal to ask the leaderboard for
  // the place again.
  _disposables += _spaceLeagueCurrency->StarsAmount().Subscribe([this](int) { SetRankText(); });
  _disposables += _button->OnClick().Subscribe([this] { _clicked.OnNext(); });
}

void HomePageRankButton::OnDestroy() {
  // Dropping the subscriptions does not stop a Shake that is still in its delay, so that coroutine
  // checks this flag when it wakes.
  _released = true;
  _disposables.Dispose();
}

void HomePageRankButton::SetRankText() {
  _rankText->SetText(_localizer->Translate(_rankTextKey, _leaderboardProgress->GetPlayerPlaceOnBoard()));
}

void HomePageRankButton::SetTimerValue(SpaceLeagueTimerState state, int64_t seconds) {
  switch (state) {
    // The time text is left as it was here; it is written once Running brings the seconds.
    case SpaceLeagueTimerState::Started:
      if (_timerIcon) _timerIcon->SetActive(true);
      break;
    case SpaceLeagueTimerState::Running:
      if (_timerIcon) _timerIcon->SetActive(true);
      _timerText->SetText(TimerFormatter::MakeTimerText(*_localizer, seconds));
      break;
    // Both end states show the same text without the icon. They differ in the badge: Finished
    // turns it on whatever the count of missed events, Stopped turns it off.
    case SpaceLeagueTimerState::Stopped:
    case SpaceLeagueTimerState::Finished:
      _timerText->SetText(_localizer->Translate(_finishedTimerTextKey));
      if (_timerIcon) _timerIcon->SetActive(false);
      if (_eventsCounter) _eventsCounter->SetActive(state == SpaceLeagueTimerState::Finished);
      break;
  }
}

void HomePageRankButton::SetMissedEvents(int count) {
  // Outside Running the count is ignored, so a 0 that arrives after Finished cannot switch off the
  // badge that SetTimerValue turned on.
  if (_timer->CurrentState() != SpaceLeagueTimerState::Running || !_eventsCounter) return;
  _eventsCounter->SetActive(count > 0);
}

Task<> HomePageRankButton::PlayIncreaseRockets(int elementsCount, Vec3 from) {
  // Not awaited: the shake counts its own delay, 0.6 by default, while the rockets are already
  // flying. The returned task ends with the flight and the haptic and does not wait for the shake.
  Shake(_shakeDelay).Forget();
  // Without a root of their own the rockets fly to this component's node.
  Node& root = _flyingElementsRoot ? _flyingElementsRoot->GetNode() : GetNode();
  co_await WhenAll(_flyingAnimator->PlayFly(&root, FlyingElementType::IncreasingRocket, from, root.Position(),
                                            elementsCount, nullptr, nullptr, {}),
                   _metaHaptic->PerformHaptic(HapticPlacement::RankRocketIncrease));
}

Task<> HomePageRankButton::Shake(float delay) {
  co_await Delay(delay);
  // OnDestroy may have run during the delay, so the flag is tested after the wait and not before
  // it.
  if (!_released && _shakeAnimation) _shakeAnimation->Play();
}

}  // namespace Kelvane::Zovavod
