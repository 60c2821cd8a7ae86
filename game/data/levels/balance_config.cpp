#include "game/data/levels/balance_config.hpp"

namespace Kelvane::Zovavod {

void ComebackLocalNotificationModel::Describe(Type<ComebackLocalNotificationModel>& type) {
  type.Field("time", &ComebackLocalNotificationModel::Time);
  type.Field("daily_limit", &ComebackLocalNotificationModel::DailyLimit);
}

void RevivesLimited::Describe(Type<RevivesLimited>& type) { type.Field("level_limit", &RevivesLimited::LevelLimit); }

void BalanceConfig::Describe(Type<BalanceConfig>& type) {
  type.Bases<ConfigSection>();
  type.Field("AnimalSpeed", &BalanceConfig::AnimalSpeed).Remote("animalSpeed");
  type.Field("FarmerSpeed", &BalanceConfig::FarmerSpeed);
  type.Field("WolfWalkSpeed", &BalanceConfig::WolfWalkSpeed);
  type.Field("WolfRunSpeed", &BalanceConfig::WolfRunSpeed);
  type.Field("ReviveTime", &BalanceConfig::ReviveTime).Remote("reviveTime");
  type.Field("RepeatStartLevel", &BalanceConfig::RepeatStartLevel).Remote("initial_repeat_level");
  type.Field("HandIdleTime", &BalanceConfig::HandIdleTime).Remote("tutorialHandIdleTime");
  type.Field("HandMaxLevel", &BalanceConfig::HandMaxLevel).Remote("tutorialHandMaxLevel");
  type.Field("ShowAttempts", &BalanceConfig::ShowAttempts).Remote("tutorialShowAttempts");
  type.Field("WindowMinTime", &BalanceConfig::WindowMinTime).Remote("tutorialWindowMinTime");
  type.Field("WindowMaxTime", &BalanceConfig::WindowMaxTime).Remote("tutorialWindowMaxTime");
  type.Field("AutoPauseEnabled", &BalanceConfig::AutoPauseEnabled).Remote("autopause_enabled");
  type.Field("LocalNotificationsEnabled", &BalanceConfig::LocalNotificationsEnabled)
      .Remote("local_notifications_enabled");
  type.Field("ComebackLocal", &BalanceConfig::ComebackLocal).Remote("comeback_local");
  type.Field("ComebackGiftTime", &BalanceConfig::ComebackGiftTime).Remote("comeback_gift");
  type.Field("HapticDefault", &BalanceConfig::HapticDefault).Remote("haptic_on_by_default");
  type.Field("ElectricShockDuration", &BalanceConfig::ElectricShockDuration).Remote("electric_shock_duration");
  type.Field("CartStopsOnRoad", &BalanceConfig::CartStopsOnRoad).Remote("cart_stops_on_road");
  type.Field("ShowBanner", &BalanceConfig::ShowBanner).Remote("showBanner");
  type.Field("ShowCellFromLevel", &BalanceConfig::ShowCellFromLevel).Remote("show_cell_from_level");
  type.Field("UnlimitedRevives", &BalanceConfig::UnlimitedRevives).Remote("unlimited_revives");
  type.Field("ShowBannerFromLevel", &BalanceConfig::ShowBannerFromLevel).Remote("show_banner_level_number");
  type.Field("BannerBackgroundColor", &BalanceConfig::BannerBackgroundColor).Remote("banner_background_color");
  type.Field("NewsFeedShowLevel", &BalanceConfig::NewsFeedShowLevel).Remote("show_newsfeed_from_level");
  type.Field("RevivesByRewardLimited", &BalanceConfig::RevivesByRewardLimited).Remote("revives_by_reward_limited");
  type.Field("LevelsBeforeHomeOpen", &BalanceConfig::LevelsBeforeHomeOpen);
  type.Field("LevelsToReopenTasks", &BalanceConfig::LevelsToReopenTasks);
  type.Field("SwipeSensitivity", &BalanceConfig::SwipeSensitivity);
  type.Field("MergeSounResetInterval", &BalanceConfig::MergeSounResetInterval);
  type.Field("TimeDecreasePrecent", &BalanceConfig::TimeDecreasePrecent);
  type.Field("SecondsBeforeShowBoosters", &BalanceConfig::SecondsBeforeShowBoosters);
  type.Field("PlayingAtTheSameTimeLtoCount", &BalanceConfig::PlayingAtTheSameTimeLtoCount);
  type.Field("PlayingAtTheSameTimeLtoDelaySec", &BalanceConfig::PlayingAtTheSameTimeLtoDelaySec);
}

}  // namespace Kelvane::Zovavod
