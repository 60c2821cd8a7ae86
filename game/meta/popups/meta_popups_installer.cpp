#include "game/meta/popups/meta_popups_installer.hpp"

#include "core/common/binding_ids.hpp"
#include "core/config/common_config.hpp"
#include "core/panels/panel_bindings.hpp"
#include "engine/assets/assets.hpp"
#include "game/meta/news_feed/custom_news_feed.hpp"
#include "game/ui/flying/flying_elements_animator.hpp"

namespace Kelvane::Zovavod {

void MetaPopupsInstaller::InstallBindings(Container& container) {
  InstallCommonPanels(container, PopupModules::Meta);
  // The stars that the tasks popup spends fly from the counter to the task.
  container.BindValue(*Assets::Current().Load<FlyAnimationConfigsContainer>("meta/FlyAnimationConfigs"));
  container.Bind<FlyingElementsAnimator>().As<IFlyingElementsAnimator>();
  // The news page's panel, which the runner shows for the news campaign, and the pictures that its entries share.
  container.BindFactory<Core::NewsFeedStorageHandler>(
      [](Container& di) { return std::make_shared<Core::NewsFeedStorageHandler>(di.Resolve<Core::CommonConfig>()); });
  Core::BindPanel<CustomNewsFeedPanel>(container, Utilities::AssetReference("templates/meta/news/news_feed_panel"),
                                       {.Id = Core::Ids::NewsFeedId});
  HandOverProvider(container, std::make_shared<BasePopupsProvider>(container, PopupModules::Meta));
}

}  // namespace Kelvane::Zovavod
