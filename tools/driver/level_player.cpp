/*
 * Wins a level by itself: it lets the field come to rest, has the solver plan all moves from
 * there, and carries them out as swipes. The plan knows nothing of time, so before each swipe the
 * player waits for a moment when neither the farmer, the wolf nor a crowded stack can spoil it.
 * Every wait ends early once the level is over, and this stops the remaining moves.
 */
#include "tools/driver/level_player.hpp"

#include "game/core_game/movement/path_finder.hpp"
#include "game/core_game/rules/level_stack.hpp"
#include "tools/driver/hazards.hpp"
#include "tools/driver/live_level.hpp"
#include "tools/driver/session.hpp"
#include "tools/levels/solver/solver.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

namespace {

// Its order matters: the solver's moves name pieces by their index in this list.
Movables Pieces(const LiveLevel& level) {
  Movables pieces = level.Info().Movables;
  std::erase_if(pieces, [](const auto& movable) { return !IsSwipeable(movable->PropType); });
  return pieces;
}

Movables Walking(const LiveLevel& level) {
  Movables pieces = Pieces(level);
  std::erase_if(pieces, [](const auto& piece) { return piece->State() == ElementState::Idle; });
  return pieces;
}

std::vector<Prop> AsProps(const Movables& movables) {
  std::vector<Prop> props;
  for (const auto& movable : movables) props.push_back(*movable);
  return props;
}

/// The most entries that the stack can come to hold, in whatever order these arrive.
int MostEntries(const Movables& arrivals) {
  // Counts without ever taking a finished group out, hence the upper limit. Two matching animals,
  // a different one and two pieces that are no animals make 1 + 1 + 2 = 4 entries.
  Movables entries;
  for (const auto& arrival : arrivals) {
    const auto merges = [&](const auto& entry) { return IsAnimal(*arrival) && entry->Matches(*arrival); };
    if (!FindFirst(entries, merges)) entries.push_back(arrival);
  }
  return static_cast<int>(entries.size());
}

}  // namespace

int LevelPlayer::Play(int moves) {
  if (LiveLevel::CurrentState() == PlayState::None) throw Error("No level is being played");
  WaitForRest();
  if (!WaitFor(&LiveLevel::TakesSwipes, "the level to take swipes")) return 0;
  // Planned once, from a field at rest; the later moves count on each earlier one having ended as
  // the solver foresaw.
  const std::vector<Move> plan = Plan(*LiveLevel::Find());
  int made = 0;
  while (made < std::min<int>(moves, plan.size()) && Make(plan[made])) ++made;
  WaitForRest();
  // A win is noticed a frame after the last arrival.
  _session.RunFrames(1);
  return made;
}

void LevelPlayer::Swipe(const Movable& piece, Direction direction) {
  const LiveLevel level = LiveLevel::Find().value();
  const Vec3 center = piece.CenterPosition();
  _session.Swipe(level.ToScreen(center), level.ToScreen(center + ToVector3(direction) * 2.f * Grid::CellSize));
}

void LevelPlayer::WaitForRest() {
  WaitFor([](const LiveLevel& level) { return Walking(level).empty(); }, "the animals to stand still");
}

std::vector<LevelPlayer::Move> LevelPlayer::Plan(const LiveLevel& level) {
  const Movables pieces = Pieces(level);
  Board board = MakeBoard(level.Info(), AsProps(pieces), AsProps(level.Stack()));
  // One below the number of places: with 7 places the plan holds 6 at most, just as `IsSafe` asks
  // for fewer entries than places.
  board.MaxHeld = level.Get<ILevelStack>().PlacesAmount() - 1;
  const std::optional<Solution> solution = Solve(board);
  if (!solution) throw Error("The solver finds no way to win from here");

  std::vector<Move> plan;
  BoardState state(board);
  for (const auto swipe : solution->Moves) {
    // Applied before the move is stored, as whether the piece leaves the field can only be read
    // from the state after the swipe.
    state.Apply(swipe);
    plan.push_back(
        {pieces[swipe.Piece], DirectionOf(board.Pieces[swipe.Piece].Axis, swipe.Sign), !state.IsPresent(swipe.Piece)});
  }
  return plan;
}

bool LevelPlayer::IsSafe(const LiveLevel& level, const Move& move) {
  const Movables walking = Walking(level);
  const CellBounds paddock = level.Get<PathFinder>().PaddockBounds();
  // A moving piece counts as in the paddock until it is on a road and none of its cells overlap
  // the field. Before that it could still be in the way of the next one.
  const auto isInPaddock = [&](const auto& piece) {
    return !OnRoad(piece->State()) || piece->Cells().Overlaps(paddock);
  };
  if (!level.TakesSwipes() || std::ranges::any_of(walking, isInPaddock) ||
      !IsClearOfFarmer(level, *move.Piece, move.Direction))
    return false;
  if (!move.Exits) return true;
  // The wolf's forecast is for one animal alone, so it is used only when nothing else walks.
  if (walking.empty()) return IsClearOfWolf(level, *move.Piece, move.Direction);

  Movables arrivals = level.Stack();
  arrivals.insert(arrivals.end(), walking.begin(), walking.end());
  arrivals.push_back(move.Piece);
  // With others under way, a level with a wolf makes the piece wait for them. Elsewhere the stack,
  // those walking and this piece must leave a place free: of 7 places, 4 different entries, 1
  // walking and this one make 6 and may go, while a second one walking makes 7 and may not.
  return !level.Info().LevelTags().Bloodsucker && MostEntries(arrivals) < level.Get<ILevelStack>().PlacesAmount();
}

bool LevelPlayer::Make(const Move& move) {
  // A tutorial's bubble can take a touch for itself.
  constexpr int Attempts = 10;
  const Vec3 start = move.Piece->CenterPosition();
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    if (!WaitFor([&](const LiveLevel& level) { return IsSafe(level, move); }, "a safe moment")) return false;
    Swipe(*move.Piece, move.Direction);
    // The swipe has worked if the piece is more than half a cell from its start or is no longer
    // idle; otherwise it is tried again after a pause, once the moment is safe again.
    if (glm::distance(move.Piece->CenterPosition(), start) > Grid::CellSize / 2 ||
        move.Piece->State() != ElementState::Idle)
      return true;
    _session.RunSeconds(0.5f);
  }
  throw Error(fmt::format("Movable {} does not answer a swipe {}", move.Piece->Id, NameOf(move.Direction)));
}

bool LevelPlayer::WaitFor(const std::function<bool(const LiveLevel&)>& condition, std::string_view what) {
  constexpr float Patience = 120;
  const auto isOver = [] {
    return LiveLevel::CurrentState() != PlayState::Playing && LiveLevel::CurrentState() != PlayState::Paused;
  };
  // The end of the level is tested first, so the condition is called only while one is playing or
  // paused and can be found.
  if (!_session.RunUntil([&] { return isOver() || condition(*LiveLevel::Find()); }, Patience)) {
    throw Error(fmt::format("Gave up waiting for {}", what));
  }
  // False if the level has ended, so callers must not touch the level after that; running out of
  // time throws instead.
  return !isOver();
}

}  // namespace Kelvane::Tools
