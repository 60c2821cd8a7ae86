#pragma once

#include "game/data/levels/movable.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/level_sketch.hpp"

namespace Kelvane::Zovavod {

/// The whole game, playing a sketched level in place of one of the campaign's, for a player who knows every booster.
class LevelTest : public GameTest {
 protected:
  static constexpr int LevelNumber = 60;

  void Open(const LevelInfo& level);
  void Open(const std::vector<std::string>& rows) { Open(SketchLevel(rows)); }
  /// Each pair stands in a row that is open at both ends: ids 0 to 5 on the right, their partners 6 to 11 on the left.
  void OpenSixPairs();
  /// Closes the game and comes back to the level, without waiting for it to take swipes.
  void QuitAndResume();

  /// By its id.
  std::shared_ptr<Movable> Piece(int id);
  const Movables& Field();
  const Movables& Stack();
  int Count(BonusType booster);
  /// As the driver names it.
  std::string State();

  /// Swipes each piece and waits for all to come to rest.
  void Send(std::initializer_list<int> ids, std::string_view direction);
  bool RunUntil(const std::function<bool()>& condition, float seconds = 30) {
    return _session.RunUntil(condition, seconds);
  }
  /// Waits for the lose popup, and gives the reason that was reported.
  std::string AwaitLoss();
  void Revive();
  void ExpectWinnable();
};

}  // namespace Kelvane::Zovavod
