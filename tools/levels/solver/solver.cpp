/*
 * Plays a board with a beam search in which each generation gets one more animal out than the
 * last, and rates levels by the result. Extend builds a generation from the previous one; Search
 * repeats it until no line can go on, then lets TraceBack follow the Parent indexes to the start.
 * Solve repeats the search with growing effort, while Measure adds random games and a search for
 * the smallest stack.
 */
#include "tools/levels/solver/solver.hpp"

#include <unordered_set>

#include "engine/base/random.hpp"
#include "tools/levels/solver/escapes.hpp"

namespace Kelvane::Tools {
namespace {

/// A line of play, one animal longer than its parent's.
struct Line {
  Arrangement End;
  Escape Last;
  int Parent = 0;
  int Preparations = 0;
  uint64_t Hash = 0;

  // Lower is better. Held() already counts carts, so each one weighs 3 in all: one preparation,
  // one kind and one cart held cost 2 + 2 + 2 = 6.
  int Cost() const { return 2 * Preparations + End.Held() + 2 * End.HeldCarts; }
};

int CountAnimals(const Board& board) {
  return static_cast<int>(std::ranges::count(board.Pieces, false, &Piece::IsCart));
}

void Play(BoardState& state, const Escape& escape) {
  for (const Swipe swipe : escape.Swipes()) state.Apply(swipe);
}

/// The cheapest lines that get one more animal out than `lines` do.
std::vector<Line> Extend(BoardState& state, const std::vector<Line>& lines, SearchEffort effort) {
  std::vector<Line> extended;
  for (int parent = 0; parent < std::ssize(lines); ++parent) {
    const Line& line = lines[parent];
    state.Load(line.End);
    for (const Escape& escape : FindEscapes(state, state.GetBoard().MaxHeld, effort.Preparations)) {
      Play(state, escape);
      const int preparations = line.Preparations + escape.Preparations();
      extended.push_back({state.Current(), escape, parent, preparations, state.Current().Hash()});
      // The escapes were found from line.End, so each has to start there.
      state.Load(line.End);
    }
  }

  // Sorting comes first so that, of several lines with the same hash, the cheapest is the one
  // kept.
  std::ranges::sort(extended, {}, [](const Line& line) { return std::tuple(line.Cost(), line.Hash, line.Parent); });
  std::vector<Line> kept;
  std::unordered_set<uint64_t> seen;
  for (const Line& line : extended) {
    if (std::ssize(kept) == effort.Width) break;
    if (seen.insert(line.Hash).second) kept.push_back(line);
  }
  return kept;
}

Solution TraceBack(const Board& board, const std::vector<std::vector<Line>>& generations) {
  std::vector<Escape> escapes;
  // Index 0 is the cheapest line of the last generation. Generation 0 is only the starting
  // position and has no escape, so the loop stops before it.
  int index = 0;
  for (size_t generation = generations.size() - 1; generation > 0; --generation) {
    escapes.push_back(generations[generation][index].Last);
    index = generations[generation][index].Parent;
  }
  std::ranges::reverse(escapes);

  Solution solution{.Stuck = CountAnimals(board) - static_cast<int>(escapes.size())};
  BoardState state(board);
  for (const Escape& escape : escapes) {
    for (const Swipe swipe : escape.Swipes()) {
      state.Apply(swipe);
      solution.Moves.push_back(swipe);
      solution.Slides += state.IsPresent(swipe.Piece) ? 1 : 0;
      solution.StackDepth = std::max(solution.StackDepth, state.Current().Held());
    }
  }
  return solution;
}

bool WinsCarelessly(BoardState& state, Random& random) {
  const Board& board = state.GetBoard();
  const auto isMatch = [&](const Escape& escape) { return state.IsHeld(board.Pieces[escape.Animal()].Kind); };
  for (int left = CountAnimals(board); left > 0; --left) {
    // The limit of MaxPieces lets this player take an animal that overfills the stack, which the
    // check after Play counts as a loss.
    std::vector<Escape> escapes = FindEscapes(state, Board::MaxPieces, 0);
    if (escapes.empty()) return false;
    if (std::ranges::any_of(escapes, isMatch)) std::erase_if(escapes, std::not_fn(isMatch));
    Play(state, random.Pick(escapes));
    if (state.Current().Held() > board.MaxHeld) return false;
  }
  return true;
}

}  // namespace

Solution Search(const Board& board, SearchEffort effort) {
  BoardState state(board);
  std::vector<std::vector<Line>> generations{{Line{.End = state.Current()}}};
  while (true) {
    std::vector<Line> lines = Extend(state, generations.back(), effort);
    if (lines.empty()) return TraceBack(board, generations);
    generations.push_back(std::move(lines));
  }
}

std::optional<Solution> Solve(const Board& board) {
  for (const SearchEffort effort : {SearchEffort{16, 0}, SearchEffort{32, 1}, SearchEffort{256, 2}}) {
    Solution solution = Search(board, effort);
    if (solution.Stuck == 0) return solution;
  }
  return std::nullopt;
}

// Each call builds its Random from the same 0, so the rates of two boards can be compared. games
// is the divisor and must be above 0.
float CarelessLossRate(const Board& board, int games) {
  Random random(0);
  BoardState state(board);
  const Arrangement start = state.Current();
  int lost = 0;
  for (int game = 0; game < games; ++game) {
    state.Load(start);
    lost += WinsCarelessly(state, random) ? 0 : 1;
  }
  return static_cast<float>(lost) / static_cast<float>(games);
}

// For example, 10 animals, 4 slides, a depth of 3 and a loss of 0.2 give 5 + 10 + 8 + 9 = 32.
float Difficulty::Rating() const {
  return 0.5f * static_cast<float>(Animals) + 2.5f * static_cast<float>(Slides) +
         4 * static_cast<float>(StackDepth - 1) + 45 * CarelessLoss;
}

Difficulty Measure(const Board& board, const Solution& solution) {
  constexpr int Games = 200;
  // The solution already proves its own depth, so that one is accepted without a search: for depth
  // 3, only 1 and 2 are tried.
  Board smaller = board;
  smaller.MaxHeld = 1;
  while (smaller.MaxHeld < solution.StackDepth && Search(smaller, {32, 1}).Stuck > 0) ++smaller.MaxHeld;
  return {.Animals = CountAnimals(board),
          .Moves = static_cast<int>(solution.Moves.size()),
          .Slides = solution.Slides,
          .StackDepth = smaller.MaxHeld,
          .CarelessLoss = CarelessLossRate(board, Games)};
}

}  // namespace Kelvane::Tools
