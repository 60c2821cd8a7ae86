/*
 * Plays the rewards of a chain in step with the card popups. A purchase enters at
 * WaitForPurchasedAnimation, a filled stage at OnProgressStageFill; both fly their rewards out and
 * leave cards to ClaimCards, which hides the panel meanwhile. _isCardsClaiming ties them together:
 * the bar and a closing panel wait until it falls. SetRewardTooltip keeps the bar's reward and the
 * chest contents up to date for the info button. DeInitialize resets the state of a show, and its
 * renewed token stops what that show left waiting.
 */
#include "game/offers/custom_endless_promo_chain_presenter.hpp"

#include <algorithm>

#include "core/audio/audio_service.hpp"
#include "core/endless/endless_promo_constants.hpp"
#include "core/endless/endless_promo_progress_panel.hpp"
#include "core/panels/panel_state.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/format.hpp"
#include "engine/describe/type.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/audio/sound_tables.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/campaigns/endless_promo_cards_claimer.hpp"
#include "game/campaigns/endless_purchases_handler.hpp"
#include "sdk/bundle/product_places.hpp"

namespace Kelvane::Zovavod::EndlessPromo {

namespace {

/// The creative's elements that a chest stage needs: the button that opens its contents and where that tooltip points.
constexpr const char* ChestInfoButton = "progress_bar_reward_info_button";
constexpr const char* TooltipPinPoint = "progress_bar_tooltip_pin_point";

}  // namespace

// Lists the configured fields alone; the info button, the pin point and the flags belong to one
// show and are found or reset while running.
void CustomEndlessPromoChainPresenter::Describe(Type<CustomEndlessPromoChainPresenter>& type) {
  type.Bases<CustomEndlessPromoPresenter<Core::EndlessPromoChainPresenter>>();
  type.Field("_rewardSwapAnimation", &CustomEndlessPromoChainPresenter::_rewardSwapAnimation);
  type.Field("_rewardIcons", &CustomEndlessPromoChainPresenter::_rewardIcons);
  type.Field("_chestIcons", &CustomEndlessPromoChainPresenter::_chestIcons);
  type.Field("_chestRewardsTooltipTemplate", &CustomEndlessPromoChainPresenter::_chestRewardsTooltipTemplate);
  type.Field("_progressRewardsContainerScale", &CustomEndlessPromoChainPresenter::_progressRewardsContainerScale);
  type.Field("_progressRewardsInterval", &CustomEndlessPromoChainPresenter::_progressRewardsInterval);
}

// Raises the flag that the other waits look at, and lowers it by a scope guard, so that an
// exception cannot leave them waiting. The chest tooltip is closed first, as it belongs to the
// panel about to be hidden.
Task<> CustomEndlessPromoChainPresenter::ClaimCards(bool restoreOnFinish) {
  _isCardsClaiming = true;
  const Disposable claimed([this] { _isCardsClaiming = false; });
  if (_chestRewardsPopup) _chestRewardsPopup->HidePanel();
  std::function<void()> finished;
  // A bar that has stopped filling closes the bundle by itself.
  if (restoreOnFinish) {
    // The token is taken now, not when the cards finish: if the show ends in between, the callback
    // holds the old, cancelled token and does not bring the panel back.
    finished = [this, token = _tokenSource.Token()] {
      if (!token.IsCancellationRequested() && (!HasProgressBar() || IsProgressBarInProgress())) Restore();
    };
  }
  co_await _cardsClaimer->TryClaim([this] { TemporaryHide(); }, std::move(finished));
}

// Cards that come from the bar itself must not hold it up, or the stage that is to show them would
// wait for them; so the first wait ends for those as well as for no cards.
Task<bool> CustomEndlessPromoChainPresenter::TryWaitBeforeProgressBar() {
  const CancellationToken token = _tokenSource.Token();
  co_await WaitUntil([this] { return !_cardsClaimer->HasCards() || _cardsClaimer->HasCardsFromProgressBar(); }, token)
      .UnlessCanceled();
  // Asked apart from the claimer's cards, since ClaimCards keeps the flag up until its whole claim
  // has returned.
  co_await WaitUntil([this] { return !_isCardsClaiming; }, token).UnlessCanceled();
  co_return !token.IsCancellationRequested();
}

Task<> CustomEndlessPromoChainPresenter::DoActonBeforeHideWithResult() {
  // A panel in any other state, or one that stays open after a purchase, goes on without waiting.
  if (CloseAfterPurchase() && State().Value() == Core::PanelState::Show) co_await WaitForCardsClaiming();
}

// Renews the token before the rest, so that whatever the clean-up wakes already finds its show
// cancelled. The claimer is tested for null because it exists only once Construct has run.
void CustomEndlessPromoChainPresenter::DeInitialize() {
  // The next show waits and restores on a token of its own.
  _tokenSource.Renew();
  if (_cardsClaimer) _cardsClaimer->Clear();
  _isRewardSet = false;
  // The next show brings a creative of its own.
  _isElementRetrieved = false;
  _chestInfoButton = nullptr;
  _tooltipPinPoint = nullptr;
  if (_chestRewardsPopup) _chestRewardsPopup->HidePanel();
  if (_textAnimation) _textAnimation->TryHide();
  CustomEndlessPromoPresenter::DeInitialize();
}

Task<> CustomEndlessPromoChainPresenter::SetRewardTooltip(Ref<Core::EndlessPromoTooltipItem> tooltip,
                                                          Core::EndlessPromoStageData stage) {
  TryRetrieveElements();
  if (!tooltip) return {};
  // A stage that pays nothing hides the tooltip and leaves _isRewardSet alone, so the next paying
  // stage still counts as the first if none came before.
  if (stage.Payouts.empty()) {
    tooltip->Hide();
    return {};
  }
  // The first reward is set as the bar opens; each later one swaps in.
  if (!std::exchange(_isRewardSet, true) || !_rewardSwapAnimation) {
    SetupReward(*tooltip, stage);
    return {};
  }
  // The callback runs after this method has returned, so it holds its own copies of the reference
  // and the stage, and tests the reference again in case the tooltip has gone. With three paying
  // stages, the first is set directly and the other two come through here.
  _rewardSwapAnimation->Play(tooltip->GetNode(), [this, tooltip, stage] {
    if (tooltip) SetupReward(*tooltip, stage);
  });
  return {};
}

// The flag is set only once there is a container, so earlier calls leave the search to a later
// one. After that it is not repeated within the show, even if an element was not found, which also
// keeps the click from being subscribed twice.
void CustomEndlessPromoChainPresenter::TryRetrieveElements() {
  if (_isElementRetrieved || !UniversalElementsContainer()) return;
  _isElementRetrieved = true;
  Button* button = nullptr;
  if (UniversalElementsContainer()->TryGetElement(ChestInfoButton, button)) {
    _chestInfoButton = Ref<Button>(*button);
    KeepWhileShown(button->OnClick().Subscribe([this] { OnChestInfoClick().Forget(); }));
  }
  RectTransform* pin = nullptr;
  if (UniversalElementsContainer()->TryGetElement(TooltipPinPoint, pin)) _tooltipPinPoint = Ref<RectTransform>(*pin);
}

void CustomEndlessPromoChainPresenter::SetupReward(Core::EndlessPromoTooltipItem& tooltip,
                                                   const Core::EndlessPromoStageData& stage) {
  tooltip.Show();
  if (stage.Payouts.empty()) return;
  // An empty type marks a plain stage, of which the first payout alone is shown. A plain payout
  // that the filter leaves at 3 reads "x3"; a chest has no amount text and keeps all its payouts
  // for the tooltip.
  const bool isChest = !stage.Type.empty();
  std::string sprite;
  std::string amount;
  if (!isChest) {
    const Core::PayoutDef& payout = stage.Payouts.front();
    const auto [type, count] = FilterProductData(payout.Type, int(payout.Quantity));
    if (_rewardIcons) sprite = _rewardIcons->GetSprite(GetBonusType(type));
    amount = fmt::format("x{}", count);
  } else {
    // The stage's type names the colour of its chest.
    _chestRewards.clear();
    for (const Core::PayoutDef& payout : stage.Payouts) {
      const auto [type, count] = FilterProductData(payout.Type, int(payout.Quantity));
      _chestRewards.emplace_back(GetBonusType(type), count);
    }
    sprite = _chestIcons.GetIcon(GetChestColor(stage.Type));
  }
  if (Image* image = tooltip.GetImage()) image->GetNode().SetActive(true);
  tooltip.SetData(std::move(sprite), std::move(amount));
  // The button is what opens _chestRewards, so it is off for a plain stage, where that list may
  // still hold an earlier chest's contents.
  if (_chestInfoButton) _chestInfoButton->GetNode().SetActive(isChest);
}

// A popup already set means a tooltip is open, so a second click does nothing. ClaimCards and
// DeInitialize end the wait below by hiding that popup.
Task<> CustomEndlessPromoChainPresenter::OnChestInfoClick() {
  if (!_chestInfoButton || _chestRewardsPopup || !_chestRewardsTooltipTemplate) co_return;
  Audio().PlaySound(UiSounds::Click).Forget();
  // Through a group, so that the button does not turn grey while its tooltip is open.
  _chestInfoButton->GetNode().GetOrAddComponent<CanvasGroup>().Interactable = false;
  const Ref<Node> node = Instantiate(*_chestRewardsTooltipTemplate, GetNode());
  _chestRewardsPopup = node->GetComponent<ChestRewardsPopup>();
  // If the popup is absent or refuses its data, there is no wait and the node just made is
  // destroyed at once.
  if (_chestRewardsPopup && _chestRewardsPopup->Initialize(_tooltipPinPoint, _chestRewards))
    co_await _chestRewardsPopup->ShowAndWaitForHideAsync();
  _chestRewardsPopup = nullptr;
  // The node and the button are both tested again, since the show may have ended during the wait
  // and DeInitialize clears the button.
  if (Node* tooltip = node.Get()) tooltip->Destroy();
  if (_chestInfoButton) _chestInfoButton->GetNode().GetOrAddComponent<CanvasGroup>().Interactable = true;
}

// Runs in a fixed order: purchase cards finish, the flying items are gathered, then the stage's
// cards show before or after the flight. The items are gathered from the creative's products, so a
// reward it has no view for does not fly.
Task<> CustomEndlessPromoChainPresenter::OnProgressStageFill(std::vector<Core::PayoutDef> payouts,
                                                             CancellationToken token) {
  if (!co_await TryWaitBeforeProgressBar()) co_return;
  // Each reward of the stage but its cards flies as the creative's item of its kind, with the stage's amount.
  std::vector<Ref<Node>> items;
  if (Tovrik::IProductsContainer* container = ProductsContainerOf()) {
    for (const Core::PayoutDef& payout : payouts) {
      const auto [type, amount] = FilterProductData(payout.Type, static_cast<int>(payout.Quantity));
      if (GetBonusType(type) == BonusType::CollectionCards) continue;
      const std::vector<const Tovrik::IItemInfo*> kinds = container->Products();
      const auto kind = std::ranges::find_if(
          kinds, [&type](const Tovrik::IItemInfo* info) { return info->GetType() == type && info->GetItemView(); });
      // A payout without a matching view is skipped rather than stopping the others.
      if (kind == kinds.end()) continue;
      (*kind)->GetItemView()->SetAmount(amount);
      items.emplace_back((*kind)->GetItemView()->SceneObject());
    }
  }
  // The bar's cards come with the stage, before its other rewards fly when they are all it pays.
  const bool restore = !CloseAfterPurchase();
  if (_cardsClaimer->HasCardsFromProgressBar() && _cardsClaimer->IsCardsOnly()) co_await ClaimCards(restore);
  Core::EndlessPromoProgressPanel* bar = nullptr;
  if (UniversalElementsContainer())
    UniversalElementsContainer()->TryGetElement(Core::EndlessPromoConstants::ProgressBarComponent, bar);
  // Falls back to the bar's tooltip when the creative has no info button, and to no starting point
  // when it has neither.
  Core::EndlessPromoTooltipItem* tooltip = bar ? bar->RewardTooltip() : nullptr;
  // From the chest's info button, which stands on the bar's reward.
  Node* from = _chestInfoButton ? &_chestInfoButton->GetNode() : tooltip ? &tooltip->GetNode() : nullptr;
  Audio().PlaySound(OtherSoundsCategory::RewardClaim).Forget();
  // Without a starting point or a flying parent the flight is left out, yet the cards below can
  // still show. At the default interval of 0.175 the fourth item starts 0.525 after the first.
  if (from && _flyingParent) {
    co_await Claiming().PlayClaimingWithInterval(Ref<RectTransform>(from->GetOrAddComponent<RectTransform>()),
                                                 _progressRewardsContainerScale, std::move(items), _flyingParent,
                                                 _progressRewardsInterval, token);
  }
  // Cards paid along with other rewards come after the flight, because claiming them hides the
  // panel the rewards fly over. The token is tested again, as the flight may have ended by
  // cancellation.
  if (!token.IsCancellationRequested() && _cardsClaimer->HasCardsFromProgressBar() && !_cardsClaimer->IsCardsOnly())
    co_await ClaimCards(restore);
}

// The place must not be null, which WaitForPurchasedAnimation checks. A place with no rewards to
// fly ends here without a sound.
Task<> CustomEndlessPromoChainPresenter::FlyOut(Tovrik::IProductPlaceView* place, CancellationToken token) {
  if (_textAnimation) _textAnimation->TryHide();
  const auto shown = Boosters.find(place);
  std::vector<Ref<Node>> items;
  if (shown != Boosters.end()) items = FlyingRewards(shown->second, Items);
  if (items.empty() || !_flyingParent) co_return;
  Audio().PlaySound(OtherSoundsCategory::RewardClaim).Forget();
  co_await Claiming().PlayClaiming(Ref<RectTransform>(place->Transform()), std::move(items), _flyingParent, token);
}

// Takes one of three paths: items without cards fly while the chain goes on, cards alone show at
// once, and cards with other rewards show after an awaited flight. Cards from the bar do not count
// here; OnProgressStageFill shows them.
Task<> CustomEndlessPromoChainPresenter::WaitForPurchasedAnimation(Tovrik::IProductPlaceView* place,
                                                                   CancellationToken token) {
  if (!place) co_return;
  const auto shown = Boosters.find(place);
  const bool hasItems = shown != Boosters.end() && !shown->second.empty();
  // A purchase's cards are shown even by a creative that has no item for them.
  const bool cards = _cardsClaimer->HasCards() && !_cardsClaimer->HasCardsFromProgressBar();
  if (!hasItems && !cards) co_return;
  // The chain moves on while the rewards fly.
  if (!cards) {
    FlyOut(place, token).Forget();
    co_return;
  }
  // The cards are due from now on, so that a chain that closes after them waits for the flight too.
  _isCardsClaiming = true;
  const Disposable claimed([this] { _isCardsClaiming = false; });
  // With a bar the restore is always asked for, and ClaimCards decides when the cards are done
  // whether the bar is still filling. Without one, the panel comes back unless it closes after the
  // purchase.
  const bool restore = HasProgressBar() || !CloseAfterPurchase();
  if (!_cardsClaimer->IsCardsOnly()) co_await FlyOut(place, token);
  co_await ClaimCards(restore);
}

Task<> CustomEndlessPromoChainPresenter::WaitForLockPressAnimation(Tovrik::IProductPlaceView* place,
                                                                   CancellationToken) {
  // Over the first of the place's rewards.
  const auto shown = Boosters.find(place);
  // A place without shown rewards gives no position, so no text appears for it.
  if (shown != Boosters.end() && !shown->second.empty() && _textAnimation)
    _textAnimation->ShowAt(shown->second.front()->SceneObject().Position());
  return {};
}

}  // namespace Kelvane::Zovavod::EndlessPromo
