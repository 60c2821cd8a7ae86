/*
 * Fills a paddock by local search: some pieces are taken out, the area around them is laid anew,
 * and the change is kept or undone by its score. HerdPlacer works directly on the board of the
 * caller's paddock. Clear takes pieces out and TryPut adds them, guided by `_taken`, which
 * MarkTaken has to rebuild after each removal. LookScore judges the herd by its looks, and
 * PlayScore by running the solver on it.
 */
#include "tools/levels/generator/herd.hpp"

#include "tools/levels/solver/escapes.hpp"
#include "tools/levels/solver/solver.hpp"

namespace Kelvane::Tools {

using Zovavod::PropType;

namespace {

/// The axis that a pattern wants at an offset from the paddock's centre, if it cares.
std::optional<int> PreferredAxis(Pattern pattern, Vec2 offset, Vec2 size) {
  const Vec2 distance = glm::abs(offset);
  // Stripes 4 cells wide, counted from the centre: distances below 2 give 0, from 2 to below 6
  // give 1, and from 6 to below 10 give 0 again. The result serves directly as an axis.
  const auto band = [](float cells) { return static_cast<int>((cells + 2) / 4) % 2; };
  // In an interior of 10 by 14, the offset (4, 1) is 1 cell from the edge in x and 6 from the one
  // in y, so this is true.
  const bool nearerToEnds = size.x / 2 - distance.x < size.y / 2 - distance.y;
  switch (pattern) {
    case Pattern::Free:
      return std::nullopt;
    case Pattern::Weave:
      return band(distance.x) ^ band(distance.y);
    case Pattern::Bands:
      return band(distance.x);
    case Pattern::Columns:
      return band(distance.y);
    case Pattern::Rings:
      return nearerToEnds ? HorizontalAxis : VerticalAxis;
    case Pattern::Rays:
      return nearerToEnds ? VerticalAxis : HorizontalAxis;
    case Pattern::Pinwheel:
      // Opposite quarters share an axis. On a centre line the product is 0, which gives the
      // horizontal one.
      return offset.x * offset.y > 0 ? VerticalAxis : HorizontalAxis;
    case Pattern::Chevrons:
      return band(distance.x + distance.y);
  }
  return std::nullopt;
}

// The whole counts as at least 1, so an empty herd gives a share of 0 and no division by zero.
float Share(auto part, auto whole) { return static_cast<float>(part) / static_cast<float>(std::max<int>(whole, 1)); }

class HerdPlacer {
 public:
  HerdPlacer(Paddock& paddock, const Recipe& recipe, Random& random)
      : _paddock(paddock), _board(paddock.Board), _recipe(recipe), _random(random) {
    const auto isGround = [&](IVec2 cell) { return _board.Terrain[cell] == PropType::None; };
    // Counted once, because placing the herd changes the pieces but not the terrain.
    _ground = static_cast<int>(std::ranges::count_if(paddock.Interior().Cells(), isGround));
  }

  bool Run() {
    constexpr int Rounds = 6000;
    Lay(_paddock.Interior());
    float score = LookScore() + PlayScore();
    for (int round = 0; round < Rounds; ++round) {
      const std::vector<Piece> before = _board.Pieces;
      const Block changed = _recipe.Slides > 0 && _random.Chance(0.5f) ? WedgePiece() : ClearPatch();
      // Lays three cells more on every side, so that new pieces can also use gaps next to the
      // change: a patch of 2 by 3 at (5, 5) becomes 8 by 9 at (2, 2). Cells outside the interior
      // are refused by IsFree.
      Lay({changed.Min - 3, changed.Size + 6});

      // Early on a slightly worse herd is kept too, to get out of dead ends.
      const float least = score - _random.Value() * 8 * (1 - Share(round, Rounds));
      float candidate = LookScore();
      // PlayScore can only lower the score, so a herd that already falls short on looks is dropped
      // without running the solver.
      if (candidate >= least) candidate += PlayScore();
      if (candidate >= least) {
        score = candidate;
      } else {
        _board.Pieces = before;
      }
    }
    return CountOddLengths() == 0 && CountCarts() >= _recipe.Carts && Search(_board, {}).Stuck == 0;
  }

 private:
  Block ClearPatch() {
    const Block interior = _paddock.Interior();
    const IVec2 size{_random.Range(1, 5), _random.Range(1, 5)};
    // The upper end of Range is left out, hence the + 1. A patch 4 wide in an interior of 10 has 7
    // possible offsets, 0 to 6, and the last one touches the edge.
    const IVec2 room = interior.Size - size + 1;
    const Block patch{interior.Min + IVec2{_random.Range(0, room.x), _random.Range(0, room.y)}, size};
    Clear(patch);
    return patch;
  }

  /// Pushes a piece a cell along its lane, into the way of others. The gap it leaves lets the player slide it back.
  Block WedgePiece() {
    if (_board.Pieces.empty()) return _paddock.Interior();
    // A copy, because Clear removes the original, which overlaps the place one cell further on.
    Piece piece = _random.Pick(_board.Pieces);
    piece.Place.Min[piece.Axis] += _random.Chance(0.5f) ? 1 : -1;
    Clear(piece.Place);
    // Without this, `_taken` would still hold the pieces just cleared and TryPut would refuse the
    // place. If the piece does not fit even so, Run fills the gap by laying the area.
    MarkTaken();
    TryPut(piece);
    return piece.Place;
  }

  void MarkTaken() {
    _taken = _board.Terrain;
    for (const Piece& piece : _board.Pieces) _taken.Fill(piece.Place, PropType::Animal);
  }

  void Clear(const Block& patch) {
    // The images are cleared as well, since TryPut puts pieces down together with theirs.
    for (const Block& image : _paddock.Images(patch)) {
      std::erase_if(_board.Pieces, [&](const Piece& piece) { return piece.Place.Overlaps(image); });
    }
  }

  /// Packs pieces into the free cells of an area, starting from one of its corners.
  void Lay(const Block& area) {
    MarkTaken();
    const IVec2 backwards{_random.Range(0, 2), _random.Range(0, 2)};
    for (const IVec2 step : Block{{0, 0}, area.Size}.Cells()) {
      // Where `backwards` is 1 the axis is walked from its far end: in an area 8 wide, step 2
      // becomes 2 + 8 - 1 - 4 = 5.
      const IVec2 cell = area.Min + step + backwards * (area.Size - 1 - 2 * step);
      if (!IsFree({cell, {1, 1}}) || !_random.Chance(_recipe.Density + 0.1f)) continue;
      constexpr int Tries = 3;
      for (int attempt = 0; attempt < Tries; ++attempt) {
        if (TryPut(PickPiece(cell, backwards))) break;
      }
    }
  }

  Piece PickPiece(IVec2 corner, IVec2 backwards) {
    const bool isCart = CountCarts() < _recipe.Carts && _random.Chance(0.2f);
    Piece piece{.Place{corner, IVec2{Piece::Width}}, .Axis = _random.Range(0, 2), .Kind = isCart ? Piece::CartKind : 0};
    piece.Place.Size[piece.Axis] = isCart ? _random.Range(3, 5) : _random.Pick(_recipe.Lengths);
    // Needs the final size. When walking backwards the piece has to end at the corner cell: at
    // corner 9 with length 3 it starts at 7.
    piece.Place.Min -= backwards * (piece.Place.Size - 1);
    return piece;
  }

  bool IsFree(const Block& block) const {
    return _paddock.Interior().Contains(block) && _taken.IsAll(block, PropType::None);
  }

  bool TryPut(Piece piece) {
    if (!IsFree(piece.Place)) return false;
    const auto hasWayOut = [&](int sign) { return _board.HasWayOut(piece.Place, piece.Axis, sign); };
    if (!piece.IsCart() && !hasWayOut(1) && !hasWayOut(-1)) return false;
    const std::vector<Block> images = _paddock.DisjointImages(piece.Place);
    // All images are tested before the first one is added, so a refused piece leaves nothing half
    // placed.
    if (!std::ranges::all_of(images, [&](const Block& image) { return IsFree(image); })) return false;
    for (const Block& image : images) {
      piece.Place = image;
      _board.Pieces.push_back(piece);
      _taken.Fill(image, PropType::Animal);
    }
    // With no images the test above passes without placing anything, so the answer has to be
    // false.
    return !images.empty();
  }

  int CountCarts() const { return static_cast<int>(std::ranges::count_if(_board.Pieces, &Piece::IsCart)); }

  int CountAnimals(int length) const {
    const auto counts = [&](const Piece& piece) { return !piece.IsCart() && piece.Length() == length; };
    return static_cast<int>(std::ranges::count_if(_board.Pieces, counts));
  }

  /// Only animals of one length can be a pair.
  int CountOddLengths() const {
    const auto isOdd = [&](int length) { return CountAnimals(length) % 2 != 0; };
    return static_cast<int>(std::ranges::count_if(_recipe.Lengths, isOdd));
  }

  /// What can be judged without playing. Like PlayScore it is at most 0.
  float LookScore() const {
    const int count = static_cast<int>(_board.Pieces.size());
    const Vec2 size = _paddock.Interior().Size;
    int covered = 0;
    int offPattern = 0;
    int vertical = 0;
    for (const Piece& piece : _board.Pieces) {
      covered += piece.Length() * Piece::Width;
      const Vec2 offset = Vec2(piece.Place.Min + piece.Place.Max() - _board.Terrain.Size()) / 2.f;
      // A pattern without a preference falls back to the piece's own axis and so never counts
      // against it.
      offPattern += PreferredAxis(_recipe.Pattern, offset, size).value_or(piece.Axis) != piece.Axis ? 1 : 0;
      vertical += piece.Axis == VerticalAxis ? 1 : 0;
    }
    // A share of vertical pieces between 0.38 and 0.62 costs nothing. At 0.7 the unevenness is 2 *
    // 0.08 = 0.16, which costs 6.4 points.
    float unevenness = 2 * std::max(0.f, std::abs(Share(vertical, count) - 0.5f) - 0.12f);
    for (const int length : _recipe.Lengths) {
      unevenness +=
          std::max(0.f, std::abs(Share(CountAnimals(length), count) - Share(1, _recipe.Lengths.size())) - 0.1f);
    }
    const int missing = CountOddLengths() + 3 * std::max(0, _recipe.Carts - CountCarts());
    return -160 * std::abs(Share(covered, _ground) - _recipe.Density) - 25 * Share(offPattern, count) -
           40 * unevenness - 3.5f * static_cast<float>(missing);
  }

  float PlayScore() const {
    const Solution solution = Search(_board, {});
    BoardState state(_board);
    const float free = Share(FindEscapes(state, _board.MaxHeld, 0).size(), _board.Pieces.size());
    const int cartsLost = solution.StackDepth - 1;
    // A herd that gets stuck pays 6 + 2 * Slides at once. That is more than the 2 * Slides for
    // having no slides at all, so getting stuck is never the cheaper way out. One lost cart is
    // free, and each further one adds 4.
    const int flaws = (solution.Stuck > 0 ? 6 + 2 * _recipe.Slides : 0) + solution.Stuck +
                      2 * std::abs(solution.Slides - _recipe.Slides) + 4 * std::max(0, cartsLost - 1);
    // The fewer animals are free at the start, the more there is to work out.
    return -3.5f * static_cast<float>(flaws) - (10 + 30 * _recipe.Loss) * free;
  }

  Paddock& _paddock;
  Board& _board;
  const Recipe& _recipe;
  Random& _random;
  int _ground = 0;
  // The terrain with every piece filled in as Animal. Restoring the pieces in Run leaves it out of
  // date until the next MarkTaken.
  CellMap<PropType> _taken;
};

}  // namespace

// The pieces stay in the paddock even when the result is false, so the caller has to discard it
// then.
bool PlaceHerd(Paddock& paddock, const Recipe& recipe, Random& random) {
  return HerdPlacer(paddock, recipe, random).Run();
}

}  // namespace Kelvane::Tools
