/*
 * Drives the news page from the main screen's calls: initialization finds the shared news panel,
 * showing starts the campaign that fills it, and hiding closes it again. Two flags tie these
 * together. One marks a showing that has already asked for news, and the other a request still
 * running, so that quick hiding and showing does not start a second request. Whether the campaign
 * had any products is kept as well, and decides if arriving at the page brings the error popup.
 */
#include "game/meta/news_feed/ui_news_feed_pages.hpp"

#include "core/analytics/analytics_service.hpp"
#include "core/campaigns/tovrik_service.hpp"
#include "core/common/binding_ids.hpp"
#include "core/creatives/creative_panel.hpp"
#include "core/localization/localizer.hpp"
#include "core/panels/error_panel.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/panels/recycled_containers.hpp"
#include "engine/di/container.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/analytics/meta_analytics_events.hpp"
#include "game/data/space_league/space_league_progress.hpp"

namespace Kelvane::Zovavod {

void UIBaseNewsFeedPage::Describe(Type<UIBaseNewsFeedPage>& type) {
  type.Bases<UIPurchasableScreenPage>();
  type.Field("_title", &UIBaseNewsFeedPage::_title);
  type.Field("_newsFeedContainer", &UIBaseNewsFeedPage::_newsFeedContainer);
  type.Field("_raycaster", &UIBaseNewsFeedPage::_raycaster);
  type.Field("_recycledContainer", &UIBaseNewsFeedPage::_recycledContainer);
  type.Field("_titleKey", &UIBaseNewsFeedPage::_titleKey);
  type.Field("_errorPopupKey", &UIBaseNewsFeedPage::_errorPopupKey);
}

void UIBaseNewsFeedPage::Construct(Container& container, Core::ILocalizer& localizer,
                                   Core::IPanelOf<Core::ErrorPanel>& errorPanel, Core::TovrikService& tovrikService,
                                   Core::AnalyticsService& analytics) {
  _container = &container;
  _localizer = &localizer;
  _errorPanel = &errorPanel;
  _tovrikService = &tovrikService;
  _analytics = &analytics;
}

Task<> UIBaseNewsFeedPage::Initialize() {
  co_await UIPurchasableScreenPage::Initialize();
  if (Text* title = _title.Get()) title->SetText(_localizer->Translate(_titleKey));
  // The runner shows the news inside the page's card.
  _newsFeedPanel = _container->TryResolve<Core::IPanel>(std::string(Core::Ids::NewsFeedId));
  // The panel is optional, and so is the container; without a panel the later hide calls find
  // nothing to close.
  if (_newsFeedPanel && _newsFeedContainer) _newsFeedPanel->SetDefaultParent(Ref<Node>(_newsFeedContainer->GetNode()));
  SetHomeItemRewardsTarget();
}

void UIBaseNewsFeedPage::Show(bool isTransient) {
  ShowNewsFeed();
  UIPurchasableScreenPage::Show(isTransient);
}

void UIBaseNewsFeedPage::ShowNewsFeed() {
  // A repeated Show returns here and keeps the earlier answer about the campaign.
  if (_newsFeedInitialized) return;
  _newsFeedInitialized = true;
  const std::optional<Core::CampaignHandle> handle = _tovrikService->CampaignFor(CampaignName(), {}, false);
  const auto* mixed = handle ? dynamic_cast<const Tovrik::MixedCampaign*>(handle->Campaign.get()) : nullptr;
  // No campaign, a campaign of another type and one with an empty product list all count as no
  // news. The check also guarantees that the handle has a value when RequestNews dereferences it.
  _isValidCampaign = mixed && !mixed->Products.empty();
  if (_isValidCampaign) RequestNews(handle).Forget();
}

Task<> UIBaseNewsFeedPage::RequestNews(std::optional<Core::CampaignHandle> handle) {
  _requesting = true;
  // A cancelled run also has to reach the next line, or the flag would stay set and HideNewsFeed
  // would keep later showings from asking again.
  co_await _tovrikService->RunCampaign(std::move(*handle), {}).UnlessCanceled();
  _requesting = false;
}

void UIBaseNewsFeedPage::OnNavigated() {
  UIPurchasableScreenPage::OnNavigated();
  // The flag comes from ShowNewsFeed and starts as false, so Show has to run first for a valid
  // campaign to be recognized. The popup is not awaited, so the opening is logged in either case.
  if (!_isValidCampaign) ShowErrorPopup().Forget();
  _analytics->LogEvent(NewsFeedOpenedEvent());
}

Task<> UIBaseNewsFeedPage::ShowErrorPopup() {
  const Ref<Core::ErrorPanel> panel = co_await _errorPanel->LoadPanel();
  co_await panel->ShowAndWaitForResult(Core::ErrorPanel::ErrorModel{.DescriptionKey = _errorPopupKey});
}

void UIBaseNewsFeedPage::ApplyInteractable(bool isInteractable, bool /*wasInteractable*/) {
  if (CanvasGroup* raycaster = _raycaster.Get()) raycaster->Interactable = isInteractable;
}

void UIBaseNewsFeedPage::Hide() {
  HideNewsFeed();
  UIPurchasableScreenPage::Hide();
}

Core::CreativePanel* UIBaseNewsFeedPage::HideableNewsFeed() const {
  if (!_newsFeedInitialized || !_newsFeedPanel) return nullptr;
  // The shared panel may hold no current panel, or one that is not a creative panel; both give
  // null.
  auto* panel = dynamic_cast<Core::CreativePanel*>(_newsFeedPanel->CurrentPanel());
  if (!panel) return nullptr;
  const Core::PanelState state = panel->State().Value();
  return state == Core::PanelState::Hide || state == Core::PanelState::Hiding ? nullptr : panel;
}

void UIBaseNewsFeedPage::HideNewsFeed() {
  // The initialized flag is left set on this path, and cleared only when the closing has finished,
  // so a Show that comes during the closing does not ask for news.
  if (Core::CreativePanel* panel = HideableNewsFeed()) {
    HideNewsFeedAsync(Ref<Core::CreativePanel>(*panel)).Forget();
    return;
  }
  // No news panel stays on the page, so the next showing asks again, unless this showing's request still runs.
  if (!_requesting) _newsFeedInitialized = false;
}

Task<> UIBaseNewsFeedPage::HideNewsFeedAsync(Ref<Core::CreativePanel> panel) {
  // The page may be destroyed while the panel closes, so the flag is touched only through a
  // reference that can be tested afterwards.
  const Ref<UIBaseNewsFeedPage> self(*this);
  co_await panel->HideWithResultAsync(Core::CreativePanelResult::ClosedByUser);
  if (self) self->_newsFeedInitialized = false;
}

void UIBaseNewsFeedPage::DeInitialize() {
  UIPurchasableScreenPage::DeInitialize();
  if (Core::CreativePanel* panel = HideableNewsFeed()) {
    // Here the panel is ended at once, without the awaited hiding that Hide uses, so the flag can
    // be cleared right away.
    panel->Terminate();
    _newsFeedInitialized = false;
  }
}

std::string UITimeLimitedEventsNewsFeedPage::CampaignName() const {
  // Without the progress object the regular campaign is named.
  return _spaceLeagueProgress && _spaceLeagueProgress->IsSpaceModeOn.Value() ? "newsfeed_space_open" : "newsfeed_open";
}

}  // namespace Kelvane::Zovavod
