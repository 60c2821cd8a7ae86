#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/data/levels/movable.hpp"

namespace Kelvane::Tools {

class LiveLevel;
class Session;

/// Plays the level on the screen by swipes, as a careful player would: it follows the solver, and waits until neither
/// the traffic, the farmer nor the wolf can spoil a move.
class LevelPlayer {
 public:
  explicit LevelPlayer(Session& session) : _session(session) {}

  /// Makes so many moves, or fewer if the level ends, and says how many. What it has sent off has then arrived.
  int Play(int moves);
  /// One swipe across a movable, whatever comes of it.
  void Swipe(const Zovavod::Movable& piece, Zovavod::Direction direction);
  /// Runs until every animal and cart stands still, or the level ends.
  void WaitForRest();

 private:
  struct Move {
    std::shared_ptr<Zovavod::Movable> Piece;
    Zovavod::Direction Direction;
    bool Exits = false;
  };

  static std::vector<Move> Plan(const LiveLevel& level);
  static bool IsSafe(const LiveLevel& level, const Move& move);
  /// False when the level ends first.
  bool Make(const Move& move);
  /// False when the level ends first; fails when neither happens.
  bool WaitFor(const std::function<bool(const LiveLevel&)>& condition, std::string_view what);

  Session& _session;
};

}  // namespace Kelvane::Tools
