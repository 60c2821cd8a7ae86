/*
 * Repairs a field after a shuffle. Every movable first goes back to its start, then FindNotFitting
 * lets them claim their cells by rank, and the ones left without a place are removed. A removed
 * animal takes a matching one along, so the count of its kind drops by two.
 */
#include "game/core_game/rules/field_repair.hpp"

#include "engine/base/log.hpp"
#include "game/core_game/rules/level_stack.hpp"

namespace Kelvane::Zovavod {
namespace {

/// The farmer and the wolf keep their places first, then what stands or comes from the stack, then what was walking.
int ClaimOrder(const Movable& movable) {
  if (!IsSwipeable(movable.PropType)) return 0;
  return IsStatic(movable.State()) || movable.State() == ElementState::InStack ? 1 : 2;
}

Movables FindNotFitting(const Movables& field) {
  Movables notFitting;
  std::vector<CellBounds> taken;
  for (const int order : {0, 1, 2}) {
    for (const auto& movable : field) {
      if (ClaimOrder(*movable) != order) continue;
      const CellBounds cells = movable->Cells();
      // A movable that is turned away claims nothing, so its cells stay free for later ones.
      // Within one rank the order of the field decides.
      if (std::ranges::any_of(taken, [&](const CellBounds& other) { return other.Overlaps(cells); })) {
        notFitting.push_back(movable);
      } else {
        taken.push_back(cells);
      }
    }
  }
  return notFitting;
}

}  // namespace

void ProcessLevelToShuffledState(Movables& field, LevelStack& stack) {
  for (const auto& movable : field) movable->ReturnToStart();

  Movables notFitting = FindNotFitting(field);
  // Takes the pointer by value, so that the movable outlives its removal from both lists.
  const auto remove = [&](std::shared_ptr<Movable> movable) {
    std::erase(notFitting, movable);
    std::erase(field, movable);
  };
  while (!notFitting.empty()) {
    const auto movable = notFitting.front();
    Log::Info(fmt::format("Removing not fitting animal {}", movable->Id));
    remove(movable);
    if (!IsAnimal(*movable)) continue;

    const auto matches = [&](const auto& other) { return other->Matches(*movable); };
    // Partners that do not fit either go first. If A1 and A2 do not fit while their matches A3 and
    // A4 do, A1 takes A2 and the other two stay; a search of the field alone could take A3, and
    // then A2 would take A4.
    if (const auto partner = FindFirst(std::ranges::any_of(notFitting, matches) ? notFitting : field, matches)) {
      Log::Info(fmt::format("And it pair {}", partner->Id));
      remove(partner);
    } else if (const auto entry = FindFirst(stack.Animals(), matches)) {
      Log::Info("No pair detected on field. Removing pair from stack");
      stack.RemoveQuiet(entry);
    } else {
      Log::Error("[ProcessLevelToShuffledState] No match found on field and stack");
    }
  }
}

}  // namespace Kelvane::Zovavod
