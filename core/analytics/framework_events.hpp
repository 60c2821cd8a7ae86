/*
 * Declares a small class for each analytics event, with the event's name and parameter names fixed
 * as template arguments of the base. Values go to the constructor by position, in the order of
 * those names. Some classes inherit the base's constructors, while others declare their own to
 * admit only certain types or to fill in a fixed text. The class matters beyond its name, because
 * AnalyticsService keeps added parameters by exact class.
 */
#pragma once

#include <string>

#include "core/analytics/analytics_event.hpp"
#include "core/marketing/product_source.hpp"
#include "core/profile/common_states.hpp"

namespace Kelvane {
class Container;
}  // namespace Kelvane

namespace Kelvane::Core {

// Registers the schemas of all the events below with the container.
void BindFrameworkEvents(Container& container);

// The app

struct AppLaunchEvent
    : Event<"app_launch", "type", "music", "sound", "internet", "vibro", "free_memory", "free_ram", "load_time"> {
  /// Sizes are megabytes.
  struct Circumstances {
    // Reported as on only for AudioState::Enabled; any other state counts as off, and the same
    // goes for Sound.
    AudioState Music;
    AudioState Sound;
    bool Vibration;
    bool Internet;
    // Reported as a range and not as the number: 180 is sent as "250", the first limit above it.
    int FreeMemory;
    // Has one more limit at the low end than FreeMemory: 30 is sent as "50" here but as "100"
    // there.
    int FreeRam;
    // BaseApp passes Time::Real() as read when the game starts. It is sent rounded to two
    // decimals.
    float LoadTime;
  };

  /// Every launch that is reported is a cold one.
  explicit AppLaunchEvent(const Circumstances& launch);
};

// Sent by AnalyticsService while it initialises, when the session value is 1.
struct FirstOpenEvent : Event<"first_open"> {
  using Event::Event;
};
struct StartupErrorEvent : Event<"startup_error", "message", "stack_trace"> {
  using Event::Event;
};
struct MemoryAlertEvent : Event<"memory_alert_shown"> {
  using Event::Event;
};

struct ExitPopupEvent : Event<"exit_popup_shown", "result"> {
  enum class ActionType { Exit, Cancel };
  // The friend declaration ties the overload to this class, so that lookup by argument type finds
  // it for the nested enum without a declaration at namespace scope.
  friend void DescribeEnum(Enum<ActionType>& values);
  // Takes the enum alone, so a free text can't end up as the result.
  explicit ExitPopupEvent(ActionType result) : Event(result) {}
};

// Settings, links, sharing and rating

struct SettingsOpenEvent : Event<"settings_open"> {
  using Event::Event;
};
struct SettingsCloseEvent : Event<"settings_close"> {
  using Event::Event;
};

struct LinkTappedEvent : Event<"links_tapped", "type"> {
  enum class LinkType { Terms, PrivacyPolicy, Custom };
  friend void DescribeEnum(Enum<LinkType>& values);
  // Sends one of the registered texts, such as "privacy_policy" for PrivacyPolicy.
  explicit LinkTappedEvent(LinkType link) : Event(link) {}
  // Sends the given text itself as the type, so the values of "type" are not limited to those of
  // the enum.
  explicit LinkTappedEvent(std::string customLink) : Event(std::move(customLink)) {}
};

// The app's name is sent under "result", and the source is fixed as "settings", so a share from
// another place would need a constructor of its own.
struct ShareTappedEvent : Event<"sharing_tapped", "result", "source"> {
  explicit ShareTappedEvent(std::string appName) : Event(std::move(appName), "settings") {}
};

struct ContactUsTappedEvent : Event<"contact_us_tapped", "source"> {
  enum class Source { RateReview, Settings };
  friend void DescribeEnum(Enum<Source>& values);
  explicit ContactUsTappedEvent(Source source) : Event(source) {}
};

struct RateReviewShownEvent : Event<"rate_review_shown", "result"> {
  enum class Result { Closed, StoreOpen, MailOpen, MailNotFound, InvalidStoreUrl };
  friend void DescribeEnum(Enum<Result>& values);
  explicit RateReviewShownEvent(Result result) : Event(result) {}
};

// Consent and notifications

enum class PermissionAction { NotAllowed, Allowed };
// Declared at namespace scope because the enum belongs to no class and serves both permission
// events below.
void DescribeEnum(Enum<PermissionAction>& values);

struct AttPermissionEvent : Event<"att_permission", "action"> {
  explicit AttPermissionEvent(PermissionAction action) : Event(action) {}
};

struct NotificationPermissionEvent : Event<"notification_permission", "action"> {
  explicit NotificationPermissionEvent(PermissionAction action) : Event(action) {}
};

struct NotificationOpenedEvent : Event<"notification_opened", "type", "id"> {
  enum class NotificationSourceType { None, Local, Push };
  friend void DescribeEnum(Enum<NotificationSourceType>& values);
  // The type comes first and the id second, as in the parameter names.
  NotificationOpenedEvent(NotificationSourceType type, std::string id) : Event(type, std::move(id)) {}
};

// Sends the outcome twice over: as one of two texts, and as a bare number under "outcome_tech",
// which is passed on unchanged.
struct GoogleConsentShownEvent : Event<"cmp_show", "outcome", "outcome_tech", "source"> {
  enum class OutcomeType { Consent, Unknown };
  enum class SourceType { AppLaunch, Settings };
  friend void DescribeEnum(Enum<OutcomeType>& values);
  // The two overloads are told apart by the enum in the argument's type alone.
  friend void DescribeEnum(Enum<SourceType>& values);
  GoogleConsentShownEvent(OutcomeType outcome, int outcomeTech, SourceType source)
      : Event(outcome, outcomeTech, source) {}
};

struct PrivacyPolicyEvent : Event<"privacy_policy"> {
  using Event::Event;
};
struct PrivacyPolicyShownEvent : Event<"privacy_policy_shown"> {
  using Event::Event;
};

// Campaigns, ads and purchases

struct CampaignShownEvent : Event<"campaign_shown", "source", "campaign"> {
  using Event::Event;
};
// Has the parameters of CampaignShownEvent in the same order, so a closing can be matched with its
// showing.
struct CampaignClosedEvent : Event<"campaign_closed", "source", "campaign"> {
  using Event::Event;
};
struct InterstitialAdEvent : Event<"interstitial_video", "source"> {
  using Event::Event;
};
struct InterstitialFailedEvent : Event<"interstitial_failed", "source"> {
  using Event::Event;
};
struct RewardedVideoEvent : Event<"rewarded_video", "source"> {
  using Event::Event;
};
struct RewardedVideoFailedEvent : Event<"rewarded_video_failed", "source"> {
  using Event::Event;
};
// The request, the video and its failure are three events with the same single "source", so they
// can be compared by source.
struct RewardedVideoRequestEvent : Event<"rewarded_video_request", "source"> {
  using Event::Event;
};
struct BuyEvent : Event<"buy", "source", "id"> {
  using Event::Event;
};
struct BuySuccessEvent : Event<"buy_success", "source", "id"> {
  using Event::Event;
};
// Keeps "source" and "id" in the places they have in the other two purchase events and adds the
// reason last.
struct BuyFailedEvent : Event<"buy_fail", "source", "id", "reason"> {
  using Event::Event;
};
struct EmailPopupShownEvent : Event<"email_popup_shown"> {
  using Event::Event;
};
struct EmailPopupSentEvent : Event<"email_popup_sent"> {
  using Event::Event;
};
struct EmailPopupClosedEvent : Event<"email_popup_closed"> {
  using Event::Event;
};
struct DailyGiftEvent : Event<"daily_gift"> {
  using Event::Event;
};
struct ProgressChestEvent : Event<"progress_chest"> {
  using Event::Event;
};

struct NewsSectionTappedEvent : Event<"news_section_tapped", "source", "id"> {
  // The typed source keeps free texts out, while the id may be any string.
  NewsSectionTappedEvent(ProductSource source, std::string id) : Event(source, std::move(id)) {}
};

// The season pass

namespace BattlePassAnalytics {
// These enums stand outside the event classes because several pass events have parameters of the
// same kind.
enum class RewardsAvailableType { Available, Unavailable };
enum class StatusType { Activated, NonActivated };
enum class TrackType { Free, Paid };
enum class StateType { Claimed, Locked, LockedAndAvailable, LockedAndUnavailable };
void DescribeEnum(Enum<RewardsAvailableType>& values);
void DescribeEnum(Enum<StatusType>& values);
void DescribeEnum(Enum<TrackType>& values);
void DescribeEnum(Enum<StateType>& values);
}  // namespace BattlePassAnalytics

// The pass events don't agree on the order of their parameters: rewards come before the stage here
// and in BattlePassOpenedEvent, but after it in BattlePassExitEvent. As values go by position,
// arguments copied from one to another would land under the wrong names.
struct BattlePassActivateButtonTappedEvent : Event<"battle_pass_activate_button_tapped", "rewards", "stage"> {
  using Event::Event;
};
struct BattlePassExitEvent : Event<"battle_pass_exit", "status", "stage", "rewards"> {
  using Event::Event;
};
struct BattlePassOpenedEvent : Event<"battle_pass_opened", "status", "rewards", "stage"> {
  using Event::Event;
};
struct BattlePassPaidPopupShowedEvent : Event<"battle_pass_paid_popup_showed", "source", "rewards", "stage"> {
  using Event::Event;
};
struct BattlePassRewardClaimedEvent : Event<"battle_pass_reward_claimed", "track", "stage", "status"> {
  using Event::Event;
};
// Has no "track", unlike the claimed event, so the stage is the first value here.
struct BattlePassRewardEarnedEvent : Event<"battle_pass_reward_earned", "stage", "status"> {
  using Event::Event;
};
// Ends in "state" where the claimed event ends in "status"; StateType and StatusType are likewise
// separate enums with different texts.
struct BattlePassRewardTapped : Event<"battle_pass_reward_tapped", "track", "stage", "state"> {
  using Event::Event;
};
struct BattlePassTutorShowedEvent : Event<"battle_pass_tutor_showed", "source"> {
  using Event::Event;
};

}  // namespace Kelvane::Core
