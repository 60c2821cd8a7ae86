#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/panels/tab_bar/tab_bar_interactable_element.hpp"
#include "engine/async/task.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Animator;
class Button;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class AnalyticsService;
class ILocalizer;

/// What a tab shows: a panel of the app, or the creative of a campaign.
enum class TabBarPanelType { Panel, CreativePanel };
void DescribeEnum(Enum<TabBarPanelType>& values);

/// A tab button of the tab bar. The selected tab widens and plays its selected look; a tab without an animator has
/// no selected look and raises nothing.
class TabBarSelector : public Component {
 public:
  static void Describe(Type<TabBarSelector>& type);
  void Construct(ILocalizer& localizer) { _localizer = &localizer; }

  virtual Task<> Initialize(float activeTabScaleCoefficient, float highlightMoveDuration,
                            std::function<void()> onButtonClicked);
  virtual Task<> DeInitialize() { co_return; }
  /// The title, with its first letter alone in upper case.
  virtual void ApplyLocalization();

  Task<> PlaySelected(bool isSelected, bool isAnimated);
  void SetInteractable(bool value);

  bool IsCreativePanel() const { return PanelType == TabBarPanelType::CreativePanel; }
  Observable<> OnShow() const { return _onShow; }
  Observable<> OnHide() const { return _onHide; }
  TabBarInteractableElement* InteractableElement() const { return _interactableElement.get(); }

  std::string TitleKey;
  Ref<Text> TitleText;
  Ref<Kelvane::LayoutElement> LayoutElement;
  Ref<Kelvane::RectTransform> RectTransform;
  Ref<Kelvane::Button> Button;
  Ref<Kelvane::Animator> Animator;
  TabBarPanelType PanelType = TabBarPanelType::Panel;
  /// For a campaign's tab, the screen of its creative once the tab is set up.
  std::string ScreenId;
  /// The campaign spot of a campaign's tab.
  std::string RequestCampaign;

 protected:
  void OnDestroy() override { CompositeDisposable.Dispose(); }

  DisposableSet CompositeDisposable;

 private:
  float _highlightMoveDuration = 0.2f;
  float _activeTabScaleCoefficient = 1.5f;
  std::optional<Disposable> _interactableDisposable;
  ILocalizer* _localizer = nullptr;
  std::unique_ptr<TabBarInteractableElement> _interactableElement;
  Subject<> _onShow;
  Subject<> _onHide;
};

/// The settings tab: reports each showing and hiding of the settings.
class SettingsTabBarSelector final : public TabBarSelector {
 public:
  static void Describe(Type<SettingsTabBarSelector>& type) { type.Bases<TabBarSelector>(); }
  void Construct(ILocalizer& localizer, AnalyticsService& analyticsService);

 private:
  AnalyticsService* _analyticsService = nullptr;
};

}  // namespace Kelvane::Core
