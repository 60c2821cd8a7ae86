#pragma once

#include <span>
#include <vector>

#include "tools/levels/solver/board_state.hpp"

namespace Kelvane::Tools {

/// A way to get one animal out: the swipes that clear its way, if any, and then its own.
class Escape {
 public:
  static constexpr int MaxPreparations = 3;

  std::span<const Swipe> Swipes() const { return {_swipes.data(), static_cast<size_t>(_count)}; }
  int Animal() const { return Swipes().back().Piece; }
  int Preparations() const { return _count - 1; }
  void Push(Swipe swipe) { _swipes[_count++] = swipe; }
  void Pop() { --_count; }

 private:
  std::array<Swipe, MaxPreparations + 1> _swipes{};
  int _count = 0;
};

/// The animals that can get out without the stack holding more than `maxHeld`, each by its shortest escape. Longer
/// escapes than `preparations` swipes of other pieces are looked for only while none has been found.
std::vector<Escape> FindEscapes(BoardState& state, int maxHeld, int preparations);

}  // namespace Kelvane::Tools
