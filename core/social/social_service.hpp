#pragma once

#include <string>

#include "core/analytics/framework_events.hpp"
#include "engine/async/task.hpp"

namespace Kelvane::Core {

class AnalyticsService;
class CommonProfile;
class ILocalizer;
class SocialConfig;
class UserInfo;

enum class ShareResult { Unknown = 0, Shared = 1, NotShared = 2 };
enum class ContactUsResult { Failed = 0, Success = 1 };

/// The one way out of the game: the share sheet, the support mail, the store page and the privacy policy. Each logs
/// its analytics event. Addresses come from `SocialConfig`, and reach the system through the host.
class SocialService {
 public:
  SocialService(SocialConfig& config, AnalyticsService& analytics, CommonProfile& profile, ILocalizer& localizer,
                UserInfo& userInfo)
      : _config(config), _analytics(analytics), _profile(profile), _localizer(localizer), _userInfo(userInfo) {}

  void OpenPrivacyPolicy();
  void OpenTermsOfUse();
  /// A support mail with the player's device in its body. The host cannot tell whether a mail app took it, so an
  /// address that was handed over counts as success.
  Task<ContactUsResult> OpenContactUs(ContactUsTappedEvent::Source source);
  /// The host's share sheet reports no outcome, so the answer is `Unknown`.
  Task<ShareResult> OpenShareApp();
  /// The store's page of the game; the player counts as having accepted to rate.
  Task<RateReviewShownEvent::Result> OpenRateUsPopup();
  /// "mailto:" with the address, and the subject and body escaped as a form's values are, with "%20" for spaces.
  static std::string MailLink(const std::string& address, const std::string& subject, const std::string& body);

 private:
  std::string ContactUsBody() const;

  SocialConfig& _config;
  AnalyticsService& _analytics;
  CommonProfile& _profile;
  ILocalizer& _localizer;
  UserInfo& _userInfo;
};

}  // namespace Kelvane::Core
