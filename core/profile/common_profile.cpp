#include "core/profile/common_profile.hpp"

#include "core/app/build_info.hpp"

namespace Kelvane::Core {

void CommonProfile::Describe(Type<CommonProfile>& type) {
  type.Bases<ProfileSection>();
  type.Field("FirstOpen", &CommonProfile::FirstOpen);
  type.Field("PauseTime", &CommonProfile::PauseTime);
  type.Field("GoogleConsent", &CommonProfile::GoogleConsent);
  type.Field("Gdpr", &CommonProfile::Gdpr);
  type.Field("Att", &CommonProfile::Att);
  type.Field("NotificationAccessGranted", &CommonProfile::NotificationAccessGranted);
  type.Field("RateUsAccepted", &CommonProfile::RateUsAccepted);
  type.Field("TotalPlayTime", &CommonProfile::TotalPlayTime);
  type.Field("Music", &CommonProfile::Music);
  type.Field("Sounds", &CommonProfile::Sounds);
  type.Field("LogsWidgetEnabled", &CommonProfile::LogsWidgetEnabled);
  type.Field("Vibrations", &CommonProfile::Vibrations);
  type.Field("DailyGiftGrade", &CommonProfile::DailyGiftGrade);
  type.Field("DailyGiftAvailableDate", &CommonProfile::DailyGiftAvailableDate);
  type.Field("ProgressChestLastPoints", &CommonProfile::ProgressChestLastPoints);
  type.Field("ProgressChestGrade", &CommonProfile::ProgressChestGrade);
  type.Field("ProgressChestPoints", &CommonProfile::ProgressChestPoints);
  type.Field("PassedLevels", &CommonProfile::PassedLevels);
  type.Field("RepeatLevel", &CommonProfile::RepeatLevel);
  type.Field("RepeatLevelChain", &CommonProfile::RepeatLevelChain);
  type.Field("LevelsCount", &CommonProfile::LevelsCount);
  type.Field("EndlessPromoInfo", &CommonProfile::EndlessPromoInfo);
  type.Field("EndlessPromoDeleteInfo", &CommonProfile::EndlessPromoDeleteInfo);
  type.Field("LevelsInfo", &CommonProfile::LevelsInfo);
  type.Field("SkipAds", &CommonProfile::SkipAds);
  type.Field("RewardedVideoCounter", &CommonProfile::RewardedVideoCounter);
  type.Field("InterVideoCounter", &CommonProfile::InterVideoCounter);
  type.Field("StatsOverlayFpsState", &CommonProfile::StatsOverlayFpsState);
  type.Field("StatsOverlayRamState", &CommonProfile::StatsOverlayRamState);
  type.Field("StatsOverlayAudioState", &CommonProfile::StatsOverlayAudioState);
  type.Field("StatsOverlayAdvancedState", &CommonProfile::StatsOverlayAdvancedState);
  type.Field("RewardedProducts", &CommonProfile::RewardedProducts);
  type.Field("Collections", &CommonProfile::Collections);
  type.Field("Timers", &CommonProfile::Timers);
  type.Field("NonConsumables", &CommonProfile::NonConsumables);
  type.Field("Wallet", &CommonProfile::Wallet);
  type.Field("CollectionsCache", &CommonProfile::CollectionsCache);
  type.Field("TimersCache", &CommonProfile::TimersCache);
  type.Field("WalletCache", &CommonProfile::WalletCache);
  type.Field("BundleInfo", &CommonProfile::BundleInfo);
  type.Field("DeleteInfo", &CommonProfile::DeleteInfo);
  type.Field("UsedCurrencies", &CommonProfile::UsedCurrencies);
  type.Field("UsedDeepLinks", &CommonProfile::UsedDeepLinks);
  type.Field("ViewedLimitedTimeOffer", &CommonProfile::ViewedLimitedTimeOffer);
  type.Field("ViewedNews", &CommonProfile::ViewedNews);
  type.Field("ConsentGivenEventSent", &CommonProfile::ConsentGivenEventSent);
  type.Field("Env", &CommonProfile::Env);
  type.Field("MistplayUser", &CommonProfile::MistplayUser);
  type.Field("Email", &CommonProfile::Email);
  type.Field("AdjustSupportNewEvents", &CommonProfile::AdjustSupportNewEvents);
  type.Field("AdjustUniqueEventsSent", &CommonProfile::AdjustUniqueEventsSent);
  type.Field("AdjustRepeatableEventsSent", &CommonProfile::AdjustRepeatableEventsSent);
  type.Field("LTV", &CommonProfile::LTV);
}

void CommonProfile::SectionCreated() {
  const bool production = BuildInfo::Info().Environment == Environment::Production;
  Env.Set(production ? Tovrik::Environment::Production : Tovrik::Environment::Staging);
}

void CommonProfile::SectionLoaded() {
  if (BuildInfo::Info().Environment == Environment::Production && !BuildInfo::IsDevelopment()) {
    Env.Set(Tovrik::Environment::Production);
    for (auto* module :
         {&StatsOverlayFpsState, &StatsOverlayRamState, &StatsOverlayAudioState, &StatsOverlayAdvancedState}) {
      module->Set(StatsOverlayModuleState::OFF);
    }
  }
  for (auto* audio : {&Music, &Sounds}) {
    if (audio->Value() == AudioState::TemporaryMuted) audio->Set(AudioState::Enabled);
  }
  if (ProgressChestLastPoints.Value() == -1) ProgressChestLastPoints.Set(ProgressChestPoints.Value());
  MigrateLevels();
  MigrateBundles();

  const auto saveOnChange = [this](const auto&... values) { (SubscribeOn(values), ...); };
  saveOnChange(Gdpr, Att, NotificationAccessGranted, RateUsAccepted, Music, Sounds, Vibrations, DailyGiftGrade,
               DailyGiftAvailableDate, ProgressChestLastPoints, ProgressChestGrade, ProgressChestPoints, MistplayUser,
               Email, ViewedNews, ConsentGivenEventSent, Env);
}

void CommonProfile::MigrateLevels() {
  if (LevelsInfo) return;
  auto& tracks = LevelsInfo.emplace();
  tracks[DefaultLevelsName::Common].LevelsCount = LevelsCount;
  tracks[DefaultLevelsName::Common].PassedLevels = PassedLevels;
  tracks[DefaultLevelsName::Repeat].PassedLevels = RepeatLevel;
}

void CommonProfile::MigrateBundles() {
  if (!BundleInfo) {
    auto& bundles = BundleInfo.emplace();
    for (const auto& [id, promo] : std::exchange(EndlessPromoInfo, {})) {
      bundles[id] = {.Spot = promo.Spot,
                     .ScreenId = promo.ScreenId,
                     .RewardCounterIds = promo.Products,
                     .CurrentStep = promo.Progress};
    }
  }
  if (!DeleteInfo) {
    DeleteInfo.emplace();
    for (const auto& [id, products] : EndlessPromoDeleteInfo) DeleteInfo->insert(id);
  }
}

}  // namespace Kelvane::Core
