#include "engine/host/files.hpp"
#include "engine/host/host.hpp"
#include "game/data/space_league/space_league_progress.hpp"
#include "tests/support/game_test.hpp"

namespace Kelvane::Zovavod {
namespace {

using FieldLooks = GameTest;

TEST_F(FieldLooks, APartThatCannotBeLoadedIsReportedAndTakenFromTheRegularLook) {
  Drive("restart --level 301\nuntil Play");
  const std::string name = "templates/level/stage.json";
  const std::string_view props = "looks/farm/props";
  std::string stage = Files::ReadText(Host::Current().AssetFolder() / name).value();
  stage.replace(stage.find(props, stage.find("\"Space\"")), props.size(), "looks/missing");
  Provide(name, stage);
  Drive("restart\nuntil Play");
  Resolve<SpaceLeagueProgress>().IsSpaceModeOn.Set(true);

  Drive("tap Play\nuntil-level");
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("so the regular look is used")));
}

}  // namespace
}  // namespace Kelvane::Zovavod
