/*
 * Runs the player's ways out of the game and reports how they ended. The platform interfaces
 * answer through callbacks; each call here gets a CompletionSource that the callback completes, so
 * the flows read as plain awaits. The flows nest: a declined rating can lead to the support popup,
 * that to the support mail, and a mail that no app took to the alert with the address, with each
 * result handed back up. Two flags keep the rating flow and the support popup from running twice
 * at once.
 */
#include "core/social/social_service.hpp"

#include <fmt/format.h>

#include "core/analytics/analytics_service.hpp"
#include "core/common/build_info.hpp"
#include "core/common/user_info.hpp"
#include "core/localization/localizer.hpp"
#include "core/navigation/application_helper.hpp"
#include "core/profile/common_profile.hpp"
#include "core/social/social_config.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/disposable.hpp"
#include "engine/base/format.hpp"
#include "engine/base/log.hpp"
#include "engine/host/host.hpp"
#include "engine/render/bitmap.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

class ConfigService;

void SocialService::Describe(Type<SocialService>& type) {
  type.Bases<Service>();
  RequireService<ConfigService>(type);
}
namespace {

constexpr std::string_view ProductName = "Zovavod";

/// Letters, digits and "-._~" stand as they are; everything else, a space too, is a %-code.
std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    // The cast matters: std::isalnum is undefined for a negative char, which bytes above 127 can
    // be. Escaping goes byte by byte, so a UTF-8 "é" becomes "%C3%A9" and a line break "%0D%0A".
    const auto byte = static_cast<unsigned char>(character);
    if (std::isalnum(byte) || character == '-' || character == '.' || character == '_' || character == '~')
      escaped += character;
    else
      escaped += fmt::format("%{:02X}", byte);
  }
  return escaped;
}

// Whatever is not Android, the editor included, takes the other side of the choices made with
// this: the iOS pages for terms and privacy, and an empty share text.
bool OnAndroid() { return Host::Current().Platform() == RuntimePlatform::Android; }

}  // namespace

std::string SocialService::MailLink(const std::string& address, const std::string& subject, const std::string& body) {
  return fmt::format("mailto:{}?subject={}&body={}", address, Escape(subject), Escape(body));
}

// Cuts at the first "/" and then drops the part before the package's first dot. A package without
// a dot is kept whole, so "app/.Main" gives "app"; with nothing before the "/", the target comes
// back unchanged.
std::string SocialService::ShortShareTarget(const std::string& target) {
  const size_t slash = target.find('/');
  if (slash == std::string::npos) return target;
  const std::string package = target.substr(0, slash);
  if (package.empty()) return target;
  const size_t dot = package.find('.');
  return dot == std::string::npos ? package : package.substr(dot + 1);
}

// Launches only after a request without error, as the prompt has two steps. The editor gets a
// short wait and false, with no prompt at all. True says that the prompt ran, not that the player
// wrote a review.
Task<bool> RateUsNativeWrapper::RequestAppReview() {
  if (Host::Current().Platform() == RuntimePlatform::Editor) {
    co_await Delay(0.03f, Clock::Real);
    co_return false;
  }
  // The callback keeps its own copy of the source, which shares its state with this one, so it can
  // complete the task whenever it comes.
  CompletionSource<std::string> requested;
  _prompt.RequestReviewFlow([requested](const std::string& error) mutable { requested.TrySetResult(error); });
  if (!(co_await requested.GetTask()).empty()) co_return false;
  CompletionSource<std::string> launched;
  _prompt.LaunchReviewFlow([launched](const std::string& error) mutable { launched.TrySetResult(error); });
  co_return (co_await launched.GetTask()).empty();
}

void SocialService::OpenTermsOfUse() {
  _analytics.LogEvent(LinkTappedEvent(LinkTappedEvent::LinkType::Terms));
  Host::Current().OpenUrl(OnAndroid() ? _config.TermsOfUseLinkAndroid : _config.TermsOfUseLinkIOS);
}

void SocialService::OpenPrivacyPolicy() {
  _analytics.LogEvent(LinkTappedEvent(LinkTappedEvent::LinkType::PrivacyPolicy));
  Host::Current().OpenUrl(OnAndroid() ? _config.PrivacyPolicyLinkAndroid : _config.PrivacyPolicyLinkIOS);
}

std::string SocialService::ContactUsBody() const {
  const DeviceInfo& device = Host::Current().Device();
  // Two empty lines part the translated text from the device data. The line ends are "\r\n", the
  // form that a mailto body calls for, and MailLink escapes them.
  return fmt::format(
      "{}\r\n\r\n\r\nApp Name: {}\r\nApp Version: {}\r\nOS Version: {}\r\nDevice: {}\r\nCountry: {}\r\nClientId: {}",
      _localizer.Translate("contact.us.text"), ProductName, BuildInfo::Info().Version, device.OperatingSystem,
      device.Model, _userInfo.CountryCode.Value(), _userInfo.Id);
}

// The tap is logged before the outcome is known. Success means that a mail app took the address,
// not that a mail was sent; Failed comes back only after the player has closed the alert.
Task<ContactUsResult> SocialService::OpenContactUs(ContactUsTappedEvent::Source source) {
  _analytics.LogEvent(ContactUsTappedEvent(source));
  CompletionSource<bool> composed;
  _mailClient.Compose(MailLink(_config.MailAddress, std::string(ProductName), ContactUsBody()),
                      [composed](bool opened) mutable { composed.TrySetResult(opened); });
  if (co_await composed.GetTask()) co_return ContactUsResult::Success;
  const Ref<ContactUsAlertPanel> alert = co_await _contactUsAlert.LoadPanel();
  co_await alert->ShowAndWaitForHideAsync();
  co_return ContactUsResult::Failed;
}

Task<std::pair<SupportPopupResult, ContactUsResult>> SocialService::OpenSupportPopup() {
  // A call while the popup is open returns at once and looks like a player who declined. Failed in
  // the second half only means that no mail was tried, so callers have to read the first half
  // first.
  if (_supportRunning) co_return std::pair{SupportPopupResult::Closed, ContactUsResult::Failed};
  _supportRunning = true;
  // Resets the flag on every way out, an exception included; otherwise one failed load would block
  // the popup for good.
  const Disposable running([this] { _supportRunning = false; });
  const Ref<SupportPopup> popup = co_await _supportPopup.LoadPanel();
  if (co_await popup->ShowAndWaitForResult() == SupportPopupResult::Closed) {
    co_return std::pair{SupportPopupResult::Closed, ContactUsResult::Failed};
  }
  const ContactUsResult mail = co_await OpenContactUs(ContactUsTappedEvent::Source::RateReview);
  co_return std::pair{SupportPopupResult::NeedSupport, mail};
}

Task<ShareResult> SocialService::OpenShareApp() { return OpenShareApp(ShareSheet{}); }

Task<ShareResult> SocialService::OpenShareApp(const Bitmap& image) {
  ShareSheet sheet;
  const std::filesystem::path file = Host::Current().DataFolder() / "cache" / "share" / "Image.png";
  try {
    std::filesystem::create_directories(file.parent_path());
    image.SavePng(file);
    // Set only after the picture is written, so a failure leaves the path empty and the share goes
    // on without a file.
    sheet.File = file;
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("[Social]: The picture to share cannot be written: {}", failure.what()));
  }
  return OpenShareApp(std::move(sheet));
}

Task<ShareResult> SocialService::OpenShareApp(std::filesystem::path file) {
  return OpenShareApp(ShareSheet{.Text = {}, .File = std::move(file)});
}

// The other overloads end here. The sheet's text is always set here, so a text from the caller
// does not survive; only the file does.
Task<ShareResult> SocialService::OpenShareApp(ShareSheet sheet) {
  sheet.Text = OnAndroid() ? _config.ShareLinkAndroid : std::string();
  CompletionSource<std::pair<ShareResult, std::string>> done;
  _shareSheet.Show(sheet, [done](ShareResult result, std::string target) mutable {
    done.TrySetResult(std::pair{result, std::move(target)});
  });
  const auto [result, target] = co_await done.GetTask();
  // Both NotShared and Unknown go back to the caller without an event.
  if (result == ShareResult::Shared) _analytics.LogEvent(ShareTappedEvent(ShortShareTarget(target)));
  co_return result;
}

std::string SocialService::StoreLink() const {
  if (Host::Current().Platform() == RuntimePlatform::Editor) return _config.RateUsLinkEditor;
  return FormatText(_config.RateUsLinkAndroid, Host::Current().Device().PackageName);
}

// Two facts choose the path. Never accepted and no custom popup: straight to the in-app prompt.
// Never accepted with the custom popup on: the game's popup first, then the in-app prompt.
// Accepted before: the game's popup, then the store page. A "no" in the popup can lead to the
// support question instead.
Task<SocialService::RateResult> SocialService::OpenRateUsPopup() {
  // A second request while the flow runs, as a second tap on the rate button, starts nothing.
  if (_rateUsRunning) co_return RateResult::Closed;
  _rateUsRunning = true;
  const Disposable running([this] { _rateUsRunning = false; });
  RateResult result = RateResult::Closed;
  bool rate = !_profile.RateUsAccepted.Value() && !_config.RateUsCustomPopup;
  if (!rate) {
    const Ref<RatePopup> popup = co_await _ratePopup.LoadPanel();
    rate = co_await popup->ShowAndWaitForResult() == RatePopupResult::RateSuccess;
    if (!rate && _config.RateUsSupportEnabled) {
      const auto [support, mail] = co_await OpenSupportPopup();
      // If the player declines support as well, the result stays Closed.
      if (support == SupportPopupResult::NeedSupport) {
        result = mail == ContactUsResult::Success ? RateResult::MailOpen : RateResult::MailNotFound;
      }
    }
  }
  if (rate) {
    Tovrik::TovrikManager::TrackClickFor(Tovrik::CampaignType::RateReview);
    result = RateResult::StoreOpen;
    if (_profile.RateUsAccepted.Value()) {
      const std::string link = StoreLink();
      if (link.empty()) {
        result = RateResult::InvalidStoreUrl;
      } else {
        // The wait lasts until the player is back in the game, so the event below is logged after
        // the return. It also keeps the link alive for the lambda, which holds it by reference.
        co_await ApplicationHelper::CallAndWaitForApplicationRestore([&link] { Host::Current().OpenUrl(link); });
      }
    } else {
      // Saved before the prompt runs and whatever it answers, so the next call takes the store
      // page path. The result stays StoreOpen even if the prompt fails.
      _profile.RateUsAccepted.Set(true);
      (void)co_await _review.RequestAppReview();
    }
  }
  _analytics.LogEvent(RateReviewShownEvent(result));
  co_return result;
}

}  // namespace Kelvane::Core
