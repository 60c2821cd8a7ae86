/*
 * Checks which props, music and look a level gets in the space league, in a mode, and when a look
 * is broken or absent. Each test sets the player up through a written profile, and in two of them
 * Provide replaces a data file, before a restart makes the game read it. The level's resolved
 * providers then tell which look won, and TakeErrors tells whether falling back to the regular one
 * was reported.
 */
#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "game/audio/music_provider.hpp"
#include "game/core_game/looks/props_source_setup.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using FieldLooks = GameTest;

TEST_F(FieldLooks, APartThatCannotBeLoadedIsReportedAndTakenFromTheRegularLook) {
  // In the space league, whose page plays its levels: the regular farm of a finished campaign leads into it instead.
  Drive("restart --level past-campaign\nuntil-farm 60");
  const std::string name = "templates/level/stage.json";
  const std::string_view props = "looks/space/props";
  std::string stage = Files::ReadText(Host::Current().AssetFolder() / name).value();
  // The inner search finds the "Space" entry and the outer one the first props path after it, so
  // the same path earlier in the file would stay intact. If either is absent, replace throws and
  // the test stops instead of running on an unchanged file.
  stage.replace(stage.find(props, stage.find("\"Space\"")), props.size(), "looks/missing");
  Provide(name, stage);
  // The pieces join into one script: the raw literal spares the JSON its escapes, and the plain
  // ones carry the line breaks.
  Drive(
      "quit\n"
      R"(write profiles/SpaceLeagueProgress.json {"Version": "5.0.0", "IsSpaceModeOn": {"Value": true}})"
      "\nrestart\nuntil Play");

  Drive("tap Play\nuntil-level");
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("so the regular look is used")));
}

TEST_F(FieldLooks, TheSpaceLeagueHasItsOwnWhileNoModeIsCurrent) {
  Drive(
      "restart --level past-campaign\nuntil-farm 60\nquit\n"
      R"(write profiles/SpaceLeagueProgress.json {"Version": "5.0.0", "IsSpaceModeOn": {"Value": true}})"
      "\nrestart\nuntil Play\ntap Play\nuntil-level");
  // Compared with what the path itself loads, so the level must hold that very setup.
  EXPECT_EQ(Resolve<PropsSetupProvider>().Setup, Assets::Current().Load<PropsSourceSetup>("looks/space/props"));
  EXPECT_EQ(Resolve<MusicProvider>().GameMusicKey, "AmbientMusicCategory.GameSpace");
  EXPECT_EQ(Drive("level").at("look"), "Moon");
}

TEST_F(FieldLooks, AModeHasItsOwnAndOneWithoutALookIsPlayedInTheRegularOne) {
  Drive(R"(restart --level 30
           until Play
           quit
           write profiles/TimeLimitedEventsProgress.json {"Version": "5.0.0", "CurrentEvent": {"Value": "christmas"}, "Progressions": {"christmas": {"ConfigItemData": {"Id": "christmas", "CurrencyType": 7, "ModesLevelsUnlocked": 3}}}}
           restart
           until Play
           tap Play
           until-level)");
  EXPECT_EQ(Resolve<PropsSetupProvider>().Setup, Assets::Current().Load<PropsSourceSetup>("looks/christmas/props"));
  EXPECT_EQ(Resolve<MusicProvider>().GameMusicKey, "AmbientMusicCategory.ChristmasGameView");
  // Empties the errors gathered so far, so that the check at the end sees those of the second run.
  TakeErrors();

  // The list now names the wild west alone, while the written profile still has christmas as the
  // current mode. The level must open all the same, with the farm's props and an error that names
  // the mode.
  Provide("looks/events.json",
          R"({"_items": [{"_eventId": "wildwest", "_fieldMaterialsSetup": "looks/wildwest/setup"}]})");
  Drive("restart\nuntil Play\ntap Play\nuntil-level");
  EXPECT_EQ(Resolve<PropsSetupProvider>().Setup, Assets::Current().Load<PropsSourceSetup>("looks/farm/props"));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("\"christmas\" has no look")));
}

}  // namespace
}  // namespace Kelvane::Zovavod
