/*
 * Lets a script read the level being played and make moves in it. Reading turns the live level
 * into plain data: the pieces with their cells and screen points, the stack, the timer and the
 * state. Playing is handed to the level player, which plans and waits, or to the random player; a
 * single move is swiped at once. The live level is looked up afresh for each command, since there
 * may be none.
 */
#include "engine/scene/world.hpp"
#include "game/core_game/rules/level_stack.hpp"
#include "game/core_game/rules/level_timer.hpp"
#include "game/core_game/scene/level_field.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/driver.hpp"
#include "tools/driver/level_player.hpp"
#include "tools/driver/live_level.hpp"
#include "tools/driver/random_player.hpp"
#include "tools/driver/session.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

namespace {

Json DescribeLook(const Movable& movable) {
  return {{"kind", NameOf(movable.PropType)},
          {"variant", movable.VariantType},
          {"skin", static_cast<int>(movable.SkinName)}};
}

// `screen` and `ahead` are the piece's centre and the point two cells on in its own direction, so
// a drag from one to the other is a swipe forward.
Json DescribeMovable(const LiveLevel& level, const Movable& movable) {
  const auto pixelsAhead = [&](float cells) {
    const Vec2 point =
        FlipY(level.ToScreen(movable.CenterPosition() + ToVector3(movable.Direction) * cells * Grid::CellSize));
    return Json::array({RoundToInt(point.x), RoundToInt(point.y)});
  };
  const auto [min, max] = movable.Cells();
  Json json{{"id", movable.Id}};
  json.update(DescribeLook(movable));
  json["state"] = NameOf(movable.State());
  json["direction"] = NameOf(movable.Direction);
  // The upper bounds are exclusive, so one is taken off: a piece on columns 3 and 4 has a maximum
  // of 5 and is reported as 3 to 4.
  json["cells"] = {min.X, min.Y, max.X - 1, max.Y - 1};
  json["screen"] = pixelsAhead(0);
  json["ahead"] = pixelsAhead(2);
  return json;
}

/// The name of the scenery that the level's look put round the field, or empty.
std::string LookOf() {
  const auto* field = World::Current().ActiveScene().Root().GetComponentInChildren<LevelField>();
  return field ? field->GetNode().Name() : std::string();
}

// The answer has the same keys with or without a level; without one, the number and capacity are
// 0, the time is -1 and the lists are empty.
void DescribeLevel(Json& answer) {
  const auto level = LiveLevel::Find();
  answer["number"] = level ? level->Info().LevelNumber : 0;
  answer["look"] = level ? LookOf() : std::string();
  answer["state"] = WireNameOf(LiveLevel::CurrentState());
  answer["time"] = level ? level->Get<LevelTimer>().CurrentTimerValue() : -1;
  answer["capacity"] = level ? level->Get<ILevelStack>().PlacesAmount() : 0;
  answer["stack"] = Json::array();
  answer["movables"] = Json::array();
  if (!level) return;
  for (const auto& entry : level->Stack()) answer["stack"].push_back(DescribeLook(*entry));
  for (const auto& movable : level->Info().Movables) answer["movables"].push_back(DescribeMovable(*level, *movable));
}

void WaitForLevel(Session& session, float seconds) {
  // Finding a level isn't enough: it can be there and not take swipes yet.
  const auto takesSwipes = [] {
    const auto level = LiveLevel::Find();
    return level && level->TakesSwipes();
  };
  if (!session.RunUntil(takesSwipes, seconds)) throw Error("No level takes swipes");
}

void Move(Session& session, Arguments& arguments) {
  session.Game();
  const int id = RoundToInt(arguments.Number());
  const auto level = LiveLevel::Find();
  // No level and no piece with that id both end in null, and so in the same error.
  const auto piece =
      level ? FindFirst(level->Info().Movables, [id](const auto& movable) { return movable->Id == id; }) : nullptr;
  if (!piece) throw Error(fmt::format("There is no movable {} on the field", id));
  // With no word the piece goes the way it faces; a word that names no direction gives an empty
  // value, caught below.
  const auto direction = arguments.IsEmpty() ? piece->Direction : ParseEnum<Direction>(arguments.Word());
  if (!direction) throw ArgumentError("A direction is Left, Up, Right or Down");
  // Swiped without planning or waiting: neither the farmer, the wolf nor the room in the stack is
  // looked at, unlike in `play`.
  LevelPlayer(session).Swipe(*piece, *direction);
}

}  // namespace

void AddLevelCommands(Driver& driver, Session& session) {
  driver.Add("until-level",
             [&](Arguments& arguments, Json&) { WaitForLevel(session, arguments.NumberOr(Driver::Patience)); });
  driver.Add("level", [&](Arguments&, Json& answer) {
    session.Game();
    DescribeLevel(answer);
  });
  driver.Add("play", [&](Arguments& arguments, Json& answer) {
    session.Game();
    // Without a number the limit is the largest int, so the length of the plan decides. The count
    // can be lower than asked for if the plan is shorter or the level ends first.
    answer["moves"] = LevelPlayer(session).Play(arguments.IsEmpty() ? INT_MAX : RoundToInt(arguments.Number()));
    answer["state"] = WireNameOf(LiveLevel::CurrentState());
  });
  driver.Add("random-play", [&](Arguments& arguments, Json& answer) {
    // Each command makes a new player from the session's seed, so a second call doesn't go on from
    // where the first one's player stopped.
    const RandomPlayer::Tally tally =
        RandomPlayer(session, session.Options().Seed).Play(RoundToInt(arguments.Number()));
    answer.update(
        {{"wins", tally.Wins}, {"losses", tally.Losses}, {"restarts", tally.Restarts}, {"purchases", tally.Purchases}});
  });
  driver.Add("move", [&](Arguments& arguments, Json&) { Move(session, arguments); });
  driver.Add("until-rest", [&](Arguments&, Json&) { LevelPlayer(session).WaitForRest(); });
}

}  // namespace Kelvane::Tools
