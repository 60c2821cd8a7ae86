#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/panels/panel_interface.hpp"
#include "core/panels/popup.hpp"
#include "core/profile/common_states.hpp"

namespace Kelvane {}  // namespace Kelvane

namespace Kelvane::Core {

/// The preference keys of the IAB Transparency and Consent Framework that a consent form writes: each a string of
/// "0" and "1", one digit per purpose, vendor or feature.
namespace TcfKeys {
inline constexpr std::string_view PurposeConsents = "IABTCF_PurposeConsents";
inline constexpr std::string_view PurposeLegitimateInterests = "IABTCF_PurposeLegitimateInterests";
inline constexpr std::string_view PublisherConsent = "IABTCF_PublisherConsent";
inline constexpr std::string_view PublisherLegitimateInterests = "IABTCF_PublisherLegitimateInterests";
inline constexpr std::string_view PublisherCustomPurposesConsents = "IABTCF_PublisherCustomPurposesConsents";
inline constexpr std::string_view PublisherCustomPurposesLegitimateInterests =
    "IABTCF_PublisherCustomPurposesLegitimateInterests";
inline constexpr std::string_view VendorConsents = "IABTCF_VendorConsents";
inline constexpr std::string_view VendorLegitimateInterests = "IABTCF_VendorLegitimateInterests";
inline constexpr std::string_view SpecialFeaturesOptIns = "IABTCF_SpecialFeaturesOptIns";
inline constexpr std::array<std::string_view, 9> All = {PurposeConsents,
                                                        PurposeLegitimateInterests,
                                                        PublisherConsent,
                                                        PublisherLegitimateInterests,
                                                        PublisherCustomPurposesConsents,
                                                        PublisherCustomPurposesLegitimateInterests,
                                                        VendorConsents,
                                                        VendorLegitimateInterests,
                                                        SpecialFeaturesOptIns};
}  // namespace TcfKeys

/// Whether the player must be offered the privacy options again, as the consent platform tells it.
enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };
void DescribeEnum(Enum<PrivacyOptionsRequirementStatus>& values);

struct ConsentRequestParameters {
  bool TagForUnderAgeOfConsent = false;
};

/// A loaded consent form. It can be shown once; the callback comes when the player has dismissed it.
class IConsentForm {
 public:
  virtual ~IConsentForm() = default;
  virtual void Show(std::function<void(const std::string& error)> onDismissed) = 0;
};

/// The ad platform's consent-management library, which writes the standard consent strings into the app's default
/// preferences. Every callback comes later, on the main thread; an empty error means success.
class IConsentPlatform {
 public:
  virtual ~IConsentPlatform() = default;

  virtual void RequestConsentInfoUpdate(ConsentRequestParameters parameters,
                                        std::function<void(const std::string& error)> onUpdated) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual ConsentStatus Status() const = 0;
  virtual PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const = 0;
  virtual void LoadForm(std::function<void(std::shared_ptr<IConsentForm> form, const std::string& error)> onLoaded) = 0;
};

/// The form as the desktop shows it: Ok consents to every purpose, Close to none.
class ConsentFormPopup final : public Popup {
 public:
  static void Describe(Type<ConsentFormPopup>& type);

 protected:
  void Initialize() override;

 private:
  Ref<Button> _acceptButton;
  Ref<Button> _declineButton;
};

/// Plays a phone's consent platform: the device stands where consent is required, the form is our own popup, the
/// status and the consent strings are kept in the host's preferences, and every call is journalled as
/// "consent-platform". Offline, the information update fails.
class DesktopConsentPlatform final : public Object, public IConsentPlatform {
 public:
  /// The number of purposes of the consent strings that the form writes.
  static constexpr int Purposes = 11;
  static constexpr std::string_view StatusKey = "consent-platform/status";

  explicit DesktopConsentPlatform(IPanelOf<ConsentFormPopup>& formPanel) : _formPanel(formPanel) {}

  void RequestConsentInfoUpdate(ConsentRequestParameters parameters,
                                std::function<void(const std::string& error)> onUpdated) override;
  bool CanRequestAds() const override;
  ConsentStatus Status() const override;
  PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const override;
  void LoadForm(std::function<void(std::shared_ptr<IConsentForm> form, const std::string& error)> onLoaded) override;

  /// Where the Android consent strings live, as the native layer reads them.
  static std::string PreferenceKey(std::string_view key);

 private:
  class Form;

  Task<> ShowForm(std::function<void(const std::string& error)> onDismissed);
  void Store(bool consents);
  static void Note(std::string_view call, std::string_view detail = {});

  IPanelOf<ConsentFormPopup>& _formPanel;
  bool _updated = false;
};

}  // namespace Kelvane::Core
