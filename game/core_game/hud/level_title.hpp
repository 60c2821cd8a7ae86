#pragma once

#include <string>

#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {
class CommonProfile;
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CommonLevelsProgress;
class ILevelState;
struct LevelInfo;
struct TokenArgs;

/// The plate with the level's number. It shares its row with the bars, and has the middle when there are none.
class LevelTitle final : public Component {
 public:
  static void Describe(Type<LevelTitle>& type);
  void Construct(ILevelState& levelState, TokenArgs& args, CommonLevelsProgress& levelsProgress,
                 Core::CommonProfile& profile, Core::ILocalizer& localizer);

 private:
  void SetUp(const LevelInfo& level);
  std::string Caption() const;

  Ref<Text> _levelText;
  /// Stands where the title does when it is alone.
  Ref<RectTransform> _middle;
  TokenArgs* _args = nullptr;
  CommonLevelsProgress* _levelsProgress = nullptr;
  Core::CommonProfile* _profile = nullptr;
  Core::ILocalizer* _localizer = nullptr;
};

}  // namespace Kelvane::Zovavod
