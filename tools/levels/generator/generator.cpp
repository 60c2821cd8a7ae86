/*
 * Makes a level from a recipe by building drafts and returning the one closest to it. MakeDraft
 * lays out a paddock, places the herd, gives it kinds and decorates it; LevelComposer then writes
 * the level, which CheckLevel may still reject. Distance turns an accepted level back into a board
 * and measures it against the recipe. One Random runs through all steps, so adding, dropping or
 * reordering draws changes the level that a seed gives.
 */
#include "tools/levels/generator/generator.hpp"

#include "engine/base/errors.hpp"
#include "tools/levels/generator/herd.hpp"
#include "tools/levels/generator/kinds.hpp"
#include "tools/levels/level_check.hpp"
#include "tools/levels/prop_variants.hpp"
#include "tools/levels/solver/solver.hpp"

namespace Kelvane::Tools {

using namespace Zovavod;

namespace {

/// Turns a finished paddock into a level document.
class LevelComposer {
 public:
  LevelComposer(const Paddock& paddock, const Recipe& recipe, Random& random)
      : _paddock(paddock), _recipe(recipe), _random(random) {
    // Each side has one cell of fence and FenceOffset cells beyond it. Taking the offset off the
    // bounds leaves `_cells`, the interior with its fence, which matches the board's terrain cell
    // for cell.
    constexpr int Margins = 2 * (1 + GameConstants::FenceOffset);
    _level.LevelSize = {recipe.Width + Margins, recipe.Height + Margins};
    _cells = _level.Bounds().Expanded(-GameConstants::FenceOffset);
  }

  LevelInfo Compose(const std::vector<KindLook>& looks) {
    _level.LevelType = _recipe.Type;
    _level.AiHits = _recipe.FarmerHits;
    _level.PaddockFullRect = {{_cells.Min.X, _cells.Max.Y - 1}, {_cells.Max.X - 1, _cells.Min.Y}};
    PaintObstacles();
    for (const Piece& piece : _paddock.Board.Pieces) AddPiece(piece, looks);
    for (const auto& [place, variant] : _paddock.Barriers) {
      // A barrier faces across its longer side. Add orders the size by this direction, so the two
      // have to agree.
      Add(PropType::Barrier, place, place.Size.y > place.Size.x ? Direction::Right : Direction::Down).VariantType =
          variant;
    }
    if (_paddock.FarmerLane) Add(PropType::AI, {_paddock.FarmerLane->Min + IVec2{0, 1}, {2, 2}}, Direction::Left);
    if (_recipe.Wolf) {
      const IVec2 size = _paddock.Board.Terrain.Size();
      // The column x = size.x is the first one past the fence, so the wolf starts outside. On a
      // terrain 14 cells high it takes y from 6 to 8.
      Add(PropType::Bloodsucker, {{size.x, size.y / 2 - 1}, {2, 3}},
          DirectionOf(HorizontalAxis, _random.Chance(0.5f) ? 1 : -1));
    }
    if (_recipe.Type == LevelType::Timer) SetTimer();
    _level.OnDeserialized();
    return _level;
  }

 private:
  Vector2i ToLevelCell(IVec2 cell) const { return _cells.Min + Vector2i{cell.x, cell.y}; }

  void PaintObstacles() {
    for (const IVec2 cell : Block{{0, 0}, _paddock.Board.Terrain.Size()}.Cells()) {
      for (const auto& [brush, obstacle] : ObstacleBrushes) {
        if (_paddock.Board.Terrain[cell] == obstacle)
          _level.GridData[GridLayerType::Fence][brush].push_back(ToLevelCell(cell));
      }
    }
  }

  Prop& Add(PropType type, const Block& place, Direction direction) {
    const int axis = AxisOf(direction);
    // The size is given along the facing axis first and across it second: a place of 2 by 3 cells
    // that faces along axis 1 becomes {3, 2}.
    return _level.AllLevelElements.emplace_back(
        Prop{.Position = Grid::GetCenterWorld({ToLevelCell(place.Min), ToLevelCell(place.Max())}),
             .Direction = direction,
             .SizeInt = ToElementSize({place.Size[axis], place.Size[1 - axis]}),
             .PropType = type});
  }

  void AddPiece(const Piece& piece, const std::vector<KindLook>& looks) {
    Prop& prop = Add(piece.IsCart() ? PropType::Cart : PropType::Animal, piece.Place, Facing(piece));
    if (piece.IsCart()) {
      const auto footprints = VariantFootprints(PropType::Cart);
      // A cart's variant is the index of the footprint that equals its size, so Add has to set
      // SizeInt first.
      prop.VariantType = static_cast<int>(std::ranges::find(footprints, prop.SizeInt) - footprints.begin());
    } else {
      // Kind is an index into `looks`, so both must come from the same call of AssignKinds.
      prop.VariantType = looks[piece.Kind].Variant;
      prop.SkinName = looks[piece.Kind].Skin;
    }
  }

  /// Towards its only exit, or else the nearer end of its lane.
  Direction Facing(const Piece& piece) const {
    const Board& board = _paddock.Board;
    // Min + Max is twice the piece's centre, which avoids half cells. On a terrain of 12, a piece
    // from 2 up to 5 gives 7 - 12 = -5, so outwards is -1. A piece right in the middle also gets
    // -1.
    const int outwards = (piece.Place.Min + piece.Place.Max() - board.Terrain.Size())[piece.Axis] > 0 ? 1 : -1;
    const bool turnsBack =
        !board.HasWayOut(piece.Place, piece.Axis, outwards) && board.HasWayOut(piece.Place, piece.Axis, -outwards);
    return DirectionOf(piece.Axis, turnsBack ? -outwards : outwards);
  }

  void SetTimer() {
    constexpr int SecondsPerMove = 3;
    constexpr int SecondsToLookAround = 15;
    constexpr int Rounding = 5;
    const int moves = static_cast<int>(Search(_paddock.Board, {8, 0}).Moves.size());
    _level.WithTimer = true;
    // Rounds up to a multiple of 5: 21 moves give 63 + 15 = 78 and so 80 seconds, while 20 moves
    // give exactly 75.
    _level.LevelTime = (moves * SecondsPerMove + SecondsToLookAround + Rounding - 1) / Rounding * Rounding;
  }

  const Paddock& _paddock;
  const Recipe& _recipe;
  Random& _random;
  LevelInfo _level;
  CellBounds _cells;
};

std::optional<LevelInfo> MakeDraft(const Recipe& recipe, Random& random) {
  Paddock paddock = LayOutPaddock(recipe, random);
  // A draft that fails here or in CheckLevel gives nothing. GenerateLevel counts it as an attempt
  // but not as a draft.
  if (!PlaceHerd(paddock, recipe, random)) return std::nullopt;
  const std::vector<KindLook> looks = AssignKinds(paddock.Board, recipe, random);
  DecoratePaddock(paddock, random);
  LevelInfo level = LevelComposer(paddock, recipe, random).Compose(looks);
  if (!CheckLevel(level).empty()) return std::nullopt;
  return level;
}

/// How far a level is from its recipe; below 1 is as good as met.
float Distance(const LevelInfo& level, const Recipe& recipe) {
  const Board board = MakeBoard(level);
  // The solution is used without a test, so a level must have passed CheckLevel before it comes
  // here.
  const Difficulty difficulty = Measure(board, *Solve(board));
  int ground = 0;
  for (const IVec2 cell : Block{{1, 1}, board.Terrain.Size() - 2}.Cells()) {
    ground += board.Terrain[cell] == PropType::None ? 1 : 0;
  }
  int covered = 0;
  for (const Piece& piece : board.Pieces) covered += piece.Length() * Piece::Width;
  // Only a herd that is too thin counts, not one that is too dense. With a density of 0.9 and 80
  // of 100 cells covered, `bare` is 0.1 and adds 1.2, which alone keeps the level from being good
  // enough. One slide too many or too few adds 0.3, and one missing step of depth 0.6.
  const float bare = std::max(0.f, recipe.Density - static_cast<float>(covered) / static_cast<float>(ground));
  return 12 * bare + 5 * std::abs(difficulty.CarelessLoss - recipe.Loss) +
         0.3f * static_cast<float>(std::abs(difficulty.Slides - recipe.Slides) +
                                   2 * std::max(0, recipe.Depth - difficulty.StackDepth));
}

void Validate(const Recipe& recipe) {
  constexpr int Smallest = 6;
  constexpr int LargestArea = Board::MaxPieces * 5;
  constexpr int Largest = GameConstants::MaxLevelSize - 2 * (1 + GameConstants::FenceOffset);
  if (std::min(recipe.Width, recipe.Height) < Smallest || std::max(recipe.Width, recipe.Height) > Largest ||
      recipe.Width * recipe.Height > LargestArea) {
    throw ArgumentError(
        fmt::format("A paddock has sides of {} to {} cells, and at most {} cells", Smallest, Largest, LargestArea));
  }
  // The test for an empty list has to come first, since std::ranges::min needs at least one
  // element.
  if (recipe.Lengths.empty() || std::ranges::min(recipe.Lengths) < 2 || std::ranges::max(recipe.Lengths) > 4) {
    throw ArgumentError("Animals are 2, 3 or 4 cells long");
  }
}

}  // namespace

LevelInfo GenerateLevel(const Recipe& recipe) {
  constexpr int MostAttempts = 30;
  constexpr int MostDrafts = 8;
  Validate(recipe);
  Random random(recipe.Seed);
  std::optional<LevelInfo> best;
  float bestDistance = std::numeric_limits<float>::max();
  // Stops after 30 attempts, after 8 drafts that passed the check, or as soon as one has a
  // distance below 1.
  for (int attempt = 0, drafts = 0; attempt < MostAttempts && drafts < MostDrafts && bestDistance >= 1; ++attempt) {
    const std::optional<LevelInfo> draft = MakeDraft(recipe, random);
    if (!draft) continue;
    ++drafts;
    const float distance = Distance(*draft, recipe);
    if (distance >= bestDistance) continue;
    bestDistance = distance;
    best = draft;
  }
  // Thrown only when no draft passed at all. Otherwise the closest one is returned, however far it
  // is from the recipe.
  if (!best) throw Error(fmt::format("The recipe of level {} gives no level that can be won", recipe.Level));
  return *best;
}

}  // namespace Kelvane::Tools
