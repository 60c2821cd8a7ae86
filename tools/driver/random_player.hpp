#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/math.hpp"
#include "engine/base/random.hpp"
#include "game/data/levels/movable.hpp"

namespace Kelvane::Tools {

class Session;

/// Does to the game whatever a player's fingers and phone might, in levels and on the farm, and fails as soon as the
/// game logs an error, leaves an animal without a partner, loses or doubles stars, or offers no way back to a level
/// that can be played or to the farm.
class RandomPlayer {
 public:
  struct Tally {
    int Wins = 0;
    int Losses = 0;
    int Restarts = 0;
    /// Tasks of the farm bought.
    int Purchases = 0;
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
  void CheckInvariants();
  /// Stars held and stars spent on tasks never fall, and rise only by what the level entered last pays.
  void CheckStars();
  void FindWayToLevel();
  Vec2 AnyPoint();
  [[noreturn]] void Fail(std::string_view problem) const;

  Session& _session;
  Random _random;
  Tally _tally;
  int _inputs = 0;
  bool _wasOver = false;
  /// Of stars held and spent when last looked at; none right after a jump, which starts another player.
  /// Whose stars the books below keep: "" for the farm's, else an event mode's.
  std::string _starsMode;
  std::optional<int> _starsTotal;
  int _starsSpent = 0;
  /// What the level entered last may still pay.
  int _starsOwed = 0;
  bool _wasPlaying = false;
  bool _wasInLevel = false;
  /// The farm's stars are recounted when its screen first comes up after a start, which may have landed in a mode.
  bool _farmShownSinceStart = false;
  std::deque<std::string> _recent;
};

}  // namespace Kelvane::Tools
