#include "game/meta/main_screen/main_screen_page.hpp"

#include "core/marketing/purchase_handler.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/campaigns/purchases_reward_claimer.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/ui_main_screen_menu.hpp"
#include "game/ui/widgets/ui_pointer_targets.hpp"

namespace Kelvane::Zovavod {

void UIMainScreenPage::Describe(Type<UIMainScreenPage>& type) {
  type.Bases<Component>();
  type.Field("_disabledDrag", &UIMainScreenPage::_disabledDrag);
}

Task<> UIMainScreenPage::Initialize() { co_return; }

void UIMainScreenPage::Show(bool) { GetNode().SetActive(true); }

void UIMainScreenPage::Hide() { GetNode().SetActive(false); }

Task<> UIMainScreenPage::PlayShowAnimation(bool) { co_return; }

Task<> UIMainScreenPage::PlayHideAnimation() { co_return; }

RectTransform& UIMainScreenPage::GetRect() const { return GetNode().RequireComponent<RectTransform>(); }

Canvas& UIMainScreenPage::RootCanvas() const {
  Canvas* root = nullptr;
  for (Node* node = &GetNode(); node; node = node->Parent()) {
    if (auto* canvas = node->GetComponent<Canvas>()) root = canvas;
  }
  if (!root) throw std::logic_error("The page " + GetNode().Path() + " lies on no canvas");
  return *root;
}

bool UIMainScreenPage::IsVisible() const { return GetNode().IsActiveSelf(); }

void UIRewardTargetablePage::Describe(Type<UIRewardTargetablePage>& type) { type.Bases<UIMainScreenPage>(); }

void UIRewardTargetablePage::Construct(IMainScreen& mainScreen, UiPointerTargets& pointerTargets) {
  _mainScreen = &mainScreen;
  _pointerTargets = &pointerTargets;
}

void UIRewardTargetablePage::SetRewardsTarget(Ref<RectTransform> target, std::function<void()> customAction) {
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
  if (UIMainScreenMenuItem* areas = _mainScreen->GetMenuItemByType(MainScreenPageType::Areas)) {
    _pointerTargets->SetTargetPoint(UiPointerTargetType::TimeLimitedEvent,
                                    &areas->GetNode().RequireComponent<RectTransform>());
    _pointerTargets->SetTargetCustomAction(UiPointerTargetType::TimeLimitedEvent, [areas] { areas->Shake(); });
  }
  UIMainScreenMenuItem* collections = _mainScreen->GetMenuItemByType(MainScreenPageType::Collections);
  if (!collections) collections = _mainScreen->GetMenuItemByType(MainScreenPageType::Home);
  if (collections) {
    _pointerTargets->SetTargetPoint(UiPointerTargetType::Collections,
                                    &collections->GetNode().RequireComponent<RectTransform>());
    _pointerTargets->SetTargetCustomAction(UiPointerTargetType::Collections, [collections] { collections->Shake(); });
  }
}

void UIRewardTargetablePage::SetHomeItemRewardsTarget() {
  UIMainScreenMenuItem* home = _mainScreen->GetMenuItemByType(MainScreenPageType::Home);
  if (!home) return;
  SetRewardsTarget(&home->GetNode().RequireComponent<RectTransform>(), [home] { home->Shake(); });
}

void UIRewardTargetablePage::RestoreLastRewardsTarget() {
  if (_lastRewardTarget) SetRewardsTarget(_lastRewardTarget, _lastRewardAction);
}

Task<> UIRewardTargetablePage::PlayShowAnimation(bool) {
  RestoreLastRewardsTarget();
  co_return;
}

void UIRewardTargetablePage::OnNavigated() { RestoreLastRewardsTarget(); }

void UIRewardTargetablePage::OnShowed() { RestoreLastRewardsTarget(); }

void UIPurchasableScreenPage::Describe(Type<UIPurchasableScreenPage>& type) { type.Bases<UIRewardTargetablePage>(); }

void UIPurchasableScreenPage::Construct(Core::PurchaseHandler& purchases, PurchasesRewardClaimer& rewardClaimer,
                                        TimeLimitedEventsProgress& tleProgress) {
  _purchases = &purchases;
  _purchaseClaimer = &rewardClaimer;
  _eventsProgress = &tleProgress;
}

Task<> UIPurchasableScreenPage::Initialize() {
  co_await UIRewardTargetablePage::Initialize();
  if (!_purchases) co_return;
  _disposables += _purchases->AppliedPurchase().Subscribe([this](const Core::PurchaseInfo& info) {
    const auto granted = GrantedModes(info);
    if (!granted.empty()) TryGetTimeLimitedEvent(info, granted.front().second);
  });
}

void UIPurchasableScreenPage::DeInitialize() {
  UIRewardTargetablePage::DeInitialize();
  _modesClaimPause = {};
}

std::vector<std::pair<std::string, OpeningTabSource>> UIPurchasableScreenPage::GrantedModes(
    const Core::PurchaseInfo& info) {
  std::vector<std::pair<std::string, OpeningTabSource>> modes;
  for (const Core::PayoutDef& payout : info.Bonuses) {
    if (!TimeLimitedEventTypeUtil::TryGetEventType(payout.Type)) continue;
    if (info.Type == Tovrik::ProductType::NonConsumable && info.Campaign)
      modes.emplace_back(payout.Type, OpeningTabSource::Purchase);
    else if (payout.Quantity > 0)
      modes.emplace_back(payout.Type, OpeningTabSource::Reward);
  }
  return modes;
}

void UIPurchasableScreenPage::TryGetTimeLimitedEvent(const Core::PurchaseInfo&, OpeningTabSource source) {
  if (MainScreen().CurrentPage() != this) return;
  _purchaseClaimer->SkipSuccessPopupOnce();
  _modesClaimPause = _purchaseClaimer->PauseClaiming();
  _eventsProgress->Save();
  ShowEventsPage(source);
}

void UIPurchasableScreenPage::ShowEventsPage(OpeningTabSource source) { ShowEventsPageAsync(source).Forget(); }

Task<> UIPurchasableScreenPage::ShowEventsPageAsync(OpeningTabSource) {
  SetInteractable(false);
  // Claims wait for the modes to come into view, and not a moment longer: a later purchase still shows its popup.
  const Disposable pause = std::exchange(_modesClaimPause, {});
  co_await MainScreen().NavigateToPage(MainScreenPageType::Areas);
  // A row of pages without the areas stays where it is, and so must answer taps again.
  if (MainScreen().CurrentPage() == this) SetInteractable(true);
}

}  // namespace Kelvane::Zovavod
