#pragma once

#include <array>
#include <bit>

#include "tools/levels/solver/board.hpp"

namespace Kelvane::Tools {

/// A piece sent towards lower (-1) or higher (+1) cells of its axis.
struct Swipe {
  int8_t Piece = 0;
  int8_t Sign = 0;
};

/// All that swipes change on a board.
struct Arrangement {
  static constexpr int8_t Gone = -1;

  /// The first cell of each piece along its axis.
  std::array<int8_t, Board::MaxPieces> Offsets{};
  uint64_t HeldKinds = 0;
  int HeldCarts = 0;

  int Held() const { return std::popcount(HeldKinds) + HeldCarts; }
  uint64_t Hash() const;
};

/// A board in play. Rows and columns are bit sets, so that a swipe of any length takes constant time.
class BoardState {
 public:
  static constexpr int Nobody = -1;

  /// Where a swipe would end.
  struct Outcome {
    bool Exits = false;
    /// It moves the piece, and leaves it neither shocked nor in the farmer's way.
    bool IsSound = false;
    int Offset = 0;
    /// The piece that stops it, if it is not an obstacle that does.
    int Stopper = Nobody;
  };

  explicit BoardState(const Board& board);

  const Board& GetBoard() const { return _board; }
  const Arrangement& Current() const { return _current; }
  bool IsPresent(int piece) const { return _current.Offsets[piece] != Arrangement::Gone; }
  bool IsHeld(int kind) const { return (_current.HeldKinds >> kind & 1) != 0; }
  /// Whether nothing but other pieces keeps this swipe from the road.
  bool HasWayOut(Swipe swipe) const { return _waysOut[swipe.Piece][swipe.Sign > 0]; }

  Outcome Try(Swipe swipe) const;
  /// Puts a piece at an offset, or in the stack (`Gone`), or takes it back from there.
  void Put(int piece, int offset);
  void Apply(Swipe swipe) { Put(swipe.Piece, Try(swipe).Offset); }
  void Load(const Arrangement& arrangement);

 private:
  /// For each axis, one set of cells per lane.
  using Lines = std::array<std::array<uint64_t, Zovavod::GameConstants::MaxLevelSize>, 2>;

  static void Toggle(Lines& lines, const Block& block);
  static uint64_t Track(const Lines& lines, const Piece& piece);
  void Mark(int piece, int owner);

  const Board& _board;
  Arrangement _current;
  Lines _taken{};
  Lines _electric{};
  Lines _patrolled{};
  CellMap<int8_t> _owners;
  std::vector<std::array<bool, 2>> _waysOut;
};

}  // namespace Kelvane::Tools
