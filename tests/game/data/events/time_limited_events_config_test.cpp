/*
 * Checks when an event mode may be offered: its levels must ship with the game, it needs a
 * location and a look, and its config entry must name the stars it pays. The fixture puts the
 * location and look files in place, starts the game at level 30 and only then builds a config by
 * hand with three modes. The last test reads the game's own config instead.
 */
#include "game/data/events/time_limited_events_config.hpp"

#include "core/wallet/wallet.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

constexpr std::string_view BothLocations =
    R"({"Id": "events", "Locations": [{"Id": "wildwest"}, {"Id": "christmas"}]})";

/// The shipped modes, with a location each, as the regular game stands at level 30.
class EventModes : public GameTest {
 protected:
  // The files are provided before the restart so that the starting game reads them. With no looks
  // given, none are provided and the game's own stay in force.
  void Start(std::string_view locations = BothLocations, std::string_view looks = {}) {
    Provide("meta/locations/events.json", std::string(locations));
    if (!looks.empty()) Provide("looks/events.json", std::string(looks));
    Drive("restart --level 30\nuntil Play");
    _config.emplace();
    _config->Events.Items = {{.Id = "wildwest", .CurrencyType = EventCurrencyType::Wildwest},
                             {.Id = "christmas", .CurrencyType = EventCurrencyType::Christmas},
                             {.Id = "cars", .CurrencyType = EventCurrencyType::Cars}};
  }

  /// Made anew at each start, since what the app ships is looked at once.
  std::optional<TimeLimitedEventsConfig> _config;
};

TEST_F(EventModes, AreOfferedOnlyWithTheirLevelsLocationAndLook) {
  struct Case {
    std::string_view Locations;
    std::string_view Looks;
    bool IsWildwestOffered;
    std::string_view Lack;
  };
  // Christmas keeps its location and look in each row, so it shows that a refusal touches wildwest
  // alone. In the last row wildwest has a look entry, but its setup path leads nowhere, which
  // counts the same as having no entry.
  const Case cases[] = {
      {BothLocations, {}, true, "nothing"},
      {R"({"Id": "events", "Locations": [{"Id": "christmas"}]})", {}, false, "no location"},
      {BothLocations, R"({"_items": [{"_eventId": "christmas", "_fieldMaterialsSetup": "looks/christmas/setup"}]})",
       false, "no look"},
      {BothLocations,
       R"({"_items": [{"_eventId": "wildwest", "_fieldMaterialsSetup": "looks/gone/setup"},
                      {"_eventId": "christmas", "_fieldMaterialsSetup": "looks/christmas/setup"}]})",
       false, "no look"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Lack);
    // Drops what the previous row installed, so that its locations and looks do not carry over
    // into this start.
    _installers.clear();
    Start(test.Locations, test.Looks);
    EXPECT_EQ(_config->IsModeAvailable("wildwest"), test.IsWildwestOffered);
    EXPECT_TRUE(_config->IsModeAvailable("christmas"));
    // A mode that the game does not ship is never offered, even to a player who holds it.
    EXPECT_FALSE(_config->IsModeAvailable("cars"));
    auto& wallet = Resolve<Core::Wallet>();
    wallet.SetOwned({{TimeLimitedEventType::Cars, true}}, "test");
    // With 29 levels passed the player stands at level 30.
    EXPECT_FALSE(_config->IsModeAvailableByLevel("cars", 29, wallet));
  }
}

TEST_F(EventModes, OneConfiguredWithoutItsStarsIsNotOfferedAndIsReportedOnce) {
  Start();
  // The first item is wildwest; clearing its currency leaves a mode that has no stars to pay.
  _config->Events.Items[0].CurrencyType = {};
  auto& wallet = Resolve<Core::Wallet>();
  EXPECT_FALSE(_config->IsModeAvailable("wildwest"));
  EXPECT_FALSE(_config->IsModeAvailableByLevel("wildwest", 29, wallet));
  wallet.SetOwned({{TimeLimitedEventType::Wildwest, true}}, "test");
  EXPECT_FALSE(_config->IsModeAvailableByLevel("wildwest", 29, wallet));
  EXPECT_TRUE(_config->IsModeAvailable("christmas"));
  // Three questions were refused above, one of them with the mode held by the player, yet the
  // error is logged once.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"wildwest\" is configured without its stars")));
}

TEST_F(EventModes, AShippedModeBoughtAtTheLevelItIsOfferedFromStaysOpen) {
  Start();
  const auto& shipped = Resolve<TimeLimitedEventsConfig>();
  auto& wallet = Resolve<Core::Wallet>();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(shipped.Events.Items.empty());
  for (const EventConfigItemData& item : shipped.Events.Items) {
    SCOPED_TRACE(item.Id);
    // This is the lowest count of passed levels at which the mode opens: a mode available from
    // level 10 needs 9. Buying it must not close it at that point.
    const int passed = item.LevelAvailable - 1;
    EXPECT_TRUE(shipped.IsModeAvailableByLevel(item.Id, passed, wallet));
    wallet.SetOwned({{item.Id, true}}, "test");
    EXPECT_TRUE(shipped.IsModeAvailableByLevel(item.Id, passed, wallet));
    wallet.SetOwned({{item.Id, false}}, "test");
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
