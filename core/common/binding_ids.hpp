/*
 * Gives each shared binding one constant, so that code using it need not repeat the text. The text
 * is what identifies a binding, and no two constants here have the same one. In the first two
 * groups the text equals the constant's name; in the last it is a separate snake_case id.
 */
#pragma once

#include "engine/base/fixed_text.hpp"

namespace Kelvane::Core::Ids {

// The ids under which the installers bind the app's roots, system panels and campaign screens.

inline constexpr FixedText DebugBackground = "DebugBackground";
inline constexpr FixedText RootTransform = "RootTransform";
inline constexpr FixedText SystemCameraId = "SystemCameraId";
inline constexpr FixedText GamePopupsRootId = "GamePopupsRootId";
inline constexpr FixedText SystemPopupsRootId = "SystemPopupsRootId";
inline constexpr FixedText OverlayPopupsRootId = "OverlayPopupsRootId";

inline constexpr FixedText StaticSplashId = "StaticSplashId";
inline constexpr FixedText ConsentBackgroundId = "ConsentBackgroundId";
inline constexpr FixedText LoadingId = "LoadingId";
inline constexpr FixedText GdprId = "GdprId";
inline constexpr FixedText ConsentFormId = "ConsentFormId";
inline constexpr FixedText ExitId = "ExitId";
inline constexpr FixedText RateId = "RateId";
inline constexpr FixedText SupportId = "SupportId";
inline constexpr FixedText ContactUsAlertId = "ContactUsAlertId";
inline constexpr FixedText ReviewPromptId = "ReviewPromptId";
inline constexpr FixedText SpinId = "SpinId";
inline constexpr FixedText AppSplashId = "AppSplashId";
inline constexpr FixedText ErrorPanelId = "ErrorPanelId";
inline constexpr FixedText InfoPanelId = "InfoPanelId";
inline constexpr FixedText BannerBackgroundId = "BannerBackgroundId";
inline constexpr FixedText PlaceholderAdId = "PlaceholderAdId";
inline constexpr FixedText PlaceholderBannerId = "PlaceholderBannerId";

// From here on the text need not follow the constant's name: StoreId is "default_store" and
// EmailId is "email_creative".
inline constexpr FixedText StoreId = "default_store";
inline constexpr FixedText EmailId = "email_creative";
inline constexpr FixedText NewsFeedId = "default_news_feed";
inline constexpr FixedText DailyGiftId = "daily_gift";
inline constexpr FixedText ProgressChestId = "progress_chest";
inline constexpr FixedText EndlessPromoSuccessId = "endless_promo_success";
// This text and the next end in "offers", though both constants say Bundle; WheelOfferBundleId
// does end in "bundle".
inline constexpr FixedText EndlessPromoIndependentBundleId = "endless_promo_independent_offers";
inline constexpr FixedText EndlessPromoChainBundleId = "endless_promo_chain_offers";
inline constexpr FixedText WheelOfferSuccessId = "wheel_offer_success";
inline constexpr FixedText WheelOfferBundleId = "wheel_offer_bundle";
inline constexpr FixedText DailyChallengeId = "daily_challenge";
inline constexpr FixedText DailyChallengeChestPopupId = "daily_challenge_chest";
// This whole id is also the start of the three below it, so ids have to be compared in full: a
// prefix test for this one would match those too.
inline constexpr FixedText BattlePassId = "default_battle_pass";
inline constexpr FixedText BattlePassInfoId = "default_battle_pass_info";
inline constexpr FixedText BattlePassPromoId = "default_battle_pass_promo";
inline constexpr FixedText BattlePassLtoTemplateId = "default_battle_pass_lto";

}  // namespace Kelvane::Core::Ids
