/*
 * Turns level, timer, wallet and booster events into the state, position and shaking of the
 * booster buttons. Handlers update the flags and the cached stocks, then call CheckBoostersStates,
 * which derives every button's state afresh and moves the targets that rewards fly to. The lamp
 * and the clock need two things to slide in: the timer's call, kept in _lampShown and _clockShown,
 * and a HUD that is showing, kept in _canShowBoosters. Construct has to run before anything else,
 * as it sets the pointers and seeds the stocks.
 */
#include "game/core_game/hud/boosters_ui.hpp"

#include <utility>

#include "core/audio/audio_service.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/async/waits.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/core_game/boosters/booster_activator.hpp"
#include "game/core_game/hud/booster_taps.hpp"
#include "game/core_game/hud/hud_pointer_targets.hpp"
#include "game/core_game/hud/level_stack_view.hpp"
#include "game/core_game/lighting/shader_light_controller.hpp"
#include "game/core_game/rules/level_stack.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/core_game/rules/level_timer.hpp"
#include "game/data/boosters/boosters_config.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/boosters/game_modules_profile.hpp"
#include "game/events/events_listener.hpp"

namespace Kelvane::Zovavod {
namespace {

using enum BonusType;

constexpr AttentionShake Once{.Wait = 2.5f, .Time = 0.5f, .Degrees = 10};
constexpr AttentionShake AddCellLoop{.Wait = 1.5f, .Time = 0.5f, .Degrees = 10, .RepeatAfter = 0.6f};
constexpr AttentionShake AddCellOnce{.Wait = 3.5f, .Time = 0.5f, .Degrees = 10};
// Both waits count in each round: 2.5 + 0.5 + 5 makes a shake every 8 seconds.
constexpr AttentionShake LampLoop{.Wait = 2.5f, .Time = 0.5f, .Degrees = 10, .RepeatAfter = 5};
constexpr AttentionShake ClockLoop{.Wait = 1, .Time = 0.4f, .Degrees = 7, .RepeatAfter = 4.5f};

// AdditionalCell is left out: it never slides here, so it counts as slid in all the time and only
// its state can hide it.
constexpr std::array SlidingBoosters{Shuffle, Hint, NightLamp, TimerClock};

/// While the hint runs, a light that reaches far beyond any field lifts the night off all of it.
constexpr float HintLightReach = 1000;

}  // namespace

void BoostersUI::Describe(Type<BoostersUI>& type) {
  type.Bases<Component>();
  type.Field("_boosters", &BoostersUI::_boosters);
  type.Field("_stackView", &BoostersUI::_stackView);
}

void BoostersUI::Construct(Core::Wallet& wallet, Core::AudioService& audio, PurchasesRewardClaimer& rewardClaimer,
                           IEventsListener& events, HudPointerTargets& pointerTargets, ILevelState& levelState,
                           ILevelStack& stack, LevelTimer& timer, BoosterActivator& activator, BoostersProfile& profile,
                           BoostersConfig& config, GameModulesProfile& modules, BoosterTaps& taps,
                           ShaderLightController& light) {
  _levelState = &levelState;
  _stack = &stack;
  _timer = &timer;
  _activator = &activator;
  _profile = &profile;
  _config = &config;
  _modules = &modules;
  _taps = &taps;
  _pointerTargets = &pointerTargets;
  _light = &light;

  // A visual starts out marked as slid in, so these are put aside at once, before the HUD first
  // shows.
  for (const BonusType booster : SlidingBoosters) Visual(booster).SlideOut(/*immediately=*/true);
  for (const auto& [booster, visual] : _boosters) {
    // Every booster gets an entry here, because GetBoosterState reads the stocks with at(), which
    // throws on a missing key.
    _stocks[booster] = {};
    visual->SetState(BoosterVisual::BoosterUIState::Disabled);
    Own(visual->GetButton().OnClick().Subscribe([&taps, booster] { taps.Activate(booster).Forget(); }));
  }
  Own(levelState.OnResetLevel().Subscribe(
      [&audio] { audio.StopAllSoundInCategory(Core::CategoryOf<BoosterSounds>).Forget(); }));
  Own(rewardClaimer.ClaimFinished().Subscribe([this] { UpdateBadgesViewDelayed().Forget(); }));
  // What comes from any other source is shown when it lands on its button.
  Own(wallet.OnChanged().Subscribe([this](const Core::Wallet::Changes& changes) {
    if (changes.Source == "debug" || changes.Source == "default") UpdateBoostersView();
  }));
  FollowLevel();
  FollowBoosters();
  FollowEvents(events);
}

void BoostersUI::FollowLevel() {
  Own(_levelState->OnResetLevel().Subscribe([this] { OnResetLevel(); }));
  Own(_levelState->OnRevive().Subscribe([this](LevelLostReason reason) { OnRevive(reason).Forget(); }));
  // An added place or a reset stack can change whether the extra cell is still offered.
  Own(_stack->OnPlaceAdded().Merge(_stack->OnReset()).Subscribe([this] { CheckBoostersStates(); }));
  Own(_timer->OnCanShowLamp().Subscribe([this] { OnCanShowLamp(); }));
  Own(_timer->OnTimerLampActivated().Subscribe([this] { OnLampLit(); }));
  Own(_timer->OnCanShowClock().Subscribe([this] { OnCanShowClock(); }));
  Own(_timer->OnTimerValueChanged().Subscribe([this] { ClockValueChanged(); }));
}

void BoostersUI::FollowBoosters() {
  Own(_modules->OnModuleUnlocked().Subscribe([this] { UpdateBoostersView(); }));
  Own(_activator->BoosterActivated().Merge(_activator->BoosterFinished()).Subscribe([this] {
    CheckBoostersStates();
    ClockValueChanged();
  }));
  Own(_activator->BoosterActivated().Subscribe([this](BonusType booster) {
    if (booster == Hint) _light->SetPointLightReach(HintLightReach);
  }));
  Own(_activator->BoosterFinished().Subscribe([this](BonusType booster) {
    if (booster == Hint) _light->SetPointLightReach(0);
  }));
  Own(_activator->OnBeforePopupShow().Subscribe([this] { Visual(NightLamp).StopAttention(); }));
  // Resumes the shake that the line above stops, unless the lamp has been lit in the meantime.
  Own(_activator->CampaignEnded().Subscribe([this] { ContinueLampShake(); }));
}

void BoostersUI::FollowEvents(IEventsListener& events) {
  using enum GameEventType;
  BoosterVisual& addCell = Visual(AdditionalCell);
  Own(events.On(ON_ROAD_BEAR).Subscribe([&addCell] { addCell.DrawAttention(AddCellLoop); }));
  Own(events.On(STACK_ALMOST_FULL).Subscribe([&addCell] {
    // DrawAttention replaces whatever is running, so without this test a single shake would end
    // the loop that the bear started.
    if (!addCell.IsRepeatingAttention()) addCell.DrawAttention(AddCellOnce);
  }));
  Own(events.On(MERGE_ANIMAL).Merge(events.On(FILL_STACK)).Subscribe([&addCell] { addCell.StopAttention(); }));
  Own(events.On(ANIMAL_STATE_CHANGED).Subscribe([this] { CheckBoostersStates(); }));
}

void BoostersUI::ShowAllBoosters() {
  // Set first, so a call from the timer during the slide finds the HUD showing. The states are
  // checked last, because the pointer targets depend on which buttons count as slid in.
  _canShowBoosters = true;
  if (_clockShown) Visual(TimerClock).SlideIn(Ease::OutBack);
  if (_lampShown) Visual(NightLamp).SlideIn(Ease::OutBack).OnComplete([this] { ContinueLampShake(); });
  Visual(Shuffle).SlideIn(Ease::OutBack);
  Visual(Hint).SlideIn(Ease::OutBack);
  CheckBoostersStates();
}

void BoostersUI::HideBoosters() {
  // _lampShown and _clockShown are kept, so ShowAllBoosters can bring both buttons back. The check
  // below moves the reward targets of the departed buttons to the stack view.
  _canShowBoosters = false;
  for (const BonusType booster : SlidingBoosters) Visual(booster).SlideOut(/*immediately=*/false);
  CheckBoostersStates();
}

void BoostersUI::CheckBoostersTutor(TutorName tutor) {
  if (tutor == TutorName::TUTOR_BOOSTER_HINT) Visual(Hint).DrawAttention(Once);
  if (tutor == TutorName::TUTOR_BOOSTER_SHUFFLE) Visual(Shuffle).DrawAttention(Once);
}

void BoostersUI::OnResetLevel() {
  if (!_levelState->CurrentLevel()->WithTimer) {
    _lampActivated = false;
    _lampShown = false;
  }
  // The clock has to be called for again on each level, through OnCanShowClock.
  _clockShown = false;
  Visual(TimerClock).SlideOut(/*immediately=*/true);
  for (const auto& [booster, visual] : _boosters) visual->StopAttention();
  UpdateBadgesView();
}

Task<> BoostersUI::OnRevive(LevelLostReason reason) {
  _lampActivated = false;
  // The lamp comes back at once, unless the night that ran out is dark enough to call for it anyway.
  const bool keepLamp = reason == LevelLostReason::TimerOut && _config->DarknessPercentToShowLamp > 50;
  // After TimerOut with a darkness setting of 60 the slide is skipped; with 50, or after any other
  // reason, a lamp already called for jumps into place.
  if (_lampShown && !keepLamp) Visual(NightLamp).SlideIn(Ease::Linear).Complete();
  for (const auto& [booster, visual] : _boosters) visual->StopAttention();
  // Lets the rest of this frame's handling of the revive finish before the states are read.
  co_await NextFrame();
  CheckBoostersStates();
}

void BoostersUI::OnCanShowLamp() {
  // The call is remembered even while the HUD is hidden, and ShowAllBoosters then slides the lamp
  // in. Repeated calls stop here.
  if (std::exchange(_lampShown, true) || !_canShowBoosters) return;
  Visual(NightLamp).SlideIn(Ease::OutQuad).OnComplete([this] { ContinueLampShake(); });
  CheckBoostersStates();
}

void BoostersUI::OnLampLit() {
  // Makes GetBoosterState report Activated, and keeps a slide or campaign that ends later from
  // starting the shake again.
  _lampActivated = true;
  Visual(NightLamp).StopAttention();
  CheckBoostersStates();
}

void BoostersUI::ContinueLampShake() {
  if (_lampShown && !_lampActivated) Visual(NightLamp).DrawAttention(LampLoop);
}

void BoostersUI::OnCanShowClock() {
  // Returns before _clockShown is set, so a later call can still bring the clock in once the
  // module is unlocked.
  if (!_modules->IsModuleUnlocked(GameModuleType::BoosterClock)) return;
  if (!std::exchange(_clockShown, true) && _canShowBoosters) {
    Visual(TimerClock).DrawAttention(Once);
    Visual(TimerClock).SlideIn(Ease::OutQuad);
    CheckBoostersStates();
  }
  // Runs on repeated calls too. If time is already short, the loop takes the place of the single
  // shake; otherwise the single shake plays on.
  ClockValueChanged();
}

void BoostersUI::ClockValueChanged() {
  BoosterVisual& clock = Visual(TimerClock);
  const bool urgent = _clockShown && _timer->CurrentTimerValue() <= _config->ClockShakeRepeatTime;
  // Acts only when the urgency changes, since restarting the loop at every tick would keep it in
  // its opening wait. With a limit of 10, the value 11 does nothing, 10 starts the loop, 9 leaves
  // it running, and a rise back to 20 stops it.
  if (urgent == clock.IsRepeatingAttention()) return;
  urgent ? clock.DrawAttention(ClockLoop) : clock.StopAttention();
}

bool BoostersUI::IsOffered(BonusType booster) const {
  if (booster == Hint) return _modules->IsModuleUnlocked(GameModuleType::BoosterHint);
  if (booster == Shuffle) return _modules->IsModuleUnlocked(GameModuleType::BoosterShuffle);
  if (booster == AdditionalCell) return _stack->AddedCellAvailable() && !_stack->AddedCell();
  // Left for the lamp and the clock. The level is tested for null first, so before there is one
  // neither is offered.
  return _levelState->CurrentLevel() && _levelState->CurrentLevel()->WithTimer;
}

// The order of the tests decides: an unoffered booster is hidden whatever its stock, and a lit
// lamp shows as activated even with more in stock. Another booster at work disables the rest, but
// not the lamp or the clock. A stock of 2 with a video gives HasBooster, 0 with a video AdBadge,
// and 0 without one Plus.
BoosterVisual::BoosterUIState BoostersUI::GetBoosterState(BonusType booster) const {
  using State = BoosterVisual::BoosterUIState;
  if (!IsOffered(booster)) return State::Hidden;
  if (booster == NightLamp && _lampActivated) return State::Activated;
  if (booster != NightLamp && booster != TimerClock && _activator->AnyBoosterActive()) return State::Disabled;
  const Stock& stock = _stocks.at(booster);
  if (stock.Amount > 0) return State::HasBooster;
  return stock.HasVideo ? State::AdBadge : State::Plus;
}

void BoostersUI::CheckBoostersStates() {
  for (const auto& [booster, visual] : _boosters) {
    visual->SetState(GetBoosterState(booster), _stocks[booster].Amount);
    // Comes after SetState, because the target depends on whether the button is now hidden.
    UpdatePointerTarget(booster);
  }
}

void BoostersUI::UpdateBoostersView() {
  // Takes all amounts from the profile at once, including rewards still on their way, but leaves
  // HasVideo as it was.
  for (auto& [booster, stock] : _stocks) stock.Amount = _profile->GetBoosterAmount(booster);
  CheckBoostersStates();
}

void BoostersUI::UpdateBadgesView() {
  // The one place where HasVideo is refreshed. Boosters that are not offered are ruled out first,
  // so no campaign is looked up for them.
  for (auto& [booster, stock] : _stocks) stock.HasVideo = IsOffered(booster) && _taps->OffersVideo(booster);
  UpdateBoostersView();
}

Task<> BoostersUI::UpdateBadgesViewDelayed() {
  // The campaigns that the claim ran settle in the frame after it.
  co_await NextFrame();
  UpdateBadgesView();
}

void BoostersUI::UpdatePointerTarget(BonusType booster) {
  const BoosterVisual& visual = Visual(booster);
  const bool onButton = visual.IsSlidIn() && !visual.IsHidden();
  // The callback keeps the onButton of this moment, so the shake happens where the reward was
  // sent, even if the button has moved since.
  _pointerTargets->Set(UiPointerTargets::GetBonusTargetType(booster),
                       onButton ? visual.GetButton().GetRect() : _stackView->CenterPoint(),
                       [this, booster, onButton] { OnRewardLanded(booster, onButton); });
}

void BoostersUI::OnRewardLanded(BonusType booster, bool onButton) {
  // Only the landed booster is read again, so rewards still flying to other buttons stay
  // uncounted. A button at 0 keeps its plus or video badge until this point, then shows the new
  // amount.
  _stocks[booster].Amount = _profile->GetBoosterAmount(booster);
  onButton ? Visual(booster).Shake() : _stackView->Shake();
  CheckBoostersStates();
}

}  // namespace Kelvane::Zovavod
