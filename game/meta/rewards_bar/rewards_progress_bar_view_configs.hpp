#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/curve.hpp"
#include "engine/animation/ease.hpp"
#include "engine/base/math.hpp"
#include "engine/base/ordered_map.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "game/data/rewards_bar/rewards_progress_bar_types.hpp"

namespace Kelvane::Zovavod {

/// How the bar fills: a delay per task before it starts, the least width it draws, and its duration and curve.
struct RewardsProgressBarProgressPanelConfig {
  static void Describe(Type<RewardsProgressBarProgressPanelConfig>& type);

  /// Seconds; none for a task without a delay.
  std::optional<float> TryGetFillDelay(RewardsProgressBarTask task) const;
  float MinimumPercentageToDraw() const { return static_cast<float>(MinimumDrawPercent) / 100.f; }

  OrderedMap<RewardsProgressBarTask, float> FillDelays;
  int MinimumDrawPercent = 5;
  float AnimationDuration = 2;
  Curve AnimationCurve;
};

/// One icon that flies from the farm's origin into the bar.
struct IncreaseProgressEffectViewData {
  static void Describe(Type<IncreaseProgressEffectViewData>& type);

  float StartDelay = 0;
  float MoveDelay = 0;
  float StartScaleDuration = 0.2f;
  float StartSoundDelay = 0;
  float Duration = 0.6f;
  /// Both counted from the start of the flight.
  float FinalEffectDelay = 0.5f;
  float FinalSoundDelay = 0.5f;
  float DestroyDelay = 0.2f;
  Vec3 StartOffset{0};
  Ease ScaleEase = Ease::Linear;
  std::string Icon;
  Curve SpeedCurve;
  Curve ScaleCurve;
  Curve MoveXCurve;
};

/// The flying icons of each task, the template that carries one, and the sounds of the start and the end.
struct RewardsProgressBarIncreaseProgressViewConfig {
  static void Describe(Type<RewardsProgressBarIncreaseProgressViewConfig>& type);

  const std::vector<IncreaseProgressEffectViewData>* TryGetEffectViewData(RewardsProgressBarTask task) const;

  OrderedMap<RewardsProgressBarTask, std::vector<IncreaseProgressEffectViewData>> Effects;
  std::string Template;
  std::string StartSoundFx;
  std::string EndSoundFx;
};

/// The swap of the reward's icon, and the picture of each reward.
struct RewardsProgressBarRewardIconPanelConfig {
  static void Describe(Type<RewardsProgressBarRewardIconPanelConfig>& type);

  /// Empty for a kind without one.
  std::string GetRewardIcon(BonusType type) const;

  float ScaleInDuration = 0.2f;
  float ScaleOutDuration = 0.2f;
  float EffectDuration = 1;
  Vec3 ScaledSize{0.2f, 0.2f, 1};
  Ease EffectEase = Ease::InOutCubic;
  /// With "#" and the chest colour's number after it.
  std::string ChestIcon;
  OrderedMap<BonusType, std::string> RewardIcons;
};

struct RewardsProgressBarTaskIconPanelConfig {
  static void Describe(Type<RewardsProgressBarTaskIconPanelConfig>& type);

  std::string GetTaskIcon(RewardsProgressBarTask task) const;

  OrderedMap<RewardsProgressBarTask, std::string> TaskIcons;
};

struct RewardsProgressBarTaskMessageConfig {
  static void Describe(Type<RewardsProgressBarTaskMessageConfig>& type);

  std::string GetTaskLocalizationKey(RewardsProgressBarTask task) const;

  float FadeInOutDuration = 0.4f;
  OrderedMap<RewardsProgressBarTask, std::string> TaskLocalizationKeys;
};

/// The countdown's two looks: a box style, a clock picture and a text style each.
struct RewardsProgressBarTimerPanelConfig {
  static void Describe(Type<RewardsProgressBarTimerPanelConfig>& type);

  std::string RegularBackground;
  std::string RegularClockIcon;
  std::string RegularTextMaterial;
  std::string CautionBackground;
  std::string CautionClockIcon;
  std::string CautionTextMaterial;
};

}  // namespace Kelvane::Zovavod
