#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "engine/base/math.hpp"
#include "engine/base/random.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane::Tools {

class Session;

/// Does to the game whatever a player's fingers and phone might, and fails as soon as the game logs an error, leaves an
/// animal without a partner, or offers no way back to a level that can be played.
class RandomPlayer {
 public:
  struct Tally {
    int Wins = 0;
    int Losses = 0;
    int Restarts = 0;
  };

  RandomPlayer(Session& session, uint64_t seed) : _session(session), _random(seed) {}

  Tally Play(int inputs);

 private:
  /// Each makes one input, and says what it was.
  std::string SwipePiece();
  std::string SwipeFreePiece();
  std::string SwipeAnywhere();
  std::string TapControl();
  std::string DoubleTapControl();
  std::string TapAnywhere();
  std::string PressBack();
  std::string LeaveAndReturn();
  std::string SwitchNetwork();
  std::string RestartApp();
  std::string JumpToLevel();

  std::string Swipe(const Zovavod::Movable& piece, Zovavod::Direction direction);
  void MakeInput();
  void CountOutcome();
  void CheckInvariants() const;
  void FindWayToLevel();
  Vec2 AnyPoint();
  [[noreturn]] void Fail(std::string_view problem) const;

  Session& _session;
  Random _random;
  Tally _tally;
  int _inputs = 0;
  bool _wasOver = false;
  std::deque<std::string> _recent;
};

}  // namespace Kelvane::Tools
