/*
 * Calls the hint and shuffle rules directly on small lists of animals, with no level running. The
 * hint cases pin down which animals are picked and in what order. The shuffle case checks that
 * animals trade places while the set of occupied cells stays the same.
 */
#include "game/core_game/boosters/booster_processor.hpp"

#include "engine/base/random.hpp"
#include "tests/support/level_sketch.hpp"

namespace Kelvane::Zovavod {
namespace {

using namespace BoosterProcessor;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Hint, ServesAStackEntryUnlessItsPartnerIsAlreadyWalking) {
  const Movables stack{MakeAnimal(1, ElementState::InStack)};
  const auto standing = MakeAnimal(1);
  const auto walking = MakeAnimal(1, ElementState::OnRoad);

  EXPECT_THAT(ProcessHint(stack, {MakeAnimal(2), MakeAnimal(2), standing}), ElementsAre(standing));
  // With one partner already on the road, the hint returns a whole pair, the later list entry
  // first. When the walking one is all there is, it is returned alone.
  EXPECT_THAT(ProcessHint(stack, {standing, walking}), ElementsAre(walking, standing));
  EXPECT_THAT(ProcessHint(stack, {walking}), ElementsAre(walking));
}

TEST(Hint, PrefersAPairThatStandsAndMayFindNothing) {
  const Movables field{MakeAnimal(1), MakeAnimal(1, ElementState::OnRoad), MakeAnimal(2), MakeAnimal(2)};
  EXPECT_THAT(ProcessHint({}, field), ElementsAre(field[3], field[2]));
  EXPECT_THAT(ProcessHint({}, {field[0], field[2]}), IsEmpty());
}

TEST(Shuffle, KeepsTheShapesAndPutsThePartnerOfAStackEntryInAFreePlace) {
  for (int seed = 0; seed < 20; ++seed) {
    const Movables field =
        SketchLevel({"aaabbbcccddd", "aaabbbcccddd", "eeeeBBBCCC11", "eeeeBBBCCC11", "..........11"}).Movables;
    // Records the corners of each footprint but not who stands there, so the sets stay equal when
    // animals of one shape trade places.
    const auto places = [&] {
      std::multiset<std::pair<Vector2i, Vector2i>> cells;
      for (const auto& movable : field) cells.emplace(movable->Cells().Min, movable->Cells().Max);
      return cells;
    };
    const auto before = places();
    const auto partner = field[4];
    const auto free = field[3];
    const Vec3 freePlace = free->Position;

    Random random(seed);
    // The stack entry is a copy: it matches its partner on the field without being the same
    // object.
    const auto [kept, moved] = ProcessShuffle({std::make_shared<Movable>(*partner)}, field, {free}, random);

    EXPECT_EQ(places(), before);
    EXPECT_TRUE(FindFirst(
        field, [&](const auto& animal) { return animal->Matches(*partner) && animal->StartPosition == freePlace; }));
    // The last animal is the only one four cells long, so it has no equal to trade with. The six
    // that are three long move, and the cart is in neither list.
    EXPECT_THAT(kept, ElementsAre(field.back()));
    EXPECT_EQ(moved.size(), 6);
  }
}

}  // namespace
}  // namespace Kelvane::Zovavod
