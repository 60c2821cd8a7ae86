/*
 * Turns pass rewards into icons and amounts for the stage items, their tooltips and the claim
 * animation, with PassRewardData as the lookup they share. A claim takes two steps: PaymentOf
 * empties `_paid` and hands back a function that generates the cards into it, and Claim then takes
 * what is there and picks how to show it. Cards alone close the pass panel and go to the card
 * popup; anything else becomes pooled views that rise and fade. Initialize has to build the pool
 * first, as ClaimRewards shows nothing without it.
 */
#include "game/offers/zovavod_pass/pass_views.hpp"

#include <fmt/format.h>

#include "core/audio/audio_service.hpp"
#include "core/battle_pass/panel/battle_pass_panel.hpp"
#include "core/battle_pass/panel/reward_item.hpp"
#include "core/collections/collections_keys.hpp"
#include "core/config/common_config.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/campaigns/applied_rewards_provider.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/data/events/event_types.hpp"
#include "game/data/rewards/collection_reward_data.hpp"
#include "game/data/zovavod_pass/zovavod_pass_chest_handler.hpp"
#include "game/popups/popups_controller.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr const char* ClaimSource = "battle_pass";

bool IsEventMode(const std::string& type) { return TimeLimitedEventTypeUtil::TryGetEventType(type).has_value(); }

// PaymentOf, RewardsToShow and Claim all split rewards by this test. If one of them used another
// rule, a reward could be shown twice or dropped between the card entry and the plain icons.
bool IsCards(const std::string& type) {
  return type.starts_with(Collections::CollectionsKeys::GeneratorPrefix) ||
         GetBonusType(type) == BonusType::CollectionCards;
}

/// The rewards a claim shows, its cards generated now and gathered into one entry; true when it gave cards alone.
bool RewardsToShow(AppliedRewardsProvider* provider, const std::vector<Core::BattlePassStageRewardItem>& rewards,
                   std::vector<BonusRewardData>& bonusesToShow) {
  // This pointer is shared with the entry pushed to the list below, so cards added through it
  // later also reach that entry.
  std::shared_ptr<CollectionRewardData> cards;
  bool others = false;
  for (const Core::BattlePassStageRewardItem& item : rewards) {
    const int amount = static_cast<int>(item.Quantity);
    if (!IsCards(item.Type)) {
      others = true;
      bonusesToShow.push_back({GetBonusType(item.Type), amount, nullptr});
      continue;
    }
    CollectionRewardData generated;
    // Without a provider no card reward gets an entry, and a reward whose generation fails is left
    // out too. The loop goes on with the rest in both cases.
    if (!provider || !provider->TryGenerateCollectionReward({item.Type, amount}, ClaimSource, generated)) continue;
    // The merged entry is made at the first successful generation, so a claim whose cards all fail
    // has no empty card entry.
    if (!cards) {
      cards = std::make_shared<CollectionRewardData>(BonusType::CollectionCards, 0, std::vector<CardRewardData>());
      bonusesToShow.push_back({BonusType::CollectionCards, 0, cards});
    }
    cards->AddCards(generated.Cards);
    // The amount counts the merged list, not the quantities asked for: a list of 3 cards that
    // grows to 5 with the next reward gives 5.
    cards->Amount = static_cast<int>(cards->Cards.size());
  }
  // The entry was pushed with amount 0 before its cards were known, and the amount is not shared
  // as the collection is, so the final count is copied over here.
  for (BonusRewardData& shown : bonusesToShow)
    if (shown.Collection) shown.Amount = shown.Collection->Amount;
  // False as well when no card was generated, which sends the claim down the path of rising icons.
  return cards && !others;
}

}  // namespace

std::pair<std::string, int> PassRewardData(const AppliedRewardsProvider* provider, const RewardViewSource* icons,
                                           const Core::CommonConfig* config, const std::string& type, float amount) {
  // The quantity loses its fraction on the way to int, so 2.9 counts as 2. The provider may give
  // back another name than `type`, which is why the lookups below go by `name`.
  const auto [name, count] = provider ? provider->FilterProductData(type, static_cast<int>(amount))
                                      : std::pair(type, static_cast<int>(amount));
  const BonusType bonus = GetBonusType(name);
  std::string sprite = icons && bonus != BonusType::None ? icons->GetSprite(bonus) : std::string();
  // Reached when there is no icon source, the name is no bonus, or the source has no sprite for
  // it. If the currency has no valid icon either, the sprite is returned empty and the caller
  // still gets its count.
  if (sprite.empty() && config) {
    const Core::CurrencySettings* settings = config->GetCurrencySettings(Core::WalletId(name));
    if (settings && settings->DefaultIcon.IsValid()) sprite = settings->DefaultIcon.Address;
  }
  return {std::move(sprite), count};
}

void ZovavodPassProductItem::Describe(Type<ZovavodPassProductItem>& type) {
  type.Bases<Core::BattlePassProductItem>();
  type.Field("_rewardIcons", &ZovavodPassProductItem::_rewardIcons);
  type.Field("_chestIcons", &ZovavodPassProductItem::_chestIcons);
  type.Field("_rewardImage", &ZovavodPassProductItem::_rewardImage);
  type.Field("_specialViewObject", &ZovavodPassProductItem::_specialViewObject);
  type.Field("_rewardImageDefaultSize", &ZovavodPassProductItem::_rewardImageDefaultSize);
  type.Field("_itemLabelPrefix", &ZovavodPassProductItem::_itemLabelPrefix);
}

// Picks one of four looks: blank, a single bonus, an event mode, or a chest. The blank case is
// tested first because the two branches after it read `Payouts.front()`. A chest type without
// payouts passes that test on purpose of the condition, since its picture depends on the type
// alone.
void ZovavodPassProductItem::OnInitialized() {
  const Core::BattlePassStageReward& product = Product();
  const bool special = ZovavodPassChestHandler::IsTypeARule(product.Type);
  if (_specialViewObject) _specialViewObject->SetActive(special);
  if (product.Payouts.empty() && (product.Type.empty() || special)) {
    SetImage("", true);
    if (ItemLabel()) ItemLabel()->SetText("");
    return;
  }
  // Without a type the item draws its first payout; further payouts do not change its look.
  if (product.Type.empty()) return SetBonusRewardView(product.Payouts.front().Type, product.Payouts.front().Quantity);
  if (special) {
    const Core::BattlePassStageRewardItem& first = product.Payouts.front();
    return IsEventMode(first.Type) ? SetTleRewardView() : SetBonusRewardView(first.Type, first.Quantity);
  }
  SetChestRewardView(product.Type);
}

// With `defaultSize` false the rect is not touched here, so the size is whatever SetSprite leaves.
// The other looks set it back to the configured size.
void ZovavodPassProductItem::SetImage(const std::string& sprite, bool defaultSize) {
  if (!_rewardImage) return;
  _rewardImage->SetSprite(sprite);
  if (!defaultSize) return;
  if (auto* rect = _rewardImage->GetNode().GetComponent<RectTransform>()) rect->SetSize(_rewardImageDefaultSize);
}

void ZovavodPassProductItem::SetBonusRewardView(const std::string& type, float quantity) {
  const auto [sprite, amount] =
      PassRewardData(_rewardsProvider, _rewardIcons ? &*_rewardIcons : nullptr, _config, type, quantity);
  SetImage(sprite, true);
  // With the default prefix an amount of 5 reads "x5".
  if (ItemLabel()) ItemLabel()->SetText(fmt::format("{}{}", _itemLabelPrefix, amount));
}

void ZovavodPassProductItem::SetTleRewardView() {
  SetImage(_rewardIcons ? _rewardIcons->GetSprite(BonusType::TimeLimitedEvent) : "", true);
  if (ItemLabel()) ItemLabel()->SetText("");
}

void ZovavodPassProductItem::SetChestRewardView(const std::string& type) {
  // A chest stands at its picture's own size.
  SetImage(_chestIcons.GetIcon(GetChestColor(type)), false);
  // The label is blanked rather than left alone, so that an amount set earlier does not stay
  // beside the chest.
  if (ItemLabel()) ItemLabel()->SetText("");
}

// Decides by type and payouts: an untyped reward has no info, a typed one with two payouts has it,
// and a typed one with a single payout has it when that payout is an event mode, whose look
// carries no amount.
bool ZovavodPassProductItem::IsInfoShouldBeVisible() const {
  const Core::BattlePassStageReward& product = Product();
  if (product.Type.empty()) return false;
  if (product.Payouts.size() > 1) return true;
  return product.Payouts.size() == 1 && IsEventMode(product.Payouts.front().Type);
}

// The base handles the state first, and the scales and tweens here are laid over what it leaves.
// Both marks are optional, so each is tested before use.
void ZovavodPassProductItem::OnSetState(bool withAnimation) {
  Core::BattlePassProductItem::OnSetState(withAnimation);
  Node* collect = CollectObject();
  Node* claimed = ClaimedObj();
  switch (State()) {
    case Core::BattlePassProductItemState::Available:
      if (!collect) return;
      // A tween still running from an earlier state would keep writing the scale and override the
      // value set next.
      Tweens::KillAll(*collect);
      collect->SetLocalScale(Vec3(withAnimation ? 0.f : 1.f));
      if (withAnimation) Tweens::Scale(*collect, 1.f, 0.2f);
      return;
    case Core::BattlePassProductItemState::Claimed:
      if (!withAnimation) {
        // Full scale is set outright, since an earlier pop may have left the mark at 0 or partway.
        if (claimed) claimed->SetLocalScale(Vec3(1));
        return;
      }
      if (collect) {
        Tweens::KillAll(*collect);
        // The mark has to be active and at full scale for its shrinking to be seen; it is switched
        // off when the 0.1 seconds are over.
        collect->SetActive(true);
        collect->SetLocalScale(Vec3(1));
        // The callback runs later, when the node may be gone, so it holds a Ref and tests it
        // instead of keeping the raw pointer.
        const Ref<Node> mark(*collect);
        Tweens::Scale(*collect, 0.f, 0.1f).OnComplete([mark] {
          if (mark) mark->SetActive(false);
        });
      }
      if (claimed) {
        Tweens::KillAll(*claimed);
        claimed->SetLocalScale(Vec3(0));
        Tweens::Scale(*claimed, 1.f, 0.2f);
      }
      return;
    case Core::BattlePassProductItemState::Unavailable:
      return;
  }
}

void ZovavodPassTooltipItem::Describe(Type<ZovavodPassTooltipItem>& type) {
  type.Bases<Core::BattlePassTooltipItem>();
  type.Field("_rewardIcons", &ZovavodPassTooltipItem::_rewardIcons);
}

// The arguments come by value so that the coroutine owns them. The count returns as a whole number
// in a float: without a change by the provider, 2.5 comes back as 2.0.
Task<std::pair<std::string, float>> ZovavodPassTooltipItem::GetRewardData(std::string type, float amount) {
  const auto [sprite, count] =
      PassRewardData(_rewardsProvider, _rewardIcons ? &*_rewardIcons : nullptr, _config, type, amount);
  co_return std::pair{sprite, static_cast<float>(count)};
}

void ZovavodPassRewardClaimerView::Describe(Type<ZovavodPassRewardClaimerView>& type) {
  type.Bases<Core::BattlePassRewardClaimerView>();
  type.Field("_rewardIcons", &ZovavodPassRewardClaimerView::_rewardIcons);
  type.Field("_contentRoot", &ZovavodPassRewardClaimerView::_contentRoot);
  type.Field("_rewardItemTemplate", &ZovavodPassRewardClaimerView::_rewardItemTemplate);
  type.Field("_offsets", &ZovavodPassRewardClaimerView::_offsets);
  type.Field("_additionalOffsets", &ZovavodPassRewardClaimerView::_additionalOffsets);
  type.Field("_claimSound", &ZovavodPassRewardClaimerView::_claimSound);
  type.Field("_battlePassPanel", &ZovavodPassRewardClaimerView::_battlePassPanel);
}

void ZovavodPassRewardClaimerView::Construct(PurchasesRewardClaimer& rewardClaimer, Core::AudioService& audioService,
                                             PopupsController& popups, AppliedRewardsProvider& appliedRewardsProvider,
                                             Core::CommonConfig& config) {
  // Addresses alone are kept, so the services must outlive this view.
  _config = &config;
  _rewardClaimer = &rewardClaimer;
  _audioService = &audioService;
  _popupsController = &popups;
  _appliedRewardsProvider = &appliedRewardsProvider;
}

void ZovavodPassRewardClaimerView::Initialize() {
  // The claimer's own popup stays away while the pass panel lives: the claims rise out of their stage instead.
  if (!_successPopupOff && _rewardClaimer) _successPopupOff.emplace(_rewardClaimer->DisableSuccessPopup());
  // The pool is built once, and a repeated Initialize keeps the existing one. Without a template
  // there is no pool, and claims then pass without an animation.
  if (!_rewardsPool && !_rewardItemTemplate.empty()) {
    _rewardsPool = std::make_unique<NodePool>(_rewardItemTemplate, _contentRoot ? *_contentRoot : GetNode());
    _rewardsPool->Prewarm(6);
    _rewardsPool->KeepAtMost(12);
  }
}

std::function<void()> ZovavodPassRewardClaimerView::PaymentOf(
    const std::vector<Core::BattlePassStageRewardItem>& rewards) {
  // Clears what an earlier payment left if its Claim did not follow; otherwise those cards would
  // be shown with this claim.
  _paid.clear();
  _paidCardsOnly = false;
  // A claim without cards gets an empty function, so the caller must test the result before
  // calling it.
  if (std::ranges::none_of(rewards, [](const Core::BattlePassStageRewardItem& item) { return IsCards(item.Type); }))
    return {};
  // The rewards are copied because the function may run after the caller's list is gone. It also
  // writes to this view through `this`, so it must run while the view lives and before Claim.
  return [this, rewards] { _paidCardsOnly = RewardsToShow(_appliedRewardsProvider, rewards, _paid); };
}

void ZovavodPassRewardClaimerView::Claim(Core::BattlePassProductItem& item,
                                         const std::vector<Core::BattlePassStageRewardItem>& rewards) {
  // Takes the payment and leaves `_paid` empty, so the next claim cannot show the same cards
  // again.
  std::vector<BonusRewardData> bonusesToShow = std::exchange(_paid, {});
  // A claim without cards paid nothing here: it shows what its campaign paid.
  const bool cardsOnly =
      bonusesToShow.empty() ? RewardsToShow(nullptr, rewards, bonusesToShow) : std::exchange(_paidCardsOnly, false);
  if (!cardsOnly) {
    const RewardViewSource* icons = _rewardIcons ? &*_rewardIcons : nullptr;
    std::vector<std::pair<std::string, int>> shown;
    for (const Core::BattlePassStageRewardItem& reward : rewards) {
      // Cards are added after the loop with the count really generated. A reward of 100 coins and
      // a pack that gave 3 cards become two icons, 100 and then 3.
      if (IsCards(reward.Type)) continue;
      shown.push_back(PassRewardData(_appliedRewardsProvider, icons, _config, reward.Type, reward.Quantity));
    }
    for (const BonusRewardData& reward : bonusesToShow)
      if (reward.Collection)
        shown.emplace_back(icons ? icons->GetSprite(BonusType::CollectionCards) : "", reward.Amount);
    const RectTransform* rect = item.GetItemRect();
    // Nobody waits for the animation. The position and the list are passed by value, so it does
    // not depend on the item afterwards.
    ClaimRewards(rect ? rect->GetNode().Position() : item.GetNode().Position(), std::move(shown)).Forget();
    return;
  }
  std::vector<CollectionRewardData> cards;
  for (const BonusRewardData& reward : bonusesToShow)
    if (reward.Collection) cards.push_back(*reward.Collection);
  // The pass panel is told to hide before the card popup is asked for.
  if (_battlePassPanel) _battlePassPanel->HideWithResult(Core::CreativePanel::Result::Closed);
  if (_popupsController) _popupsController->ShowClaimCardsOnlyPopup(std::move(cards)).Forget();
}

Task<> ZovavodPassRewardClaimerView::ClaimRewards(Vec3 origin, std::vector<std::pair<std::string, int>> rewards) {
  // A new claim cuts short the one still rising, whose Animate calls then release their views. The
  // fresh source is needed because a token of the cancelled one would stop the new views at once.
  _cancellationToken.Cancel();
  _cancellationToken = CancellationSource();
  const CancellationToken token = _cancellationToken.Token();
  if (!_rewardsPool) co_return;
  const size_t count = rewards.size();
  std::vector<Task<>> animations;
  for (size_t i = 0; i < count; ++i) {
    auto& view = _rewardsPool->Get<Core::BattlePassRewardItem>();
    view.SetIcon(rewards[i].first);
    view.SetAmount(static_cast<float>(rewards[i].second));
    view.HidePlusIcon();
    Node& node = view.GetNode();
    // A pooled view that finished its last rise has scale 1 and alpha 0, so both are reset before
    // it is shown.
    node.SetLocalScale(Vec3(0));
    Vec3 position = origin;
    // Offsets repeat when there are more rewards than entries: with 3 offsets, the reward at index
    // 4 takes offset 1.
    if (!_offsets.empty()) position += _offsets[i % _offsets.size()];
    // This shift depends on the number of rewards and is the same for the whole claim: 3 rewards
    // with 4 entries use entry 2. Inside the loop `count` is at least 1, so the subtraction cannot
    // wrap.
    if (!_additionalOffsets.empty()) position += _additionalOffsets[(count - 1) % _additionalOffsets.size()];
    node.SetPosition(position);
    node.GetOrAddComponent<CanvasGroup>().Alpha = 1;
    node.SetActive(true);
    animations.push_back(Animate(static_cast<int>(i), Ref<Core::BattlePassRewardItem>(view), token));
  }
  if (_audioService && !_claimSound.empty()) _audioService->PlaySound(Core::SoundKey(_claimSound)).Forget();
  try {
    co_await WhenAll(std::move(animations));
  } catch (const OperationCanceled&) {
  }
}

Task<> ZovavodPassRewardClaimerView::Animate(int index, Ref<Core::BattlePassRewardItem> view, CancellationToken token) {
  try {
    // Starts the views one after another: index 0 at once, index 2 after 0.35 seconds.
    co_await Delay(static_cast<float>(index) * 0.175f, token);
    if (!view) co_return;
    Node& node = view->GetNode();
    CanvasGroup& group = node.GetOrAddComponent<CanvasGroup>();
    // The view grows until 0.4 seconds, then moves up one unit until 1.0. The fade is inserted at
    // 0.7 and lasts 0.3, so it ends together with the move.
    const Sequence rise = Tweens::Sequence(node)
                              .Append(Tweens::Scale(node, 1.f, 0.4f))
                              .Append(Tweens::MoveY(node, node.Position().y + 1, 0.6f))
                              .Insert(0.7f, Tweens::Fade(group, 0, 0.3f));
    co_await rise.AsTask(token);
  } catch (const OperationCanceled&) {
  }
  // Placed after the catch so that finished and cancelled rises both give their view back to the
  // pool.
  if (view && _rewardsPool) _rewardsPool->Release(view->GetNode());
}

void ZovavodPassRewardClaimerView::OnDestroy() {
  _successPopupOff.reset();
  // Wakes the Animate calls still waiting, so that they end instead of playing on for a destroyed
  // view.
  _cancellationToken.Cancel();
}

}  // namespace Kelvane::Zovavod
