/*
 * Feeds arbitrary bytes to the parsers of levels, level packs, saves, location documents, rich
 * text and campaign data, then runs the game code that consumes the result. Each target pairs a
 * seed function with a reader, and the two must agree on the shape of the input, such as a leading
 * byte that picks the section or document. An `Error` that leaves a reader is a refusal, while
 * `std::logic_error` or an abort reports a broken promise. Saves and location configurations share
 * the shipped locations, loaded once, and hand their results to `BuildFarm`. The location reader
 * keeps one stage across inputs, so it has to clear away what it built.
 */
#include <fmt/format.h>

#include "core/analytics/analytics_profile.hpp"
#include "core/levels/level_packs.hpp"
#include "core/profile/common_profile.hpp"
#include "core/store/placeholder_store.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/components.hpp"
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "engine/host/temporary_folder.hpp"
#include "engine/host/tovrik_plugin/java_objects.hpp"
#include "engine/host/tovrik_plugin/targeting.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text/text_layout.hpp"
#include "game/analytics/ftue_events_sender.hpp"
#include "game/core_game/movement/collision_detector.hpp"
#include "game/core_game/movement/free_animals.hpp"
#include "game/core_game/movement/path_finder.hpp"
#include "game/core_game/tutorials/tutor_progress.hpp"
#include "game/data/boosters/boosters_profile.hpp"
#include "game/data/boosters/game_modules_profile.hpp"
#include "game/data/current/locations_config_provider.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/levels/level_validation.hpp"
#include "game/data/levels/player_progress.hpp"
#include "game/data/meta/meta_analytics_progress.hpp"
#include "game/data/meta/meta_config.hpp"
#include "game/data/meta/meta_locations_cache.hpp"
#include "game/data/meta/meta_progress.hpp"
#include "game/data/offers/lto_profile.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/data/tutorials/meta_tutorial_progress.hpp"
#include "game/meta/locations/buildings.hpp"
#include "game/meta/locations/location_view.hpp"
#include "game/meta/tasks/tasks_controller.hpp"
#include "game/notifications/notifications_profile.hpp"
#include "game/starter/boot.hpp"
#include "sdk/android/campaign_reader.hpp"
#include "sdk/android/plugin_json.hpp"
#include "tests/fuzz/fuzz_target.hpp"
#include "tools/levels/prop_variants.hpp"

namespace Kelvane::Fuzz {
namespace {

using namespace Zovavod;
using Texts = std::vector<std::string>;

std::string LevelText(int number) {
  return Assets::Current().ReadFile(fmt::format("levels/common/Level_{}.json", number));
}

/// Between them they have every kind of element.
Texts LevelSeeds() { return {LevelText(1), LevelText(16), LevelText(20), LevelText(24), LevelText(32), LevelText(43)}; }

/// What passes the check must also bear being built.
void ReadLevel(std::string_view bytes) {
  const auto level = FromJson<LevelInfo>(bytes, JsonMode::Level);
  // The return value plays no part here: a level is turned down by an exception, which leaves
  // before anything is built from it.
  ValidateLevel(level, Tools::VariantExists);
  // The level is const, but its movables are held by pointer and can still be changed. Colliders
  // and the active flag are set by hand, before the path finder and the detector take the level.
  for (const auto& movable : level.Movables) {
    movable->SetupCollider();
    movable->IsActive = true;
  }
  // The results of the path finder and of the search for free animals are dropped: only a crash or
  // an exception counts.
  PathFinder(nullptr).CalculateData(level);
  CollisionDetector detector;
  // The detector has to know the level before `GetFreeAnimals` receives it.
  detector.Initialize(level);
  GetFreeAnimals(level.Movables, detector);
}

Texts ManifestSeeds() { return {Assets::Current().ReadFile("Levels/common/common_hash.txt")}; }

void ReadManifest(std::string_view bytes) {
  // A manifest that does not parse comes back empty instead of throwing, and counts as refused.
  const auto manifest = Core::CloudLevelsInfo::TryParse(bytes);
  if (!manifest) return;
  // Tries both ends of the manifest: a count of 120 asks for levels 1 and 120. The count comes
  // from the input, so it may be smaller than the first level or very large.
  for (const int level : {1, manifest->Count}) manifest->HashOf(Core::LevelPacks::RangeOf(level, manifest->Count, 50));
  for (const auto& [range, hash] : manifest->PackInfo) Core::LevelPacks::ArchiveName(range);
}

Texts PackSeeds() {
  // A real level, an empty object, and a name that climbs out of the folder. The last one starts
  // the fuzzer right at the rule that `ReadPack` checks.
  const Zip::Entry entries[]{{"Level_1.json", LevelText(1)}, {"Level_2.json", "{}"}, {"../Level_3.json", "{}"}};
  return {Zip::Pack(entries)};
}

void ReadPack(std::string_view bytes) {
  for (const Zip::Entry& entry : Core::LevelPacks::Unpack(bytes, {1, 2})) {
    // Names that come out of `Unpack` must be bare file names. An abort cannot be caught, so it is
    // never taken for a refusal.
    if (!Files::IsPlainName(entry.Name)) std::abort();
  }
}

// Parsed on the first call, when the assets exist, and then kept. The seeds take their animals
// from the same level that `ReadSave` validates against, so the saved field and the level belong
// together.
const LevelInfo& SavedLevelsLevel() {
  static const auto level = FromJson<LevelInfo>(LevelText(32), JsonMode::Level);
  return level;
}

/// A fresh section of every kind.
struct Profile {
  // The order is part of the input format: the first byte of a save is an index into this array,
  // so moving a section changes what stored inputs mean. The references point into this profile,
  // which must outlive them; that is how `ReadSave` can read through one and then look at `Player`
  // or `Meta`.
  std::array<ObjectRef, 15> All() {
    return {Reflect(Common),      Reflect(Player), Reflect(Analytics),    Reflect(Boosters), Reflect(Modules),
            Reflect(Tutors),      Reflect(Events), Reflect(Meta),         Reflect(Cache),    Reflect(Chests),
            Reflect(SpaceLeague), Reflect(Ftue),   Reflect(MetaTutorial), Reflect(Offers),   Reflect(Notifications)};
  }

  // Has to stay above `Player`, which is constructed from it: members are initialized in the order
  // of their declaration.
  Core::CommonProfile Common;
  PlayerProgress Player{Common};
  Core::AnalyticsProfile Analytics;
  BoostersProfile Boosters;
  GameModulesProfile Modules;
  TutorProgress Tutors;
  TimeLimitedEventsProgress Events;
  MetaProgress Meta;
  MetaLocationsCache Cache;
  MetaAnalyticsProgress Chests;
  SpaceLeagueProgress SpaceLeague;
  FtueProfile Ftue;
  MetaTutorialProgress MetaTutorial;
  LtoProfile Offers;
  NotificationsProfile Notifications;
};

/// The shipped sources of the farm's locations, and the shipped choice among them.
struct ShippedLocations {
  ShippedLocations() {
    // Keeps the order of the references. `ReadLocationConfig` takes the first source, so there
    // must be at least one.
    for (const auto& reference : LocationsConfig::Load()->LocationsSources())
      Sources.push_back(Assets::Current().Load<LocationsSource>(reference.Address));
    ReadJson(Config, Assets::Current().ReadFile("Configs/MetaConfig.json"), JsonMode::Config);
    Events = Assets::Current().Load<LocationsSource>(EventLocationsConfig::Load()->LocationsSource().Address);
  }

  LocationsConfigProvider::Sources Sources;
  MetaConfig Config;
  std::shared_ptr<const LocationsSource> Events;
};

// Loaded on first use instead of at program start, when there are no assets yet, and then shared
// by all later inputs.
const ShippedLocations& Shipped() {
  static const ShippedLocations shipped;
  return shipped;
}

/// What the farm makes of a save and of the documents: the lists, and the tasks that show in each location.
void BuildFarm(const LocationsConfigProvider::Sources& sources, const LocationsSource& events,
               const MetaProgress& progress, CachedLocationsSource cache, CachedLocationsSource eventsCache,
               const MetaConfig& config) {
  // Borrowed from `config`, and null when it has no remote list.
  const auto remote = config.LocationsConfig ? &*config.LocationsConfig : nullptr;
  // Both caches are parameters taken by value, so what is written to them stays in this call and
  // the caller's profile keeps what it read.
  const LocationsSource list = LocationsConfigProvider::BuildLocations(sources, cache, progress, remote);
  // A made-up rule that depends on the id alone, so an input gives the same result on each run
  // while both answers occur: "wildwest" has 8 letters and gets true, "christmas" has 9 and gets
  // false.
  const LocationsSource eventList = LocationsConfigProvider::BuildEventLocations(
      events, eventsCache, [](const std::string& id) { return id.size() % 2 == 0; });
  for (const LocationsSource* each : {&list, &eventList}) {
    for (const LocationSetup& location : each->Locations) {
      TasksController::GetTasks(location, progress.CurrentLocation.CompletedTasks);
      each->GetLocationIndex(location.Id);
    }
  }
  // The lists are read again at the next start, from the cache that this one wrote.
  LocationsConfigProvider::BuildLocations(sources, cache, progress, remote);
}

/// The first byte chooses the section.
Texts SaveSeeds() {
  Profile profile;
  // 31 passed levels go with level 32, the one whose movables fill the player's field below.
  profile.Common.LevelsInfo.emplace()["common"].PassedLevels.Set(31);
  profile.Common.PauseTime = DateTime::FromUnix({});
  profile.Tutors.TutorProgresses[TutorName::TUTOR_TIMER] = 1;
  for (const auto& movable : SavedLevelsLevel().Movables)
    profile.Player.OnFieldAnimals.push_back(movable->CopyForSave());
  Texts seeds;
  // The size is taken before the push, so the first seed gets byte 0, the next 1, and so on up to
  // 14, which are the indices that `ReadSave` looks up in `All()`.
  for (const auto& [type, section] : profile.All())
    seeds.push_back(char(seeds.size()) + WriteJson(type, section, JsonMode::Save));
  return seeds;
}

void ReadSave(std::string_view bytes) {
  if (bytes.empty()) return;
  Profile profile;
  // The remainder makes each byte a valid choice: 5 and 200 both pick the tutors, since 200 % 15
  // is 5. The cast keeps bytes above 127 from turning negative.
  const auto [type, section] = profile.All()[uint8_t(bytes.front()) % profile.All().size()];
  // An `Error` from this read leaves the function as a refusal, unlike one from the second read
  // below.
  ReadJson(type, section, bytes.substr(1), JsonMode::Save);
  // What was read will be saved again, and that must read too.
  const std::string saved = WriteJson(type, section, JsonMode::Save);
  try {
    // Reads into the section that is already filled. An `Error` here would mean that the game
    // cannot read its own save, so it is rethrown as a type that the fuzzer's entry point does not
    // catch.
    ReadJson(type, section, saved, JsonMode::Save);
  } catch (const Error& error) {
    throw std::logic_error(error.what());
  }
  // Runs whichever section was chosen, but a profile whose `Player` has no level skips it.
  if (profile.Player.HasLevel()) ValidateSavedLevel(profile.Player, SavedLevelsLevel());
  const ShippedLocations& shipped = Shipped();
  // Sections that the input did not choose are still fresh here, so the farm is also built from an
  // empty save.
  BuildFarm(shipped.Sources, *shipped.Events, profile.Meta, profile.Cache.CachedLocationsSource,
            profile.Events.CachedLocationsSource, shipped.Config);
}

/// The farm's saved progress part of the way through, to build the lists of documents against.
void EnterOrchard(MetaProgress& progress) {
  // One location finished and the next begun with one task done, so that lists are also built
  // around progress that the document may contradict.
  progress.FinishedLocations = {"hen_yard"};
  progress.CurrentLocation = {.ConfigId = "default",
                              .Id = "orchard",
                              .State = LocationState::InProgress,
                              .CompletedTasks = {"orchard.apple_trees_1"},
                              .IsIntroShown = true};
}

/// The first byte chooses the document: the configuration, a source of locations, the names and pictures, the event
/// configuration, the meta configuration, or a remote "first_areas".
Texts LocationConfigSeeds() {
  const Assets& assets = Assets::Current();
  Texts seeds;
  // The order must match the cases of the switch in `ReadLocationConfig`: these five files get
  // bytes 0 to 4.
  for (const std::string_view name :
       {"meta/LocationsConfig.json", "meta/locations/default.json", "meta/LocationPopupSetups.json",
        "meta/EventLocationsConfig.json", "Configs/MetaConfig.json"})
    seeds.push_back(char(seeds.size()) + assets.ReadFile(name));
  // Gets byte 5, the remote list. Its "orchard" has no tasks, although `EnterOrchard` leaves the
  // player there with a task completed.
  seeds.push_back(char(seeds.size()) + std::string(R"({"id": "default", "locations": [
    {"id": "pond", "tasks": [{"id": "pond.jetty_1", "stars": 7}]}, {"id": "orchard", "tasks": []}]})"));
  // The byte is written out because this is a second source of locations. Counting on would give
  // 6, and 6 % 6 is 0, which reads it as the configuration.
  seeds.push_back(char(1) + assets.ReadFile("meta/locations/events.json"));
  return seeds;
}

void ReadLocationConfig(std::string_view bytes) {
  if (bytes.empty()) return;
  const ShippedLocations& shipped = Shipped();
  const std::string_view document = bytes.substr(1);
  // The first stays a new player's progress and the second stands in the orchard, so `build` makes
  // each list twice, with empty caches.
  MetaProgress progress[2];
  EnterOrchard(progress[1]);
  const auto build = [&](const LocationsConfigProvider::Sources& sources, const LocationsSource& events,
                         const MetaConfig& config) {
    for (const MetaProgress& each : progress) BuildFarm(sources, events, each, {}, {}, config);
  };
  switch (uint8_t(bytes.front()) % 6) {
    case 0: {
      const auto config = FromJson<LocationsConfig>(document, JsonMode::Exact);
      // The addresses come from the input and may lead nowhere, hence `TryLoad`; what it returns
      // is not used.
      for (const auto& reference : config.LocationsSources()) reference.TryLoad<LocationsSource>();
      break;
    }
    case 1: {
      const auto source = std::make_shared<const LocationsSource>(FromJson<LocationsSource>(document, JsonMode::Exact));
      // The input goes ahead of the shipped sources and also serves as the source of event
      // locations, so ids may occur twice in the combined list.
      LocationsConfigProvider::Sources sources{source};
      sources.insert(sources.end(), shipped.Sources.begin(), shipped.Sources.end());
      build(sources, *source, shipped.Config);
      break;
    }
    case 2: {
      const auto names = FromJson<LocationPopupSetupsSource>(document, JsonMode::Exact);
      for (const LocationSetup& location : shipped.Sources.front()->Locations) names.Get(location.Id);
      break;
    }
    case 3: {
      const auto config = FromJson<EventLocationsConfig>(document, JsonMode::Exact);
      config.LocationsSource().TryLoad<LocationsSource>();
      break;
    }
    case 4: {
      MetaConfig config;
      ReadJson(config, document, JsonMode::Config);
      // A configuration read from its own document is announced as loaded, while the remote case
      // below announces an update.
      config.OnConfigLoaded();
      build(shipped.Sources, *shipped.Events, config);
      break;
    }
    default: {
      // As the remote configuration replaces it.
      MetaConfig config;
      // `emplace` makes the list present even if the document is an empty object, so `BuildFarm`
      // gets a remote list in this case whatever was read.
      ReadJson(config.LocationsConfig.emplace(), document, {.Replace = true});
      config.OnConfigUpdated();
      build(shipped.Sources, *shipped.Events, config);
    }
  }
}

/// A world to build location documents into, with every component of the game, and a clock that moves when told.
struct Stage {
  Stage() {
    // The members, `Farm` among them, are constructed before this body runs. Components need only
    // be registered before `ReadLocation` instantiates a document.
    RegisterEngineComponents(Scenes.Registry());
    RegisterComponents(Scenes.Registry());
  }

  /// Runs frames of a tenth of a second until the task has ended, or the time is up.
  template <class T>
  void RunUntil(const Task<T>& task, float seconds) {
    // Ten seconds come to about a hundred frames; a task that has already ended runs none. One
    // that is still going when time is up is left alone without an error, and its result is not
    // asked for.
    for (float time = 0; time < seconds && !task.IsCompleted(); time += 0.1f) Run(0.1f);
    if (task.IsCompleted()) task.Result();
  }
  void Run(float seconds) {
    // The span counts ten million units to a second, so 0.1 becomes 1,000,000. The clock moves
    // first, so that the frame sees the new time.
    Clock.Advance(TimeSpan(int64_t(seconds * 1e7)));
    Loop.Step();
  }

  // The order of these members matters: the device takes the folder's path, the loop takes the
  // clock, and the scene is made by the world.
  TemporaryFolder Data;
  Kelvane::Host Device{{.DataFolder = Data.Path()}};
  ManualClock Clock;
  FrameLoop Loop{Clock};
  Kelvane::World Scenes;
  Scene& Farm = Scenes.CreateScene("Meta");
};

Texts LocationSeeds() {
  Texts seeds;
  for (const std::string& address : Assets::Current().List("locations"))
    seeds.push_back(Assets::Current().ReadFile(address + ".json"));
  return seeds;
}

/// What the farm does with a location: builds its document, shows its buildings, builds each step, plays the intro and
/// the completion, and lets it go.
void ReadLocation(std::string_view bytes) {
  // Never destroyed: it would outlive the assets.
  static Stage& stage = *new Stage;
  // Each input replaces the last one under the same name. The bytes are copied, as the fuzzer's
  // buffer is only lent for the call.
  Assets::Current().Provide("fuzz/location.json", std::string(bytes));
  const auto document = Template::Load(Assets::Current(), "fuzz/location");
  Node& root = Instantiate(*document, stage.Farm.Root());
  // Runs on every way out from here, the early return and exceptions included. The stage is
  // shared, so nodes left behind would leak into the next input; the extra frame lets the world
  // act on the removal.
  const Disposable gone([&root] {
    root.Destroy();
    stage.Run(0.1f);
  });
  auto* view = root.GetComponent<RegularLocationView>();
  // A document without this view can still be built and taken down, but there is nothing to play.
  if (!view) return;
  view->Initialize();
  view->GetCamera();
  for (IBaseMetaLocationBuilding* building : view->Buildings()) building->PrepareToPlay();
  stage.RunUntil(view->PlayIntroCutscene({}), 10);
  for (IBaseMetaLocationBuilding* building : view->Buildings()) {
    const auto* timeline = dynamic_cast<TimelineBuilding*>(building);
    const auto* animated = dynamic_cast<AnimatorBuilding*>(building);
    // Buildings of any other type count no steps and skip the loop. A timeline building with three
    // upgrades is upgraded, shown and left idle three times.
    const size_t steps = timeline ? timeline->UpgradesData().size() : animated ? animated->UpgradesData().size() : 0;
    for (size_t step = 0; step < steps; ++step) {
      building->Upgrade();
      stage.RunUntil(building->PlayShow(), 10);
      building->PlayIdle();
    }
    building->PrepareToCutscene();
  }
  stage.RunUntil(view->PlayCutscene(false, [] { return Task<>(); }, {}), 10);
  view->PlayIdleCutscene(true);
  // A single frame a whole second long, unlike the tenths that `RunUntil` takes, while the idle
  // cutscene is playing.
  stage.Run(1);
  view->StopCutscene();
  view->Release();
}

// The tags nest, take values with and without quotes, and wrap letters outside ASCII. The full
// uppercase form of ß is two letters, so changing case may change a text's length.
Texts RichTextSeeds() {
  return {"<b>Grüße</b> <i><u>and</u></i> <strikethrough>a-b</strikethrough>\n<color=#FF8800>c</color>",
          "<size=150%>x</size><size=+4>y</size><mspace=0.65em>00</mspace> <link=\"terms\">z</link>",
          "<material=\"gold\"><uppercase>ß</uppercase></material><lowercase>Ä</lowercase><smallcaps>Ab</smallcaps>"};
}

void ReadRichText(std::string_view bytes) {
  const ShapedText text(bytes, *Assets::Current().Load<Font>("fonts/body"));
  const TextLayout layout = text.Arrange({.Size = {300, 120}, .MinFontSize = 20});
  // The point is the middle of the 300 by 120 box that the text was arranged in.
  text.LinkAt(layout, {150, 60});
  text.PlainText();
}

/// A plugin whose current campaign of every kind is `campaign`.
JavaObject PluginAnswering(const JavaObject& campaign) {
  auto plugin = std::make_shared<JavaProxy>("plugin");
  // The getters all answer with the same campaign, whichever kind is asked for. Each lambda holds
  // its own reference, so the campaign lives as long as the plugin.
  for (const char* getter :
       {"getCurrentSubscriptionCampaign", "getCurrentInterstitialCampaign", "getCurrentExternalCampaign",
        "getCurrentCrossPromoCampaign", "getCurrentNotificationCampaign", "getCurrentRewardedCampaign",
        "getCurrentBannerCampaign", "getCurrentInAppCampaign", "getCurrentBonusCampaign", "getCurrentMixedCampaign"})
    plugin->Define(getter, [campaign](const JavaArguments&) { return JavaValue(campaign); });
  return plugin;
}

Texts CampaignSeeds() {
  return {Assets::Current().ReadFile("streaming/Tovrik/campaigns.json"),
          R"({"campaigns": [{"name": "c", "type": "Mixed", "spots": ["s"], "params": {"level": {"min": 2}},
               "screen": {"type": "Custom", "id": "x", "backgroundColor": "#FF0000", "backgroundOpacity": 50},
               "products": [{"id": "p", "type": "ExternalLink", "link": "https://x"}]}],
              "offers": [{"name": "o", "spot": "mainLto1", "start": "2020-01-01", "end": "2030-01-01Z",
                          "badge": {"resource": {"type": 1, "url": "u"}}}]})"};
}

/// What the document says reaches the game as the plugin answers it.
void ReadCampaigns(std::string_view bytes) {
  using namespace TovrikPlugin;
  const CampaignPlan plan = ReadCampaignPlan(bytes, "fuzz");
  const TovrikPlugin::PluginState state{.Sessions = 3};
  // Fixed parameters, one a number and one a number in text. The seed's campaign asks for a level
  // of at least 2 and meets 4 here.
  const Json params{{"level", 4}, {"away_time", "700"}, {"mode", "default"}};
  for (const PlanCampaign& campaign : plan.Campaigns) {
    // Either answer is fine, so it is dropped, and the campaign goes on to the plugin's side even
    // when it does not target the spot.
    for (const std::string& spot : campaign.Spots) Targets(campaign, spot, params, state, DateTime::FromUnix({}));
    const JavaObject plugin = PluginAnswering(CampaignObject(campaign));
    Tovrik::ReadProvidedCampaign(*plugin, ProvidedCampaign(campaign));
  }
  std::vector<const PlanOffer*> offers;
  for (const PlanOffer& offer : plan.Offers) offers.push_back(&offer);
  // Offers may be dropped on the way through JSON, but none may be added. The pointers stay valid
  // because `plan` is const and outlives them.
  if (Tovrik::ParseLtoItemsList(OffersJson(offers)).size() > offers.size()) throw std::logic_error("offers grew");
  for (const auto& [product, price] : Core::ReadStorePrices(plan.Store, "fuzz"))
    if (!plan.Store.Prices.contains(product) || price.Price < 0) throw std::logic_error("a price the document lacks");
}

Texts PluginAnswerSeeds() {
  return {R"([{"productId": "v", "productContext": {"items": [{"bonus": "hint", "count": 1}]}, "productType": "3",
              "count": 1, "cardCreative": {"attributes": "{}", "title": "t", "labelText": "l",
              "resource": {"type": 0, "url": "u"}, "actionButton": "a", "closeButton": "c"}}])",
          R"([{"name": "o", "spot": "s", "startTimeSec": 1, "endTimeSec": 2, "badgeCreative": {"attributes": null,
              "tag": "t", "title": "t", "labelText": "l", "resource": null, "placeholder": "p", "hasTimer": "True",
              "lastMinutesTimer": 5}}])",
          R"([{"key": "k", "link": "l", "previews": ["p"], "tags": ["t"]}])", R"({"screen_id": "x", "n": 1.5})"};
}

/// Every text that the plugin hands over goes through its readers, alone and inside a campaign.
void ReadPluginAnswer(std::string_view bytes) {
  const std::string text(bytes);
  // Contains a refusal to one reader, so that the others still get the same text. Exceptions other
  // than `Error` pass through and are reported.
  const auto refused = [](auto read) {
    try {
      read();
    } catch (const Error&) {
    }
  };
  refused([&] { Tovrik::ParseCampaignProducts(text); });
  refused([&] { Tovrik::ParseLtoItemsList(text); });
  refused([&] { Tovrik::ParseContentList(text); });
  refused([&] { Tovrik::ParseLtoItem(Tovrik::ParsePluginAnswer(text)); });
  Tovrik::ReadAttributes(text);

  auto screen = std::make_shared<JavaProxy>("screen");
  auto type = std::make_shared<JavaProxy>("type");
  type->Define("getValue", [](const JavaArguments&) { return JavaValue(int64_t(2)); });
  // The same text answers every textual getter of the screen, while the numbers are fixed, with a
  // negative timeout and a large opacity among them.
  for (const char* getter : {"getAttributes", "getScreenId", "getPortraitUrl", "getLandscapeUrl", "getBgColor"})
    screen->Define(getter, [text](const JavaArguments&) { return JavaValue(text); });
  screen->Define("getType", [type](const JavaArguments&) { return JavaValue(type); });
  screen->Define("getButtonCloseTimeout", [](const JavaArguments&) { return JavaValue(-1.0); });
  screen->Define("getBgOpacity", [](const JavaArguments&) { return JavaValue(int64_t(1000)); });
  screen->Define("getBgBlurred", [](const JavaArguments&) { return JavaValue(false); });
  auto campaign = std::make_shared<JavaProxy>("campaign");
  campaign->Define("getProducts", [text](const JavaArguments&) { return JavaValue(text); });
  campaign->Define("getScreen", [screen](const JavaArguments&) { return JavaValue(screen); });
  const JavaObject plugin = PluginAnswering(campaign);
  // The kinds are tried one by one, so a refusal of the first does not hide the rest.
  for (const int kind : {7, 9, 15, 17}) refused([&] { Tovrik::GetCampaign(*plugin, kind, "c"); });
}

}  // namespace

// The header declares these `extern`; without that, a const at namespace scope would be visible in
// this file alone and main.cpp could not link to it.
const Target Campaigns{"campaigns", CampaignSeeds, ReadCampaigns};
const Target PluginAnswers{"plugin-answers", PluginAnswerSeeds, ReadPluginAnswer};
const Target Levels{"levels", LevelSeeds, ReadLevel};
const Target Manifests{"manifests", ManifestSeeds, ReadManifest};
const Target Packs{"packs", PackSeeds, ReadPack};
const Target Saves{"saves", SaveSeeds, ReadSave};
const Target RichText{"rich-text", RichTextSeeds, ReadRichText};
const Target Locations{"locations", LocationSeeds, ReadLocation};
const Target LocationConfigs{"location-configs", LocationConfigSeeds, ReadLocationConfig};

}  // namespace Kelvane::Fuzz
