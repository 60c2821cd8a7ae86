/*
 * Lists the game's tunables for the configuration reader. Each Field ties a document name to a
 * member, Range gives the bounds for its value, and Remote adds a second name for the same
 * setting. The defaults are the member initializers in the header, so a change to a range has to
 * be compared with them.
 */
#include "game/data/levels/balance_config.hpp"

#include "core/profile/profile_section.hpp"

namespace Kelvane::Zovavod {
namespace {

// Tied to the shared limit for settings in seconds, so changing that limit also moves the bounds
// of the comeback notification and the comeback gift.
constexpr double Day = Core::MostSettingSeconds;
/// More than any track has, and less than a save holds.
constexpr double Levels = 100'000;

}  // namespace

void ComebackLocalNotificationModel::Describe(Type<ComebackLocalNotificationModel>& type) {
  // At least one second, while the daily limit below may be 0.
  type.Field("time", &ComebackLocalNotificationModel::Time).Range(1, Day);
  type.Field("daily_limit", &ComebackLocalNotificationModel::DailyLimit).Range(0, 100);
}

void RevivesLimited::Describe(Type<RevivesLimited>& type) {
  type.Field("level_limit", &RevivesLimited::LevelLimit).Range(0, 1000);
}

void BalanceConfig::Describe(Type<BalanceConfig>& type) {
  type.Bases<ConfigSection>();
  // The speeds start above zero, since a figure with speed 0 would never arrive. Each range stands
  // alone: nothing here keeps WolfRunSpeed above WolfWalkSpeed.
  type.Field("AnimalSpeed", &BalanceConfig::AnimalSpeed).Range(0.01, 1000).Remote("animalSpeed");
  type.Field("FarmerSpeed", &BalanceConfig::FarmerSpeed).Range(0.05, 10);
  type.Field("WolfWalkSpeed", &BalanceConfig::WolfWalkSpeed).Range(0.1, 20);
  type.Field("WolfRunSpeed", &BalanceConfig::WolfRunSpeed).Range(0.1, 50);
  type.Field("ReviveTime", &BalanceConfig::ReviveTime).Range(1, Core::MostSettingSeconds).Remote("reviveTime");
  // Remote names follow no single pattern: some are in camel case, some in snake case, and this
  // one also orders its words differently. They cannot be derived from the member and must be kept
  // letter for letter.
  type.Field("RepeatStartLevel", &BalanceConfig::RepeatStartLevel).Range(0, Levels).Remote("initial_repeat_level");
  type.Field("HandIdleTime", &BalanceConfig::HandIdleTime)
      .Range(0, Core::MostSettingSeconds)
      .Remote("tutorialHandIdleTime");
  // Held as a float, unlike the other level settings, so a fraction such as 9.5 also fits.
  type.Field("HandMaxLevel", &BalanceConfig::HandMaxLevel).Range(0, Levels).Remote("tutorialHandMaxLevel");
  // Capped like the counts in a save, so that a saved count can still reach it.
  type.Field("ShowAttempts", &BalanceConfig::ShowAttempts)
      .Range(0, Core::MostSavedCount)
      .Remote("tutorialShowAttempts");
  // The two window times are bounded separately, so the ranges alone do not ensure that the
  // minimum is below the maximum.
  type.Field("WindowMinTime", &BalanceConfig::WindowMinTime)
      .Range(0, Core::MostSettingSeconds)
      .Remote("tutorialWindowMinTime");
  type.Field("WindowMaxTime", &BalanceConfig::WindowMaxTime)
      .Range(0, Core::MostSettingSeconds)
      .Remote("tutorialWindowMaxTime");
  type.Field("AutoPauseEnabled", &BalanceConfig::AutoPauseEnabled).Remote("autopause_enabled");
  type.Field("LocalNotificationsEnabled", &BalanceConfig::LocalNotificationsEnabled)
      .Remote("local_notifications_enabled");
  type.Field("ComebackLocal", &BalanceConfig::ComebackLocal).Remote("comeback_local");
  // The default of 604800 is 7 times 86400 seconds, a week.
  type.Field("ComebackGiftTime", &BalanceConfig::ComebackGiftTime).Range(0, 365 * Day).Remote("comeback_gift");
  type.Field("HapticDefault", &BalanceConfig::HapticDefault).Remote("haptic_on_by_default");
  type.Field("ElectricShockDuration", &BalanceConfig::ElectricShockDuration)
      .Range(0, Core::MostSettingSeconds)
      .Remote("electric_shock_duration");
  type.Field("CartStopsOnRoad", &BalanceConfig::CartStopsOnRoad).Remote("cart_stops_on_road");
  type.Field("ShowBanner", &BalanceConfig::ShowBanner).Remote("showBanner");
  type.Field("ShowCellFromLevel", &BalanceConfig::ShowCellFromLevel).Range(0, Levels).Remote("show_cell_from_level");
  type.Field("UnlimitedRevives", &BalanceConfig::UnlimitedRevives).Remote("unlimited_revives");
  type.Field("ShowBannerFromLevel", &BalanceConfig::ShowBannerFromLevel)
      .Range(0, Levels)
      .Remote("show_banner_level_number");
  type.Field("BannerBackgroundColor", &BalanceConfig::BannerBackgroundColor).Remote("banner_background_color");
  type.Field("NewsFeedShowLevel", &BalanceConfig::NewsFeedShowLevel)
      .Range(0, Levels)
      .Remote("show_newsfeed_from_level");
  type.Field("RevivesByRewardLimited", &BalanceConfig::RevivesByRewardLimited).Remote("revives_by_reward_limited");
  // From here on the settings have no Remote name, like the farmer's and the wolf's speeds above.
  type.Field("LevelsBeforeHomeOpen", &BalanceConfig::LevelsBeforeHomeOpen).Range(0, Levels);
  type.Field("LevelsToReopenTasks", &BalanceConfig::LevelsToReopenTasks).Range(0, Levels);
  type.Field("SwipeSensitivity", &BalanceConfig::SwipeSensitivity).Range(0.1, 10);
  type.Field("MergeSounResetInterval", &BalanceConfig::MergeSounResetInterval).Range(0, 60);
  // The cap leaves a repeated level at least a tenth of its time. With the default of 0.25, a
  // level of 100 seconds loses 25 and keeps 75; at 0.9 it would keep 10.
  type.Field("TimeDecreasePrecent", &BalanceConfig::TimeDecreasePrecent).Range(0, 0.9);
  type.Field("SecondsBeforeShowBoosters", &BalanceConfig::SecondsBeforeShowBoosters).Range(0, 10);
  type.Field("PlayingAtTheSameTimeLtoCount", &BalanceConfig::PlayingAtTheSameTimeLtoCount).Range(0, 100);
  type.Field("PlayingAtTheSameTimeLtoDelaySec", &BalanceConfig::PlayingAtTheSameTimeLtoDelaySec).Range(0, 60);
}

}  // namespace Kelvane::Zovavod
