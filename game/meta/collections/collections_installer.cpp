/*
 * Wires the collections code into the container through two entry points, one for the app and one
 * for each module. The app's call binds the library first, then the saved section, the generators,
 * the content and the manager, and ends with the analytics events. LoadSources stands behind the
 * content provider and turns a missing or broken document into an empty configuration, so that the
 * provider can still be created.
 */
#include "game/meta/collections/collections_installer.hpp"

#include "core/app/bindings.hpp"
#include "core/collections/collections_installer.hpp"
#include "core/wallet/wallet_enumerations.hpp"
#include "engine/assets/assets.hpp"
#include "engine/base/log.hpp"
#include "game/data/collections/collection_types.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/meta/collections/collection_notifications_controller.hpp"
#include "game/meta/collections/collections_analytics_events.hpp"
#include "game/meta/collections/collections_manager.hpp"
#include "game/meta/collections/content_provider/collections_content_cache.hpp"
#include "game/meta/collections/content_provider/collections_content_provider.hpp"
#include "game/meta/collections/generators/general_card_generator.hpp"
#include "game/meta/collections/generators/intro_flow_card_generators.hpp"
#include "game/meta/collections/generators/location_complete_card_generator.hpp"
#include "game/meta/collections/popups/card_views.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr std::string_view SourcesAddress = "meta/CollectionsSourcesConfig";

/// An empty one, which shows no set, when the document is missing or broken; that is logged.
std::shared_ptr<const CollectionsSourcesConfig> LoadSources() {
  // Absence is checked apart from loading, so it is logged as a warning, while a document that
  // fails to load is an error. Both fallbacks give an empty object, not null.
  if (!Assets::Current().Exists(SourcesAddress)) {
    Log::Warning(fmt::format("[Collections] {} is not there: no set has art", SourcesAddress));
    return std::make_shared<const CollectionsSourcesConfig>();
  }
  try {
    return Assets::Current().Load<CollectionsSourcesConfig>(SourcesAddress);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("[Collections] {}", error.what()));
    return std::make_shared<const CollectionsSourcesConfig>();
  }
}

}  // namespace

void BindCollections(Container& container) {
  Collections::BindCollectionsLibrary(container);
  Core::BindProfileSection<CollectionsProgress>(container);
  container.BindValue(Core::WalletEnumeration::OfCollections<CollectionType, CardType, CardQualityType>());
  // Like the three generators after it, this one is bound under the shared interface and under its
  // own type, so it can be reached through either.
  container.Bind<GeneralCardGenerator>().As<Collections::ICollectionGenerator, GeneralCardGenerator>().NonLazy();
  container.Bind<IntroFlowNewCardGenerator>()
      .As<Collections::ICollectionGenerator, IntroFlowNewCardGenerator>()
      .NonLazy();
  container.Bind<IntroFlowOldCardGenerator>()
      .As<Collections::ICollectionGenerator, IntroFlowOldCardGenerator>()
      .NonLazy();
  container.Bind<LocationCompleteCardGenerator>()
      .As<Collections::ICollectionGenerator, LocationCompleteCardGenerator>()
      .NonLazy();
  // The document is read when the provider is first asked for, once every asset is in place.
  container
      .BindFactory<CollectionsContentProvider>(
          [](Container& self) { return self.Create<CollectionsContentProvider>(LoadSources()); })
      .Also<ICardSetsContent>();
  container.Bind<CollectionsContentCache>();
  container.Bind<CollectionCardViews>().As<ICardViewsSource>();
  // Nothing needs to ask for the manager first: its Initialize settles a payout left over from the
  // last run, so it has to exist from the start.
  container.Bind<CollectionsManager>().Also<IInitializable>().NonLazy();
  BindCollectionsAnalyticsEvents(container);
}

void BindCollectionsOfModule(Container& container) {
  // IDisposable goes with IInitializable here because the wallet subscriptions made at the start
  // capture the controller and have to be released with it.
  container.Bind<CollectionNotificationsController>().Also<IInitializable, IDisposable>();
}

}  // namespace Kelvane::Zovavod
