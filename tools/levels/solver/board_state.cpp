/*
 * Keeps the positions of the pieces as bit sets, one per row and one per column, and answers
 * swipes with masks and bit scans. After construction a piece moves only through Put, which Apply
 * and Load call too, so _taken, _owners and the stack counts change together with the offsets. Try
 * only reads, which lets callers weigh a swipe before playing it.
 */
#include "tools/levels/solver/board_state.hpp"

namespace Kelvane::Tools {

using Zovavod::PropType;

namespace {

// count must be below 64, since a shift by the full width is undefined. Bits(2, 3) is 0b11100.
constexpr uint64_t Bits(int first, int count) { return ((uint64_t{1} << count) - 1) << first; }

}  // namespace

// The stack is left out: for states of one board it follows from which pieces are gone.
uint64_t Arrangement::Hash() const {
  uint64_t hash = 0;
  for (const uint64_t word : std::bit_cast<std::array<uint64_t, Board::MaxPieces / 8>>(Offsets)) {
    hash = (hash ^ word) * 0x9E3779B97F4A7C15;
    hash ^= hash >> 29;
  }
  return hash;
}

BoardState::BoardState(const Board& board) : _board(board), _owners(board.Terrain.Size(), Nobody) {
  for (const IVec2 cell : Block{{0, 0}, board.Terrain.Size()}.Cells()) {
    const PropType terrain = board.Terrain[cell];
    if (terrain == PropType::None) continue;
    Toggle(terrain == PropType::AI ? _patrolled : _taken, {cell, {1, 1}});
    if (terrain == PropType::ElectricFence) Toggle(_electric, {cell, {1, 1}});
  }
  // This has to run before the pieces are marked, while _taken holds obstacles alone.
  for (const Piece& piece : board.Pieces) {
    const uint64_t obstacles = Track(_taken, piece);
    const int offset = piece.Place.Min[piece.Axis];
    _waysOut.push_back({(obstacles & Bits(0, offset)) == 0, obstacles >> offset == 0});
  }
  _current.HeldKinds = board.HeldKinds;
  _current.HeldCarts = board.HeldCarts;
  for (int index = 0; index < std::ssize(board.Pieces); ++index) {
    const Piece& piece = board.Pieces[index];
    _current.Offsets[index] = static_cast<int8_t>(piece.Place.Min[piece.Axis]);
    Mark(index, index);
  }
}

BoardState::Outcome BoardState::Try(Swipe swipe) const {
  const Piece& piece = _board.Pieces[swipe.Piece];
  const int start = _current.Offsets[swipe.Piece];
  // The mask drops the piece's own cells. For a piece on cells 4 and 5, sign +1 looks at cells
  // from 6 on, and -1 at cells 0 to 3.
  const uint64_t side = swipe.Sign > 0 ? ~Bits(0, start + piece.Length()) : Bits(0, start);
  const uint64_t inTheWay = Track(_taken, piece) & side;
  if (inTheWay == 0) return {.Exits = true, .IsSound = true, .Offset = Arrangement::Gone};

  // The nearest blocker is the lowest bit ahead or the highest bit behind. With length 2, a
  // blocker at 9 gives offset 7, and one at 1 gives offset 2.
  const int stop = swipe.Sign > 0 ? std::countr_zero(inTheWay) : std::bit_width(inTheWay) - 1;
  const int offset = swipe.Sign > 0 ? stop - piece.Length() : stop + 1;
  const bool shocked = !piece.IsCart() && (Track(_electric, piece) & Bits(stop, 1)) != 0;
  // Only the resting cells count, so crossing a lane is allowed.
  const bool patrolled = (Track(_patrolled, piece) & Bits(offset, piece.Length())) != 0;

  IVec2 cell = piece.Place.Min;
  cell[piece.Axis] = stop;
  int stopper = _owners[cell];
  ++cell[1 - piece.Axis];
  if (stopper == Nobody) stopper = _owners[cell];
  return {.IsSound = offset != start && !shocked && !patrolled, .Offset = offset, .Stopper = stopper};
}

void BoardState::Put(int piece, int offset) {
  const bool wasPresent = IsPresent(piece);
  // The cells are cleared while the old offset is still stored, because Mark reads it from
  // _current.
  if (wasPresent) Mark(piece, Nobody);
  _current.Offsets[piece] = static_cast<int8_t>(offset);
  if (IsPresent(piece)) Mark(piece, piece);
  if (IsPresent(piece) == wasPresent) return;

  if (_board.Pieces[piece].IsCart()) {
    _current.HeldCarts += wasPresent ? 1 : -1;
  } else {
    _current.HeldKinds ^= uint64_t{1} << _board.Pieces[piece].Kind;
  }
}

void BoardState::Load(const Arrangement& arrangement) {
  const auto differs = [&](int piece) { return _current.Offsets[piece] != arrangement.Offsets[piece]; };
  const int count = static_cast<int>(_board.Pieces.size());
  // The differing pieces leave before any is placed. Otherwise one could land on cells another
  // still holds, and the XOR in Toggle would mark them free.
  for (int piece = 0; piece < count; ++piece) {
    if (differs(piece)) Put(piece, Arrangement::Gone);
  }
  for (int piece = 0; piece < count; ++piece) {
    if (differs(piece)) Put(piece, arrangement.Offsets[piece]);
  }
}

void BoardState::Toggle(Lines& lines, const Block& block) {
  for (const int axis : {VerticalAxis, HorizontalAxis}) {
    for (int lane = block.Min[1 - axis]; lane < block.Max()[1 - axis]; ++lane) {
      lines[axis][lane] ^= Bits(block.Min[axis], block.Size[axis]);
    }
  }
}

uint64_t BoardState::Track(const Lines& lines, const Piece& piece) {
  const int lane = piece.Place.Min[1 - piece.Axis];
  return lines[piece.Axis][lane] | lines[piece.Axis][lane + 1];
}

void BoardState::Mark(int piece, int owner) {
  Block block = _board.Pieces[piece].Place;
  block.Min[_board.Pieces[piece].Axis] = _current.Offsets[piece];
  Toggle(_taken, block);
  _owners.Fill(block, static_cast<int8_t>(owner));
}

}  // namespace Kelvane::Tools
