/*
 * Moves the pass widgets from the progress last shown to the progress now reached.
 * ShowAnimationAndUpdateValues counts what was earned since, flies the pieces to each widget,
 * fills its bar, and only then has UpdateValues store the new state as shown. If no widget is
 * registered yet, the request is kept and the first AddView plays it, followed by the reward
 * bubble. The handler also sets the campaign parameter that tells the victory spots whether a
 * finished pass should be presented.
 */
#include "game/meta/zovavod_pass/zovavod_pass_lto_handler.hpp"

#include <algorithm>

#include "core/analytics/analytics_service.hpp"
#include "core/audio/audio_service.hpp"
#include "core/campaigns/tovrik_campaigns.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/analytics/meta_analytics_events.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/data/zovavod_pass/zovavod_pass_chest_handler.hpp"
#include "game/data/zovavod_pass/zovavod_pass_config.hpp"
#include "game/haptics/zovavod_haptic.hpp"
#include "game/meta/zovavod_pass/zovavod_pass_lto.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr Vec3 Punch{0.1f, 0.1f, 0.1f};
constexpr float NotViewedPause = 0.5f;
constexpr float FillSeconds = 1;

int AmountOf(const Core::BattlePassInfo& pass, int stage) {
  // A stage past the end counts as 0: with 5 stages the indexes run from 0 to 4, so a pass that
  // has reached 5 gets 0 here.
  if (stage < 0 || stage >= static_cast<int>(pass.Stages.size())) return 0;
  return pass.Stages[static_cast<size_t>(stage)].AmountToUnlock;
}

}  // namespace

ZovavodPassLtoHandler::ZovavodPassLtoHandler(Core::BattlePassService& battlePassService,
                                             IFlyingElementsAnimator& flyingElementsAnimator,
                                             Core::AudioService& audioService, IHaptic& haptic,
                                             ZovavodPassConfig& config, Core::AnalyticsService& analyticsService,
                                             CommonLevelsProgress& levelsProgress,
                                             TimeLimitedEventsProgress& eventsProgress,
                                             SpaceLeagueProgress& spaceLeagueProgress, Core::TovrikCampaigns& campaigns,
                                             ZovavodPassChestHandler& chestHandler)
    : _battlePassService(battlePassService),
      _flyingElementsAnimator(flyingElementsAnimator),
      _audioService(audioService),
      _haptic(haptic),
      _config(config),
      _analyticsService(analyticsService),
      _levelsProgress(levelsProgress),
      _eventsProgress(eventsProgress),
      _spaceLeagueProgress(spaceLeagueProgress),
      _campaigns(campaigns),
      _chestHandler(chestHandler) {}

Task<> ZovavodPassLtoHandler::AddView(Ref<ZovavodPassLto> view) {
  _ltoViews.emplace_back(view);
  // Reading the flag also clears it, so of several widgets that register only the first plays the
  // kept animation.
  if (!std::exchange(_isAnimationTriggeredWhenEmpty, false)) co_return;
  co_await PlayDeferredAnimation();
}

Task<> ZovavodPassLtoHandler::PlayDeferredAnimation() {
  bool played = false;
  {
    // Input is off only inside this scope and is back before the bubble appears, which has to take
    // taps.
    const Disposable input = Utilities::InputUtility::DisableEventSystem();
    co_await ShowAnimationAndUpdateValues(_animParent);
    played = true;
  }
  if (played) TryShowTooltip();
}

void ZovavodPassLtoHandler::RemoveView(ZovavodPassLto& view) {
  // Lowered when any view leaves, even if others remain.
  SetZovavodPassCompleteParamOnVictoryOpened(false);
  // References whose widget has already gone are swept out along with the given one.
  std::erase_if(_ltoViews, [&view](const Ref<ZovavodPassLto>& kept) { return !kept || kept.Get() == &view; });
}

Task<> ZovavodPassLtoHandler::ShowAnimationAndUpdateValues(Ref<Node> parent) {
  if (_ltoViews.empty()) {
    // UpdateValues is not run on this path, so the last viewed values stay old and the deferred
    // run can still work out what was earned.
    _animParent = parent;
    _isAnimationTriggeredWhenEmpty = true;
    co_return;
  }
  // Widgets may register or leave during the awaits below, which would invalidate iterators into
  // _ltoViews, so the loop walks a copy.
  const std::vector<Ref<ZovavodPassLto>> views = _ltoViews;
  for (const Ref<ZovavodPassLto>& view : views) {
    if (!view) continue;
    const int earned = GetNumberOfEarnedCurrency(view->BattlePassId());
    // Covers a missing pass, no gain, and a rest that is smaller than the one shown.
    if (earned < 1) continue;
    co_await ShowFlyingParticles(view, parent, earned);
    co_await SetValues(view);
  }
  // Must follow the animations: they start from the last viewed values, which this call
  // overwrites. It also runs when nothing was earned.
  UpdateValues();
}

int ZovavodPassLtoHandler::GetNumberOfEarnedCurrency(const std::string& passId) const {
  const Core::BattlePassInfo* pass = _battlePassService.GetBattlePassInfo(passId);
  if (!pass) return 0;
  const auto [rest, reached] = _battlePassService.GetPassProgress(passId);
  const int shownStage = pass->UserInfo.LastViewedExternalPassLevel.Value();
  const int shownRest = pass->UserInfo.LastViewedExternalCurrencyCount.Value();
  int earned = 0;
  // Sums what is left of the shown stage, the whole stages between, and the rest in the reached
  // one. With amounts 10, 20 and 30, going from stage 0 with 4 to stage 2 with 5 gives 6 + 20 + 5
  // = 31. Within one stage, going from 4 to 9 gives 5. If the reached stage lies below the shown
  // one, the loop doesn't run and the result is 0.
  for (int stage = shownStage; stage <= reached; ++stage) {
    if (stage == shownStage && stage == reached)
      earned += rest - shownRest;
    else if (stage == shownStage)
      earned += AmountOf(*pass, stage) - shownRest;
    else if (stage == reached)
      earned += rest;
    else
      earned += AmountOf(*pass, stage);
  }
  return earned;
}

Task<> ZovavodPassLtoHandler::ShowFlyingParticles(Ref<ZovavodPassLto> lto, Ref<Node> parent, int currencyCount) {
  _audioService.PlaySound(ZovavodPassSounds::Horse).Forget();
  Node& widget = lto->GetNode();
  const Vec3 target = lto->Rect().GetNode().Position();
  // The flight starts at x 0 with the widget's own height and depth.
  const Vec3 start{0, target.y, target.z};
  // Each arrival knocks the widget; the widget may go with the farm before the last has landed.
  const auto onItemFlied = [this, lto] {
    _haptic.PerformHaptic(HapticPlacement::HorseShoeIncrease).Forget();
    if (lto) Tweens::PunchScale(lto->GetNode(), Punch, 0.1f, 10, 1);
  };
  // The cap limits only the number of flying pieces; the bar still moves by the true amount.
  co_await _flyingElementsAnimator.PlayFly(parent, FlyingElementType::IncreasingHorseShoe, start, target,
                                           std::min(currencyCount, MaxVisualCurrencyCount), onItemFlied,
                                           Ref<Node>(widget), "");
  // The widget may have gone during the flight, so it is checked before it is touched again.
  if (!lto) co_return;
  // Brings the scale back to 1 whatever the punches left behind.
  Tweens::Scale(lto->GetNode(), Vec3{1, 1, 1}, 0.1f);
  lto->ActivateParticle();
}

Task<> ZovavodPassLtoHandler::SetValues(Ref<ZovavodPassLto> lto) {
  const std::string id = lto->BattlePassId();
  const int items = _battlePassService.GetNumberOfAvailableItems(id);
  // Rewards from before are still unseen, so the bar is already full: it stays at 1 with the new
  // item count, and a short pause replaces the fill.
  if (lto->IsBattlePassNotViewed()) {
    lto->SetValues(1.0f, items);
    co_await Delay(NotViewedPause);
    co_return;
  }
  const Core::BattlePassInfo* pass = _battlePassService.GetBattlePassInfo(id);
  if (!pass) co_return;
  const auto [rest, reached] = _battlePassService.GetPassProgress(id);
  const int start = pass->UserInfo.LastViewedExternalCurrencyCount.Value();
  const int shownStage = pass->UserInfo.LastViewedExternalPassLevel.Value();
  const int last = pass->UserInfo.LastKnownItemsToOpenCount.Value();
  const int levelUp = AmountOf(*pass, shownStage);
  // The bar fills at most to the end of the stage last shown, however many stages were won. With
  // an amount of 20 and a start of 5, a rest of 15 in the same stage ends at 15 / 20 = 0.75, while
  // reaching a later stage ends at 20 / 20 = 1.
  const int toSet = shownStage == reached ? rest : levelUp;
  ZovavodPassLto* widget = lto.Get();
  // While the bar fills the widget keeps the old item count in last; the new count appears when
  // SetActivated runs or UpdateValues redraws.
  co_await Tweens::Value(widget->GetNode(), 0.0f, 1.0f, FillSeconds, [widget, start, toSet, levelUp, last](float t) {
    // levelUp is 0 for a stage outside the list, and the check keeps that from becoming a division
    // by zero.
    const float value = levelUp != 0
                            ? Clamp01((Clamp01(t) * static_cast<float>(toSet - start) + static_cast<float>(start)) /
                                      static_cast<float>(levelUp))
                            : 0.0f;
    widget->SetValues(value, last);
  });
  if (lto && toSet == levelUp) SetActivated(*lto, items);
}

void ZovavodPassLtoHandler::SetActivated(ZovavodPassLto& lto, int availableItemsCount) {
  _audioService.PlaySound(ZovavodPassSounds::Flash).Forget();
  lto.ActivateParticle();
  Tweens::PunchScale(lto.GetNode(), Punch, 0.5f, 10, 1);
  lto.SetActivatedState(true);
  lto.SetValues(1.0f, availableItemsCount);
}

void ZovavodPassLtoHandler::UpdateValues() {
  for (const Ref<ZovavodPassLto>& view : _ltoViews) {
    if (!view) continue;
    const std::string& id = view->BattlePassId();
    Core::BattlePassUserInfo* info = view->UserInfo();
    if (!info) continue;
    const auto [rest, reached] = _battlePassService.GetPassProgress(id);
    // Read before the store below, which would make it equal to reached. Going from 1 to 2 gives
    // true; going from 0 to 1, or staying at 2, gives false.
    const int shown = info->LastViewedExternalPassLevel.Value();
    // Leaving the first stage is taught by the lit widget alone; every later move offers the bubble.
    _passTooltipStates[id] = shown != reached && shown != 0;
    // The level and the rest are stored before the item count, because the widget redraws itself
    // when that count changes and reads both.
    info->LastViewedExternalPassLevel.Set(reached);
    info->LastViewedExternalCurrencyCount.Set(rest);
    _battlePassService.UpdateLastKnownItemsToOpenCount(id);
    // The widget doesn't subscribe to the external level or count, so it is redrawn here even if
    // the item count stays the same.
    view->UpdateVisual();
  }
}

void ZovavodPassLtoHandler::TryShowTooltip() {
  if (!_config.BubbleSetup.Show) return;
  for (const Ref<ZovavodPassLto>& view : std::vector<Ref<ZovavodPassLto>>(_ltoViews)) {
    if (!view) continue;
    const std::string id = view->BattlePassId();
    const auto state = _passTooltipStates.find(id);
    // This ends the loop instead of skipping the view, so widgets after it get no bubble in this
    // call.
    if (state == _passTooltipStates.end() || !state->second) break;
    const Core::BattlePassInfo* pass = _battlePassService.GetBattlePassInfo(id);
    // A finished pass that the player hasn't looked into yet is announced through the campaign
    // parameter instead of the bubble.
    if (!pass || IsShowBattlePassOnComplete(*pass)) break;
    Core::BattlePassService::MergedItems rewards = GetAvailableItemsMerged(id);
    if (!rewards.empty()) {
      // Logged only when there are rewards to show, so the event matches a bubble being requested.
      _analyticsService.LogEvent(BattlePassBubbleShownEvent(_battlePassService.GetPassProgress(id).StagesReached,
                                                            ModeName(), _levelsProgress.CurrentLevelNumber()));
      view->ShowTooltip(std::move(rewards), _config.BubbleSetup.TimeFromSec, _config.BubbleSetup.TimeToSec);
    }
    SetZovavodPassCompleteParamOnVictoryOpened(false);
  }
}

std::string ZovavodPassLtoHandler::ModeName() const {
  const std::string& event = _eventsProgress.CurrentEvent.Value();
  // A running event takes precedence over space mode, and its name is reported in lower case.
  if (!event.empty()) return Strings::ToLower(event);
  return _spaceLeagueProgress.IsSpaceModeOn.Value() ? "space" : "default";
}

void ZovavodPassLtoHandler::AddMerged(const Core::BattlePassInfo& pass,
                                      Core::BattlePassService::MergedItems& merged) const {
  for (const Core::BattlePassStageReward& reward : pass.GetNotCollectedItems()) {
    // One reward may stand for several items, and equal types add up across stages: 50 and 100 of
    // one type become 150.
    for (const Core::BattlePassStageRewardItem& item : _chestHandler.ItemsOf(reward))
      merged[item.Type] += item.Quantity;
  }
}

Core::BattlePassService::MergedItems ZovavodPassLtoHandler::GetAvailableItemsMerged(const std::string& passId) const {
  return GetAvailableItemsMerged(std::vector<std::string>{passId});
}

Core::BattlePassService::MergedItems ZovavodPassLtoHandler::GetAvailableItemsMerged(
    const std::vector<std::string>& passIds) const {
  Core::BattlePassService::MergedItems merged;
  // Ids without a pass are skipped; an id listed twice is counted twice.
  for (const std::string& id : passIds)
    if (const Core::BattlePassInfo* pass = _battlePassService.GetBattlePassInfo(id)) AddMerged(*pass, merged);
  return merged;
}

bool ZovavodPassLtoHandler::IsShowBattlePassOnComplete(const Core::BattlePassInfo& pass) const {
  const int reached = _battlePassService.GetPassProgress(pass.Id).StagesReached;
  // True when all stages are reached but the level seen inside the pass differs from the one shown
  // on the widget. With 30 stages, 30 on the widget and 28 inside gives true; once both are 30 it
  // gives false.
  return reached == static_cast<int>(pass.Stages.size()) &&
         pass.UserInfo.LastViewedExternalPassLevel.Value() != pass.UserInfo.LastViewedInternalPassLevel.Value();
}

void ZovavodPassLtoHandler::TryShowBattlePassOnComplete() {
  for (const Ref<ZovavodPassLto>& view : _ltoViews) {
    if (!view) continue;
    const Core::BattlePassInfo* pass = _battlePassService.GetBattlePassInfo(view->BattlePassId());
    // Only ever raises the parameter, and one matching pass is enough; RemoveView and
    // TryShowTooltip lower it.
    if (pass && IsShowBattlePassOnComplete(*pass)) SetZovavodPassCompleteParamOnVictoryOpened(true);
  }
}

void ZovavodPassLtoHandler::SetZovavodPassCompleteParamOnVictoryOpened(bool isPassComplete) {
  // Both victory spots get the same value, so the answer doesn't depend on which of them opens.
  _campaigns.SetParam(std::string(VictorySpot), std::string(PassCompleteParam), isPassComplete);
  _campaigns.SetParam(std::string(VictorySpaceSpot), std::string(PassCompleteParam), isPassComplete);
}

}  // namespace Kelvane::Zovavod
