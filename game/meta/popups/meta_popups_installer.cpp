#include "game/meta/popups/meta_popups_installer.hpp"

#include "core/common/binding_ids.hpp"
#include "core/config/common_config.hpp"
#include "core/panels/panel_bindings.hpp"
#include "engine/assets/assets.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/meta/news_feed/custom_news_feed.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"

namespace Kelvane::Zovavod {
namespace {

bool IsSpaceLook(const SpaceLeagueProgress& spaceLeague, const TimeLimitedEventsProgress& events) {
  return spaceLeague.IsSpaceModeOn.Value() && events.CurrentEvent.Value().empty();
}

/// The news page's panel in the look of the farm or of the space league.
std::string_view NewsFeedPanelOf(bool isSpace) {
  return isSpace ? "templates/meta/news/space_news_feed_panel" : "templates/meta/news/news_feed_panel";
}

}  // namespace

void MetaPopupsInstaller::InstallBindings(Container& container) {
  const bool isSpace =
      IsSpaceLook(container.Resolve<SpaceLeagueProgress>(), container.Resolve<TimeLimitedEventsProgress>());
  InstallCommonPanels(container, isSpace ? PopupModules::SpaceMeta : PopupModules::Meta);
  // The stars that the tasks popup spends fly from the counter to the task.
  container.BindValue(*Assets::Current().Load<FlyAnimationConfigsContainer>("meta/FlyAnimationConfigs"));
  container.Bind<FlyingElementsAnimator>().As<IFlyingElementsAnimator>();
  // The news page's panel, which the runner shows for the news campaign, and the pictures that its entries share.
  container.BindFactory<Core::NewsFeedStorageHandler>(
      [](Container& di) { return std::make_shared<Core::NewsFeedStorageHandler>(di.Resolve<Core::CommonConfig>()); });
  Core::BindPanel<CustomNewsFeedPanel>(container, Utilities::AssetReference(NewsFeedPanelOf(isSpace)),
                                       {.Id = Core::Ids::NewsFeedId});
  if (isSpace) {
    HandOverProvider(container, std::make_shared<MetaSpacePopupsProvider>(container));
  } else {
    HandOverProvider(container, std::make_shared<BasePopupsProvider>(container, PopupModules::Meta));
  }
  container.Bind<MetaSpacePopupsRebinder>().NonLazy();
}

MetaSpacePopupsRebinder::MetaSpacePopupsRebinder(Container& container, SpaceLeagueProgress& spaceLeague,
                                                 TimeLimitedEventsProgress& events)
    : _container(container), _events(events), _isSpaceModeOn(IsSpaceLook(spaceLeague, events)) {
  _spaceMode = spaceLeague.IsSpaceModeOn.Subscribe([this](bool isOn) {
    if (isOn) RebindPanels();
  });
}

void MetaSpacePopupsRebinder::RebindPanels() {
  if (_isSpaceModeOn || !_events.CurrentEvent.Value().empty()) return;
  _isSpaceModeOn = true;
  _container.Resolve<PopupsTable>().Bind(_container, PopupModules::SpaceMeta, PopupModules::Meta);
  Core::RebindPanel<CustomNewsFeedPanel>(_container, Utilities::AssetReference(NewsFeedPanelOf(true)),
                                         {.Id = Core::Ids::NewsFeedId});
  // It serves for as long as the screen does, which keeps this.
  _provider = std::make_shared<MetaSpacePopupsProvider>(_container);
  _container.Resolve<PopupsController>().SetGamePopupProvider(_provider);
}

}  // namespace Kelvane::Zovavod
