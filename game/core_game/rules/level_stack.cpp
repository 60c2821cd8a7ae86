/*
 * Receives movables that leave the field, merges equal animals and reports when its places run out
 * or no animal is left waiting. Arrivals pass through Add, which places, merges or, once _filled
 * is set, queues them in _pendingAnimals. The queue moves again only after AddPlace, TakeBack or
 * Reset has cleared _filled and AddPendingAnimalsIfNeeded runs.
 */
#include "game/core_game/rules/level_stack.hpp"

#include "engine/async/waits.hpp"
#include "engine/describe/type.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/levels/balance_config.hpp"
#include "game/data/levels/player_progress.hpp"

namespace Kelvane::Zovavod {
namespace {

bool IsHinted(const std::shared_ptr<Movable>& movable) { return movable->State() == ElementState::Hinted; }

/// What the hint brought never fills the stack.
bool Counts(const std::shared_ptr<Movable>& entry) {
  // The previous state is looked at too, so a hinted arrival that AddMovablesToStack has just
  // turned to OnRoad is still left out.
  return !IsHinted(entry) && entry->ElementState.PreviousValue() != ElementState::Hinted;
}

}  // namespace

bool ILevelStack::CheckIfCanMerge(const Movable& movable) const {
  return IsAnimal(movable) &&
         std::ranges::any_of(Animals(), [&](const auto& entry) { return entry->Matches(movable); });
}

LevelStack::LevelStack(CommonLevelsProgress& levelsProgress, PlayerProgress& playerProgress,
                       BalanceConfig& balanceConfig)
    : _levelsProgress(levelsProgress), _playerProgress(playerProgress), _balanceConfig(balanceConfig) {}

void LevelStack::Describe(Type<LevelStack>& type) { type.Bases<ILevelStack>(); }

bool LevelStack::AddedCellAvailable() const {
  return _playerProgress.AddedCell || _playerProgress.CurrentLevel() >= _balanceConfig.ShowCellFromLevel ||
         _levelsProgress.IsEventLevel();
}

Movables LevelStack::AnimalsWithPending() const {
  Movables all = _animalsInStack;
  all.insert(all.end(), _pendingAnimals.begin(), _pendingAnimals.end());
  return all;
}

void LevelStack::Reset(Movables restored, bool addedCell) {
  _filled = false;
  // Cleared before AddPlace below, which does nothing while the flag is set.
  _addedCell = false;
  _animalsInStack.clear();
  _pendingAnimals = std::move(restored);
  _onReset.OnNext();
  if (addedCell) AddPlace();
  AddPendingNextFrame().Forget();
}

Task<> LevelStack::AddPendingNextFrame() {
  co_await NextFrame();
  AddPendingAnimalsIfNeeded();
}

void LevelStack::AddMovablesToStack(const Movables& movables) {
  // Taken before the loop, which may change states. An even count makes Add demand equal states,
  // so two hinted animals merge with each other and not with an older, unhinted entry that matches
  // them.
  const bool isPair = std::ranges::count_if(movables, IsHinted) % 2 == 0;
  for (const auto& movable : movables) {
    // Its partner has merged away meanwhile, so it is an ordinary arrival.
    if (!isPair && !CheckIfCanMerge(*movable)) movable->ElementState.Set(ElementState::OnRoad);
    Add(movable, isPair);
  }
}

void LevelStack::AddPlace() {
  if (std::exchange(_addedCell, true)) return;
  _filled = false;
  _onPlaceAdded.OnNext();
}

void LevelStack::AddPendingAnimalsIfNeeded() {
  while (!_filled && !_pendingAnimals.empty()) {
    auto next = _pendingAnimals.front();
    // Taken off the queue before Add, because IsCleared also looks at the queue and would find
    // this animal still waiting after its merge.
    _pendingAnimals.erase(_pendingAnimals.begin());
    Add(std::move(next), false);
  }
}

// Taken by value, so the pointer outlives the erase even if the caller passed an element of the
// stack.
void LevelStack::RemoveQuiet(std::shared_ptr<Movable> movable) {
  std::erase(_animalsInStack, movable);
  _onRemoveQuiet.OnNext(movable);
}

Movables LevelStack::TakeBack(int kept) {
  Movables taken;
  // Copied out first, as RemoveQuiet shrinks the list that the view walks. With five entries, two
  // in the queue and kept = 3, four come back, or three if one of the last two entries is hinted.
  std::ranges::copy_if(_animalsInStack | std::views::drop(kept), std::back_inserter(taken), std::not_fn(IsHinted));
  for (const auto& movable : taken) RemoveQuiet(movable);
  std::ranges::move(std::exchange(_pendingAnimals, {}), std::back_inserter(taken));
  _filled = false;
  return taken;
}

void LevelStack::Add(std::shared_ptr<Movable> movable, bool mergeRequiresState) {
  if (_filled) {
    if (std::ranges::count(_pendingAnimals, movable) == 0) _pendingAnimals.push_back(movable);
    return;
  }

  const auto merges = [&](const auto& entry) {
    return IsAnimal(*movable) && entry->Matches(*movable) &&
           (!mergeRequiresState || entry->State() == movable->State());
  };
  // Looked up before the arrival is stored, so it cannot match itself.
  const StackArrival arrival{movable, FindFirst(_animalsInStack, merges)};
  if (arrival.Match) {
    std::erase(_animalsInStack, arrival.Match);
  } else {
    _animalsInStack.push_back(movable);
  }

  _onAnimalAdded.OnNext(arrival);
  if (arrival.Match) {
    _onAnimalMerged.OnNext(arrival);
    // Set after both events, so their listeners still see the states the two met in.
    arrival.Match->ElementState.Set(ElementState::Escaped);
    movable->ElementState.Set(ElementState::Escaped);
  }
  CheckStackFill();
}

bool LevelStack::IsCleared() const {
  const auto waitsForPartner = [](const auto& entry) { return Counts(entry) && IsAnimal(*entry); };
  return std::ranges::none_of(AnimalsWithPending(), waitsForPartner);
}

void LevelStack::CheckStackFill() {
  // Carts count here as well, and a full stack is never reported as cleared.
  if (std::ranges::count_if(_animalsInStack, Counts) >= PlacesAmount()) {
    _filled = true;
    _onStackFilled.OnNext();
  } else if (IsCleared()) {
    _onStackCleared.OnNext();
  }
}

}  // namespace Kelvane::Zovavod
