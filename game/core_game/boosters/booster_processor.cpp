/*
 * Chooses the animals of the hint and gives the shuffled ones their new places. The hint ranks
 * what may be hinted, looks for a match to a stack entry and falls back on a pair from the field.
 * The shuffle puts its lists in random order and passes through them in three steps: partners of
 * stack entries, partners of free animals, then whoever is left. An animal that has its place
 * leaves the working lists, so a later step cannot move it again.
 */
#include "game/core_game/boosters/booster_processor.hpp"

#include "engine/base/random.hpp"

namespace Kelvane::Zovavod::BoosterProcessor {
namespace {

using MovableRef = const std::shared_ptr<Movable>&;

/// The hint takes a lower number first.
int Priority(ElementState state) {
  using enum ElementState;
  static const std::map<ElementState, int> Priorities{
      {Idle, 0},        {Dizzy, 1},  {DizzyStars, 1}, {Swiping, 2},
      {WaitingRoad, 3}, {OnRoad, 4}, {Waiting, 5},    {WaitingFinishLine, 6}};
  // For a state that the table leaves out; it ranks behind WaitingFinishLine with its 6.
  constexpr int Last = 10;
  return Priorities.contains(state) ? Priorities.at(state) : Last;
}

bool IsWalking(MovableRef animal) { return !IsStatic(animal->State()); }

// Compares pointers to keep an animal from being its own partner. The first match wins, so the
// order of the list is the order of preference. Gives null when there is none.
std::shared_ptr<Movable> FindPartner(const Movables& animals, MovableRef animal) {
  return FindFirst(animals, [&](MovableRef other) { return other != animal && other->Matches(*animal); });
}

// With `needStatic`, a pair counts only if neither of the two is walking.
Movables GetPair(const Movables& animals, bool needStatic) {
  for (MovableRef animal : animals) {
    const auto partner = FindPartner(animals, animal);
    if (partner && !(needStatic && (IsWalking(animal) || IsWalking(partner)))) return {partner, animal};
  }
  return {};
}

// Good for one run: `Run` empties `_animals` as it goes.
class Shuffle {
 public:
  Shuffle(Movables animals, Movables free) : _animals(std::move(animals)), _free(std::move(free)) {}

  ShuffleResult Run(const Movables& stack) {
    for (MovableRef entry : stack) FreePartnerOfEntry(entry);
    // Goes over a copy, because settling an animal erases it from `_free`.
    for (MovableRef animal : Movables(_free)) FreePartnerOfFree(animal);
    while (!_animals.empty()) SwapWithAnyone(_animals.front());
    return _result;
  }

 private:
  bool HasEnoughMerges() const { return _merges >= 2; }

  // The free place may be the partner's own. The partner then stays where it is, and that still
  // counts as a merge.
  void FreePartnerOfEntry(MovableRef entry) {
    const auto partner = FindPartner(_animals, entry);
    if (HasEnoughMerges() || !partner) return;
    SetUpMerge(partner, FindFirst(_free, [&](MovableRef other) { return other->SizeInt == partner->SizeInt; }));
  }

  void FreePartnerOfFree(MovableRef animal) {
    const auto partner = FindPartner(_animals, animal);
    // An animal no longer in `_animals` has been settled by an earlier step, or was not resting to
    // begin with.
    if (HasEnoughMerges() || !partner || std::ranges::count(_animals, animal) == 0) return;
    const auto fits = [&](MovableRef other) { return other != partner && other->SizeInt == partner->SizeInt; };
    // Another skin is preferred, so that animals with the skin of `animal` keep their free places
    // if there is a choice.
    const auto otherSkin =
        FindFirst(_free, [&](MovableRef other) { return fits(other) && other->SkinName != animal->SkinName; });
    SetUpMerge(partner, otherSkin ? otherSkin : FindFirst(_free, fits));
  }

  void SetUpMerge(MovableRef partner, MovableRef freeAnimal) {
    if (!freeAnimal) return;
    Swap(partner, freeAnimal);
    ++_merges;
  }

  // Takes the pointer by value, since settling erases the list element that it came from. Of three
  // animals of one size, two change places and the third settles where it stands, so the loop in
  // `Run` always gets shorter.
  void SwapWithAnyone(std::shared_ptr<Movable> animal) {
    const auto other =
        FindFirst(_animals, [&](MovableRef other) { return other != animal && other->SizeInt == animal->SizeInt; });
    Swap(animal, other ? other : animal);
  }

  /// An animal that swaps with itself stays where it is.
  void Swap(MovableRef first, MovableRef second) {
    if (first == second) return Settle(first, _result.StaticAnimals);
    std::swap(first->Direction, second->Direction);
    std::swap(first->Position, second->Position);
    Settle(first, _result.MovedAnimals);
    Settle(second, _result.MovedAnimals);
  }

  void Settle(MovableRef animal, Movables& settled) {
    // Comes after the exchange, so that the start is taken from the new place.
    animal->StartPosition = animal->CenterPosition();
    animal->StartDirection = animal->Direction;
    settled.push_back(animal);
    std::erase(_animals, animal);
    std::erase(_free, animal);
  }

  /// Those not settled yet.
  Movables _animals;
  Movables _free;
  int _merges = 0;
  ShuffleResult _result;
};

}  // namespace

Movables ProcessHint(const Movables& stackAnimals, const Movables& fieldAnimals) {
  // Equal ranks keep the order of the field.
  std::multimap<int, std::shared_ptr<Movable>> ranked;
  for (MovableRef movable : fieldAnimals) {
    if (IsAnimal(*movable) && CanHint(movable->State())) ranked.emplace(Priority(movable->State()), movable);
  }
  Movables candidates;
  std::ranges::copy(std::views::values(ranked), std::back_inserter(candidates));

  // Also true when there are no candidates, but then no partner is found either.
  const bool areAllWalking = std::ranges::all_of(candidates, IsWalking);
  for (MovableRef entry : stackAnimals) {
    const auto isComing = [&](MovableRef animal) { return animal->Matches(*entry) && IsWalking(animal); };
    // One walking match is taken to be on its way to the entry, so the entry is passed over. With
    // none or two the count is even and the entry still gets a partner. If all candidates walk,
    // the count does not matter.
    const bool needsPartner = areAllWalking || std::ranges::count_if(candidates, isComing) % 2 == 0;
    if (const auto partner = FindPartner(candidates, entry); partner && needsPartner) return {partner};
  }
  const Movables pair = GetPair(candidates, true);
  return pair.empty() ? GetPair(candidates, false) : pair;
}

ShuffleResult ProcessShuffle(Movables stackAnimals, Movables fieldAnimals, Movables freeAnimals, Random& random) {
  // Whatever is dropped here keeps its place. The lists are copies, so the level's own order is
  // untouched, but the animals in them are shared.
  std::erase_if(fieldAnimals, [](MovableRef movable) { return !IsAnimal(*movable) || !IsResting(movable->State()); });
  for (Movables* list : {&stackAnimals, &fieldAnimals, &freeAnimals}) random.Shuffle(*list);
  return Shuffle(std::move(fieldAnimals), std::move(freeAnimals)).Run(stackAnimals);
}

}  // namespace Kelvane::Zovavod::BoosterProcessor
