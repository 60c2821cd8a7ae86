/*
 * Gives the farm's pages their shared behaviour in three layers. The base lets taps through only
 * when two flags agree, the page's own and the navigator's rest flag, and shows or hides a page by
 * its node's activity. The reward layer remembers its last target and writes it again to the
 * shared pointer targets when the page comes back, since another page may have written its own
 * meanwhile. The purchasable layer follows claims from Initialize until DeInitialize clears the
 * subscription; on the current page, a claim that grants a mode has its pause handed to the areas
 * page before the row navigates there.
 */
#include "game/meta/main_screen/main_screen_page.hpp"

#include <algorithm>
#include <utility>

#include "core/marketing/purchase_handler.hpp"
#include "engine/base/strings.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/meta/collections/collection_notifications_controller.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/ui_main_screen_menu.hpp"
#include "game/meta/tutorial/tutorial_controller.hpp"
#include "game/popups/popups_controller.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"

namespace Kelvane::Zovavod {

void UIMainScreenPage::Describe(Type<UIMainScreenPage>& type) {
  type.Bases<Component>();
  type.Field("_disabledDrag", &UIMainScreenPage::_disabledDrag);
}

Task<> UIMainScreenPage::Initialize() { co_return; }

// The request is cut down by the rest flag before it is stored, and a refused one is not kept:
// true asked for while the row moves stays false after it stops, until someone asks again. The
// hook runs even when nothing changed, so overrides compare both flags if they care about the
// edge.
void UIMainScreenPage::SetInteractable(bool isInteractable) {
  const bool was = std::exchange(_isInteractable, isInteractable && _isAtRest);
  ApplyInteractable(_isInteractable, was);
}

// The rest flag is written first, so that the SetInteractable below already sees it. Coming to
// rest gives no taps back by itself.
void UIMainScreenPage::SetAtRest(bool atRest) {
  _isAtRest = atRest;
  if (!atRest && _isInteractable) SetInteractable(false);
}

void UIMainScreenPage::Show(bool) { GetNode().SetActive(true); }

void UIMainScreenPage::Hide() { GetNode().SetActive(false); }

Task<> UIMainScreenPage::PlayShowAnimation(bool) { co_return; }

Task<> UIMainScreenPage::PlayHideAnimation() { co_return; }

RectTransform& UIMainScreenPage::GetRect() const { return GetNode().RequireComponent<RectTransform>(); }

// Climbs through every ancestor and overwrites the find each time, so that the topmost canvas wins
// over one nested in the page.
Canvas& UIMainScreenPage::RootCanvas() const {
  Canvas* root = nullptr;
  for (Node* node = &GetNode(); node; node = node->Parent()) {
    if (auto* canvas = node->GetComponent<Canvas>()) root = canvas;
  }
  if (!root) throw std::logic_error("The page " + GetNode().Path() + " lies on no canvas");
  return *root;
}

// Reads the node's own flag, not its ancestors': a page shown under an inactive parent still
// counts as visible.
bool UIMainScreenPage::IsVisible() const { return GetNode().IsActiveSelf(); }

void UIRewardTargetablePage::Describe(Type<UIRewardTargetablePage>& type) { type.Bases<UIMainScreenPage>(); }

void UIRewardTargetablePage::Construct(IMainScreen& mainScreen, UiPointerTargets& pointerTargets,
                                       CollectionNotificationsController* notifications) {
  _mainScreen = &mainScreen;
  _pointerTargets = &pointerTargets;
  _notifications = notifications;
}

void UIRewardTargetablePage::SetRewardsTarget(Ref<RectTransform> target, std::function<void()> customAction) {
  // Stored before the visibility check, so that a hidden page's choice is there for
  // RestoreLastRewardsTarget to apply later.
  _lastRewardTarget = target;
  _lastRewardAction = customAction;
  if (!IsVisible()) return;
  for (const UiPointerTargetType type :
       {UiPointerTargetType::HintButton, UiPointerTargetType::ShuffleButton, UiPointerTargetType::LampButton,
        UiPointerTargetType::TimerButton, UiPointerTargetType::AdditionalCellButton,
        UiPointerTargetType::AnimalsStack}) {
    _pointerTargets->SetTargetPoint(type, target);
    _pointerTargets->SetTargetCustomAction(type, customAction);
  }
  // Event rewards fly to the menu, not to the page's target. A menu without an areas item leaves
  // that entry as it was.
  if (UIMainScreenMenuItem* areas = _mainScreen->GetMenuItemByType(MainScreenPageType::Areas)) {
    _pointerTargets->SetTargetPoint(UiPointerTargetType::TimeLimitedEvent,
                                    &areas->GetNode().RequireComponent<RectTransform>());
    _pointerTargets->SetTargetCustomAction(UiPointerTargetType::TimeLimitedEvent, UiPointerTargets::ShakeOf(*areas));
  }
  UIMainScreenMenuItem* collections = _mainScreen->GetMenuItemByType(MainScreenPageType::Collections);
  if (!collections) collections = _mainScreen->GetMenuItemByType(MainScreenPageType::Home);
  if (collections) {
    _pointerTargets->SetTargetPoint(UiPointerTargetType::Collections,
                                    &collections->GetNode().RequireComponent<RectTransform>());
    // The album's item counts what waits in it as the cards land. The action may outlive the farm, and the item with
    // it the module's counters.
    const Ref<UIMainScreenCollectionMenuItem> counted(dynamic_cast<UIMainScreenCollectionMenuItem*>(collections));
    // On the home fallback the cast may give null, and the notifications may be null too; the
    // landing then just shakes the item. The captures are copies and hold no pointer to this page.
    _pointerTargets->SetTargetCustomAction(
        UiPointerTargetType::Collections,
        [counted, notifications = _notifications, shake = UiPointerTargets::ShakeOf(*collections)] {
          if (counted && notifications) counted->SetCounter(notifications->TotalNotifications().Value());
          shake();
        });
  }
}

// Without a home item in the menu both the remembered target and the shared ones stay untouched.
void UIRewardTargetablePage::SetHomeItemRewardsTarget() {
  UIMainScreenMenuItem* home = _mainScreen->GetMenuItemByType(MainScreenPageType::Home);
  if (!home) return;
  SetRewardsTarget(&home->GetNode().RequireComponent<RectTransform>(), UiPointerTargets::ShakeOf(*home));
}

void UIRewardTargetablePage::RestoreLastRewardsTarget() {
  // Both arguments are passed by value, so SetRewardsTarget can assign them back to the same
  // fields. Nothing happens until a first target has been set.
  if (_lastRewardTarget) SetRewardsTarget(_lastRewardTarget, _lastRewardAction);
}

Task<> UIRewardTargetablePage::PlayShowAnimation(bool) {
  RestoreLastRewardsTarget();
  co_return;
}

void UIRewardTargetablePage::OnNavigated() { RestoreLastRewardsTarget(); }

void UIRewardTargetablePage::OnShowed() { RestoreLastRewardsTarget(); }

void UIPurchasableScreenPage::Describe(Type<UIPurchasableScreenPage>& type) { type.Bases<UIRewardTargetablePage>(); }

void UIPurchasableScreenPage::Construct(PurchasesRewardClaimer& rewardClaimer, TimeLimitedEventsConfig& tleConfig,
                                        TimeLimitedEventsProgress& tleProgress, PopupsController& popupsController,
                                        TutorialController* tutorialController) {
  _rewardClaimer = &rewardClaimer;
  _tleConfig = &tleConfig;
  _tleProgress = &tleProgress;
  _popupsController = &popupsController;
  _tutorialController = tutorialController;
}

Task<> UIPurchasableScreenPage::Initialize() {
  co_await UIRewardTargetablePage::Initialize();
  _modesIds.clear();
  // Ids are kept in lower case because OnClaimStarted compares them with the bonus types as they
  // come: the id "Wildwest" matches a bonus "wildwest".
  for (const EventConfigItemData& item : _tleConfig->Events.Items) _modesIds.push_back(Strings::ToLower(item.Id));
  _disposables += _rewardClaimer->PurchaseClaimStarted().Subscribe(
      [this](const Core::PurchaseInfo& info) { OnClaimStarted(info); });
}

// Passes on only claims from the three listed sources that also carry a campaign; the rest run
// their usual course.
void UIPurchasableScreenPage::OnClaimStarted(const Core::PurchaseInfo& info) {
  using Core::ProductSource;
  if (info.Source != ProductSource::InApp && info.Source != ProductSource::RewardedVideo &&
      info.Source != ProductSource::PromoProduct)
    return;
  if (!info.Campaign) return;
  const bool purchase = info.Type == Tovrik::ProductType::NonConsumable;
  // A non-consumable product grants a mode by merely naming it, even with quantity 0; in other
  // products the quantity must be above 0. One matching bonus is enough, and the handler runs once
  // however many match.
  const bool namesMode = std::ranges::any_of(info.Bonuses, [this, purchase](const Core::PayoutDef& bonus) {
    return std::ranges::find(_modesIds, bonus.Type) != _modesIds.end() && (purchase || bonus.Quantity > 0);
  });
  if (namesMode) TryGetTimeLimitedEvent(info, purchase ? OpeningTabSource::Purchase : OpeningTabSource::Reward);
}

void UIPurchasableScreenPage::TryGetTimeLimitedEvent(const Core::PurchaseInfo&, OpeningTabSource source) {
  // Each initialised purchasable page hears the same claim, so without this check several would
  // pause it and navigate.
  if (MainScreen().CurrentPage() != this) return;
  _rewardClaimer->SkipSuccessPopupOnce();
  // The pause is taken while the claim is only starting, before the navigation that will bring up
  // the tab meant to end it.
  HandOverClaimPause();
  _popupsController->HideLastPopup();
  _tleProgress->Save();
  ShowEventsPage(source);
}

void UIPurchasableScreenPage::HandOverClaimPause() {
  auto* areas = dynamic_cast<IAreasTabsPage*>(MainScreen().GetPage(MainScreenPageType::Areas));
  // PauseClaiming is called only when there is an areas page to own the result; otherwise claiming
  // is never paused here, and no pause is left without a holder.
  if (areas) areas->KeepClaimPause(_rewardClaimer->PauseClaiming());
}

void UIPurchasableScreenPage::UnpauseClaiming() {
  auto* areas = dynamic_cast<IAreasTabsPage*>(MainScreen().GetPage(MainScreenPageType::Areas));
  if (areas) areas->KeepClaimPause({});
}

void UIPurchasableScreenPage::ShowEventsPage(OpeningTabSource source) { ShowEventsPageAsync(source).Forget(); }

Task<> UIPurchasableScreenPage::ShowEventsPageAsync(OpeningTabSource source) {
  // Taps go first, so that the player cannot start another flow from this page before the row
  // moves.
  SetInteractable(false);
  if (_tutorialController) _tutorialController->Reset();
  // The tab must be set before navigating, because the areas page reads it when it is next shown.
  if (auto* areas = dynamic_cast<IAreasTabsPage*>(MainScreen().GetPage(MainScreenPageType::Areas)))
    areas->SetInitialTab(AreasTabType::Modes, source, false);
  co_await MainScreen().NavigateToPage(MainScreenPageType::Areas);
  // A row of pages without the areas stays where it is, and so must answer taps again.
  if (MainScreen().CurrentPage() == this) SetInteractable(true);
}

}  // namespace Kelvane::Zovavod
