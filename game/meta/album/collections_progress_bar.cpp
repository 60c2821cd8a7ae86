/*
 * Keeps the album's header in step with the wallet and the saved progress, and converts gathered
 * duplicate tokens into wild cards. Initialize stores the services, counts the totals and
 * subscribes to the info buttons, so it comes before the other calls on the bar. TryGetWildCards
 * drives the conversion: it repeats TryFillProgress, which records the tokens or pays out a wild
 * card and only then animates the bar, until the recorded progress equals the token balance or a
 * pass changes nothing. ProgressCounter renders the bar's two counts, while WildCardButton stands
 * apart and is not called by the bar.
 */
#include "game/meta/album/collections_progress_bar.hpp"

#include <algorithm>
#include <cmath>

#include "core/analytics/analytics_service.hpp"
#include "core/audio/audio_service.hpp"
#include "core/collections/collections_config.hpp"
#include "core/collections/collections_keys.hpp"
#include "core/collections/collections_view.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "core/localization/localizer.hpp"
#include "core/panels/panel_helper.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "game/meta/album/text_tooltip.hpp"
#include "game/meta/collections/collections_analytics_events.hpp"
#include "game/meta/collections/collections_payouts.hpp"
#include "game/meta/collections/popups/claim_wild_card_popup.hpp"
#include "game/meta/common/ui_progress_bar.hpp"
#include "game/popups/claim/reward_view.hpp"
#include "game/popups/popups_controller.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Zovavod {

void ProgressCounter::Describe(Type<ProgressCounter>& type) {
  type.Bases<Component>();
  type.Field("_descriptionText", &ProgressCounter::_descriptionText);
  type.Field("_progressTextKey", &ProgressCounter::_progressTextKey);
  type.Field("_progressText", &ProgressCounter::_progressText);
}

// The caption is translated once here; later changes touch only the count.
void ProgressCounter::Initialize(const Core::ILocalizer& localizer) {
  if (_descriptionText) _descriptionText->SetText(localizer.Translate(_progressTextKey));
}

void ProgressCounter::SetProgress(int current, int total) {
  if (_progressText) _progressText->SetText(FormatText("{0}/{1}", current, total));
}

void WildCardButton::Describe(Type<WildCardButton>& type) {
  type.Bases<Component>();
  type.Field("_button", &WildCardButton::_button);
  type.Field("_counter", &WildCardButton::_counter);
  type.Field("_counterText", &WildCardButton::_counterText);
  type.Field("_glow", &WildCardButton::_glow);
}

// A button that is not assigned reads as not interactable.
bool WildCardButton::Interactable() const { return _button && _button->Interactable; }

void WildCardButton::SetInteractable(bool interactable) {
  if (_button) _button->Interactable = interactable;
}

bool WildCardButton::IsGlowActive() const { return _glow && _glow->IsActive(); }

void WildCardButton::SetGlowActive(bool active) {
  if (_glow) _glow->SetActive(active);
}

bool WildCardButton::IsCounterVisible() const { return _counter && _counter->IsActive(); }

void WildCardButton::SetCounterVisible(bool visible) {
  if (_counter) _counter->SetActive(visible);
}

Observable<> WildCardButton::Clicked() const { return _button->OnClick(); }

// The number is written even while the visibility is left alone, so a badge held open by
// `DenyHideCounter` still shows the current count, 0 included.
void WildCardButton::SetCount(int count) {
  if (_counterText) _counterText->SetText(FormatText("{0}", count));
  if (!DenyHideCounter) SetCounterVisible(count > 0);
}

void CollectionsProgressBar::Describe(Type<CollectionsProgressBar>& type) {
  type.Bases<Component>();
  type.Field("_progressBar", &CollectionsProgressBar::_progressBar);
  type.Field("_setsProgress", &CollectionsProgressBar::_setsProgress);
  type.Field("_cardsProgress", &CollectionsProgressBar::_cardsProgress);
  type.Field("_cardsInfoButton", &CollectionsProgressBar::_cardsInfoButton);
  type.Field("_setsInfoButton", &CollectionsProgressBar::_setsInfoButton);
  type.Field("_setsTooltipKey", &CollectionsProgressBar::_setsTooltipKey);
  type.Field("_cardsTooltipKey", &CollectionsProgressBar::_cardsTooltipKey);
  type.Field("_tooltipArea", &CollectionsProgressBar::_tooltipArea);
  type.Field("_fillDelay", &CollectionsProgressBar::_fillDelay);
  type.Field("_progressBarAnimDuration", &CollectionsProgressBar::_progressBarAnimDuration);
  type.Field("_progressBarAnimCurve", &CollectionsProgressBar::_progressBarAnimCurve);
  type.Field("_restoreWildCardAnimCurve", &CollectionsProgressBar::_restoreWildCardAnimCurve);
  type.Field("_xCardBoundsCurve", &CollectionsProgressBar::_xCardBoundsCurve);
  type.Field("_yCardBoundsCurve", &CollectionsProgressBar::_yCardBoundsCurve);
  type.Field("_cardBoundsOutDuration", &CollectionsProgressBar::_cardBoundsOutDuration);
  type.Field("_wildCardUpdateFx", &CollectionsProgressBar::_wildCardUpdateFx);
}

void CollectionsProgressBar::Initialize(Core::IPlatformNavigationStack& navigationStack,
                                        CollectionsProgress& collectionsProgress, PlayerProgress& playerProgress,
                                        PopupsController& popupsController, Core::PanelHelper& panelHelper,
                                        MetaConfig& metaConfig, Collections::CollectionsConfig& collectionsConfig,
                                        TextTooltip* tooltip, Core::ILocalizer& localizer, Core::Wallet& wallet,
                                        Core::AudioService& audioService, Core::AnalyticsService& analyticsService,
                                        CollectionsPayouts& payouts) {
  _navigationStack = &navigationStack;
  _collectionsProgress = &collectionsProgress;
  _playerProgress = &playerProgress;
  _popupsController = &popupsController;
  _panelHelper = &panelHelper;
  _metaConfig = &metaConfig;
  _collectionsConfig = &collectionsConfig;
  _tooltip = tooltip;
  _localizer = &localizer;
  _wallet = &wallet;
  _audioService = &audioService;
  _analyticsService = &analyticsService;
  _payouts = &payouts;
  // Drops the subscriptions of an earlier call, so that a second Initialize does not make each tap
  // count twice.
  _disposables.Clear();
  if (_cardsInfoButton)
    _disposables += _cardsInfoButton->ButtonClicked().Subscribe([this](const auto&) { OnCardsButtonClick(); });
  if (_setsInfoButton)
    _disposables += _setsInfoButton->ButtonClicked().Subscribe([this](const auto&) { OnSetsButtonClick(); });
  // The totals take in every configured set, also those above the player's level. They are counted
  // only here, and must be ready before UpdateCollectionsInfo shows them below.
  _totalCards = 0;
  for (const Collections::CollectionConfigData& collection : _collectionsConfig->Collections)
    _totalCards += int(Collections::CardsOf(*_wallet, collection.Id).size());
  _totalCollections = int(_collectionsConfig->Collections.size());
  SetWildCardsProgress(_collectionsProgress->CurrentWildCardsProgress, CurrentBarCount(), false);
  if (_cardsProgress) _cardsProgress->Initialize(localizer);
  if (_setsProgress) _setsProgress->Initialize(localizer);
  UpdateCollectionsInfo();
}

// The click handlers hold a bare `this`, so they are released here, before the bar goes away.
void CollectionsProgressBar::DeInitialize() { _disposables.Clear(); }

int CollectionsProgressBar::Balance(const std::string& currency) const {
  // A currency that the wallet does not know counts as 0 and is never looked up.
  return _wallet->Currencies.IsCurrency(currency) ? _wallet->Currencies.Get(currency).Value() : 0;
}

int CollectionsProgressBar::CurrentBarCount() const {
  // A stored count of 1 or more wins over the configured one, so a changed configuration does not
  // resize a bar that is already being filled. The result can still be below 1 when the configured
  // count is, which TryFillProgress checks for.
  const int last = _collectionsProgress->LastProgressbarWildCardCount;
  return last >= 1 ? last : _metaConfig->ProgressbarWildCardCount;
}

void CollectionsProgressBar::UpdateCollectionsInfo() {
  // The configuration pointer is null until Initialize, so an earlier call does nothing.
  if (!_collectionsConfig) return;
  const int level = _playerProgress->CurrentLevel();
  _availableCollections = _claimedCollections = _claimedCards = 0;
  for (const Collections::CollectionConfigData& collection : _collectionsConfig->Collections) {
    // Sets above the player's level add nothing to the collected counts but stay in the totals.
    // With 10 sets of which 6 are open and 2 finished, the counter reads "2/10" and the sets
    // tooltip also receives the 6.
    if (collection.LevelAvailable > level) continue;
    ++_availableCollections;
    _claimedCollections += _collectionsProgress->IsCollectionFinished(collection.Id);
    _claimedCards += int(std::ranges::count_if(Collections::CardsOf(*_wallet, collection.Id),
                                               [](const Collections::CardOwnership& card) { return card.Owned; }));
  }
  if (_setsProgress) _setsProgress->SetProgress(_claimedCollections, _totalCollections);
  if (_cardsProgress) _cardsProgress->SetProgress(_claimedCards, _totalCards);
}

void CollectionsProgressBar::ShowTooltip(const std::string& text, CollectionInfoButton& button) {
  // Without a tooltip, a tap on an info button only plays its sound.
  if (_tooltip) _tooltip->Show(text, _tooltipArea.Get(), button, 0);
}

void CollectionsProgressBar::OnCardsButtonClick() {
  _audioService->PlaySound(UiSounds::Click).Forget();
  // The counts are those of the last UpdateCollectionsInfo; the tap does not count again.
  _cardsTooltipKeyText = _localizer->Translate(_cardsTooltipKey, _claimedCards, _totalCards);
  ShowTooltip(_cardsTooltipKeyText, *_cardsInfoButton);
}

void CollectionsProgressBar::OnSetsButtonClick() {
  _audioService->PlaySound(UiSounds::Click).Forget();
  _setsTooltipKeyText =
      _localizer->Translate(_setsTooltipKey, _claimedCollections, _totalCollections, _availableCollections);
  ShowTooltip(_setsTooltipKeyText, *_setsInfoButton);
}

void CollectionsProgressBar::SetWildCardsProgress(int current, int total, bool isAnimation) {
  if (!_progressBar) return;
  // The label keeps the real number while the fill is capped: 12 tokens of 10 read "12/10" on a
  // bar filled to 1.
  _progressBar->SetText(FormatText("{0}/{1}", current, total));
  // A bar of no tokens stays empty.
  const float value = total >= 1 ? std::min(float(current) / float(total), 1.f) : 0.f;
  _progressBar->SetProgress(value, isAnimation);
}

Task<> CollectionsProgressBar::TryGetWildCards(Ref<Node> startPoint, Ref<Node> targetPoint) {
  // Two flags are needed because the run may first wait for popups. `_isRunning` turns away a
  // second run from the start, while `IsWildCardsProgressing` is raised only once the converting
  // begins.
  if (IsWildCardsProgressing || _isRunning) co_return;
  _isRunning = true;
  // However the run ends, the album is left usable.
  const Disposable ended([this] {
    IsWildCardsProgressing = false;
    _isRunning = false;
  });
  while (_panelHelper->IsAnyPopupShown()) co_await NextFrame();
  const std::string tokens = WireNameOf(Collections::CollectionsCurrencyType::DuplicateToken);
  // Compared for inequality, so a balance that fell below the recorded progress also gets a pass,
  // which moves the bar back. The balance is read again each time, so tokens that arrive during an
  // animation are handled by a further pass.
  while (Balance(tokens) != _collectionsProgress->CurrentWildCardsProgress) {
    // A partial fill also returns false, though it moves the recorded progress. These two values
    // tell it from a pass that changed nothing.
    const int balanceBefore = Balance(tokens);
    const int progressBefore = _collectionsProgress->CurrentWildCardsProgress;
    // Read before the flag is raised on the next line, so only the first pass of a run waits for
    // `_fillDelay`.
    const float delay = IsWildCardsProgressing ? 0 : _fillDelay;
    IsWildCardsProgressing = true;
    if (co_await TryFillProgress(startPoint, targetPoint, delay)) {
      if (_wildCardUpdateFx) _wildCardUpdateFx->Play();
    } else if (Balance(tokens) == balanceBefore && _collectionsProgress->CurrentWildCardsProgress == progressBefore) {
      // Nothing could be converted (no count of tokens for a wild card, or the wild card could not be saved): the
      // run stops rather than trying for ever.
      break;
    }
  }
  // The label tells the tokens as they are, also those that no bar could take; the bar itself stops when full.
  SetWildCardsProgress(Balance(tokens), _metaConfig->ProgressbarWildCardCount, false);
}

Task<bool> CollectionsProgressBar::TryFillProgress(Ref<Node> startPoint, Ref<Node> targetPoint, float delay) {
  // Both blocks are released when the coroutine ends, so the early returns need no cleanup of
  // their own.
  Disposable back = _navigationStack->Block();
  Disposable input = Utilities::InputUtility::DisableEventSystem();
  const std::string tokensId = WireNameOf(Collections::CollectionsCurrencyType::DuplicateToken);
  const int tokens = Balance(tokensId);
  const int last = _collectionsProgress->CurrentWildCardsProgress;
  // Taken before the payout, which may change the stored count; the animation below must still run
  // against the bar that was filled.
  const int count = CurrentBarCount();
  // Without a count of tokens for a wild card, nothing is converted.
  if (count < 1) co_return false;
  // One pass fills at most one bar. With a count of 10 and 4 already recorded, 12 tokens give
  // reached 10, amount 6 and a wild card, while 7 tokens give reached 7, amount 3 and none.
  const int reached = std::min(count, tokens);
  const int amount = reached - last;
  const bool granted = reached >= count;
  if (!granted) {
    // Recorded before the animation, so the progress is already right if the animation does not
    // finish.
    _collectionsProgress->CurrentWildCardsProgress += amount;
  } else {
    // The tokens, the wild card and the bar's new start are saved together.
    if (!_payouts->GrantBarWildCard(count, _metaConfig->ProgressbarWildCardCount)) co_return false;
    _analyticsService->LogEvent(WildCardEarnedEvent());
  }
  co_await Delay(delay);
  // `last + amount` equals `reached`, so the sound of a full bar goes with a granted wild card.
  _audioService
      ->PlaySound(last + amount < count ? ZovavodPassSounds::FillHorizontalProgress
                                        : ZovavodPassSounds::FillHorizontalFull)
      .Forget();
  co_await SetProgress(last, last + amount, count);
  if (!granted) co_return false;
  co_await Delay(DelayBeforeWildCardReward);
  // The bar empties for the next round, and its count is read afresh because the payout may have
  // changed it.
  SetWildCardsProgress(0, CurrentBarCount(), false);
  // Input and the back key return before the popup opens, as the popup is awaited and would
  // otherwise be shown with both blocked.
  input.Dispose();
  back.Dispose();
  co_await _popupsController->ShowClaimWildCardPopup(startPoint, targetPoint);
  // Checked after the popup because the node may have gone while it was open. Both axes run at the
  // same time and nothing waits for them.
  if (targetPoint) {
    ScaleX(targetPoint, _xCardBoundsCurve, _cardBoundsOutDuration).Forget();
    ScaleY(targetPoint, _yCardBoundsCurve, _cardBoundsOutDuration).Forget();
  }
  // Sends the balance read from the wallet rather than a count kept here, so listeners also get
  // wild cards that came from elsewhere meanwhile.
  _wildCardsUpdated.OnNext(Balance(WireNameOf(CurrencyType::WildCard)));
  _audioService->PlaySound(CollectionsSounds::ChangeJoker).Forget();
  if (startPoint)
    RewardsAnimationHelper::Scale(*startPoint, Vec3(1), _restoreWildCardAnimCurve, _progressBarAnimDuration).Forget();
  co_return true;
}

Task<> CollectionsProgressBar::SetProgress(int previousValue, int nextValue, int fullValue) {
  if (fullValue < 1 || !_progressBar) co_return;
  const float from = float(previousValue) / float(fullValue);
  const float to = float(nextValue) / float(fullValue);
  // The time follows the share of the bar that is covered, so the pace is even: from 2 to 5 of 10
  // takes 0.3 of `_progressBarAnimDuration`.
  const float duration = std::abs(to - from) * _progressBarAnimDuration;
  const Ref<CollectionsProgressBar> self(this);
  co_await Tweens::Custom(_progressBar->GetNode(), duration, [self, from, to, fullValue] {
    return [self, from, to, fullValue](float t) {
      // The bar may be destroyed while the tween runs, so each step checks the reference before
      // using it.
      if (!self) return;
      // Clamped so that a curve which overshoots cannot show a count beyond either end.
      const float eased = std::clamp(self->_progressBarAnimCurve.Evaluate(t), 0.f, 1.f);
      // Rounds up to whole tokens: halfway from 2 to 5 of 10 gives 3.5, shown as 4. The small
      // subtraction keeps a float error such as 3.000001 from showing as 4.
      self->SetWildCardsProgress(int(std::ceil((from + (to - from) * eased) * float(fullValue) - 1e-4f)), fullValue,
                                 false);
    };
  }).AsTask();
}

Task<> CollectionsProgressBar::ScaleX(Ref<Node> reward, Curve curve, float duration) {
  // Shares the claim's own squash animation, started without a delay.
  return ClaimWildCardAnimationController::ScaleX(std::move(reward), std::move(curve), duration, /*delay=*/0);
}

Task<> CollectionsProgressBar::ScaleY(Ref<Node> reward, Curve curve, float duration) {
  return ClaimWildCardAnimationController::ScaleY(std::move(reward), std::move(curve), duration, /*delay=*/0);
}

}  // namespace Kelvane::Zovavod
