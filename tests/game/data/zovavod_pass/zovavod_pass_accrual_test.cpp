/*
 * Checks how many horseshoes a won level brings and that they reach the wallet only through a
 * running pass. The count is chosen from the config by kind of level and current event, then
 * ZovavodPassAccrual hands it to ZovavodPassCurrency, which goes through the passes. The fixture
 * wires these to a real pass service over a test world.
 */
#include "game/data/zovavod_pass/zovavod_pass_accrual.hpp"

#include "core/battle_pass/battle_pass_config.hpp"
#include "core/battle_pass/battle_pass_service.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "game/data/zovavod_pass/zovavod_pass_currency.hpp"
#include "game/data/zovavod_pass/zovavod_pass_extension.hpp"
#include "tests/support/host_test.hpp"
#include "tests/support/runner_world.hpp"

namespace Kelvane::Zovavod {
namespace {

using namespace std::chrono_literals;
using enum LevelType;

class ZovavodPassAccrualTest : public HostTest {
 protected:
  ZovavodPassAccrualTest() {
    for (const char* name : {"horseShoe", "star"}) {
      _world.Common.Currencies.emplace_back();
      _world.Common.Currencies.back().Name = name;
    }
    // "meta" with "default" is listed twice, with 3 and with 9, to show that the first entry wins.
    // "event" has no "default" entry, which leaves that pair to the fallback of 1.
    ReadJson(_config, R"({"ZovavodPassHorseshoeAccrual": [
        {"mode": "meta", "difficulty": "default", "count": 3}, {"mode": "meta", "difficulty": "hard", "count": 5},
        {"mode": "meta", "difficulty": "default", "count": 9}, {"mode": "event", "difficulty": "hard", "count": 7}]})",
             JsonMode::Config);
  }
  // The manager is shut down through a static call, so that its state does not carry over into the
  // next test.
  ~ZovavodPassAccrualTest() override { Tovrik::TovrikManager::Shutdown(); }

  /// A running pass on horseshoes, as its offer makes it.
  void StartPass(std::string id) {
    _passes.InitializeBattlePass(
        Time::UtcNow(), Time::UtcNow() + 240h,
        Tovrik::AttributesFromJson(Json{{"id", id}, {"currency", "horseShoe"}, {"stages", {{"stage_1", 5}}}}),
        {Track("free"), Track("paid")});
  }
  // A track has a single payout, tied to stage 1, which is the only stage that StartPass defines
  // and costs 5.
  static Core::ProductDef Track(std::string id) {
    return Core::ProductDef(std::move(id), Tovrik::ProductType::Consumable, Core::ProductSource::Bonus,
                            std::vector<Core::PayoutDef>{{"hint", 1, std::make_shared<const Json>(Json{{"stage", 1}})}},
                            std::nullopt);
  }
  int Horseshoes() { return _world.PlayerWallet.Currencies.Get("horseShoe").Value(); }

  // The order of the members matters: they are built from top to bottom, and the later ones are
  // given references to the earlier, from the world through the passes and the currency to the
  // accrual.
  Core::RunnerWorld _world;
  Core::BattlePassProfile _profile;
  Core::BattlePassConfig _passConfig;
  Core::BattlePassService _passes{_world.PlayerWallet,    _world.Profile, _world.Service,
                                  _world.AnalyticsEvents, _profile,       _passConfig};
  ZovavodPassConfig _config;
  ZovavodPassCurrency _currency{_world.PlayerWallet, _passes};
  TimeLimitedEventsProgress _events;
  SpaceLeagueProgress _spaceLeague;
  ZovavodPassAccrual _accrual{_currency, _config, _events, _spaceLeague};
};

// Timer counts as "hard" here, Standard and Fun as "default". A space level outside an event finds
// no entry and gets 1, but during an event the event's entry applies, so a Timer level gets 7 with
// both flags set.
TEST_F(ZovavodPassAccrualTest, EachKindOfLevelTakesTheFirstEntryOfItsModeAndDifficulty) {
  struct Case {
    bool Space;
    bool Event;
    LevelType Type;
    int Horseshoes;
  };
  for (const Case& sample : {Case{false, false, Standard, 3}, Case{false, false, Timer, 5}, Case{false, false, Fun, 3},
                             Case{true, false, Standard, 1}, Case{true, false, Timer, 1},
                             Case{false, true, Standard, 1}, Case{true, true, Timer, 7}}) {
    EXPECT_EQ(ZovavodPassExtension::GetHorseshoeCount(sample.Space, sample.Event, sample.Type, _config),
              sample.Horseshoes)
        << sample.Space << sample.Event << NameOf(sample.Type);
  }
  EXPECT_EQ(ZovavodPassExtension::GetHorseshoeCount(false, false, Timer, ZovavodPassConfig()), 1);
}

TEST_F(ZovavodPassAccrualTest, AWonLevelBringsHorseshoesOnlyWhileAPassRunsAndOnceForAll) {
  _accrual.AddForWonLevel(Timer);
  EXPECT_EQ(Horseshoes(), 0);
  StartPass("winter");
  // Needed for the second pass to start while "winter" is still running.
  _passConfig.BattlePassAllowMultiple = true;
  StartPass("spring");
  // Two passes are running, yet the wallet gains 5 and not 10.
  _accrual.AddForWonLevel(Timer);
  EXPECT_EQ(Horseshoes(), 5);
  // With an event current the same kind of level is worth 7, which makes 5 + 7 = 12.
  _events.CurrentEvent.Set("wildwest");
  _accrual.AddForWonLevel(Timer);
  EXPECT_EQ(Horseshoes(), 12);
  EXPECT_EQ(_passes.GetPassProgress("winter").StagesReached, 1);
}

TEST_F(ZovavodPassAccrualTest, APassOnAnotherCurrencyNeverStopsTheWin) {
  StartPass("winter");
  // Put straight into the profile, past the service, to get a running pass on a currency that the
  // accrual does not support.
  _profile.PassEntries.try_emplace("odd", "odd", "star", Time::UtcNow(), Time::UtcNow() + 24h);
  // "winter" is served before the throw at "odd", so the 2 horseshoes stay in the wallet.
  EXPECT_THROW(_currency.TryAdd(2, "default"), Error);
  EXPECT_EQ(Horseshoes(), 2) << "the passes before it have theirs";
  // The same failure must not reach the code that handles a win; it is logged as an error instead.
  EXPECT_NO_THROW(_accrual.AddForWonLevel(Standard));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not supported for the zovavod pass")));
  EXPECT_EQ(_world.PlayerWallet.Currencies.Get("star").Value(), 0);
}

}  // namespace
}  // namespace Kelvane::Zovavod
