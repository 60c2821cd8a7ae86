#include "core/social/social_service.hpp"

#include <fmt/format.h>

#include "core/analytics/analytics_service.hpp"
#include "core/app/build_info.hpp"
#include "core/app/user_info.hpp"
#include "core/localization/localizer.hpp"
#include "core/profile/common_profile.hpp"
#include "core/social/social_config.hpp"
#include "engine/base/format.hpp"
#include "engine/base/log.hpp"
#include "engine/host/host.hpp"

namespace Kelvane::Core {
namespace {

constexpr std::string_view ProductName = "Zovavod";

/// Letters, digits and "-._~" stand as they are; everything else, a space too, is a %-code.
std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    if (std::isalnum(byte) || character == '-' || character == '.' || character == '_' || character == '~')
      escaped += character;
    else
      escaped += fmt::format("%{:02X}", byte);
  }
  return escaped;
}

}  // namespace

std::string SocialService::MailLink(const std::string& address, const std::string& subject, const std::string& body) {
  return fmt::format("mailto:{}?subject={}&body={}", address, Escape(subject), Escape(body));
}

void SocialService::OpenTermsOfUse() {
  _analytics.LogEvent(LinkTappedEvent(LinkTappedEvent::LinkType::Terms));
  Host::Current().OpenUrl(_config.TermsOfUseLinkAndroid);
}

void SocialService::OpenPrivacyPolicy() {
  _analytics.LogEvent(LinkTappedEvent(LinkTappedEvent::LinkType::PrivacyPolicy));
  Host::Current().OpenUrl(_config.PrivacyPolicyLinkAndroid);
}

std::string SocialService::ContactUsBody() const {
  const DeviceInfo& device = Host::Current().Device();
  return fmt::format(
      "{}\r\n\r\n\r\nApp Name: {}\r\nApp Version: {}\r\nOS Version: {}\r\nDevice: {}\r\nCountry: {}\r\nClientId: {}",
      _localizer.Translate("contact.us.text"), ProductName, BuildInfo::Info().Version, device.OperatingSystem,
      device.Model, _userInfo.CountryCode.Value(), _userInfo.Id);
}

Task<ContactUsResult> SocialService::OpenContactUs(ContactUsTappedEvent::Source source) {
  _analytics.LogEvent(ContactUsTappedEvent(source));
  Host::Current().OpenUrl(MailLink(_config.MailAddress, std::string(ProductName), ContactUsBody()));
  co_return ContactUsResult::Success;
}

Task<ShareResult> SocialService::OpenShareApp() {
  Host::Current().Share(_config.ShareLinkAndroid);
  co_return ShareResult::Unknown;
}

Task<RateReviewShownEvent::Result> SocialService::OpenRateUsPopup() {
  using Result = RateReviewShownEvent::Result;
  _profile.RateUsAccepted.Set(true);
  Host::Current().OpenUrl(FormatText(_config.RateUsLinkAndroid, Host::Current().Device().PackageName));
  _analytics.LogEvent(RateReviewShownEvent(Result::StoreOpen));
  co_return Result::StoreOpen;
}

}  // namespace Kelvane::Core
