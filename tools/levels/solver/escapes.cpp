/*
 * Searches for a short series of swipes that lets an animal leave, by trying moves on the shared
 * BoardState and undoing them. ClearWay tests the target, MoveAside walks the chain of blockers,
 * and Prepare plays one swipe and calls ClearWay again with a smaller budget. The state is back as
 * it was when a search returns, so callers must replay the escape themselves.
 */
#include "tools/levels/solver/escapes.hpp"

#include <bitset>

namespace Kelvane::Tools {
namespace {

constexpr int8_t Signs[]{-1, 1};

/// Looks for an escape the way a player does: move what is in the way, or what is in the way of that.
class EscapeSearch {
 public:
  EscapeSearch(BoardState& state, int maxHeld, Swipe target) : _state(state), _maxHeld(maxHeld), _target(target) {}

  std::optional<Escape> Find(int preparations) {
    if (!ClearWay(preparations)) return std::nullopt;
    _escape.Push(_target);
    return _escape;
  }

 private:
  /// Whether the stack can take the target besides this many more carts.
  bool HasRoom(int carts) const {
    // A target whose kind is held adds nothing, since it pairs up. With 3 held, a limit of 4 and
    // no match, one more cart makes 3 + 2 = 5 and is refused.
    const int arrivals = carts + (_state.IsHeld(_state.GetBoard().Pieces[_target.Piece].Kind) ? 0 : 1);
    return _state.Current().Held() + arrivals <= _maxHeld;
  }

  bool ClearWay(int budget) {
    if (!HasRoom(0)) return false;
    const BoardState::Outcome outcome = _state.Try(_target);
    return outcome.Exits || (budget > 0 && MoveAside(outcome.Stopper, budget, budget));
  }

  /// Tries each swipe of a piece, then of whatever stops it, down a chain of `chain` pieces.
  bool MoveAside(int piece, int budget, int chain) {
    for (const int8_t sign : Signs) {
      const Swipe swipe{static_cast<int8_t>(piece), sign};
      const BoardState::Outcome outcome = _state.Try(swipe);
      if (IsPreparation(piece, outcome) && Prepare(swipe, outcome.Offset, budget)) return true;
      // The budget stays whole because no swipe has been played yet. A chain of 2 reaches the
      // stopper and its own stoppers, no deeper.
      if (chain > 1 && outcome.Stopper != BoardState::Nobody && MoveAside(outcome.Stopper, budget, chain - 1))
        return true;
    }
    return false;
  }

  bool IsPreparation(int piece, const BoardState::Outcome& outcome) const {
    // A preparation may send out a cart but never another animal, because an escape frees exactly
    // one.
    return outcome.Exits ? _state.GetBoard().Pieces[piece].IsCart() && HasRoom(1) : outcome.IsSound;
  }

  bool Prepare(Swipe swipe, int offset, int budget) {
    const int start = _state.Current().Offsets[swipe.Piece];
    _state.Put(swipe.Piece, offset);
    _escape.Push(swipe);
    const bool cleared = ClearWay(budget - 1);
    if (!cleared) _escape.Pop();
    _state.Put(swipe.Piece, start);
    return cleared;
  }

  BoardState& _state;
  int _maxHeld;
  Swipe _target;
  Escape _escape;
};

std::optional<Escape> FindEscape(BoardState& state, int maxHeld, int animal, int preparations) {
  for (const int8_t sign : Signs) {
    const Swipe swipe{static_cast<int8_t>(animal), sign};
    // Past this test only a piece can stop the target, so ClearWay can pass Stopper on without
    // checking for Nobody.
    if (!state.HasWayOut(swipe)) continue;
    if (const auto escape = EscapeSearch(state, maxHeld, swipe).Find(preparations)) return escape;
  }
  return std::nullopt;
}

}  // namespace

std::vector<Escape> FindEscapes(BoardState& state, int maxHeld, int preparations) {
  const std::vector<Piece>& pieces = state.GetBoard().Pieces;
  std::vector<Escape> escapes;
  std::bitset<Board::MaxPieces> served;
  // Every animal still waiting is tried at one budget before the next, so short escapes are found
  // first. With preparations 0, budgets 1 to 3 are reached only while nothing has been found.
  for (int budget = 0; budget <= Escape::MaxPreparations && (budget <= preparations || escapes.empty()); ++budget) {
    for (int animal = 0; animal < std::ssize(pieces); ++animal) {
      if (served[animal] || pieces[animal].IsCart() || !state.IsPresent(animal)) continue;
      if (const auto escape = FindEscape(state, maxHeld, animal, budget)) {
        escapes.push_back(*escape);
        served[animal] = true;
      }
    }
  }
  return escapes;
}

}  // namespace Kelvane::Tools
