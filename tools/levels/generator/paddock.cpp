/*
 * Lays out the ground of a level before its animals are placed, and decorates it afterwards.
 * LayOutPaddock marks the farmer's lane, paints the recipe's motif and then builds the fence;
 * DecoratePaddock needs the pieces on the board. Obstacles from both stages go through
 * PutObstacle, which places a block with all its symmetric images or not at all. Ground is free
 * while its terrain is PropType::None, so whatever comes first keeps its cells.
 */
#include "tools/levels/generator/paddock.hpp"

#include "tools/levels/generator/fence.hpp"
#include "tools/levels/prop_variants.hpp"

namespace Kelvane::Tools {

using Zovavod::PropType;

namespace {

// The longer side goes first, so sizes (1, 2) and (2, 1) share the same variants. At least one
// variant must have the footprint.
int PickBarrierVariant(IVec2 size, Random& random) {
  const auto footprint = Zovavod::ToElementSize({std::max(size.x, size.y), std::min(size.x, size.y)});
  const auto footprints = VariantFootprints(PropType::Barrier);
  std::vector<int> variants;
  for (int variant = 0; variant < std::ssize(footprints); ++variant) {
    if (footprints[variant] == footprint) variants.push_back(variant);
  }
  return random.Pick(variants);
}

/// Puts an obstacle and its images on the paddock, if they all fall on free ground.
void PutObstacle(Paddock& paddock, const Block& block, PropType obstacle, Random& random) {
  const bool isBarrier = obstacle == PropType::Barrier;
  // Each image of a barrier becomes its own entry in Barriers, so no two may share cells. Images
  // of other obstacles only fill terrain and may merge. An empty list passes the test below and
  // puts nothing.
  const std::vector<Block> images = isBarrier ? paddock.DisjointImages(block) : paddock.Images(block);
  const auto isFree = [&](const Block& image) {
    return paddock.Interior().Contains(image) && paddock.Board.Terrain.IsAll(image, PropType::None);
  };
  if (!std::ranges::all_of(images, isFree)) return;

  const int variant = isBarrier ? PickBarrierVariant(block.Size, random) : 0;
  for (const Block& image : images) {
    paddock.Board.Terrain.Fill(image, obstacle);
    if (isBarrier) paddock.Barriers.push_back({image, variant});
  }
}

/// Draws the obstacles of a motif. Sizes and places are (rows, columns) of the interior.
class MotifPainter {
 public:
  MotifPainter(Paddock& paddock, Random& random) : _paddock(paddock), _random(random), _size(paddock.Interior().Size) {}

  void Paint(Motif motif) {
    switch (motif) {
      case Motif::Open:
        return;
      case Motif::Corners:
        return PutInCorners({0, 0}, {2, 2}, PropType::Barrier);
      case Motif::Pond:
        return PutInMiddle({_random.Range(2, _size.x / 3 + 1), _random.Range(2, _size.y / 3 + 1)}, PropType::Puddle);
      case Motif::Pillars:
        return PutInCorners({2 * _random.Range(1, _size.x / 4), 2 * _random.Range(1, _size.y / 4)}, {2, 2},
                            PropType::Barrier);
      case Motif::Divider:
        return PutInMiddle({1, _size.y - 2 * _random.Range(2, _size.y / 3 + 1)}, PropType::RegularFence);
      case Motif::Spine:
        return PutInMiddle({_size.x - 2 * _random.Range(2, _size.x / 3 + 1), 1}, PropType::RegularFence);
      case Motif::Cross:
        return PaintCross();
      case Motif::Bays:
        return PutInCorners({_random.Range(4, _size.x / 2 - 1), 0}, {1, _random.Range(2, 5)}, PropType::RegularFence);
      case Motif::Diamond:
        PutInCorners({0, 0}, {2, 4}, PropType::Puddle);
        return PutInCorners({2, 0}, {2, 2}, PropType::Puddle);
      case Motif::Waist:
        // An interior of 12 rows gets blocks in rows 4 to 5 and 6 to 7, which meet in the middle.
        // With 13 rows both fall on rows 4 to 8, and the second Put finds the ground taken.
        return PutInCorners({_size.x / 2 - 2, 0}, {2 + _size.x % 2 * 3, 2}, PropType::Puddle);
      case Motif::Ponds:
        return Put({_random.Range(2, _size.x / 3), _random.Range(2, _size.y / 2 - 2)}, {_random.Range(2, 5), 2},
                   PropType::Puddle);
      case Motif::Scatter:
        return PaintScatter();
    }
  }

 private:
  void Put(IVec2 place, IVec2 size, PropType obstacle) { PutObstacle(_paddock, {place + 1, size}, obstacle, _random); }

  // In an interior of 12 by 10, inset (0, 0) and size (2, 2) give (0, 0), (0, 8), (10, 0) and (10,
  // 8). Under a symmetry an earlier Put may have filled a corner already; the later one then does
  // nothing.
  void PutInCorners(IVec2 inset, IVec2 size, PropType obstacle) {
    const IVec2 far = _size - inset - size;
    for (const IVec2 place : {inset, IVec2{inset.x, far.y}, IVec2{far.x, inset.y}, far}) Put(place, size, obstacle);
  }

  /// Grows the block by a cell where that is what it takes to centre it.
  void PutInMiddle(IVec2 size, PropType obstacle) {
    // In 12 by 10 cells, a size of (1, 6) leaves 11 rows, which cannot be halved, so it becomes
    // (2, 6) and goes to (5, 2).
    size += (_size - size) % 2;
    Put((_size - size) / 2, size, obstacle);
  }

  void PaintCross() {
    const int arm = _random.Range(2, 4);
    PutInMiddle({1, 2 * arm}, PropType::RegularFence);
    for (const int row : {_size.x / 2 - arm - 1, _size.x / 2 + 1}) {
      Put({row, _size.y / 2}, {arm + 1, 1}, PropType::RegularFence);
    }
  }

  void PaintScatter() {
    static constexpr std::array Sizes{IVec2{1, 1}, IVec2{1, 2}, IVec2{2, 1}, IVec2{2, 2}};
    constexpr int CellsPerBarrier = 55;
    constexpr int Attempts = 30;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
      // Images count too, so one Put can add up to four. An interior of 12 by 10 stops once it has
      // 120 / 55 = 2; on crowded ground the limit on attempts ends the loop.
      if (std::ssize(_paddock.Barriers) >= _size.x * _size.y / CellsPerBarrier) return;
      const IVec2 place{2 * _random.Range(0, _size.x / 2), 2 * _random.Range(0, _size.y / 2)};
      Put(place, _random.Pick(Sizes), PropType::Barrier);
    }
  }

  Paddock& _paddock;
  Random& _random;
  IVec2 _size;
};

}  // namespace

std::vector<Block> Paddock::Images(const Block& block) const {
  // Where the block's corner lands after half a turn; Mirror and Flip each take one coordinate
  // from it. On a terrain of 14 by 12, a block of 2 by 2 at (1, 1) gives (11, 9).
  const IVec2 far = Board.Terrain.Size() - block.Max();
  std::vector<Block> images{block};
  const auto addIf = [&](Tools::Symmetry symmetry, IVec2 min) {
    const Block image{min, block.Size};
    if (Symmetry != symmetry && Symmetry != Symmetry::Both) return;
    if (std::ranges::find(images, image) == images.end()) images.push_back(image);
  };
  addIf(Symmetry::Mirror, {block.Min.x, far.y});
  addIf(Symmetry::Flip, {far.x, block.Min.y});
  addIf(Symmetry::Turn, far);
  return images;
}

std::vector<Block> Paddock::DisjointImages(const Block& block) const {
  std::vector<Block> images = Images(block);
  const auto overlaps = [&](const Block& image) { return image.Overlaps(block); };
  // The first entry is the block itself. Comparing the others with it is enough, because the
  // symmetry carries any overlapping pair of images onto the block and another image.
  if (std::any_of(images.begin() + 1, images.end(), overlaps)) images.clear();
  return images;
}

Paddock LayOutPaddock(const Recipe& recipe, Random& random) {
  Paddock paddock{.Symmetry = recipe.Symmetry};
  paddock.Board.Terrain = {IVec2{recipe.Height, recipe.Width} + 2, PropType::None};
  if (recipe.FarmerHits > 0) {
    paddock.FarmerLane = Block{{recipe.Height / 2, 1}, {Piece::Width, recipe.Width}};
    // Filled before the motif is painted, so that obstacles find the lane taken and stay off it.
    paddock.Board.Terrain.Fill(*paddock.FarmerLane, PropType::AI);
  }
  MotifPainter(paddock, random).Paint(recipe.Motif);
  BuildFence(paddock, recipe, random);
  return paddock;
}

void DecoratePaddock(Paddock& paddock, Random& random) {
  CellMap<char> reached(paddock.Board.Terrain.Size(), false);
  // Without the pieces in place, all ground would count as unreached.
  for (const Piece& piece : paddock.Board.Pieces) reached.Fill(paddock.Board.Reach(piece.Place, piece.Axis), true);

  const auto isUnreached = [&](const Block& block) { return reached.IsAll(block, false); };
  // Large blocks go first, before small ones break up the ground. Cells filled on the way still
  // count as unreached here, but PutObstacle refuses them.
  for (const IVec2 size : {IVec2{2, 2}, IVec2{1, 2}, IVec2{2, 1}, IVec2{1, 1}}) {
    const float chance = size == IVec2{2, 2} ? 0.8f : 0.1f;
    for (const IVec2 cell : paddock.Interior().Cells()) {
      const Block block{cell, size};
      if (std::ranges::all_of(paddock.Images(block), isUnreached) && random.Chance(chance)) {
        PutObstacle(paddock, block, PropType::Barrier, random);
      }
    }
  }
}

}  // namespace Kelvane::Tools
