#include "core/collections/collections_keys.hpp"
#include "core/collections/collections_view.hpp"
#include "core/panels/panel_helper.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/di/container.hpp"
#include "engine/input/event_system.hpp"
#include "engine/scene/world.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/meta/collections/collections_manager.hpp"
#include "game/meta/locations/location_controllers.hpp"
#include "game/meta/locations/locations_manager.hpp"
#include "game/meta/main_screen/main_screen.hpp"
#include "game/meta/main_screen/main_screen_page.hpp"
#include "game/meta/news_feed/custom_news_feed.hpp"
#include "game/popups/popups_controller.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/driver.hpp"
#include "tools/driver/session.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

namespace {

/// The farm's container, or null while another module is on the screen.
Container* Farm() {
  Container* container = World::Current().ActiveScene().GetContainer();
  return container && container->IsStarted() && container->Has<LocationsManager>() ? container : nullptr;
}

Container& RequireFarm(Session& session) {
  session.Game();
  Container* farm = Farm();
  if (!farm) throw Error("The farm is not on the screen");
  return *farm;
}

/// A tap on the farm would reach it: nothing locks the input, no popup or panel stands over it, and its page is
/// interactable and at rest.
bool TakesTaps() {
  Container* farm = Farm();
  if (!farm || EventSystem::Current().IsLocked()) return false;
  // The news page shows its feed as a panel of its own, under the menu.
  const std::vector<TypeId> pages = {TypeIdOf<CustomNewsFeedPanel>(), TypeIdOf<Core::NewsFeedPanel>()};
  if (farm->Resolve<PopupsController>().HasAnyActivePopup() ||
      farm->Resolve<Core::PanelHelper>().IsAnyPopupShown(pages))
    return false;
  const IMainScreen& screen = farm->Resolve<IMainScreen>();
  const UIMainScreenPage* page = screen.CurrentPage();
  return page && page->IsInteractable() && !screen.IsAnimating().Value();
}

/// As the player's progress has it, without asking, and without making it the current area.
Task<> ShowArea(LocationsManager* locations, std::string id) {
  co_await locations->LoadLocationById(std::move(id), /*saveProgress=*/false);
  if (IMetaLocationController* location = locations->CurrentLocation()) {
    location->SetVisible(true);
    location->ShowIdles();
  }
}

void Area(Session& session, Arguments& arguments, Json& answer) {
  auto& locations = RequireFarm(session).Resolve<LocationsManager>();
  const int number = RoundToInt(arguments.Number());
  const LocationInfo info = locations.GetLocationInfoByNumber(number);
  if (!info.IsExist) throw ArgumentError(fmt::format("The farm has no area {}", number));
  const Task<> shown = ShowArea(&locations, info.Id);
  if (!session.RunUntil([&] { return shown.IsCompleted(); }, Driver::Patience))
    throw Error(fmt::format("Area {} did not load within {} s", number, Driver::Patience));
  if (shown.Status() != TaskStatus::Succeeded) throw Error(fmt::format("Area {} failed to load", number));
  answer["area"] = info.Id;
}

void UntilFarm(Session& session, Arguments& arguments) {
  const float seconds = arguments.NumberOr(Driver::Patience);
  session.Game();
  if (!session.RunUntil(TakesTaps, seconds)) throw Error(fmt::format("The farm took no taps within {} s", seconds));
}

/// `collections tokens N` gives tokens, as duplicates would; `collections bar` turns a bar's worth of them into a wild
/// card, as the bar does; the rest take a set: see `CollectionsCommand`.
bool WildCardCommand(Container& farm, const std::string& action, Arguments& arguments, Json& answer) {
  auto& payouts = farm.Resolve<CollectionsManager>().Payouts();
  if (action == "tokens") {
    farm.Resolve<Core::Wallet>().Add(WireNameOf(Collections::CollectionsCurrencyType::DuplicateToken),
                                     arguments.Number(), "Duplicates");
  } else if (action == "bar") {
    const int cost = farm.Resolve<MetaConfig>().ProgressbarWildCardCount;
    const int last = farm.Resolve<CollectionsProgress>().LastProgressbarWildCardCount;
    answer["granted"] = payouts.GrantBarWildCard(last >= 1 ? last : cost, cost);
  } else if (action == "exchange") {
    const std::string collection = arguments.Word();
    answer["exchanged"] = payouts.ExchangeWildCards({{collection, arguments.Word()}});
  } else {
    return false;
  }
  return true;
}

/// `collections complete SET` gives the set's missing cards, as the player who found them; `collections claim SET`
/// claims a completed set's reward, as its tile does; `collections exchange SET CARD` buys a card with a wild card.
void CollectionsCommand(Session& session, Arguments& arguments, Json& answer) {
  Container& farm = RequireFarm(session);
  const std::string action = arguments.Word();
  if (WildCardCommand(farm, action, arguments, answer)) return;
  const std::string collection = arguments.Word();
  auto& manager = farm.Resolve<CollectionsManager>();
  auto& wallet = farm.Resolve<Core::Wallet>();
  const std::vector<Collections::CardOwnership> cards = Collections::CardsOf(wallet, collection);
  if (cards.empty()) throw ArgumentError(fmt::format("The wallet has no set {}", collection));
  std::vector<Core::Wallet::CollectionItem> missing;
  for (const Collections::CardOwnership& card : cards)
    if (!card.Owned) missing.push_back({collection, card.Name, true});
  if (action == "complete") {
    wallet.SetItems(missing, "default");
    answer["given"] = missing.size();
  } else if (action == "claim") {
    const CollectionState state =
        manager.GetCollectionState(collection, true, int(cards.size() - missing.size()), int(cards.size()));
    if (state != CollectionState::Completed) throw Error(fmt::format("Set {} is not completed", collection));
    const std::optional<std::vector<BonusRewardData>> rewards = manager.ClaimCollectionRewards(collection);
    answer["rewards"] = rewards ? rewards->size() : 0;
  } else {
    throw ArgumentError("collections complete|claim SET, collections tokens N, bar, or exchange SET CARD");
  }
}

}  // namespace

void AddFarmCommands(Driver& driver, Session& session) {
  driver.Add("collections",
             [&](Arguments& arguments, Json& answer) { CollectionsCommand(session, arguments, answer); });
  driver.Add("area", [&](Arguments& arguments, Json& answer) { Area(session, arguments, answer); });
  driver.Add("until-farm", [&](Arguments& arguments, Json&) { UntilFarm(session, arguments); });
  driver.Add("farm", [&](Arguments&, Json& answer) {
    session.Game();
    Container* farm = Farm();
    const RegularLocationController* shown = farm ? farm->Resolve<LocationsManager>().RegularLocation() : nullptr;
    answer["area"] = shown ? shown->LocationId() : std::string();
    answer["current"] = farm ? farm->Resolve<LocationsManager>().GetCurrentLocationNumber() : 0;
    answer["takes_taps"] = TakesTaps();
  });
}

}  // namespace Kelvane::Tools
