/*
 * Describes the shared save section field by field, keeps its clock marks and brings older saves
 * up to date. SectionLoaded first corrects loaded values, then migrates levels and bundles, and
 * only at the end subscribes to the values it watches. The clock methods work on PauseTime and
 * LatestMoment; SeeMoment moves the latter forward only, so a clock turned back cannot pull the
 * start of an absence earlier.
 */
#include "core/profile/common_profile.hpp"

#include <algorithm>
#include <cstdint>

#include "core/common/build_info.hpp"
#include "engine/base/log.hpp"

namespace Kelvane::Core {

void CommonProfile::SeeMoment(DateTime now) {
  // The first moment is taken as it is; later ones count only if they are strictly newer.
  if (!LatestMoment || *LatestMoment < now) LatestMoment = now;
}

void CommonProfile::Pause(DateTime now) {
  SeeMoment(now);
  // SeeMoment has just made sure that LatestMoment holds a value. If 12:00 was seen and the clock
  // now says 10:00, the pause is kept as 12:00; a return at 11:00 then counts 0 seconds, and one
  // at 12:05 counts 300.
  PauseTime = *LatestMoment;
}

std::optional<int> CommonProfile::SecondsAway(DateTime now) const {
  if (!PauseTime) return std::nullopt;
  // Counted in ticks, which hold the whole calendar, and clamped before they become a number of seconds.
  const TimeSpan away = std::max(now - *PauseTime, TimeSpan());
  // The cast drops the fraction, so 1.9 seconds away count as 1.
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(away).count();
  // The smaller value is picked in 64 bits, before the narrowing to int; the cap is about 68
  // years.
  return static_cast<int>(std::min<int64_t>(seconds, INT32_MAX));
}

void CommonProfile::Describe(Type<CommonProfile>& type) {
  type.Bases<ProfileSection>();
  type.Field("FirstOpen", &CommonProfile::FirstOpen);
  type.Field("PauseTime", &CommonProfile::PauseTime);
  type.Field("LatestMoment", &CommonProfile::LatestMoment);
  type.Field("GoogleConsent", &CommonProfile::GoogleConsent);
  type.Field("Gdpr", &CommonProfile::Gdpr);
  type.Field("Att", &CommonProfile::Att);
  type.Field("NotificationAccessGranted", &CommonProfile::NotificationAccessGranted);
  type.Field("RateUsAccepted", &CommonProfile::RateUsAccepted);
  type.Field("TotalPlayTime", &CommonProfile::TotalPlayTime).Range(0, MostSavedCount);
  type.Field("Music", &CommonProfile::Music);
  type.Field("Sounds", &CommonProfile::Sounds);
  type.Field("LogsWidgetEnabled", &CommonProfile::LogsWidgetEnabled);
  type.Field("Vibrations", &CommonProfile::Vibrations);
  type.Field("DailyGiftGrade", &CommonProfile::DailyGiftGrade).Range(0, MostSavedCount);
  type.Field("DailyGiftAvailableDate", &CommonProfile::DailyGiftAvailableDate);
  // -1 must stay in range: it is the value that SectionLoaded looks for to fill in the points
  // already shown.
  type.Field("ProgressChestLastPoints", &CommonProfile::ProgressChestLastPoints).Range(-1, MostSavedCount);
  type.Field("ProgressChestGrade", &CommonProfile::ProgressChestGrade).Range(0, MostSavedCount);
  type.Field("ProgressChestPoints", &CommonProfile::ProgressChestPoints).Range(0, MostSavedCount);
  type.Field("ReceivedMonthChests", &CommonProfile::ReceivedMonthChests);
  type.Field("PassedLevels", &CommonProfile::PassedLevels).Range(0, MostSavedCount);
  type.Field("RepeatLevel", &CommonProfile::RepeatLevel).Range(0, MostSavedCount);
  type.Field("RepeatLevelChain", &CommonProfile::RepeatLevelChain).Range(0, MostSavedCount);
  type.Field("LevelsCount", &CommonProfile::LevelsCount).Range(-1, MostSavedCount);
  type.Field("EndlessPromoInfo", &CommonProfile::EndlessPromoInfo);
  type.Field("EndlessPromoDeleteInfo", &CommonProfile::EndlessPromoDeleteInfo);
  type.Field("LevelsInfo", &CommonProfile::LevelsInfo);
  type.Field("SkipAds", &CommonProfile::SkipAds);
  type.Field("PrebidTestMode", &CommonProfile::PrebidTestMode);
  type.Field("RewardedVideoCounter", &CommonProfile::RewardedVideoCounter).Range(0, MostSavedCount);
  type.Field("InterVideoCounter", &CommonProfile::InterVideoCounter).Range(0, MostSavedCount);
  type.Field("PurchasesCounter", &CommonProfile::PurchasesCounter).Range(0, MostSavedCount);
  type.Field("DeliveredStoreOrders", &CommonProfile::DeliveredStoreOrders);
  // Saves of earlier builds named the overlay's states without "Stats"; they are read still.
  type.Field("OverlayFpsState", &CommonProfile::OverlayFpsState).Obsolete();
  type.Field("OverlayRamState", &CommonProfile::OverlayRamState).Obsolete();
  type.Field("OverlayAudioState", &CommonProfile::OverlayAudioState).Obsolete();
  type.Field("OverlayAdvancedState", &CommonProfile::OverlayAdvancedState).Obsolete();
  type.Field("StatsOverlayFpsState", &CommonProfile::OverlayFpsState);
  type.Field("StatsOverlayRamState", &CommonProfile::OverlayRamState);
  type.Field("StatsOverlayAudioState", &CommonProfile::OverlayAudioState);
  type.Field("StatsOverlayAdvancedState", &CommonProfile::OverlayAdvancedState);
  type.Field("RewardedProducts", &CommonProfile::RewardedProducts).Range(0, MostSavedCount);
  type.Field("Collections", &CommonProfile::Collections);
  type.Field("Timers", &CommonProfile::Timers);
  type.Field("NonConsumables", &CommonProfile::NonConsumables);
  type.Field("Wallet", &CommonProfile::Wallet).Range(0, MostSavedCount);
  type.Field("CollectionsCache", &CommonProfile::CollectionsCache);
  type.Field("TimersCache", &CommonProfile::TimersCache);
  // Unlike the wallet itself, the cache may hold amounts below zero.
  type.Field("WalletCache", &CommonProfile::WalletCache).Range(-MostSavedCount, MostSavedCount);
  type.Field("BundleInfo", &CommonProfile::BundleInfo);
  type.Field("DeleteInfo", &CommonProfile::DeleteInfo);
  type.Field("UsedCurrencies", &CommonProfile::UsedCurrencies);
  type.Field("UsedDeepLinks", &CommonProfile::UsedDeepLinks);
  type.Field("ViewedLimitedTimeOffer", &CommonProfile::ViewedLimitedTimeOffer);
  type.Field("ViewedNews", &CommonProfile::ViewedNews);
  type.Field("TakenNewsGifts", &CommonProfile::TakenNewsGifts);
  type.Field("DoneOnce", &CommonProfile::DoneOnce);
  type.Field("ConsentGivenEventSent", &CommonProfile::ConsentGivenEventSent);
  type.Field("Env", &CommonProfile::Env);
  type.Field("MistplayUser", &CommonProfile::MistplayUser);
  type.Field("Email", &CommonProfile::Email);
  type.Field("AdjustSupportNewEvents", &CommonProfile::AdjustSupportNewEvents);
  type.Field("AdjustUniqueEventsSent", &CommonProfile::AdjustUniqueEventsSent);
  type.Field("AdjustRepeatableEventsSent", &CommonProfile::AdjustRepeatableEventsSent).Range(0, MostSavedCount);
  type.Field("LTV", &CommonProfile::LTV).Range(0, MostSavedCount);
}

void CommonProfile::SectionCreated() {
  const bool production = BuildInfo::Info().Environment == Environment::Production;
  Env.Set(production ? Tovrik::Environment::Production : Tovrik::Environment::Staging);
}

void CommonProfile::SectionLoaded() {
  // Both conditions matter: a development build that points at production keeps the environment
  // and the overlay states it loaded.
  if (BuildInfo::Info().Environment == Environment::Production && !BuildInfo::IsDevelopment()) {
    Env.Set(Tovrik::Environment::Production);
    // The list holds pointers, so Set reaches the members themselves.
    for (auto* module : {&OverlayFpsState, &OverlayRamState, &OverlayAudioState, &OverlayAdvancedState}) {
      module->Set(StatsOverlayModuleState::OFF);
    }
  }
  for (auto* audio : {&Music, &Sounds}) {
    // A temporary mute does not outlast a load, while a plain Muted stays as it was.
    if (audio->Value() == AudioState::TemporaryMuted) audio->Set(AudioState::Enabled);
  }
  // With no record of what was shown, the current points count as shown: at 40 points the mark
  // becomes 40, which leaves no gap between the two.
  if (ProgressChestLastPoints.Value() == -1) ProgressChestLastPoints.Set(ProgressChestPoints.Value());
  MigrateLevels();
  MigrateBundles();

  // Subscribed last, so the corrections and migrations above come before these subscriptions
  // exist. The fold calls SubscribeOn once for each value passed; a new field that should be
  // watched here has to be added to the list below.
  const auto saveOnChange = [this](const auto&... values) { (SubscribeOn(values), ...); };
  saveOnChange(Gdpr, Att, NotificationAccessGranted, RateUsAccepted, Music, Sounds, Vibrations, DailyGiftGrade,
               DailyGiftAvailableDate, ProgressChestLastPoints, ProgressChestGrade, ProgressChestPoints, MistplayUser,
               Email, ViewedNews, ConsentGivenEventSent, Env);
}

void CommonProfile::MigrateLevels() {
  // The presence of LevelsInfo marks a save as migrated, so the old counters are copied once and
  // cannot overwrite later progress. An old save with PassedLevels 30 and RepeatLevel 4 gives 30
  // passed on the Common track and 4 on the Repeat track.
  if (!LevelsInfo) {
    auto& tracks = LevelsInfo.emplace();
    // -1 on a fresh install, until the track's levels are counted.
    tracks[DefaultLevelsName::Common].LevelsCount = LevelsCount;
    tracks[DefaultLevelsName::Common].PassedLevels = PassedLevels;
    tracks[DefaultLevelsName::Repeat].PassedLevels = RepeatLevel;
  }
  // Every player has both tracks, whatever the file says.
  for (const std::string& track : {DefaultLevelsName::Common, DefaultLevelsName::Repeat}) {
    // Tracks just migrated are both there, so this fills gaps only in a LevelsInfo that came with
    // the save. The bare index below is what inserts the default entry.
    if (LevelsInfo->contains(track)) continue;
    Log::Warning(fmt::format("The common profile has no \"{}\" levels and starts them afresh", track));
    (*LevelsInfo)[track];
  }
}

void CommonProfile::MigrateBundles() {
  // BundleInfo and DeleteInfo are checked apart, so a save that has one of them still gets the
  // other. Each is created even when there is nothing to move, since its presence is what stops a
  // second migration.
  if (!BundleInfo) {
    auto& bundles = BundleInfo.emplace();
    // The exchange empties the old map while its former content is walked, so the section does not
    // keep the same bundles in both forms.
    for (const auto& [id, promo] : std::exchange(EndlessPromoInfo, {})) {
      // An old Progress of 3 becomes CurrentStep 3, while the new Progress, which can hold bits,
      // keeps its default. OfferKey stays empty, so IsOf accepts the record for any showing, and
      // PaidStages stays at -1, not counted yet.
      bundles[id] = {.Spot = promo.Spot,
                     .ScreenId = promo.ScreenId,
                     .RewardCounterIds = promo.Products,
                     .CurrentStep = promo.Progress};
    }
  }
  if (!DeleteInfo) {
    DeleteInfo.emplace();
    // Only the bundle ids are carried over; the new set has no place for the product names listed
    // under them.
    for (const auto& [id, products] : EndlessPromoDeleteInfo) DeleteInfo->insert(id);
  }
}

}  // namespace Kelvane::Core
