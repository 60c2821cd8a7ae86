#pragma once

#include "core/config/config_section.hpp"

namespace Kelvane::Zovavod {

/// The notification that is planned when the player goes quiet with the app open.
struct ComebackLocalNotificationModel {
  static void Describe(Type<ComebackLocalNotificationModel>& type);

  int Time = 5;
  int DailyLimit = 2;
};

struct RevivesLimited {
  static void Describe(Type<RevivesLimited>& type);

  int LevelLimit = 0;
};

/// The game's tunables. Times are seconds and speeds are world units a second. Documents rely on the spellings.
class BalanceConfig final : public Core::ConfigSection {
 public:
  static void Describe(Type<BalanceConfig>& type);

  float AnimalSpeed = 5;
  float FarmerSpeed = 0.5f;
  float WolfWalkSpeed = 1.5f;
  float WolfRunSpeed = 4;
  /// The countdown of the revive button.
  float ReviveTime = 10;
  int RepeatStartLevel = 10;
  /// Without input before the hand points at a free animal, up to level `HandMaxLevel`.
  float HandIdleTime = 5;
  float HandMaxLevel = 9;
  /// After which a tutorial counts as shown.
  int ShowAttempts = 2;
  /// How long a message bubble stays.
  float WindowMinTime = 2;
  float WindowMaxTime = 5;
  bool AutoPauseEnabled = true;
  bool LocalNotificationsEnabled = true;
  ComebackLocalNotificationModel ComebackLocal;
  int ComebackGiftTime = 604800;
  bool HapticDefault = true;
  float ElectricShockDuration = 10;
  bool CartStopsOnRoad = false;
  bool ShowBanner = true;
  int ShowCellFromLevel = 5;
  bool UnlimitedRevives = true;
  int ShowBannerFromLevel = 7;
  std::string BannerBackgroundColor = "transparent";
  int NewsFeedShowLevel = 13;
  RevivesLimited RevivesByRewardLimited;
  /// Passed levels from which the app starts on the meta screen.
  int LevelsBeforeHomeOpen = 1;
  int LevelsToReopenTasks = 3;
  float SwipeSensitivity = 1.05f;
  float MergeSounResetInterval = 4;
  /// The share of its time that a repeated level loses.
  float TimeDecreasePrecent = 0.25f;
  float SecondsBeforeShowBoosters = 1.2f;
  /// How many offer icons animate at once, and how far apart.
  int PlayingAtTheSameTimeLtoCount = 2;
  float PlayingAtTheSameTimeLtoDelaySec = 1;
};

}  // namespace Kelvane::Zovavod
