/*
 * Runs one opening of a season pass panel. Initialize finds the pass by the campaign's "id"
 * attribute, takes a free and a paid bonus product, fills the stages and starts the listeners, the
 * timer and the first display sequence; DeInitialize cancels the token that the timer and the
 * sequence share. A claim has two halves: ElementClicked queues a pending claim and raises the buy
 * click, and OnPurchaseApplied later matches the applied purchase to that queue and completes it.
 * Tooltips go through a single remembered key, which tells a repeated tap from a new one.
 */
#include "core/battle_pass/panel/battle_pass_panel.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/assets/asset_load_service.hpp"
#include "core/battle_pass/battle_pass_config.hpp"
#include "core/battle_pass/battle_pass_service.hpp"
#include "core/battle_pass/panel/product_item.hpp"
#include "core/battle_pass/panel/reward_claimer_view.hpp"
#include "core/battle_pass/panel/scroll_view.hpp"
#include "core/battle_pass/panel/tooltip_item.hpp"
#include "core/battle_pass/panel/tutorial_view.hpp"
#include "core/common/binding_ids.hpp"
#include "core/common/platform_navigation_stack.hpp"
#include "core/localization/localizer.hpp"
#include "core/marketing/purchase_handler.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/services/service.hpp"
#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "libs/utilities/widgets/input_utility.hpp"

namespace Kelvane::Core {
namespace {

// The opened, exit and claimed events all carry this value.
constexpr const char* Activated = "activated";

/// The text form of an attribute, none when it is absent or holds no value.
std::optional<std::string> AttributeText(const Tovrik::AttributeMap& attributes, const std::string& key) {
  const auto found = attributes.find(key);
  if (found == attributes.end()) return std::nullopt;
  // An integer id of 12 is found as "12". A null pointer alternative gives an empty text rather
  // than none, so the attribute still counts as present.
  return std::visit(
      [](const auto& value) -> std::optional<std::string> {
        using T = std::decay_t<decltype(value)>;
        // The choice must be made at compile time, because value->dump() would not compile for the
        // plain alternatives.
        if constexpr (std::is_same_v<T, std::string>)
          return value;
        else if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, double>)
          return fmt::format("{}", value);
        else if constexpr (std::is_same_v<T, bool>)
          return value ? "True" : "False";
        else if constexpr (std::is_same_v<T, std::monostate>)
          return std::nullopt;
        else
          return value ? value->dump() : std::string();
      },
      found->second);
}

const char* Track(bool isPaid) { return isPaid ? "paid" : "free"; }

/// A claim's items as the payouts of the track's bonus product.
std::vector<PayoutDef> PayoutsOf(const std::vector<BattlePassStageRewardItem>& items) {
  std::vector<PayoutDef> payouts;
  payouts.reserve(items.size());
  // The items keep their order, which SamePayouts relies on when the purchase comes back. Each
  // payout gets a context object of its own.
  for (const BattlePassStageRewardItem& item : items)
    payouts.emplace_back(item.Type, item.Quantity, std::make_shared<const Json>(item.Context));
  return payouts;
}

// Compares length, order, type and quantity; the context is not looked at. Items A×5, B×1 do not
// match B×1, A×5.
bool SamePayouts(const std::vector<PayoutDef>& left, const std::vector<BattlePassStageRewardItem>& right) {
  return std::ranges::equal(left, right, [](const PayoutDef& payout, const BattlePassStageRewardItem& item) {
    return payout.Type == item.Type && payout.Quantity == item.Quantity;
  });
}

}  // namespace

// Lists the texts, tuning values and view references by name. The services from Construct and the
// state of an opening stay out of it.
void BattlePassPanel::Describe(Type<BattlePassPanel>& type) {
  type.Bases<CreativePanel>();
  type.Field("_tooltipCollectKey", &BattlePassPanel::_tooltipCollectKey);
  type.Field("_tooltipCollectedKey", &BattlePassPanel::_tooltipCollectedKey);
  type.Field("_tooltipFinishedKey", &BattlePassPanel::_tooltipFinishedKey);
  type.Field("_timerFinishedKey", &BattlePassPanel::_timerFinishedKey);
  type.Field("_collectFirstRewardKey", &BattlePassPanel::_collectFirstRewardKey);
  type.Field("_scrollDeltaToHideTooltip", &BattlePassPanel::_scrollDeltaToHideTooltip);
  type.Field("_scrollTutorialSpeed", &BattlePassPanel::_scrollTutorialSpeed).Range(0, 10);
  type.Field("_infoButton", &BattlePassPanel::_infoButton);
  type.Field("_progressBarButton", &BattlePassPanel::_progressBarButton);
  type.Field("_timeLabel", &BattlePassPanel::_timeLabel);
  type.Field("_isDynamicHeaderSupported", &BattlePassPanel::_isDynamicHeaderSupported);
  type.Field("_headerRoot", &BattlePassPanel::_headerRoot);
  type.Field("_scrollView", &BattlePassPanel::_scrollView);
  type.Field("_tutorialView", &BattlePassPanel::_tutorialView);
  type.Field("_tooltip", &BattlePassPanel::_tooltip);
  type.Field("_progressProcessor", &BattlePassPanel::_progressProcessor);
  type.Field("_claimerView", &BattlePassPanel::_claimerView);
}

// Keeps addresses only: the panel owns none of these objects, so they have to outlive it.
void BattlePassPanel::Construct(BattlePassService& battlePassService, AnalyticsService& analytics,
                                IPlatformNavigationStack& navigationStack, BattlePassProfile& battlePassProfile,
                                ILocalizer& localizer, Container& container, BattlePassConfig& battlePassConfig,
                                ICrashHandler& crashHandler, PurchaseHandler& purchases,
                                AssetLoadService& assetLoadService) {
  _assetLoadService = &assetLoadService;
  _battlePassService = &battlePassService;
  _analytics = &analytics;
  _navigationStack = &navigationStack;
  _battlePassProfile = &battlePassProfile;
  _localizer = &localizer;
  _container = &container;
  _battlePassConfig = &battlePassConfig;
  _crashHandler = &crashHandler;
  _purchases = &purchases;
}

// Goes negative once the end date has passed, which is how UpdateTimerLabel notices the end;
// without a pass it is zero.
TimeSpan BattlePassPanel::TimeLeft() const {
  return _battlePassInfo ? _battlePassInfo->EndDate - Time::UtcNow() : TimeSpan::zero();
}

bool BattlePassPanel::IsAnyRewardsAvailable(const std::string& battlePassId) const {
  return _battlePassService->GetNumberOfAvailableItems(battlePassId) != 0;
}

std::string BattlePassPanel::RewardsState() const {
  return _battlePassService->RewardsAvailability(_battlePassInfo ? _battlePassInfo->Id : std::string());
}

void BattlePassPanel::HandleError(const std::string& message) {
  // Set ahead of Hide, so that a DeInitialize from here on sees the failure and logs no exit
  // event.
  _failed = true;
  // The exception is built only to be reported and is never thrown, so callers must return by
  // themselves after HandleError.
  if (_crashHandler) _crashHandler->HandleException(std::make_exception_ptr(std::runtime_error(message)), "");
  Hide();
}

Task<std::string> BattlePassPanel::PrepareCreative(std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign,
                                                   float timeout, CancellationToken token) {
  if (const std::optional<std::string> id = BattlePassService::PassIdOf(campaign.get())) {
    // An id that matches no pass is not refused at this point and goes on to the base class.
    const BattlePassInfo* pass = _battlePassService->GetBattlePassInfo(*id);
    // A finished pass that its offer brought back runs again: only one that has ended or been replaced is over.
    if (pass && !pass->IsActive()) co_return fmt::format("The season pass {} is over", *id);
  }
  co_return co_await CreativePanel::PrepareCreative(std::move(campaign), timeout, std::move(token));
}

void BattlePassPanel::Initialize() {
  CreativePanel::Initialize();
  // What the last opening left is cleared before the first check that can return early, so a
  // failed opening keeps no old pass or pending claim.
  _failed = false;
  _initialDisplayDone = false;
  _battlePassInfo = nullptr;
  _pendingClaims.clear();
  const std::optional<std::string> id = AttributeText(Attributes(), "id");
  if (!id) return HandleError("ID for battle pass should be provided with key=id");
  _battlePassInfo = _battlePassService->GetBattlePassInfo(*id);
  if (!_battlePassInfo) return HandleError("No BattlePass with ID=" + *id + " is initialized");
  // A campaign without its two bonus products shows no pass: the panel hides and nothing more is set up.
  _freeBonusProduct = GetBonusProductByIndex(0);
  // GetBonusProductByIndex has already reported the fault and hidden the panel, so a bare return
  // is enough.
  if (!_freeBonusProduct) return;
  _paidBonusProduct = GetBonusProductByIndex(1);
  if (!_paidBonusProduct) return;
  try {
    // Has to come before the scroll view and the progress processor are set up, since both are
    // given the stages' data below.
    _battlePassService->UpdateBattlePassStages(Attributes(), Products(), true, *_battlePassInfo);
  } catch (const std::exception& failure) {
    return HandleError(failure.what());
  }
  if (_isDynamicHeaderSupported) AddHeaderView(AttributeText(Attributes(), "header_id")).Forget();
  // DeInitialize cancels the source, so each opening needs a new one, and it must exist before
  // AddListeners and the display sequence take their tokens from it.
  _cancellationTokenSource = CancellationSource();
  _isTutorialCompleteAtOpen = _battlePassProfile->IsTutorialFinished;
  UpdateView();
  BattlePassUserInfo& userInfo = _battlePassInfo->UserInfo;
  // The view gets pointers to the pass's own stages and user data, not copies, so these must stay
  // in place while it uses them.
  _scrollView->Initialize(&_battlePassInfo->Stages, &userInfo);
  if (_claimerView) _claimerView->Initialize();
  // Logged before the display sequence moves the last viewed level forward, so the event tells the
  // level seen at the previous opening, while the exit event reads the updated one.
  _analytics->LogEvent(BattlePassOpenedEvent(Activated, RewardsState(), userInfo.LastViewedInternalPassLevel.Value()));
  UpdateTimerLabel();
  AddListeners();
  std::vector<int> levels;
  levels.reserve(_battlePassInfo->Stages.size());
  for (const BattlePassStage& stage : _battlePassInfo->Stages) levels.push_back(stage.AmountToUnlock);
  if (_progressProcessor) _progressProcessor->Initialize(&userInfo, std::move(levels)).Forget();
  // Started last, because it uses the token, the scroll view and the progress processor prepared
  // above.
  StartInitialDisplaySequence().Forget();
}

Task<> BattlePassPanel::AddHeaderView(std::optional<std::string> headerId) {
  const Utilities::AssetReference reference = _battlePassConfig->GetHeaderById(headerId.value_or(""));
  const std::shared_ptr<const Template> header =
      co_await _assetLoadService->LoadAsync<Template>(reference, HandleBehavior::ClearOnModuleChange);
  // When the load yields nothing, the header already in the scene stays as it is.
  if (!header || !_headerRoot) co_return;
  // Walks a copy of the child list, because destroying a child may change the list being iterated.
  for (const auto& child : std::vector(_headerRoot->Children())) child->Destroy();
  Instantiate(*header, *_headerRoot, {.InjectFrom = _container});
}

void BattlePassPanel::UpdateView() {
  if (_battlePassInfo) _battlePassService->UpdateLastKnownItemsToOpenCount(_battlePassInfo->Id);
}

// Index 0 is the free track and 1 the paid one. The product is returned by value, so the payout
// that ElementClicked writes later changes the panel's copy and not the entry in Products().
std::optional<ProductDef> BattlePassPanel::GetBonusProductByIndex(size_t index) {
  if (index >= Products().size()) {
    HandleError("BattlePass requires two bonus products");
    return std::nullopt;
  }
  if (Products()[index].Source != ProductSource::Bonus) {
    HandleError(fmt::format("BattlePass requires bonus product on index {}", index));
    return std::nullopt;
  }
  return Products()[index];
}

void BattlePassPanel::AddListeners() {
  // Subscribing starts from an empty set, so a second opening does not handle each tap twice.
  _listeners.Clear();
  if (_infoButton)
    KeepWhileShown(_infoButton->OnClick().Subscribe([this] { ShowInfoPanel(InfoPopupSourceButton).Forget(); }));
  if (_progressBarButton)
    KeepWhileShown(
        _progressBarButton->OnClick().Subscribe([this] { ShowInfoPanel(InfoPopupSourceProgressBar).Forget(); }));
  RunTimer(_cancellationTokenSource.Token()).Forget();
  _listeners.Add(
      _scrollView->OnItemClicked().Subscribe([this](PassTap tap) { ElementClicked(tap.IsPaid, tap.Level); }));
  _listeners.Add(
      _scrollView->OnInfoClicked().Subscribe([this](PassTap tap) { ElementInfoClicked(tap.IsPaid, tap.Level); }));
  _listeners.Add(_scrollView->OnScrollChanged().Subscribe([this](Vec2 velocity) { ScrollChanged(velocity); }));
  // A claim counts once the campaign has paid it.
  if (_purchases)
    _listeners.Add(
        _purchases->AppliedPurchase().Subscribe([this](const PurchaseInfo& info) { OnPurchaseApplied(info); }));
}

Task<> BattlePassPanel::RunTimer(CancellationToken token) {
  while (!token.IsCancellationRequested()) {
    co_await Delay(1, token);
    // The panel may have closed during the delay, and the label is then left alone.
    if (token.IsCancellationRequested()) co_return;
    UpdateTimerLabel();
  }
}

void BattlePassPanel::UpdateTimerLabel() {
  // The end is final for this label: once the finished text is set, later ticks return here.
  if (_isBattlePassFinished || !_timeLabel) return;
  const TimeSpan left = TimeLeft();
  if (left >= TimeSpan::zero()) {
    // The short form is for less than a day: 23 hours left uses it, exactly 24 hours does not.
    _timeLabel->SetText(_localizer->TranslateTime(left, /*isShort=*/left < std::chrono::hours(24)));
    return;
  }
  _timeLabel->SetText(Strings::ToUpper(_localizer->Translate(_timerFinishedKey)));
  // Also read by ShowRewardTooltip, which then explains an unreached reward with the finished
  // text.
  _isBattlePassFinished = true;
}

// Completes only when the info panel has been hidden again, which lets the display sequence wait
// for the player. The source is taken by value because the coroutine can outlive the caller's
// text.
Task<> BattlePassPanel::ShowInfoPanel(std::string source) {
  HideAndClearLastOpenedTooltip();
  _analytics->LogEvent(BattlePassTutorShowedEvent(source));
  auto& loader = _container->Resolve<IPanelOf<Panel>>(Ids::BattlePassInfoId);
  const Ref<Panel> panel = co_await loader.LoadPanel();
  if (panel) co_await panel->ShowAndWaitForHideAsync();
}

void BattlePassPanel::HideAndClearLastOpenedTooltip() {
  if (_tooltip) _tooltip->Hide();
  // Zero matches no reward's key, so the next tap shows its tooltip even on the same reward.
  _lastTooltipHash = 0;
}

void BattlePassPanel::ScrollChanged(Vec2 velocity) {
  // The squared speed is compared, which saves the root. With the default limit of 1.1, a velocity
  // of (1, 0) gives 1 and keeps the tooltip, while (1, 1) gives 2 and hides it.
  if (velocity.x * velocity.x + velocity.y * velocity.y > _scrollDeltaToHideTooltip) HideAndClearLastOpenedTooltip();
}

Task<> BattlePassPanel::StartInitialDisplaySequence() {
  // Held until the coroutine ends, so back navigation is blocked through the info panel, the
  // progress animation and the tutorial alike.
  const Disposable back = _navigationStack->Block();
  const CancellationToken token = _cancellationTokenSource.Token();
  try {
    if (!_battlePassProfile->IsTutorialFinished) co_await ShowInfoPanel(InfoPopupSourceTutor);
    co_await UpdateProgressValues();
    // The token is checked again because UpdateProgressValues swallows a cancellation and returns
    // normally.
    if (!_battlePassProfile->IsTutorialFinished && !token.IsCancellationRequested()) co_await RunTutorial();
  } catch (const OperationCanceled&) {
  } catch (...) {
    Log::Exception(std::current_exception());
  }
  // Reached after a cancellation or a logged failure too, so IsInitialDisplayDone does not stay
  // false because a step broke off.
  _initialDisplayDone = true;
}

Task<> BattlePassPanel::RunTutorial() {
  // The first reward that it teaches has been collected already, as a pass's section lost beside the wallet's marks
  // can leave it: there is nothing to claim, so nothing to teach.
  const std::vector<int>& collected = _battlePassInfo->UserInfo.CollectedFreeTierStages;
  // Collected stages are stored by zero-based level, so 0 is the first stage, the one the tutorial
  // would have the player claim.
  if (std::ranges::find(collected, 0) != collected.end()) {
    _battlePassProfile->IsTutorialFinished = true;
    _battlePassProfile->Save();
    co_return;
  }
  // Kept in an optional so that it can be released early below; the early return releases it
  // through the destructor.
  std::optional<Disposable> input = Utilities::InputUtility::DisableEventSystem();
  const CancellationToken token = _cancellationTokenSource.Token();
  // UpdateProgressValues has just stored the current level here, so this tests the present
  // progress and not that of the previous opening.
  if (_battlePassInfo->UserInfo.LastViewedInternalPassLevel.Value() != 1) {
    co_await _scrollView->ScrollTo(0, _scrollTutorialSpeed);
    co_await NextFrame(token);
  }
  BattlePassScrollItem* item = _scrollView->GetItem(0);
  RectTransform* rect = item && item->FreeItem ? item->FreeItem->GetItemRect() : nullptr;
  // Leaves the tutorial unfinished, so the next opening tries it again.
  if (!rect || !_tutorialView) co_return;
  _tutorialView->Show(*rect);
  const std::string text = _localizer->Translate(_collectFirstRewardKey);
  if (_tooltip) _tooltip->Show(text, Vec2(rect->GetNode().Position()), TooltipPivotType::LeftBottom, false);
  // Input has to be back on before the wait, or the awaited click could not arrive.
  input.reset();
  co_await _tutorialView->WaitForClick();
  // Takes the same path as an ordinary tap on the free reward of level 0, so the claim still waits
  // for the campaign to apply it.
  ElementClicked(false, 0);
  _tutorialView->Hide();
  // Recorded only after the click: if the wait throws, the flag stays false and the tutorial comes
  // back at the next opening.
  _battlePassProfile->IsTutorialFinished = true;
  _battlePassProfile->Save();
}

Task<> BattlePassPanel::UpdateProgressValues() {
  BattlePassUserInfo& userInfo = _battlePassInfo->UserInfo;
  const auto [progress, stage] = _battlePassService->GetPassProgress(_battlePassInfo->Id);
  // Nothing has changed since the last viewing, so there is no animation, no input lock and no
  // save.
  if (userInfo.LastViewedInternalPassLevel.Value() == stage &&
      userInfo.LastViewedInternalProgressCount.Value() == progress)
    co_return;
  {
    // The inner block ends both guards before the values are stored. An exception other than
    // cancellation leaves the function here, so the old values remain and the animation is due
    // again.
    const Disposable input = Utilities::InputUtility::DisableEventSystem();
    const Disposable back = _navigationStack->Block();
    try {
      if (_progressProcessor)
        co_await _progressProcessor->UpdateProgressValues(progress, stage, _cancellationTokenSource.Token());
    } catch (const OperationCanceled&) {
    }
  }
  // Also when the panel closed during the animation: the next opening starts from here.
  userInfo.LastViewedInternalProgressCount.Set(progress);
  userInfo.LastViewedInternalPassLevel.Set(stage);
  _battlePassProfile->Save();
}

void BattlePassPanel::DeInitialize() {
  // An opening that failed or never found its pass logs no exit event.
  if (_battlePassInfo && !_failed) {
    _analytics->LogEvent(
        BattlePassExitEvent(Activated, _battlePassInfo->UserInfo.LastViewedInternalPassLevel.Value(), RewardsState()));
  }
  CreativePanel::DeInitialize();
  _listeners.Clear();
  // Ends the timer loop and the waits of the display sequence that were given this token.
  _cancellationTokenSource.Cancel();
  if (_tooltip) _tooltip->Hide();
  if (_tutorialView && _tutorialView->IsShowing()) _tutorialView->Hide();
}

const BattlePassStageReward& BattlePassPanel::StageReward(bool isPaid, int level) const {
  // Needs a found pass. A level out of range throws, and a negative one does too, since the cast
  // turns it into a huge index.
  const BattlePassStage& stage = _battlePassInfo->Stages.at(static_cast<size_t>(level));
  return isPaid ? stage.PaidProduct : stage.FreeProduct;
}

Vec2 BattlePassPanel::RewardPosition(bool isPaid, int level) const {
  BattlePassScrollItem* item = _scrollView->GetItem(level);
  // A level without a scroll item gives the origin, so callers can always place a tooltip.
  return item ? item->GetPosition(isPaid) : Vec2(0);
}

void BattlePassPanel::ElementClicked(bool isPaid, int level) {
  if (_tooltip) _tooltip->Hide();
  if (!_battlePassInfo || level < 0 || level >= static_cast<int>(_battlePassInfo->Stages.size())) return;
  const BattlePassStageReward& stageReward = StageReward(isPaid, level);
  const int reached = _battlePassService->GetPassProgress(_battlePassInfo->Id).StagesReached;
  const Vec2 position = RewardPosition(isPaid, level);
  const BattlePassUserInfo& userInfo = _battlePassInfo->UserInfo;
  const std::vector<int>& collectedList = isPaid ? userInfo.CollectedPaidTierStages : userInfo.CollectedFreeTierStages;
  const bool collected = std::ranges::find(collectedList, level) != collectedList.end();
  // Levels count from zero and reached is a number of stages: with 3 reached, levels 0 to 2 can be
  // claimed and level 3 is still locked.
  if (level < reached && !collected) {
    std::optional<ProductDef>& product = isPaid ? _paidBonusProduct : _freeBonusProduct;
    if (!product) return;
    // Asked for once, as a subclass may override it: the same list becomes the product's payout
    // and the pending claim, and OnPurchaseApplied needs the two to agree.
    std::vector<BattlePassStageRewardItem> rewardItems = GetStageRewards(stageReward);
    product->Payout = PayoutsOf(rewardItems);
    // The mark waits for the campaign's payout: a click that the runner drops leaves the reward claimable.
    _pendingClaims.push_back({isPaid, level, std::move(rewardItems)});
    // Raised after the claim is queued, so that a purchase applied during this very call already
    // finds it.
    RaiseBuyProductClicked(*product);
    return;
  }
  // A reached level gets this far only when it is collected, so one value answers both "opened"
  // and "collected".
  const bool reachedAndCollected = level < reached;
  ShowRewardTooltip(level, isPaid, reachedAndCollected, reachedAndCollected, position).Forget();
}

void BattlePassPanel::OnPurchaseApplied(const PurchaseInfo& info) {
  if (!_battlePassInfo) return;
  // All levels of a track share one product id, so the payouts have to match as well. If free
  // levels 2 and 3 both wait with equal items, the first purchase completes the one tapped first
  // and the second completes the other.
  const auto claim = std::ranges::find_if(_pendingClaims, [&](const PendingClaim& pending) {
    const std::optional<ProductDef>& product = pending.IsPaid ? _paidBonusProduct : _freeBonusProduct;
    return product && product->Id == info.ProductId && SamePayouts(info.Bonuses, pending.RewardItems);
  });
  if (claim == _pendingClaims.end()) return;
  // Copied because erasing invalidates the iterator, and erased before completion so that the same
  // entry cannot be matched again meanwhile.
  const PendingClaim applied = *claim;
  _pendingClaims.erase(claim);
  CompleteClaim(applied);
}

void BattlePassPanel::CompleteClaim(const PendingClaim& claim) {
  const std::string& id = _battlePassInfo->Id;
  // The mark and the wallet holding the payout are written at once, so that a kill can neither pay it twice nor lose
  // it.
  const std::function<void()> pay = _claimerView ? _claimerView->PaymentOf(claim.RewardItems) : nullptr;
  // Everything below depends on the mark: when it is refused, the stage, the view and the
  // analytics stay untouched.
  if (!_battlePassService->MarkRewardCollected(id, claim.Level, claim.IsPaid, claim.RewardItems, pay)) return;
  // The cast is sound because the stages belong to a pass held through a non-const pointer; only
  // StageReward adds the const.
  SaveStageRewards(const_cast<BattlePassStageReward&>(StageReward(claim.IsPaid, claim.Level)), claim.RewardItems);
  BattlePassScrollItem* item = _scrollView->GetItem(claim.Level);
  // The stage may have no scroll item; the reward is then still marked and logged, just not shown
  // as claimed.
  if (item) item->SetProductState(claim.IsPaid, BattlePassProductItemState::Claimed, true);
  _battlePassService->UpdateLastKnownItemsToOpenCount(id);
  _analytics->LogEvent(BattlePassRewardClaimedEvent(Track(claim.IsPaid), claim.Level, Activated));
  if (_claimerView && item) {
    if (BattlePassProductItem* claimed = item->Item(claim.IsPaid)) _claimerView->Claim(*claimed, claim.RewardItems);
  }
}

void BattlePassPanel::SaveStageRewards(BattlePassStageReward& stageReward,
                                       std::vector<BattlePassStageRewardItem> rewardItems) {
  stageReward.Payouts = std::move(rewardItems);
}

std::vector<BattlePassStageRewardItem> BattlePassPanel::GetStageRewards(const BattlePassStageReward& stageReward) {
  return stageReward.Payouts;
}

Task<> BattlePassPanel::ShowRewardTooltip(int level, bool isPaid, bool isOpened, bool isCollected, Vec2 position) {
  if (_tooltip) _tooltip->Hide();
  // A repeated tap on the same reward ends here, with the tooltip hidden and no event logged.
  if (IsSameAsLastTooltip(level, isPaid, false)) co_return;
  _analytics->LogEvent(BattlePassRewardTapped(Track(isPaid), level, isCollected ? "claimed" : "locked"));
  // With 3 stages reached, a tap on level 5 gives the collect text while the pass runs and the
  // finished text after its end; a collected level 1 gives the collected text in both cases.
  const std::string& key = !isOpened && _isBattlePassFinished ? _tooltipFinishedKey
                           : isCollected                      ? _tooltipCollectedKey
                                                              : _tooltipCollectKey;
  const std::string text = _localizer->Translate(key);
  if (_tooltip) _tooltip->Show(text, position, TooltipPivotType::None, true);
}

void BattlePassPanel::ElementInfoClicked(bool isPaid, int level) {
  if (_tooltip) _tooltip->Hide();
  if (!_battlePassInfo || level < 0 || level >= static_cast<int>(_battlePassInfo->Stages.size())) return;
  const BattlePassStageReward& reward = StageReward(isPaid, level);
  const Vec2 position = RewardPosition(isPaid, level);
  // The key check stands first because it also records the key, which must happen whether or not
  // there is a tooltip.
  if (!IsSameAsLastTooltip(level, isPaid, true) && _tooltip) _tooltip->Show(reward.Payouts, position);
}

void BattlePassPanel::ShowTooltip(int level, bool isPaid, const std::string& text, Vec2 position) {
  if (!IsSameAsLastTooltip(level, isPaid, true) && _tooltip)
    _tooltip->Show(text, position, TooltipPivotType::None, true);
}

// The two low bits hold the track and the kind, so keys never overlap: level 0 gives 4 for a free
// text tooltip and 7 for a paid info one, and level 1 starts at 8. The call is not a plain query,
// since it changes the remembered key.
bool BattlePassPanel::IsSameAsLastTooltip(int level, bool isPaid, bool isRewards) {
  // Never 0, which means none.
  const int key = (level + 1) * 4 + (isPaid ? 2 : 0) + (isRewards ? 1 : 0);
  // A tooltip that was hidden in the meantime does not count as a repeat, so the tap shows it
  // again.
  if (_tooltip && !_tooltip->IsHiddenInternally() && key == _lastTooltipHash) {
    // Forgetting the key turns repeated taps into a toggle: the second closes the tooltip and the
    // third opens it.
    _lastTooltipHash = 0;
    return true;
  }
  _lastTooltipHash = key;
  return false;
}

}  // namespace Kelvane::Core
