/*
 * Registers the progress fields under fixed names, so a renamed string stops matching data keyed
 * by the old one, whatever the member is called.
 */
#include "core/levels/levels_info.hpp"

#include "engine/describe/type.hpp"

namespace Kelvane::Core {

void LevelsInfo::Describe(Type<LevelsInfo>& type) {
  type.Field("PassedLevels", &LevelsInfo::PassedLevels);
  type.Field("LevelsCount", &LevelsInfo::LevelsCount);
  type.Field("RandomLevelsChain", &LevelsInfo::RandomLevelsChain);
  type.Field("CompletedLevelsCount", &LevelsInfo::CompletedLevelsCount);
  type.Field("LevelAttempts", &LevelsInfo::LevelAttempts);
}

}  // namespace Kelvane::Core
