#pragma once

#include <optional>
#include <string>

#include "core/marketing/campaign_runner.hpp"
#include "engine/async/task.hpp"
#include "engine/scene/ref.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"

namespace Kelvane {
class CanvasGroup;
class Container;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class AnalyticsService;
class CreativePanel;
class ErrorPanel;
class IPanel;
class ILocalizer;
class RecycledContainerComponent;
class TovrikService;
template <class TPanel>
class IPanelOf;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class SpaceLeagueProgress;

/// The farm's news page: each showing asks the news campaign of its skin's spot once, and a spot without news
/// entries brings the error popup whenever the player comes to the page.
class UIBaseNewsFeedPage : public UIPurchasableScreenPage {
 public:
  static void Describe(Type<UIBaseNewsFeedPage>& type);
  void Construct(Container& container, Core::ILocalizer& localizer, Core::IPanelOf<Core::ErrorPanel>& errorPanel,
                 Core::TovrikService& tovrikService, Core::AnalyticsService& analytics);

  MainScreenPageType PageType() const override { return MainScreenPageType::NewsFeed; }
  Task<> Initialize() override;
  void Show(bool isTransient) override;
  void Hide() override;
  void DeInitialize() override;
  void OnNavigated() override;
  /// The page and the news on it take presses only while it is interactable: not while it slides.
  void ApplyInteractable(bool isInteractable, bool wasInteractable) override;
  virtual std::string CampaignName() const = 0;
  /// Closes the news panel as the player would by leaving the page.
  void CloseNewsFeed() { HideNewsFeed(); }

  bool NewsFeedInitialized() const { return _newsFeedInitialized; }
  bool IsValidCampaign() const { return _isValidCampaign; }

 private:
  void ShowNewsFeed();
  void HideNewsFeed();
  /// The news panel while it is on the page and not on its way out.
  Core::CreativePanel* HideableNewsFeed() const;
  Task<> HideNewsFeedAsync(Ref<Core::CreativePanel> panel);
  Task<> RequestNews(std::optional<Core::CampaignHandle> handle);
  Task<> ShowErrorPopup();

  Ref<Text> _title;
  Ref<RectTransform> _newsFeedContainer;
  Ref<CanvasGroup> _raycaster;
  /// Holds the news rows, made ahead, under the name that the news panel looks them up by.
  Ref<Core::RecycledContainerComponent> _recycledContainer;
  std::string _titleKey = "zovavod.news.title.zovavod";
  std::string _errorPopupKey = "no.internet.popover.subtitle.zovavod";
  Container* _container = nullptr;
  Core::IPanel* _newsFeedPanel = nullptr;
  Core::ILocalizer* _localizer = nullptr;
  Core::IPanelOf<Core::ErrorPanel>* _errorPanel = nullptr;
  Core::TovrikService* _tovrikService = nullptr;
  Core::AnalyticsService* _analytics = nullptr;
  bool _newsFeedInitialized = false;
  bool _isValidCampaign = false;
  /// A request of this showing has not ended yet.
  bool _requesting = false;
};

class UIRegularNewsFeedPage final : public UIBaseNewsFeedPage {
 public:
  static void Describe(Type<UIRegularNewsFeedPage>& type) { type.Bases<UIBaseNewsFeedPage>(); }
  MainScreenPageSkinType SkinType() const override { return MainScreenPageSkinType::Regular; }
  std::string CampaignName() const override { return "newsfeed_open"; }
};

class UISpaceNewsFeedPage final : public UIBaseNewsFeedPage {
 public:
  static void Describe(Type<UISpaceNewsFeedPage>& type) { type.Bases<UIBaseNewsFeedPage>(); }
  MainScreenPageSkinType SkinType() const override { return MainScreenPageSkinType::SpaceLeague; }
  std::string CampaignName() const override { return "newsfeed_space_open"; }
};

class UITimeLimitedEventsNewsFeedPage final : public UIBaseNewsFeedPage {
 public:
  static void Describe(Type<UITimeLimitedEventsNewsFeedPage>& type) { type.Bases<UIBaseNewsFeedPage>(); }
  void Construct(SpaceLeagueProgress& spaceLeagueProgress) { _spaceLeagueProgress = &spaceLeagueProgress; }
  MainScreenPageSkinType SkinType() const override { return MainScreenPageSkinType::TimeLimitedEvent; }
  std::string CampaignName() const override;

 private:
  SpaceLeagueProgress* _spaceLeagueProgress = nullptr;
};

}  // namespace Kelvane::Zovavod
