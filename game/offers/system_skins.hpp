#pragma once

#include <string>

#include "core/ads/ads_countdown_panel.hpp"
#include "core/creatives/email_popup.hpp"
#include "core/panels/error_panel.hpp"
#include "core/social/social_popups.hpp"

namespace Kelvane {
class Button;
class SkeletonAnimation;
}  // namespace Kelvane

namespace Kelvane::Core {
class AnalyticsService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {
class AutoShowPopupSoundHandler;
class LtoProfile;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Zovavod::Error {

/// The game's error popup: it plays its popup sound only for the bonus errors, not for a failure or a lost connection.
class CustomErrorPanel final : public Core::ErrorPanel {
 public:
  static void Describe(Type<CustomErrorPanel>& type);

  /// Whether an error of this description plays the popup sound.
  static bool PlaysSound(const std::string& descriptionKey);

 protected:
  void Initialize() override;

 private:
  Ref<AutoShowPopupSoundHandler> _autoShowPopupSound;
};

/// An OK button that stands in for the error popup's retry button whenever that is not shown.
class ErrorPanelOkButton final : public Component {
 public:
  static void Describe(Type<ErrorPanelOkButton>& type);

 protected:
  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  void Follow();

  Ref<Core::ErrorPanel> _errorPanel;
  Ref<Button> _retryButton;
  Ref<Button> _okButton;
};

}  // namespace Kelvane::Zovavod::Error

namespace Kelvane::Zovavod::Email {

/// The game's e-mail popup: its flags open and wave, and a close other than by its close button or the back key, as
/// after a sent address, takes the e-mail offer off the farm.
class ZovavodEmailPopup final : public Core::EmailPopup {
 public:
  static void Describe(Type<ZovavodEmailPopup>& type);
  void Construct(LtoProfile& ltoProfile) { _ltoProfile = &ltoProfile; }

 protected:
  void Initialize() override;

 private:
  Task<> PlayFlags();

  Ref<SkeletonAnimation> _skeletonFlags;
  std::string _openFlagsName = "open";
  std::string _idleFlagsName = "idle";
  LtoProfile* _ltoProfile = nullptr;
};

}  // namespace Kelvane::Zovavod::Email

namespace Kelvane::Zovavod::AdsCountdown {

/// The game's countdown before an interstitial, which reports each time it shows.
class CustomAdsCountdownPanel final : public Core::AdsCountdownPanel {
 public:
  static void Describe(Type<CustomAdsCountdownPanel>& type);
  void Construct(Core::AnalyticsService& analyticsService) { _analyticsService = &analyticsService; }

 protected:
  void Initialize() override;

 private:
  Core::AnalyticsService* _analyticsService = nullptr;
};

}  // namespace Kelvane::Zovavod::AdsCountdown

namespace Kelvane::Zovavod::Rate {

/// The game's rate popup: its close buttons fade in after the delay instead of appearing at once.
class ZovavodRatePopup final : public Core::RatePopup {
 public:
  static void Describe(Type<ZovavodRatePopup>& type);
  void Construct(Core::SocialConfig& config) { _config = &config; }

 protected:
  void StartCloseButtonTimer() override;

 private:
  Core::SocialConfig* _config = nullptr;
};

}  // namespace Kelvane::Zovavod::Rate
