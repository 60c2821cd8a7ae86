#pragma once

#include <string>
#include <utility>

#include "core/analytics/framework_events.hpp"
#include "core/common/binding_ids.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/services/service.hpp"
#include "core/social/social_platform.hpp"
#include "core/social/social_popups.hpp"
#include "engine/async/task.hpp"

namespace Kelvane {
class Bitmap;
}  // namespace Kelvane

namespace Kelvane::Core {

class AnalyticsService;
class CommonProfile;
class ILocalizer;
class SocialConfig;
class UserInfo;

enum class ContactUsResult { Failed = 0, Success = 1 };

/// The store's in-app review prompt, requested and then launched.
class RateUsNativeWrapper {
 public:
  explicit RateUsNativeWrapper(IReviewPrompt& prompt) : _prompt(prompt) {}
  /// True when the prompt was launched without error.
  Task<bool> RequestAppReview();

 private:
  IReviewPrompt& _prompt;
};

/// The one way out of the game: the share sheet, the support mail, the rate-us flow and the terms and privacy pages.
/// Each logs its analytics event and reports how it ended. Addresses come from `SocialConfig` and reach the system
/// through the host's vendors, never a shell.
class SocialService : public Service {
 public:
  using RateResult = RateReviewShownEvent::Result;

  static void Describe(Type<SocialService>& type);
  std::string LogTag() const override { return "Social"; }

  SocialService(SocialConfig& config, AnalyticsService& analytics, CommonProfile& profile, ILocalizer& localizer,
                UserInfo& userInfo, IShareSheet& shareSheet, IMailClient& mailClient, IReviewPrompt& reviewPrompt,
                Named<IPanelOf<RatePopup>, Ids::RateId> ratePopup,
                Named<IPanelOf<SupportPopup>, Ids::SupportId> supportPopup,
                Named<IPanelOf<ContactUsAlertPanel>, Ids::ContactUsAlertId> contactUsAlert)
      : _config(config),
        _analytics(analytics),
        _profile(profile),
        _localizer(localizer),
        _userInfo(userInfo),
        _shareSheet(shareSheet),
        _mailClient(mailClient),
        _review(reviewPrompt),
        _ratePopup(ratePopup),
        _supportPopup(supportPopup),
        _contactUsAlert(contactUsAlert) {}

  void OpenPrivacyPolicy();
  void OpenTermsOfUse();
  /// A support mail with the player's device in its body. Without a mail app the alert tells the address.
  Task<ContactUsResult> OpenContactUs(ContactUsTappedEvent::Source source);
  /// The support question, and the support mail when the player asks for it.
  Task<std::pair<SupportPopupResult, ContactUsResult>> OpenSupportPopup();
  /// The share sheet with the platform's share link; a share is logged with the short name of its target.
  Task<ShareResult> OpenShareApp();
  Task<ShareResult> OpenShareApp(ShareSheet sheet);
  /// With the picture, handed over as the file "Image.png"; a picture that cannot be written is left out.
  Task<ShareResult> OpenShareApp(const Bitmap& image);
  /// With the file, when the path is not empty.
  Task<ShareResult> OpenShareApp(std::filesystem::path file);
  /// A player who never accepted to rate goes to the in-app review prompt (or the game's rate popup, when the
  /// custom popup is on); later the game's popup leads to the store page.
  Task<RateResult> OpenRateUsPopup();

  /// "mailto:" with the address, and the subject and body escaped as a form's values are, with "%20" for spaces.
  static std::string MailLink(const std::string& address, const std::string& subject, const std::string& body);
  /// "com.example.app/.Activity" becomes "example.app"; a target without "/" stays as it is.
  static std::string ShortShareTarget(const std::string& target);

 private:
  std::string ContactUsBody() const;
  Task<> Rate();
  /// The store page of the platform; empty where there is none.
  std::string StoreLink() const;

  SocialConfig& _config;
  AnalyticsService& _analytics;
  CommonProfile& _profile;
  ILocalizer& _localizer;
  UserInfo& _userInfo;
  IShareSheet& _shareSheet;
  IMailClient& _mailClient;
  RateUsNativeWrapper _review;
  IPanelOf<RatePopup>& _ratePopup;
  IPanelOf<SupportPopup>& _supportPopup;
  IPanelOf<ContactUsAlertPanel>& _contactUsAlert;
  bool _rateUsRunning = false;
  bool _supportRunning = false;
};

}  // namespace Kelvane::Core
