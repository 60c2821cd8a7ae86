#pragma once

#include <optional>
#include <vector>

#include "tools/levels/solver/board_state.hpp"

namespace Kelvane::Tools {

/// Swipes that get animals out, in order.
struct Solution {
  std::vector<Swipe> Moves;
  /// The moves that end inside the paddock.
  int Slides = 0;
  /// The most entries that wait in the stack at once.
  int StackDepth = 0;
  /// The animals that are still in the paddock afterwards.
  int Stuck = 0;
};

/// How hard a search looks.
struct SearchEffort {
  /// The lines of play that are followed side by side.
  int Width = 1;
  /// See FindEscapes.
  int Preparations = 0;
};

/// The best play that a beam search finds, which may leave animals stuck.
Solution Search(const Board& board, SearchEffort effort);

/// A win without boosters. The search widens until it finds one, but is not exhaustive: it can miss a win that
/// needs more than three swipes to free one animal, which no player would enjoy finding either.
std::optional<Solution> Solve(const Board& board);

/// The share of games lost by a player who takes a match when one is free, and otherwise any animal that is.
float CarelessLossRate(const Board& board, int games);

/// How hard a level is.
struct Difficulty {
  int Animals = 0;
  int Moves = 0;
  int Slides = 0;
  /// The smallest stack with which the solver wins.
  int StackDepth = 0;
  float CarelessLoss = 0;

  /// The measures as one number, for comparing levels.
  float Rating() const;
};

Difficulty Measure(const Board& board, const Solution& solution);

}  // namespace Kelvane::Tools
