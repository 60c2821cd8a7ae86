/*
 * Runs a tab button: its title, its click, its selected look and the hold that stops its presses.
 * Construct belongs before Initialize, since a title written without a localizer is made from the
 * raw key. PlaySelected raises the show or hide event and then drives the animator and the
 * flexible width. The settings tab subscribes to those same two events to log its analytics.
 */
#include "core/panels/tab_bar/tab_bar_selector.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/localization/localizer.hpp"
#include "engine/animation/animator.hpp"
#include "engine/base/strings.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/layout/layout_group.hpp"
#include "engine/ui/ui_tweens.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<TabBarPanelType>& values) {
  values.Add(TabBarPanelType::Panel, "Panel").Add(TabBarPanelType::CreativePanel, "CreativePanel");
}

void TabBarSelector::Describe(Type<TabBarSelector>& type) {
  type.Bases<Component>();
  type.Field("TitleKey", &TabBarSelector::TitleKey);
  type.Field("TitleText", &TabBarSelector::TitleText);
  type.Field("LayoutElement", &TabBarSelector::LayoutElement);
  type.Field("RectTransform", &TabBarSelector::RectTransform);
  type.Field("Button", &TabBarSelector::Button);
  type.Field("Animator", &TabBarSelector::Animator);
  type.Field("PanelType", &TabBarSelector::PanelType);
  type.Field("ScreenId", &TabBarSelector::ScreenId);
  type.Field("RequestCampaign", &TabBarSelector::RequestCampaign);
}

Task<> TabBarSelector::Initialize(float activeTabScaleCoefficient, float highlightMoveDuration,
                                  std::function<void()> onButtonClicked) {
  ApplyLocalization();
  _activeTabScaleCoefficient = activeTabScaleCoefficient;
  _highlightMoveDuration = highlightMoveDuration;
  // Until this element exists, SetInteractable(false) does nothing and is not remembered.
  _interactableElement = std::make_unique<TabBarInteractableElementOf<Kelvane::Button>>(Button);
  CompositeDisposable += Button->OnClick().Subscribe(std::move(onButtonClicked));
  co_return;
}

void TabBarSelector::ApplyLocalization() {
  if (!TitleText) return;
  const std::string text =
      _localizer && _localizer->HasTranslate(TitleKey) ? _localizer->Translate(TitleKey) : TitleKey;
  std::string title = Strings::ToLower(text);
  // An empty title has no first letter to raise; "DAILY GIFTS" becomes "Daily gifts".
  if (!title.empty()) title.front() = Strings::ToUpper(title.substr(0, 1)).front();
  TitleText->SetText(std::move(title));
}

// The event goes out before the look changes. Nothing compares with the earlier selection, so
// selecting a tab twice raises OnShow twice.
Task<> TabBarSelector::PlaySelected(bool isSelected, bool isAnimated) {
  if (!Animator) co_return;
  (isSelected ? _onShow : _onHide).OnNext();
  Animator->SetBool("IsSelected", isSelected);
  // With a coefficient of 1.5 the selected tab weighs 1.5 against the 1 of a tab at rest.
  const float target = isSelected ? _activeTabScaleCoefficient : 1;
  if (isAnimated) {
    // An earlier jump leaves the speed at its huge value, so it is put back before animating.
    Animator->Speed = 1;
    if (LayoutElement) co_await Tweens::Flexible(*LayoutElement, {target, 1}, _highlightMoveDuration).AsTask();
  } else {
    // So that the state jumps to its end at once.
    Animator->Speed = 2147483648.f;
    if (LayoutElement) LayoutElement->FlexibleSize.x = target;
  }
}

void TabBarSelector::SetInteractable(bool value) {
  // A repeated disable keeps the first hold, and one enable ends it.
  if (!value && !_interactableDisposable && _interactableElement)
    _interactableDisposable = _interactableElement->Disable();
  if (value) _interactableDisposable.reset();
}

void SettingsTabBarSelector::Construct(ILocalizer& localizer, AnalyticsService& analyticsService) {
  TabBarSelector::Construct(localizer);
  _analyticsService = &analyticsService;
  // The handlers use this object, so their subscriptions go into the set that OnDestroy disposes.
  CompositeDisposable += OnShow().Subscribe([this] { _analyticsService->LogEvent(SettingsOpenEvent()); });
  CompositeDisposable += OnHide().Subscribe([this] { _analyticsService->LogEvent(SettingsCloseEvent()); });
}

}  // namespace Kelvane::Core
