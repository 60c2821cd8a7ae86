/*
 * Lists the fields of a track's progress that are saved, each with the range that a loaded value
 * must keep to.
 */
#include "core/profile/levels_info.hpp"

#include "core/profile/profile_section.hpp"
#include "engine/describe/type.hpp"

namespace Kelvane::Core {

void LevelsInfo::Describe(Type<LevelsInfo>& type) {
  type.Field("PassedLevels", &LevelsInfo::PassedLevels).Range(0, MostSavedCount);
  // The only count here that may be -1. IsFinished() is then true even with 0 levels passed, as 0
  // >= -1, and CurrentLevelNumber() gives -1.
  type.Field("LevelsCount", &LevelsInfo::LevelsCount).Range(-1, MostSavedCount);
  type.Field("RandomLevelsChain", &LevelsInfo::RandomLevelsChain).Range(0, MostSavedCount);
  type.Field("CompletedLevelsCount", &LevelsInfo::CompletedLevelsCount).Range(0, MostSavedCount);
  // Starts at 1 to agree with the field's default, so a saved 0 is out of range.
  type.Field("LevelAttempts", &LevelsInfo::LevelAttempts).Range(1, MostSavedCount);
}

}  // namespace Kelvane::Core
