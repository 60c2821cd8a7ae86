#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/battle_pass/battle_pass_config.hpp"
#include "core/battle_pass/battle_pass_service.hpp"
#include "core/common/binding_ids.hpp"
#include "engine/assets/assets.hpp"
#include "engine/async/clock.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/describe/json.hpp"
#include "engine/host/host.hpp"
#include "engine/host/temporary_folder.hpp"
#include "game/data/zovavod_pass/zovavod_pass_config.hpp"
#include "game/data/zovavod_pass/zovavod_pass_extension.hpp"
#include "tests/fuzz/fuzz_target.hpp"
#include "tests/support/runner_world.hpp"

namespace Kelvane::Fuzz {
namespace {

using namespace Zovavod;
using Texts = std::vector<std::string>;

/// The shipped pass offers, each as its screen's attributes and its two tracks' payouts.
Texts CampaignSeeds() {
  Texts seeds;
  const Json document = Json::parse(ShippedDocument("streaming/Tovrik/campaigns.json"), nullptr, false, true);
  if (document.is_object() && document.contains("campaigns")) {
    for (const Json& campaign : document["campaigns"]) {
      const Json screen = campaign.value("screen", Json::object());
      if (screen.value("id", "") != std::string_view(Core::Ids::BattlePassId)) continue;
      Json seed{{"attributes", screen.value("attributes", Json::object())}, {"products", Json::array()}};
      for (const Json& product : campaign.value("products", Json::array()))
        seed["products"].push_back(product.value("payout", Json::object()).value("items", Json::array()));
      seeds.push_back(seed.dump());
    }
  }
  seeds.push_back(R"({"attributes": {"id": 7, "currency": "horseShoe", "stages": {"stage_1": "0", "stage_3": 2.5}},
      "products": [[{"bonus": "hint", "count": 1, "stage": 1}, {"bonus": "green", "stage": "3", "items": [3, {}]}],
                   [{"bonus": "star", "count": 1e9, "stage": 1}, {"bonus": "lamp", "stage": 1}]]})");
  return seeds;
}

/// A pass service over the stand-in marketing SDK, on a host of its own.
struct PassWorld {
  PassWorld() {
    for (const char* name : {"horseShoe", "star"}) {
      Runner.Common.Currencies.emplace_back();
      Runner.Common.Currencies.back().Name = name;
    }
  }

  TemporaryFolder Data;
  Host Device{{.DataFolder = Data.Path()}};
  ManualClock Clock;
  FrameLoop Loop{Clock};
  Core::RunnerWorld Runner;
  Core::BattlePassConfig Config;
};

Core::ProductDef Track(const Json& payouts, int index) {
  std::vector<Core::PayoutDef> list;
  if (payouts.is_array()) {
    for (const Json& payout : payouts) {
      if (!payout.is_object()) continue;
      // As the marketing SDK hands payouts over: a name and a count that a save can hold.
      const Json count = payout.value("count", Json(0));
      const double number = count.is_number() ? count.get<double>() : 0;
      const float quantity = std::isfinite(number) ? float(std::clamp(number, 0.0, Core::MostSavedCount)) : 0;
      const Json bonus = payout.value("bonus", Json(""));
      list.emplace_back(bonus.is_string() ? bonus.get<std::string>() : "", quantity,
                        std::make_shared<const Json>(payout));
    }
  }
  return Core::ProductDef("track_" + std::to_string(index), Tovrik::ProductType::Consumable, Core::ProductSource::Bonus,
                          std::move(list), std::nullopt);
}

/// Each offer makes a pass, refreshes one, or is refused, and costs only itself: the stars stay, a pass always has a
/// stage, and every question about the passes is answered.
void ReadCampaign(std::string_view bytes) {
  static PassWorld world;
  const Json document = Json::parse(bytes, nullptr, false);
  if (!document.is_object()) throw Error("not an object");
  const Json products = document.value("products", Json::array());
  std::vector<Core::ProductDef> tracks;
  if (products.is_array())
    for (int index = 0; index < int(products.size()) && index < 3; ++index)
      tracks.push_back(Track(products[index], index));
  const Json attributes = document.value("attributes", Json::object());

  Core::BattlePassProfile profile;
  Core::BattlePassService service(world.Runner.PlayerWallet, world.Runner.Profile, world.Runner.Service,
                                  world.Runner.AnalyticsEvents, profile, world.Config);
  world.Runner.PlayerWallet.Set("star", 120, "fuzz");
  const DateTime now = Time::UtcNow();
  // The offer twice: once new, once as a refresh of itself.
  for (int sighting = 0; sighting < 2; ++sighting) {
    service.InitializeBattlePass(now, now + std::chrono::days(30), Tovrik::AttributesFromJson(attributes), tracks);
    world.Runner.PlayerWallet.Add("horseShoe", 7, "fuzz");
  }
  if (world.Runner.PlayerWallet.Currencies.Get("star").Value() != 120) throw std::logic_error("a pass took stars");
  for (const auto& [id, pass] : profile.PassEntries) {
    if (pass.Stages.empty()) throw std::logic_error("a pass without stages");
    if (pass.Currency != Core::BattlePassInfo::PassCurrency) throw std::logic_error("a pass on another currency");
    const auto [rest, reached] = service.GetPassProgress(id);
    if (rest < 0 || reached < 0 || reached > int(pass.Stages.size())) throw std::logic_error("progress out of range");
    service.GetAvailableItemsMerged(std::vector<std::string>{id});
    service.MarkRewardCollected(id, 0, true);
  }
}

/// The first byte chooses the document: either shipped section whole, or a remote value of the game's section.
Texts ConfigSeeds() {
  return {char(0) + ShippedDocument("Configs/ZovavodPassConfig.json"),
          char(1) + ShippedDocument("Configs/BattlePassConfig.json"),
          char(2) + std::string(R"([{"mode": "space", "difficulty": "hard", "count": 5}, {"mode": "event"}])"),
          char(3) + std::string(R"({"show": true, "time_from": 2, "time_to": 8})")};
}

/// Whatever a document says, a level brings a number of horseshoes that a save can hold, and a header is found or
/// refused.
void ReadConfig(std::string_view bytes) {
  // The game's section dates its "pass started" moment from now.
  static ManualClock clock;
  static FrameLoop loop{clock};
  if (bytes.empty()) return;
  ZovavodPassConfig game;
  Core::BattlePassConfig framework;
  ReadJson(game, ShippedDocument("Configs/ZovavodPassConfig.json"), JsonMode::Config);
  ReadJson(framework, ShippedDocument("Configs/BattlePassConfig.json"), JsonMode::Config);
  const std::string_view text = bytes.substr(1);
  switch (bytes.front() % 4) {
    case 0:
      ReadJson(game, text, JsonMode::Config);
      break;
    case 1:
      ReadJson(framework, text, JsonMode::Config);
      break;
    case 2:
      ReadJson(game.ZovavodPassHorseshoeAccrual, text, {.Replace = true});
      break;
    default:
      ReadJson(game.BubbleSetup, text, {.Replace = true});
  }
  for (const bool space : {false, true}) {
    for (const bool event : {false, true}) {
      for (const LevelType type : {LevelType::Standard, LevelType::Timer, LevelType::Fun}) {
        const int count = ZovavodPassExtension::GetHorseshoeCount(space, event, type, game);
        if (count < 0 || count > 1000) throw std::logic_error("a level brings an absurd number of horseshoes");
      }
    }
  }
  if (game.BubbleSetup.TimeFromSec < 0 || game.BubbleSetup.TimeToSec < 0) throw std::logic_error("a bubble's time");
  for (const Core::BattlePassHeader& header : framework.Headers) framework.GetHeaderById(header.Id);
}

Texts SaveSeeds() {
  Core::BattlePassProfile profile;
  Core::BattlePassInfo& pass =
      profile.PassEntries
          .try_emplace("winter", "winter", "horseShoe", DateTime::FromUnix(std::chrono::days(20'000)),
                       DateTime::FromUnix(std::chrono::days(20'090)))
          .first->second;
  for (int stage = 0; stage < 3; ++stage)
    pass.Stages.push_back(
        {stage * 2, {"", {{"hint", 1, Json{{"stage", stage + 1}}}}}, {"green", {{"lamp", 2}, {"timer", 1}}}});
  pass.UserInfo.LastOpenedStage.Set(2);
  pass.UserInfo.CollectedFreeTierStages = {0};
  profile.IsTutorialFinished = true;
  return {WriteJson(profile, JsonMode::Save)};
}

/// As the profile reads it and mends it: a value that does not read costs only itself, what is left saves and reads
/// back the same, and no pass offers a reward of a stage it does not have.
void ReadSave(std::string_view bytes) {
  Core::BattlePassProfile profile;
  ReadJson(profile, bytes, JsonMode::SaveReading);
  profile.KeepUsablePasses();
  const std::string saved = WriteJson(profile, JsonMode::Save);
  Core::BattlePassProfile again;
  try {
    ReadJson(again, saved, JsonMode::SaveReading);
  } catch (const Error& error) {
    throw std::logic_error(error.what());
  }
  again.KeepUsablePasses();
  if (WriteJson(again, JsonMode::Save) != saved) throw std::logic_error("a save changes as it is read back");
  for (auto& [id, pass] : profile.PassEntries) {
    if (pass.Currency != Core::BattlePassInfo::PassCurrency || pass.Id != id) throw std::logic_error("a pass kept");
    const size_t waiting = pass.GetNotCollectedItems().size();
    if (waiting > 2 * pass.Stages.size()) throw std::logic_error("more rewards wait than the stages have");
    pass.MarkOpenedItemsAsCollected();
    if (!pass.GetNotCollectedItems().empty()) throw std::logic_error("a reward waits after all were collected");
  }
}

}  // namespace

const Target PassCampaigns{"pass-campaigns", CampaignSeeds, ReadCampaign};
const Target PassConfigs{"pass-configs", ConfigSeeds, ReadConfig};
const Target PassSaves{"pass-saves", SaveSeeds, ReadSave};

}  // namespace Kelvane::Fuzz
