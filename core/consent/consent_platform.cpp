/*
 * Stands in on the desktop for a phone's consent library, with a popup as the form and the host's
 * preferences as the store. An information update has to succeed before a form can be loaded;
 * showing the form waits for the popup's answer, and that answer is written out as consent strings
 * together with a status. Results go back through callbacks posted to the frame loop, not made
 * within the call that asked.
 */
#include "core/consent/consent_platform.hpp"

#include <nlohmann/json.hpp>

#include "engine/async/frame_loop.hpp"
#include "engine/host/host.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {
namespace {

/// How many digits each consent string of the desktop form has.
constexpr int DigitsOf(std::string_view key) {
  if (key == TcfKeys::SpecialFeaturesOptIns) return 2;
  if (key == TcfKeys::VendorConsents || key == TcfKeys::VendorLegitimateInterests) return 8;
  if (key == TcfKeys::PublisherCustomPurposesConsents || key == TcfKeys::PublisherCustomPurposesLegitimateInterests)
    return 1;
  // The remaining keys get one digit for each purpose.
  return DesktopConsentPlatform::Purposes;
}

/// A callback that a phone's library would make later, from the main loop.
void Later(std::function<void()> callback) { FrameLoop::Post(std::move(callback)); }

}  // namespace

void DescribeEnum(Enum<PrivacyOptionsRequirementStatus>& values) {
  using enum PrivacyOptionsRequirementStatus;
  values.Add(Unknown, "Unknown").Add(NotRequired, "NotRequired").Add(Required, "Required");
}

void ConsentFormPopup::Describe(Type<ConsentFormPopup>& type) {
  using Self = ConsentFormPopup;
  type.Bases<Popup>();
  type.Field("_acceptButton", &Self::_acceptButton);
  type.Field("_declineButton", &Self::_declineButton);
}

void ConsentFormPopup::Initialize() {
  Popup::Initialize();
  KeepWhileShown(_acceptButton->OnClick().Subscribe([this] { Ok(); }));
  // ShowForm takes Ok alone as consent, so this result is stored as a refusal.
  KeepWhileShown(_declineButton->OnClick().Subscribe([this] { HideWithResult(Result::Close); }));
}

/// Shows the platform's form once.
class DesktopConsentPlatform::Form final : public IConsentForm {
 public:
  explicit Form(DesktopConsentPlatform& platform) : _platform(platform) {}

  void Show(std::function<void(const std::string& error)> onDismissed) override {
    // The exchange sets the flag and gives its old value: the first call sees false and shows the
    // popup, a later one sees true and only reports the error. A first attempt that fails uses up
    // the form as well.
    if (std::exchange(_shown, true)) {
      Later([onDismissed] { onDismissed("The form has been shown already"); });
      return;
    }
    _platform.ShowForm(std::move(onDismissed)).Forget();
  }

 private:
  // Not owned: the platform must outlive every form it hands out.
  DesktopConsentPlatform& _platform;
  bool _shown = false;
};

std::string DesktopConsentPlatform::PreferenceKey(std::string_view key) {
  // Follows Android's naming of an app's default shared preferences: the package com.example.game
  // gives "com.example.game_preferences/" and then the key.
  return fmt::format("{}_preferences/{}", Host::Current().Device().PackageName, key);
}

void DesktopConsentPlatform::Note(std::string_view call, std::string_view detail) {
  nlohmann::ordered_json entry = {{"call", call}};
  if (!detail.empty()) entry["detail"] = detail;
  Host::Current().JournalOf("consent-platform").Write(entry);
}

void DesktopConsentPlatform::RequestConsentInfoUpdate(ConsentRequestParameters parameters,
                                                      std::function<void(const std::string& error)> onUpdated) {
  // The age tag goes into the journal only and does not change the outcome here.
  Note("requestConsentInfoUpdate", parameters.TagForUnderAgeOfConsent ? "under age" : "");
  if (!Host::Current().IsNetworkReachable()) {
    Later([onUpdated] { onUpdated("No network connection"); });
    return;
  }
  // Set before the callback is posted, so Status is already current when it runs. A later request
  // without a network leaves the flag set.
  _updated = true;
  Later([onUpdated] { onUpdated({}); });
}

ConsentStatus DesktopConsentPlatform::Status() const {
  // The stored answer comes first, so one given in an earlier run counts before this run has asked
  // for an update.
  if (Host::Current().Preferences().GetString(StatusKey) == "Obtained") return ConsentStatus::Obtained;
  return _updated ? ConsentStatus::Required : ConsentStatus::Unknown;
}

// True after a refusal too: Obtained says that the form was answered, not what the answer was.
bool DesktopConsentPlatform::CanRequestAds() const { return Status() == ConsentStatus::Obtained; }

PrivacyOptionsRequirementStatus DesktopConsentPlatform::PrivacyOptionsRequirement() const {
  return _updated ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::Unknown;
}

void DesktopConsentPlatform::LoadForm(
    std::function<void(std::shared_ptr<IConsentForm> form, const std::string& error)> onLoaded) {
  Note("loadConsentForm");
  if (!_updated) {
    Later([onLoaded] { onLoaded(nullptr, "Consent information has not been updated"); });
    return;
  }
  // Each load makes a new form with its own flag, so showing the popup again takes another load.
  Later([onLoaded, form = std::make_shared<Form>(*this)] { onLoaded(form, {}); });
}

Task<> DesktopConsentPlatform::ShowForm(std::function<void(const std::string& error)> onDismissed) {
  Note("showConsentForm");
  std::string error;
  try {
    const Ref<ConsentFormPopup> popup = co_await _formPanel.LoadPanel();
    const Popup::Result answer = co_await popup->ShowAndWaitForResult();
    // Skipped when loading or showing the popup throws, which leaves the earlier answer and status
    // as they were.
    Store(answer == Popup::Result::Ok);
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  // Reached on success and on failure alike; an empty error means that the form was answered.
  Later([onDismissed, error] { onDismissed(error); });
}

void DesktopConsentPlatform::Store(bool consents) {
  Note("consent", consents ? "all" : "none");
  PreferenceStore& preferences = Host::Current().Preferences();
  for (const std::string_view key : TcfKeys::All) {
    // Repeats one digit to the key's length: a vendor string becomes 11111111 on consent and
    // 00000000 on refusal.
    preferences.SetString(PreferenceKey(key), std::string(static_cast<size_t>(DigitsOf(key)), consents ? '1' : '0'));
  }
  // Written last, so that the status does not say Obtained before the strings are set.
  preferences.SetString(StatusKey, "Obtained");
}

}  // namespace Kelvane::Core
