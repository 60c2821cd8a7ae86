#pragma once

#include <string>
#include <vector>

namespace Kelvane::Core {

/// The season passes as their readers see them. No pass has been built into the game yet, so none is ever active.
class BattlePassService {
 public:
  /// The ids of the passes that run now.
  std::vector<std::string> GetActiveBattlePasses() const { return {}; }
};

}  // namespace Kelvane::Core
