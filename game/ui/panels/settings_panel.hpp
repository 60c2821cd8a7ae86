#pragma once

#include <functional>
#include <string>

#include "core/marketing/campaign_result.hpp"
#include "core/panels/error_panel.hpp"
#include "core/panels/panel.hpp"

namespace Kelvane {
class Button;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class AudioInvoker;
class CommonProfile;
class GoogleConsent;
class HapticInvoker;
class ICampaignRunner;
class ILocalizer;
class SocialService;
class VibrationService;
template <class TPanel>
class IPanelOf;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class SwitchToggle;

/// The framework's settings screen: switches for music, sound and vibration that write the saved settings at once,
/// and rows that hand over to sharing, rating, the documents, support, the privacy options and the remove-ads offer.
/// It is initialised once, so it is loaded anew for each showing.
class SettingsPanel final : public Core::Panel {
 public:
  /// The campaign spot of the remove-ads offer.
  static constexpr const char* NoAdsSpot = "no_ads";

  static void Describe(Type<SettingsPanel>& type);
  void Construct(Core::ICampaignRunner& campaignRunner, Core::SocialService& socialService,
                 Core::CommonProfile& commonProfile, Core::GoogleConsent& googleConsent, Core::ILocalizer& localizer,
                 Core::IPanelOf<Core::ErrorPanel>& errorPanel, Core::VibrationService& vibrationService);

  void UpdateTogglesState();
  void UpdateRemoveAdsButtonStateIfNeeded();
  /// Runs the request again for as long as the player answers an error with Retry.
  Task<Core::CampaignResult> CampaignResultHandler(std::function<Task<Core::CampaignResult>()> request);
  Task<Core::ErrorPanel::Result> ErrorResultHandler(Core::CampaignResult result);

 protected:
  void Initialize() override;
  void DeInitialize() override;
  void OnEnable() override;

 private:
  void BindToggle(const Ref<SwitchToggle>& toggle, std::function<void(bool)> write, bool haptic);
  void BindButton(const Ref<Button>& button, std::function<void()> action);
  void PlayFeedback(bool haptic);
  Task<> OnShare();
  Task<> OnRateUs();
  void OnTerms();
  void OnPrivacy();
  Task<> OnContactUs();
  Task<> OnGoogleConsent();
  Task<> RemoveAds();
  void Localize(const Ref<Text>& label, const std::string& key) const;

  Ref<Core::AudioInvoker> _soundInvoker;
  Ref<Core::HapticInvoker> _hapticInvoker;
  Ref<SwitchToggle> _musicToggle;
  Ref<SwitchToggle> _soundToggle;
  Ref<SwitchToggle> _hapticToggle;
  Ref<Button> _shareButton;
  Ref<Button> _rateUsButton;
  Ref<Button> _termsButton;
  Ref<Button> _privacyButton;
  Ref<Button> _contactUsButton;
  Ref<Button> _googleConsentButton;
  Ref<Button> _removeAdsButton;
  Ref<Text> _titleLabel;
  Ref<Text> _musicLabel;
  Ref<Text> _soundLabel;
  Ref<Text> _vibrationLabel;
  Ref<Text> _shareAppLabel;
  Ref<Text> _rateUsLabel;
  Ref<Text> _termsLabel;
  Ref<Text> _privacyLabel;
  Ref<Text> _contactUsLabel;
  Ref<Text> _googleConsentLabel;
  std::string _titleKey = "settings";
  std::string _musicKey = "music";
  std::string _soundKey = "sound";
  std::string _vibrationKey = "vibration";
  std::string _shareAppKey = "share.app";
  std::string _rateUsKey = "rate.us";
  std::string _termsKey = "terms.of.use";
  std::string _privacyKey = "privacy.policy";
  std::string _contactUsKey = "contact.us";
  std::string _googleConsentKey = "manage.privacy.settings";

  Core::ICampaignRunner* _campaignRunner = nullptr;
  Core::SocialService* _socialService = nullptr;
  Core::CommonProfile* _commonProfile = nullptr;
  Core::GoogleConsent* _googleConsent = nullptr;
  Core::ILocalizer* _localizer = nullptr;
  Core::IPanelOf<Core::ErrorPanel>* _errorPanel = nullptr;
  Core::VibrationService* _vibrationService = nullptr;
  DisposableSet _compositeDisposable;
};

}  // namespace Kelvane::Zovavod
