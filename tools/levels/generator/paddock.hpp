#pragma once

#include <optional>
#include <vector>

#include "engine/base/random.hpp"
#include "tools/levels/generator/recipe.hpp"
#include "tools/levels/solver/board.hpp"

namespace Kelvane::Tools {

/// A level while it is being made.
struct Paddock {
  struct Barrier {
    Block Place;
    int Variant = 0;
  };

  Tools::Symmetry Symmetry = Symmetry::None;
  Tools::Board Board;
  std::vector<Barrier> Barriers;
  std::optional<Block> FarmerLane;

  /// The cells inside the fence.
  Block Interior() const { return {{1, 1}, Board.Terrain.Size() - 2}; }
  /// A block and its distinct images under the symmetry.
  std::vector<Block> Images(const Block& block) const;
  /// As Images, or none if they would overlap each other.
  std::vector<Block> DisjointImages(const Block& block) const;
};

/// A paddock with its fence, exits, obstacles and the farmer's lane, but no animals yet.
Paddock LayOutPaddock(const Recipe& recipe, Random& random);

/// Puts barriers on ground that no piece can ever reach, where they change nothing but the look.
void DecoratePaddock(Paddock& paddock, Random& random);

}  // namespace Kelvane::Tools
