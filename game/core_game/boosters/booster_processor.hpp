#pragma once

#include "game/data/levels/movable.hpp"

namespace Kelvane {
class Random;
}

/// What the hint and the shuffle decide, apart from how they look.
namespace Kelvane::Zovavod::BoosterProcessor {

/// The animals for the saucer: the partner of a stack entry that has none on its way, else a pair, else none.
/// Animals that stand still are preferred.
Movables ProcessHint(const Movables& stackAnimals, const Movables& fieldAnimals);

struct ShuffleResult {
  Movables StaticAnimals;
  /// In pairs that have changed places.
  Movables MovedAnimals;
};

/// Has the resting animals of equal size change places, in the model and at once. Up to two merges are set up first, by
/// putting partners where `freeAnimals` stand. The new places are also the ones that a revive returns to.
ShuffleResult ProcessShuffle(Movables stackAnimals, Movables fieldAnimals, Movables freeAnimals, Random& random);

}  // namespace Kelvane::Zovavod::BoosterProcessor
