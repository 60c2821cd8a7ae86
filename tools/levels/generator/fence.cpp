/*
 * Closes a paddock in by drawing many random fences and keeping the one with the best score.
 * BuildFence sets the corners, then DrawExits repaints the sides of a draft and Score rates the
 * result. Both read the fence back through Runs, which splits it into stretches of one terrain.
 * Electrify has to come last, because each better draft replaces the paddock's whole terrain.
 */
#include "tools/levels/generator/fence.hpp"

namespace Kelvane::Tools {

using Zovavod::PropType;

namespace {

/// The four sides of the fence, without its corners.
std::array<Block, 4> Sides(const Paddock& paddock) {
  // An interior of 10 by 12 gives the columns x = 0 and x = 11 with y from 1 to 12, and the rows y
  // = 0 and y = 13 with x from 1 to 10.
  const IVec2 size = paddock.Interior().Size;
  return {Block{{0, 1}, {1, size.y}}, Block{{size.x + 1, 1}, {1, size.y}}, Block{{1, 0}, {size.x, 1}},
          Block{{1, size.y + 1}, {size.x, 1}}};
}

int AxisAlong(const Block& side) { return side.Size[VerticalAxis] > 1 ? VerticalAxis : HorizontalAxis; }

// Painting covers the images of a run too, so a later run can change cells drawn earlier. Lengths
// are therefore read back with Runs and not taken from what was drawn.
void Paint(Paddock& paddock, const Block& run, PropType terrain) {
  for (const Block& image : paddock.Images(run)) paddock.Board.Terrain.Fill(image, terrain);
}

/// The stretches of the fence, each all open, all plain or all electric.
std::vector<Block> Runs(const Paddock& paddock) {
  std::vector<Block> runs;
  for (const Block& side : Sides(paddock)) {
    std::optional<PropType> previous;
    for (const IVec2 cell : side.Cells()) {
      // An empty `previous` equals no terrain, so the first cell of a side always starts a run and
      // no run goes round a corner.
      if (paddock.Board.Terrain[cell] == previous) {
        ++runs.back().Size[AxisAlong(side)];
      } else {
        runs.push_back({cell, {1, 1}});
      }
      previous = paddock.Board.Terrain[cell];
    }
  }
  return runs;
}

void DrawExits(Paddock& paddock, float openShare, Random& random) {
  static constexpr std::array RunLengths{2, 2, 3, 4, 4, 4, 6};
  for (const Block& side : Sides(paddock)) {
    const int axis = AxisAlong(side);
    for (Block run = side; run.Min[axis] < side.Max()[axis]; run.Min[axis] += run.Size[axis]) {
      // The last run is cut to what is left of the side: picks of 4, 4 and 6 on a side of 10 cells
      // give 4, 4 and 2.
      run.Size[axis] = std::min(random.Pick(RunLengths), side.Max()[axis] - run.Min[axis]);
      Paint(paddock, run, random.Chance(openShare) ? PropType::None : PropType::RegularFence);
    }
  }
  for (const Block& run : Runs(paddock)) {
    // Clamping a fence cell into the interior gives the ground cell beside it, such as (1, 5) for
    // (0, 5). An exit that has only obstacles behind it is closed again.
    const bool opensOnGround = std::ranges::any_of(run.Cells(), [&](IVec2 cell) {
      const Block interior = paddock.Interior();
      return paddock.Board.Terrain[glm::clamp(cell, interior.Min, interior.Max() - 1)] == PropType::None;
    });
    if (!opensOnGround) Paint(paddock, run, PropType::RegularFence);
  }
  // Done after the exits, so that no opening stays at either end of the farmer's lane.
  if (const auto lane = paddock.FarmerLane) {
    for (const int end : {0, lane->Max().y})
      Paint(paddock, {{lane->Min.x, end}, {Piece::Width, 1}}, PropType::RegularFence);
  }
}

/// The share of the places for a small animal from which it could leave, counting a little more for both axes.
float Coverage(const Paddock& paddock) {
  const Board& board = paddock.Board;
  float served = 0;
  float places = 0;
  for (const IVec2 cell : paddock.Interior().Cells()) {
    const Block place{cell, {2, 2}};
    if (!paddock.Interior().Contains(place) || !board.Terrain.IsAll(place, PropType::None)) continue;
    const auto leaves = [&](int axis) { return board.HasWayOut(place, axis, 1) || board.HasWayOut(place, axis, -1); };
    const bool vertically = leaves(VerticalAxis);
    const bool horizontally = leaves(HorizontalAxis);
    // Four places, two with exits on both axes, one on a single axis and one with none, give 2.7 /
    // 4 = 0.675.
    served += vertically && horizontally ? 1 : vertically || horizontally ? 0.7f : 0;
    ++places;
  }
  return served / places;
}

float Score(const Paddock& paddock, float openShare) {
  constexpr int LongestRun = 8;
  int open = 0;
  int total = 0;
  int stubs = 0;
  int overlong = 0;
  for (const Block& run : Runs(paddock)) {
    const int length = run.Size.x * run.Size.y;
    total += length;
    open += paddock.Board.Terrain[run.Min] == PropType::None ? length : 0;
    stubs += length == 1 ? 1 : 0;
    // A side that is all exit no longer looks like a paddock's, and one that is all fence wastes its lanes.
    overlong += std::max(0, length - LongestRun);
  }
  // With 20 of 50 cells open and a wanted share of 0.5, the excess is 0.1 and costs 0.15. A run of
  // 12 cells is 4 too long and costs 0.048.
  const float excess = std::abs(static_cast<float>(open) / static_cast<float>(total) - openShare);
  return Coverage(paddock) - 1.5f * excess - 0.1f * static_cast<float>(stubs) - 0.012f * static_cast<float>(overlong);
}

void Electrify(Paddock& paddock, Random& random) {
  std::vector<Block> runs = Runs(paddock);
  std::erase_if(runs, [&](const Block& run) { return paddock.Board.Terrain[run.Min] == PropType::None; });
  random.Shuffle(runs);
  // A third of the closed runs, rounded up: 7 give 3, 1 gives 1 and none gives none. Their images
  // turn electric as well.
  for (const Block& run : std::span(runs).first((runs.size() + 2) / 3)) Paint(paddock, run, PropType::ElectricFence);
}

}  // namespace

void BuildFence(Paddock& paddock, const Recipe& recipe, Random& random) {
  const IVec2 last = paddock.Board.Terrain.Size() - 1;
  for (const IVec2 corner : {IVec2{0, 0}, IVec2{0, last.y}, IVec2{last.x, 0}, last}) {
    paddock.Board.Terrain[corner] = PropType::RegularFence;
  }

  constexpr int Drafts = 120;
  Paddock draft = paddock;
  // Scores can be negative, so the search starts from the lowest float. On a tie the earlier draft
  // stays.
  float bestScore = std::numeric_limits<float>::lowest();
  for (int count = 0; count < Drafts; ++count) {
    DrawExits(draft, recipe.Exits, random);
    const float score = Score(draft, recipe.Exits);
    if (score <= bestScore) continue;
    bestScore = score;
    paddock.Board.Terrain = draft.Board.Terrain;
  }
  if (recipe.Electric) Electrify(paddock, random);
}

}  // namespace Kelvane::Tools
