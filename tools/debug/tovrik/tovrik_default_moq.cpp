/*
 * Answers the marketing SDK's questions from canned data: a campaign for a spot, the running
 * limited offers and the feature values. Small builders at the top make JSON items, products and
 * screens, and `Make` joins them into campaigns. A table maps each spot to a function, and
 * CampaignFor looks the spot up and calls it, so a campaign is built anew for each request.
 * Offers, campaigns and badge maps are tied together only by equal strings, so a spot or campaign
 * name has to be changed in all of them at once.
 */
#include "tools/debug/tovrik/tovrik_default_moq.hpp"

#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/async/time.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Tools {
namespace {

using namespace Tovrik;
using Json = nlohmann::ordered_json;
using Products = std::vector<std::shared_ptr<ICampaignProduct>>;

// The creatives of the canned campaigns: pictures of the game's own content, and creative bundles that this project
// does not ship, whose loads therefore fail. A campaign's picture comes as a download does, which takes only PNG and
// JPEG files.
const std::string Picture = "streaming/Tovrik/images/spring_farm.png";
// Used only for the badges of offers. As an SVG it could not serve as a campaign's picture.
const std::string BadgePicture = "sprites/ui/rays.svg";

// A brace list of pairs that start with a string becomes a JSON object: Item("hint", 5) is
// {"bonus": "hint", "count": 5}.
Json Item(const std::string& bonus, int count) { return {{"bonus", bonus}, {"count", count}}; }
// Leaves the count out altogether instead of writing zero. Game modes and "noads" are mostly given
// this way.
Json Item(const std::string& bonus) { return {{"bonus", bonus}}; }
/// A list even of one item, which a brace list of JSON is not.
Json List(std::vector<Json> items) {
  // Starting from an array also makes an empty vector come out as [] and not as null.
  Json list = Json::array();
  for (Json& item : items) list.push_back(std::move(item));
  return list;
}

// A stage is itself an item that holds items: Stage(2, {Item("shuffle", 1)}) is {"bonus": "stage",
// "stage": 2, "items": [{"bonus": "shuffle", "count": 1}]}.
Json Stage(int stage, std::vector<Json> items) {
  return {{"bonus", "stage"}, {"stage", stage}, {"items", List(std::move(items))}};
}

// Adds the list under "items" to whatever other attributes the caller gives; an "items" already in
// `extra` is replaced. The list sits behind a shared pointer to const, so copies of the map share
// it and cannot change it.
AttributeMap Payout(std::vector<Json> items, AttributeMap extra = {}) {
  extra["items"] = std::make_shared<const Json>(List(std::move(items)));
  return extra;
}

// Wraps any JSON the way Payout wraps its list, for attributes that are objects, such as "stages".
AttributeValue Value(Json json) { return std::make_shared<const Json>(std::move(json)); }

// Sets only the id and the context. Whatever else the product type has keeps its default until the
// caller fills it, as NewsFeed does with links and creatives.
template <class P>
std::shared_ptr<P> Product(std::string id, AttributeMap context) {
  auto product = std::make_shared<P>();
  product->ProductID = std::move(id);
  product->Context = std::move(context);
  return product;
}

std::shared_ptr<RewardProduct> Reward(std::string id, AttributeMap context) {
  auto product = Product<RewardProduct>(std::move(id), std::move(context));
  product->Count = 1;
  return product;
}

// Three cases: with no third argument the product type's own default for `IsConsumable` stands,
// and true or false overrides it.
std::shared_ptr<InAppProduct> InApp(std::string id, AttributeMap context, std::optional<bool> consumable = {}) {
  auto product = Product<InAppProduct>(std::move(id), std::move(context));
  if (consumable) product->IsConsumable = *consumable;
  return product;
}

CampaignScreen Custom(std::string id, AttributeMap attributes = {}, float closeAfter = 0) {
  CampaignScreen screen;
  screen.Type = ScreenType::Custom;
  screen.ScreenId = std::move(id);
  screen.Attributes = std::move(attributes);
  screen.ButtonCloseTimeout = closeAfter;
  return screen;
}

// Only the type is set, so the screen id and the attributes stay at their defaults.
CampaignScreen NoUi() {
  CampaignScreen screen;
  screen.Type = ScreenType::NoUI;
  return screen;
}

CampaignScreen Bundle(AttributeMap attributes, std::string url) {
  CampaignScreen screen;
  screen.Type = ScreenType::Bundle;
  screen.Attributes = std::move(attributes);
  // Assignment runs from right to left: the address is moved into `LandscapeUrl`, and
  // `PortraitUrl` then gets a copy of that, so both orientations load the same bundle.
  screen.PortraitUrl = screen.LandscapeUrl = std::move(url);
  screen.ButtonCloseTimeout = 1;
  screen.Opacity = 70;
  return screen;
}

CampaignScreen FullScreenImage(float opacity, bool blur) {
  CampaignScreen screen;
  screen.Type = ScreenType::Image;
  screen.ScreenId = "FullScreen";
  // `Picture` is relative to the asset folder while LocalAssetUri counts from the project folder,
  // hence the prefix.
  screen.PortraitUrl = screen.LandscapeUrl = LocalAssetUri("assets/" + Picture);
  screen.BlurBackground = blur;
  screen.Color = {0.5f, 0.5f, 0.5f, 1};
  screen.Opacity = opacity;
  screen.ButtonCloseTimeout = 3;
  return screen;
}

// The class and the `type` value are chosen separately, and nothing here checks that they agree.
// "pause_screen_promo", for one, is a RewardedVideoCampaign whose type is InApp.
template <class C>
std::shared_ptr<C> Make(CampaignType type, std::string name, CampaignScreen screen, Products products) {
  auto campaign = std::make_shared<C>();
  campaign->Type = type;
  campaign->Name = std::move(name);
  campaign->Screen = std::move(screen);
  campaign->Products = std::move(products);
  return campaign;
}

// One reward product holds all the items, so two items still make one product. The type changes
// only what the campaign says of itself, not the class that is built.
std::shared_ptr<ICampaign> Rewarded(std::string name, CampaignScreen screen, std::string productId,
                                    std::vector<Json> items, CampaignType type = CampaignType::RewardedVideo) {
  return Make<RewardedVideoCampaign>(type, std::move(name), std::move(screen),
                                     {Reward(std::move(productId), Payout(std::move(items)))});
}

std::shared_ptr<ICampaign> InAppOffer(std::string name, CampaignScreen screen, std::shared_ptr<InAppProduct> product) {
  return Make<InAppCampaign>(CampaignType::InApp, std::move(name), std::move(screen), {std::move(product)});
}

// A campaign name that many answers share, so the name alone does not tell which spot was asked.
const std::string Single = "editor_inapp_single_offer";

std::shared_ptr<ICampaign> EndlessChain() {
  // Strings are written out as std::string, so the attribute's kind is stated and not left to a
  // conversion from a character pointer.
  AttributeMap attributes{{"screen_id", std::string("endless_promo_chain_offers")},
                          {"campaign_result_cache", std::string("vertical_endless_promo")},
                          {"progress_bar_currency", std::string("pigs")},
                          {"stages", Value({{"stage_1", 100}, {"stage_2", 100}, {"stage_3", 100}, {"stage_4", 100}})}};
  // The first product carries the rewards of the progress bar. Its stages 1 to 4 go with "stage_1"
  // to "stage_4" in the attributes above, so a stage has to be added in both places. Stages 2 to 4
  // each hold one coloured item with a list of its own inside.
  Products products{Product<BonusProduct>(
      "progress_bonus_product",
      Payout({Stage(1, {Item("shuffle", 10)}), Stage(2, {{{"bonus", "red"}, {"items", List({Item("hint", 2)})}}}),
              Stage(3, {{{"bonus", "green"}, {"items", List({Item("hint", 3), Item("revive", 1)})}}}),
              Stage(4, {{{"bonus", "blue"}, {"items", List({Item("hint", 5), Item("shuffle", 5)})}}})}))};
  // One entry for each turn of the loop below. They add up to 400, the same as the four stages of
  // 100. The first purchase gives 5 hints, 5 shuffles, 10 pigs and 100 points; the fifth gives 25,
  // 25, 50 and 50 points.
  const int points[] = {100, 100, 100, 50, 50};
  for (int i = 0; i < 5; ++i)
    products.push_back(InApp("in_app_product_v_" + std::to_string(i + 1),
                             Payout({Item("hint", 5 * (i + 1)), Item("shuffle", 5 * (i + 1)),
                                     Item("pigs", 10 * (i + 1)), Item("progress_bar_points", points[i])}),
                             true));
  // The offer at "mainEndlessChain" in ActiveLtoOffers repeats this campaign name.
  return Make<MixedCampaign>(
      CampaignType::Mixed, "Endless Promo Chain Campaign",
      Bundle(std::move(attributes), LocalAssetUri("Bundles/Editor/chain_endless_promo/en.bundle")),
      std::move(products));
}

// One product of each kind: a purchase, a reward and a bonus. The first two also carry
// "available_for_getting", 3 and 2, beside their items; the bonus has no such limit in its
// context. The offer at "mainEndlessIndependent" repeats the campaign name.
std::shared_ptr<ICampaign> EndlessIndependent() {
  AttributeMap attributes{{"screen_id", std::string("endless_promo_independent_offers")},
                          {"campaign_result_cache", std::string("free_endless_promo")}};
  return Make<MixedCampaign>(
      CampaignType::Mixed, "Endless Promo Independence Campaign",
      Bundle(std::move(attributes), LocalAssetUri("Bundles/Editor/free_endless_promo/en.bundle")),
      {InApp("in_app_product_1",
             Payout({Item("hint", 5)}, {{"available_for_getting", int64_t{3}}, {"old_price_multiplier", int64_t{3}}}),
             true),
       Reward("bonus_product_1", Payout({Item("hint", 10)}, {{"available_for_getting", int64_t{2}}})),
       Product<BonusProduct>("bonus_product_1", Payout({Item("hint", 15)}))});
}

// Bears the same campaign name as EndlessIndependent. That is why ActiveLtoOffers begins its
// numbered offers at "mainLto2" and has none for this spot. Its products run purchase, reward,
// bonus, twice over.
std::shared_ptr<ICampaign> FirstLto() {
  AttributeMap attributes{{"screen_id", std::string("endless_promo_chain_offers")},
                          {"campaign_result_cache", std::string("free_endless_promo")}};
  // Each name becomes an item with a count of 5: items({"hint", "revive"}) is 5 hints and 5
  // revives.
  const auto items = [](std::initializer_list<const char*> bonuses) {
    std::vector<Json> list;
    for (const char* bonus : bonuses) list.push_back(Item(bonus, 5));
    return list;
  };
  return Make<MixedCampaign>(
      CampaignType::Mixed, "Endless Promo Independence Campaign",
      Bundle(std::move(attributes), "https://creatives.zovavod.example/bundles/main_lto_1/en.bundle"),
      {InApp("in_app_product_1", Payout(items({"hint", "revive"})), true),
       Reward("reward_product_1", Payout(items({"hint", "revive"}))),
       Product<BonusProduct>("bonus_product_1", Payout(items({"hint"}))),
       InApp("in_app_product_2", Payout(items({"hint", "revive"})), true),
       Reward("reward_product_2", Payout(items({"hint", "revive", "shuffle"}))),
       Product<BonusProduct>("bonus_product_2", Payout(items({"hint", "revive", "shuffle", "lamp", "timer"})))});
}

// Two parallel reward lists, free and premium, go out as two bonus products beside a subscription
// product that has no payout. Both lists have an entry for each of the seven stages in the
// attributes, so adding a stage means changing all three.
std::shared_ptr<ICampaign> BattlePass() {
  AttributeMap attributes{{"id", std::string("battle_pass_1")},
                          {"currency", std::string("horseShoe")},
                          {"stages", Value({{"stage_1", 0},
                                            {"stage_2", 1},
                                            {"stage_3", 2},
                                            {"stage_4", 3},
                                            {"stage_5", 3},
                                            {"stage_6", 5},
                                            {"stage_7", 5}})}};
  // An item named by its colour that holds items and has no count: chest("red", {Item("hint", 2)})
  // is {"bonus": "red", "items": [{"bonus": "hint", "count": 2}]}.
  const auto chest = [](const char* colour, std::vector<Json> items) {
    return Json{{"bonus", colour}, {"items", List(std::move(items))}};
  };
  std::vector<Json> free = {Stage(1, {Item("hint", 1)}),
                            Stage(2, {Item("shuffle", 1)}),
                            Stage(3, {chest("red", {Item("hint", 2)})}),
                            Stage(4, {Item("lamp", 1)}),
                            Stage(5, {chest("green", {Item("revive", 1), Item("timer", 1)})}),
                            Stage(6, {Item("additionalCell", 1)}),
                            Stage(7, {chest("blue", {Item("hint", 3), Item("shuffle", 3)})})};
  std::vector<Json> premium = {
      Stage(1, {Item("hint", 3)}),
      Stage(2, {{{"bonus", "not_claimed_event_reward_asc"},
                 {"items", List({Item("wildwest"), Item("zoo"), Item("cars"), Item("back_to_school")})}}}),
      Stage(3, {chest("green", {Item("shuffle", 3)})}),
      Stage(4, {Item("revive", 2)}),
      Stage(5, {chest("blue", {Item("lamp", 2), Item("timer", 2)})}),
      Stage(6, {Item("hint", 5)}),
      Stage(7, {chest("violet", {Item("hint", 5), Item("shuffle", 5), Item("revive", 3)})})};
  return Make<MixedCampaign>(CampaignType::Mixed, "Battle Pass Campaign",
                             Custom("default_battle_pass", std::move(attributes)),
                             {Product<BonusProduct>("battle_pass_free", Payout(std::move(free))),
                              Product<BonusProduct>("battle_pass_premium", Payout(std::move(premium))),
                              Product<SubsProduct>("test_sub_product_custom", {})});
}

// Builds one card for each kind of target: an external link, plain information, internal links and
// a bonus. Links are set on the products first, and `card` then adds what is shown.
std::shared_ptr<ICampaign> NewsFeed() {
  // Takes a pointer to any product type and returns the same pointer, so the creative lands on the
  // caller's object. All cards get the same picture, whatever their texts say. The named fields
  // have to stay in the order in which the struct declares them.
  const auto card = [](auto product, std::string title, std::string text, std::string action) {
    product->Creative = ProductCreative{
        .Title = std::move(title),
        .Text = std::move(text),
        .Resource = CreativeResource{CreativeResource::ArtifactType::Image, LocalAssetUri("assets/" + Picture)},
        .ActionButton = std::move(action),
        .CloseButton = "close"};
    return product;
  };
  auto external = Product<ExternalLinkProduct>("custom1", Payout({Item("hint", 1)}));
  external->Link = "https://social.example/zovavod";
  auto modes = Product<InternalLinkProduct>("custom_modes", {{"custom_event", std::string("test123123")}});
  modes->Link = "modes";
  auto store = Product<InternalLinkProduct>("custom3", {});
  store->Link = "sample_store_mixed";
  auto noInternet = Product<InternalLinkProduct>("custom4", Payout({Item("hint", 10)}));
  noInternet->Link = "no_internet_popup";
  return Make<MixedCampaign>(
      CampaignType::LtoMixed, "Editor Moq News Feed", Custom("default_news_feed"),
      {card(external, "External Link To FB", "Bonus 1 coin", "get"),
       card(Product<InfoProduct>("custom2", {}), "Info", "Info without bonuses", ""),
       card(modes, "Deep Link Modes", "With an empty image and no bonus", "Move"),
       card(store, "Deep Link Store", "With an empty image and no bonus", "claim"),
       card(noInternet, "Deep Link No internet popup", "With image and 10 bonus", "get!"),
       card(Product<BonusProduct>("custom5", Payout({Item("hint", 5)})), "Bonus", "Collect 5 coins!", "get")});
}

using Answer = std::function<std::shared_ptr<ICampaign>(const CustomParams&)>;

/// The canned answers by spot, as the designers wrote them down. Every other spot has no campaign.
const std::map<std::string, Answer, std::less<>>& Answers() {
  // Filled on the first call and kept from then on. It holds functions and not campaigns, so a
  // caller that changes its campaign does not affect the next request.
  static const std::map<std::string, Answer, std::less<>> answers = [] {
    std::map<std::string, Answer, std::less<>> table;
    // Gives each listed spot its own copy of the answer. `emplace` does not overwrite, so for a
    // spot added twice the first answer stays.
    const auto add = [&table](std::initializer_list<const char*> spots, Answer answer) {
      for (const char* spot : spots) table.emplace(spot, answer);
    };
    add({"shuffleTapped", "shuffleEmpty"},
        [](auto&) { return Rewarded(Single, Custom("inapp_screen"), "fold_no_ui", {Item("shuffle", 20)}); });
    add({"shufflePromoClosed"},
        [](auto&) { return Rewarded(Single, Custom("reward_screen"), "fold_no_ui", {Item("shuffle", 20)}); });
    add({"hintPromoClosed"},
        [](auto&) { return Rewarded(Single, Custom("free_arrow_reward_screen"), "fold_no_ui", {Item("hint", 20)}); });
    add({"clockPromoClosed"},
        [](auto&) { return Rewarded(Single, Custom("reward_screen"), "fold_no_ui", {Item("timer", 20)}); });
    add({"lampPromoClosed"},
        [](auto&) { return Rewarded(Single, Custom("reward_screen"), "fold_no_ui", {Item("lamp", 20)}); });
    add({"lampTapped"}, [](auto&) { return Rewarded(Single, NoUi(), "fold_no_ui", {Item("lamp", 20)}); });
    add({"clockTapped"}, [](auto&) { return Rewarded(Single, NoUi(), "fold_no_ui", {Item("timer", 1)}); });
    add({"revivePromoClosed"}, [](auto&) {
      return Rewarded(Single, Custom("free_arrow_reward_screen_limited"), "fold_no_ui", {Item("revive", 1)});
    });
    add({"lose_screen_revive"},
        [](auto&) { return Rewarded(Single, Custom("inapp_screen"), "fold_no_ui", {Item("revive", 1)}); });
    add({"additionalCellPromoClosed"},
        [](auto&) { return Rewarded(Single, Custom("reward_screen"), "fold_no_ui", {Item("additionalCell", 2)}); });
    // The payout is a single "none" item with a count of 0, so the items list still has an entry,
    // and the product id is empty.
    add({"play_on_reward", "play_on_screen_closed", "lose_screen_restart"},
        [](auto&) { return Rewarded("editor_rewarded", NoUi(), "", {Item("none", 0)}); });
    // The one place where a reward answer pays out two different items. The last argument makes
    // the campaign report itself as InApp.
    add({"pause_screen_promo", "victory_screen_promo"}, [](auto&) {
      return Rewarded(Single, Custom("boosters_screen_promo"), "fold_no_ui", {Item("timer", 10), Item("revive", 10)},
                      CampaignType::InApp);
    });
    add({"additional_cell"}, [](auto&) {
      return Rewarded("additional cell", NoUi(), "reward_product_id_cell", {Item("additionalCell", 1)},
                      CampaignType::InApp);
    });
    add({"test_collection"}, [](auto&) {
      return Rewarded("test_collection", NoUi(), "test_collection", {Item("collection_generator_general", 6)});
    });
    add({"test_tle_wildwest_reward"}, [](auto&) {
      return Rewarded("test_tle_wildwest_reward", NoUi(), "test_tle_wildwest_reward", {Item("wildwest", 1)});
    });
    add({"hintTapped"}, [](auto&) {
      return InAppOffer("editor_rewarded", Custom("inapp_screen"), InApp("fold_no_ui", Payout({Item("hint", 20)})));
    });
    add({"no_ads_settings"},
        [](auto&) { return InAppOffer(Single, Custom(""), InApp("fold_no_ui", Payout({Item("noads")}))); });
    // The spot's name serves as campaign name and product id too: "cars" gives "test_tle_cars" for
    // all three, with the item {"bonus": "cars"}. The function outlives the loop, so it captures
    // by copy; `mode` points to a literal, which lasts as long as the program.
    for (const char* mode : {"back_to_school", "cars", "zoo"}) {
      const std::string spot = std::string("test_tle_") + mode;
      table.emplace(spot, [spot, mode](auto&) { return InAppOffer(spot, NoUi(), InApp(spot, Payout({Item(mode)}))); });
    }
    // Kept out of the loop above because its product id is "editor_tle" and not the spot's name.
    add({"test_tle_wildwest"},
        [](auto&) { return InAppOffer("test_tle_wildwest", NoUi(), InApp("editor_tle", Payout({Item("wildwest")}))); });
    // The only answer that reads the request's parameters. A "mode" of "zoo" gives the campaign
    // "zoo_campaign" with the product "zoo_product" and the item "zoo".
    add({"mode_button_in_tab", "mode_button_after_free_levels", "mode_task_after_free_levels"},
        [](const CustomParams& parameters) {
          // Stays empty when the parameter is absent or is not text, and the names are then just
          // "_campaign" and "_product".
          std::string mode;
          if (const auto found = parameters.find("mode"); found != parameters.end())
            if (const auto* text = std::get_if<std::string>(&found->second)) mode = *text;
          return InAppOffer(mode + "_campaign", NoUi(), InApp(mode + "_product", Payout({Item(mode)})));
        });
    // One purchase that gives two modes, and the only product here marked as not consumable.
    add({"mode_button_special"}, [](auto&) {
      return InAppOffer("editor_rewarded", NoUi(),
                        InApp("mode_purchase_2_in_1", Payout({Item("wildwest"), Item("christmas")}), false));
    });
    add({"storeInapp", "topLeft"}, [](auto&) {
      return InAppOffer("Editor Moq InAppCampaign", FullScreenImage(50, true),
                        InApp("com.kelvane.zovavod.editor.inapp", Payout({Item("hint", 3)})));
    });
    // Filled by hand because it leads to a destination and has no products, which `Make` would ask
    // for.
    add({"promoInApp"}, [](auto&) {
      auto promo = std::make_shared<PromoCampaign>();
      promo->Type = CampaignType::External;
      promo->Name = "Editor Moq PromoCampaign";
      promo->Screen = FullScreenImage(100, false);
      promo->Destination = {DestinationType::Link, "https://www.kelvane.example/"};
      return std::shared_ptr<ICampaign>(promo);
    });
    // The bonus has an empty context, so there is no "items" entry to read, and the screen's close
    // button timeout is 3 instead of the usual 0.
    add({"purchase_made"}, [](auto&) {
      return Make<BonusCampaign>(CampaignType::Bonus, "editor_email", Custom("email_creative", {}, 3),
                                 {Product<BonusProduct>("no_ui", {})});
    });
    // `Make` does not fit here: this campaign's screen is a splash description and not a
    // CampaignScreen. The campaign's type is left as the class sets it.
    add({"level_open"}, [](auto&) {
      auto inter = std::make_shared<InterstitialCampaign>();
      inter->Name = "inter";
      inter->Screen = {.Type = SplashscreenType::LoaderSplash,
                       .MinTime = 1,
                       .MaxTime = 10,
                       .ExactTime = 20,
                       .Timeout = 10,
                       .IsForced = false};
      return std::shared_ptr<ICampaign>(inter);
    });
    add({"bannerDefault"}, [](auto&) {
      auto banner = std::make_shared<BannerCampaign>();
      banner->Name = "Banner";
      banner->Position = BannerPosition::Bottom;
      return std::shared_ptr<ICampaign>(banner);
    });
    add({"task_screen_promo"}, [](auto&) {
      return Make<SubscriptionCampaign>(CampaignType::Subscription, Single, Custom("zovavod_pass_screen_promo"),
                                        {Product<SubsProduct>("test_sub_product_custom", {})});
    });
    add({"mainEndlessChain"}, [](auto&) { return EndlessChain(); });
    add({"mainEndlessIndependent"}, [](auto&) { return EndlessIndependent(); });
    add({"mainLto1"}, [](auto&) { return FirstLto(); });
    add({"battle_pass_open"}, [](auto&) { return BattlePass(); });
    add({"newsfeed_open", "newsfeed_space_open"}, [](auto&) { return NewsFeed(); });
    return table;
  }();
  return answers;
}

// Starts the offer at the moment of the call, and the end is counted from that same reading, so
// the length is exactly `lasts`. As the offers are rebuilt for each request, asking again gives
// them their full time again.
LtoInfo Offer(std::string spot, std::string name, TimeSpan lasts, std::string label, std::string title = {},
              AttributeMap attributes = {}) {
  LtoInfo offer;
  offer.Spot = std::move(spot);
  offer.CampaignName = std::move(name);
  offer.StartTime = Time::UtcNow();
  offer.EndTime = offer.StartTime + lasts;
  offer.BadgeCreative.LabelText = std::move(label);
  offer.BadgeCreative.Title = std::move(title);
  offer.BadgeCreative.HasTimer = true;
  offer.BadgeCreative.Resource =
      CreativeResource{CreativeResource::ArtifactType::Image, LocalAssetUri("assets/" + BadgePicture)};
  offer.BadgeCreative.Attributes = std::move(attributes);
  return offer;
}

}  // namespace

std::string LocalAssetUri(const std::string& path) {
  const std::filesystem::path project = std::filesystem::absolute(Host::Current().AssetFolder()).parent_path();
  // Normalizing works on the text alone, so a file that does not exist still gets an address, and
  // the failure shows only when it is loaded.
  return "file://" + (project / path).lexically_normal().string();
}

std::shared_ptr<ICampaign> TovrikDefaultMoq::CampaignFor(const std::string& eventName, const CustomParams& customParams,
                                                         bool) {
  // The match is exact, including case. A spot that is not in the table gives null, which means no
  // campaign.
  const auto found = Answers().find(eventName);
  return found == Answers().end() ? nullptr : found->second(customParams);
}

// Of the spots listed here only "battle_pass_open", "mainEndlessIndependent" and
// "mainEndlessChain" have an answer in the table. For the others CampaignFor returns null, so they
// supply a badge and a timer but no campaign.
std::vector<LtoInfo> TovrikDefaultMoq::ActiveLtoOffers() {
  using std::chrono::seconds;
  std::vector<LtoInfo> offers;
  // The badge label of the numbered offers. In the loop below, 2 gives the spot "mainLto2" with
  // the campaign "spr t2" for 20 s, and 8 gives 80 s.
  const std::string moq = "Moq LtoInfo";
  // The endless promo's own offer stands at its own spot, below, which the main screen's badges name: an offer of
  // that campaign at "mainLto1" as well would be one campaign at two spots, which the SDK refuses with an error.
  for (int i = 2; i <= 8; ++i)
    offers.push_back(Offer("mainLto" + std::to_string(i), "spr t" + std::to_string(i), seconds(10 * i), moq));
  // Read at `i - 1`, so it needs as many entries as the loop has turns.
  const int wildwestSeconds[] = {100, 20, 30, 40, 50, 60, 70, 80};
  for (int i = 1; i <= 8; ++i) {
    // The third spot is "wildwestMainLto13", while its campaign stays "wildwest spr t3" and lasts
    // 30 s.
    const std::string spot = i == 3 ? "wildwestMainLto13" : "wildwestMainLto" + std::to_string(i);
    offers.push_back(Offer(spot, "wildwest spr t" + std::to_string(i), seconds(wildwestSeconds[i - 1]), moq));
  }
  // The label is empty and the text goes into the title instead. This is the only offer with
  // attributes of its own.
  offers.push_back(Offer("battle_pass_open", "Battle Pass", std::chrono::days(30), "", "Editor Moq LtoInfo",
                         {{"custom_prefab", std::string("default_battle_pass_lto")}}));
  offers.push_back(
      Offer("mainEndlessIndependent", "Endless Promo Independence Campaign", std::chrono::minutes(10), ""));
  offers.push_back(Offer("mainEndlessChain", "Endless Promo Chain Campaign", std::chrono::minutes(15), ""));
  const char* gameSpots[] = {"gameLto1",      "gameLto2",         "spaceGameLto1",
                             "spaceGameLto2", "wildwestGameLto1", "wildwestGameLto2"};
  // Runs parallel to `gameSpots`: the first is "gameLto1" with "gspr t1" for 100 s, the sixth
  // "wildwestGameLto2" with "gspr t6" for 30 s. A new spot needs a length here and a higher loop
  // limit.
  const int gameSeconds[] = {100, 20, 30, 40, 40, 30};
  for (int i = 0; i < 6; ++i)
    offers.push_back(Offer(gameSpots[i], "gspr t" + std::to_string(i + 1), seconds(gameSeconds[i]), moq));
  return offers;
}

AttributeMap TovrikDefaultMoq::GetDefaultFeatures() {
  return {{"hint_show_level", int64_t{2}},
          {"shuffle_show_level", int64_t{2}},
          {"intro_video_skip_delay", int64_t{1}},
          {"intro_video_skip", true}};
}

// The defaults plus three badge maps. The map is a fresh copy, so GetDefaultFeatures goes on
// returning the values without badges.
AttributeMap TovrikDefaultMoq::GetCurrentFeatures() {
  AttributeMap features = GetDefaultFeatures();
  // Each side becomes an array of spot names, and the two pairs become an object with "left" and
  // "right". One value serves both the space and the event screens below.
  const Json side = {{"left", {"mainLto1", "mainLto2", "mainLto3", "mainLto4", "battle_pass_open"}},
                     {"right", {"mainLto5", "mainLto6", "mainLto7", "mainLto8"}}};
  // Stored as JSON text through `dump`, unlike the attributes made by `Value`, so a reader has to
  // parse it. The main screen names the two endless offers and leaves out "mainLto1", "mainLto2",
  // "mainLto5" and "mainLto6", which the other two maps have.
  features["mainScreenBadgesMap"] =
      Json{{"left", {"mainEndlessIndependent", "mainLto3", "mainLto4", "battle_pass_open"}},
           {"right", {"mainEndlessChain", "mainLto7", "mainLto8"}}}
          .dump();
  features["spaceMainScreenBadgesMap"] = side.dump();
  features["tleMainScreenBadgesMap"] = side.dump();
  return features;
}

}  // namespace Kelvane::Tools
