#include "game/meta/main_screen/main_screen_page.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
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

void UIPurchasableScreenPage::ShowEventsPage() {
  SetInteractable(false);
  MainScreen().NavigateToPage(MainScreenPageType::Areas).Forget();
}

}  // namespace Kelvane::Zovavod
