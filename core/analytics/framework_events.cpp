/*
 * Supplies what the event classes need beyond their declarations: the registration of their
 * schemas, the building of the launch event, and the texts of their enums. An enumerator is
 * registered with its own name and, with one exception, a second text in lower case. Those second
 * texts are spelled out by hand and do not all follow one pattern, so they can't be derived from
 * the names.
 */
#include "core/analytics/framework_events.hpp"

#include <cmath>

#include "engine/di/container.hpp"

namespace Kelvane::Core {
namespace {

/// The first limit that the size is below.
std::string Bucket(int megabytes, std::initializer_list<int> limits) {
  // The limits must ascend, and a size equal to a limit goes to the next one. With 100, 250 and
  // 500, a size of 99 gives "100", 100 gives "250", and 500 gives "many".
  const auto limit = std::ranges::upper_bound(limits, megabytes);
  return limit == limits.end() ? "many" : std::to_string(*limit);
}

}  // namespace

void BindFrameworkEvents(Container& container) {
  // Lists every event class of the header. A new class has to be added here as well, since nothing
  // else in this function finds it.
  BindEventSchemas<AppLaunchEvent, FirstOpenEvent, StartupErrorEvent, MemoryAlertEvent, ExitPopupEvent,
                   SettingsOpenEvent, SettingsCloseEvent, LinkTappedEvent, ShareTappedEvent, ContactUsTappedEvent,
                   RateReviewShownEvent, AttPermissionEvent, NotificationPermissionEvent, NotificationOpenedEvent,
                   GoogleConsentShownEvent, PrivacyPolicyEvent, PrivacyPolicyShownEvent, CampaignShownEvent,
                   CampaignClosedEvent, InterstitialAdEvent, InterstitialFailedEvent, RewardedVideoEvent,
                   RewardedVideoFailedEvent, RewardedVideoRequestEvent, BuyEvent, BuySuccessEvent, BuyFailedEvent,
                   EmailPopupShownEvent, EmailPopupSentEvent, EmailPopupClosedEvent, DailyGiftEvent, ProgressChestEvent,
                   NewsSectionTappedEvent, BattlePassActivateButtonTappedEvent, BattlePassExitEvent,
                   BattlePassOpenedEvent, BattlePassPaidPopupShowedEvent, BattlePassRewardClaimedEvent,
                   BattlePassRewardEarnedEvent, BattlePassRewardTapped, BattlePassTutorShowedEvent>(container);
}

// The values follow the order of the parameter names in the base class, not that of Circumstances:
// internet comes before vibration here. The load time is rounded to hundredths, so 3.14159 becomes
// 314 and then "3.14".
AppLaunchEvent::AppLaunchEvent(const Circumstances& launch)
    : Event("cold", EventValue::Switch(launch.Music == AudioState::Enabled),
            EventValue::Switch(launch.Sound == AudioState::Enabled), EventValue::Switch(launch.Internet),
            EventValue::Switch(launch.Vibration), Bucket(launch.FreeMemory, {100, 250, 500}),
            Bucket(launch.FreeRam, {50, 100, 250, 500}),
            fmt::format("{}", std::nearbyint(launch.LoadTime * 100.0) / 100)) {}

void DescribeEnum(Enum<ExitPopupEvent::ActionType>& values) {
  values.Add(ExitPopupEvent::ActionType::Exit, "Exit", "exit");
  values.Add(ExitPopupEvent::ActionType::Cancel, "Cancel", "cancel");
}

void DescribeEnum(Enum<LinkTappedEvent::LinkType>& values) {
  values.Add(LinkTappedEvent::LinkType::Terms, "Terms", "terms");
  values.Add(LinkTappedEvent::LinkType::PrivacyPolicy, "PrivacyPolicy", "privacy_policy");
  // This text is for the enumerator only. An event made from a string carries that string as its
  // type instead.
  values.Add(LinkTappedEvent::LinkType::Custom, "Custom", "custom");
}

void DescribeEnum(Enum<ContactUsTappedEvent::Source>& values) {
  values.Add(ContactUsTappedEvent::Source::RateReview, "RateReview", "rate_review");
  values.Add(ContactUsTappedEvent::Source::Settings, "Settings", "settings");
}

void DescribeEnum(Enum<RateReviewShownEvent::Result>& values) {
  values.Add(RateReviewShownEvent::Result::Closed, "Closed", "closed");
  values.Add(RateReviewShownEvent::Result::StoreOpen, "StoreOpen", "store_open");
  values.Add(RateReviewShownEvent::Result::MailOpen, "MailOpen", "mail_open");
  values.Add(RateReviewShownEvent::Result::MailNotFound, "MailNotFound", "mail_not_found");
  // Shorter than the name: "invalid_url", with no "store" in it.
  values.Add(RateReviewShownEvent::Result::InvalidStoreUrl, "InvalidStoreUrl", "invalid_url");
}

// Shared by the tracking permission and notification permission events, so a changed text here
// alters both.
void DescribeEnum(Enum<PermissionAction>& values) {
  values.Add(PermissionAction::NotAllowed, "NotAllowed", "not_allowed");
  values.Add(PermissionAction::Allowed, "Allowed", "allowed");
}

void DescribeEnum(Enum<NotificationOpenedEvent::NotificationSourceType>& values) {
  // The one enumerator registered without a second text.
  values.Add(NotificationOpenedEvent::NotificationSourceType::None, "None");
  values.Add(NotificationOpenedEvent::NotificationSourceType::Local, "Local", "local");
  values.Add(NotificationOpenedEvent::NotificationSourceType::Push, "Push", "push");
}

void DescribeEnum(Enum<GoogleConsentShownEvent::OutcomeType>& values) {
  values.Add(GoogleConsentShownEvent::OutcomeType::Consent, "Consent", "consent");
  values.Add(GoogleConsentShownEvent::OutcomeType::Unknown, "Unknown", "unknown");
}

void DescribeEnum(Enum<GoogleConsentShownEvent::SourceType>& values) {
  // One word, with no underscore, unlike "rate_review" or "store_open".
  values.Add(GoogleConsentShownEvent::SourceType::AppLaunch, "AppLaunch", "applaunch");
  values.Add(GoogleConsentShownEvent::SourceType::Settings, "Settings", "settings");
}

namespace BattlePassAnalytics {

// These overloads stay in the namespace of their enums, where lookup by argument type finds them
// from generic code.
void DescribeEnum(Enum<RewardsAvailableType>& values) {
  values.Add(RewardsAvailableType::Available, "Available", "available");
  values.Add(RewardsAvailableType::Unavailable, "Unavailable", "unavailable");
}

void DescribeEnum(Enum<StatusType>& values) {
  values.Add(StatusType::Activated, "Activated", "activated");
  // Has a hyphen where the other texts of several words have underscores.
  values.Add(StatusType::NonActivated, "NonActivated", "non-activated");
}

void DescribeEnum(Enum<TrackType>& values) {
  values.Add(TrackType::Free, "Free", "free");
  values.Add(TrackType::Paid, "Paid", "paid");
}

// Plain Locked is a value of its own beside the two that also tell availability, so a count of
// locked rewards has to add up three texts.
void DescribeEnum(Enum<StateType>& values) {
  values.Add(StateType::Claimed, "Claimed", "claimed");
  values.Add(StateType::Locked, "Locked", "locked");
  values.Add(StateType::LockedAndAvailable, "LockedAndAvailable", "locked_and_available");
  values.Add(StateType::LockedAndUnavailable, "LockedAndUnavailable", "locked_and_unavailable");
}

}  // namespace BattlePassAnalytics

}  // namespace Kelvane::Core
