#pragma once

#include "core/profile/profile_section.hpp"
#include "engine/base/ordered_map.hpp"

namespace Kelvane::Zovavod {

/// The boosters that a new player does not see yet.
enum class GameModuleType { NONE, BoosterHint, BoosterShuffle, BoosterLamp, BoosterClock };
void DescribeEnum(Enum<GameModuleType>& values);

/// Which boosters have been unlocked.
class GameModulesProfile final : public Core::ProfileSection {
 public:
  static void Describe(Type<GameModulesProfile>& type);

  Observable<GameModuleType> OnModuleUnlocked() const { return _moduleUnlocked; }
  bool IsModuleUnlocked(GameModuleType module) const { return std::ranges::count(UnlockedModules, module) > 0; }
  /// Does nothing the second time.
  void UnlockModule(GameModuleType module);

  std::vector<GameModuleType> UnlockedModules;
  /// For the modules that unlock only after their occasion has come several times.
  OrderedMap<GameModuleType, int> Attempts;

 private:
  Subject<GameModuleType> _moduleUnlocked;
};

}  // namespace Kelvane::Zovavod
