#pragma once

#include <string>

#include "engine/base/random.hpp"

namespace Kelvane::Zovavod {

class PlayerProgress;

/// Chooses the hint of the next loading screen, among those that the player can make sense of.
class TipsTagProvider {
 public:
  explicit TipsTagProvider(PlayerProgress& playerProgress) : _playerProgress(playerProgress) {}

  std::string GetTipsTag();

 private:
  PlayerProgress& _playerProgress;
  Random _random = Random::Create();
};

}  // namespace Kelvane::Zovavod
