#pragma once

#include <string>

#include "engine/base/ordered_map.hpp"
#include "engine/scene/node.hpp"
#include "game/core_game/hud/progress_bar.hpp"
#include "game/core_game/rules/level_progress.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane {
class SkeletonAnimation;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// Turns the value of its node's bar into the farmer's mood, with a red pulse for each bump.
class FarmerProgressAnimator final : public Component {
 public:
  static void Describe(Type<FarmerProgressAnimator>& type);

 protected:
  void Awake() override;

 private:
  void Show(const ProgressBar::Change& change);

  Ref<SkeletonAnimation> _skeleton;
  Ref<Graphic> _icon;
  Color _iconRedColor{1, 0, 0};
  std::string _funnyAnim;
  std::string _nervousAnim;
  std::string _scaryAnim;
};

/// Holds the bar of the bumps into the farmer, in levels that have one.
class FarmerIndicator final : public Component {
 public:
  static void Describe(Type<FarmerIndicator>& type);
  void Construct(Container& container, ILevelState& levelState, ILevelProgress& levelProgress,
                 CommonLevelsProgress& levelsProgress);

 private:
  void SetUp(Container& container, const std::string& event);
  void Show(FarmerHits hits);

  Utilities::AssetReference _default;
  /// By the id of a time-limited event.
  OrderedMap<std::string, Utilities::AssetReference> _byEvent;
  Ref<ProgressBar> _bar;
  int _hits = 0;
  ILevelState* _levelState = nullptr;
};

}  // namespace Kelvane::Zovavod
