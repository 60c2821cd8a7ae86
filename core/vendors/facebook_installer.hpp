#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/services/service.hpp"

namespace Kelvane::Core {

class CommonProfile;
class UserConsent;

/// The social network's library, by the operations the game uses. The callback comes later, on the main thread.
class ISocialNetworkSdk {
 public:
  virtual ~ISocialNetworkSdk() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Init(std::function<void()> onInitComplete) = 0;
  virtual void ActivateApp() = 0;
  /// In the library's settings and in its mobile interface alike.
  virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
  /// In the library's settings and in its mobile interface alike.
  virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
};

/// Stands in for the library: it initialises a frame after it is asked, unless `FailInit`, and notes every call in the
/// journal "social-network".
class DesktopSocialNetworkSdk final : public ISocialNetworkSdk {
 public:
  bool IsInitialized() const override { return _initialized; }
  void Init(std::function<void()> onInitComplete) override;
  void ActivateApp() override;
  void SetAutoLogAppEventsEnabled(bool enabled) override;
  void SetAdvertiserIdCollectionEnabled(bool enabled) override;

  bool FailInit = false;

 private:
  bool _initialized = false;
};

/// The ad network's data-use settings, set on the phone's Java side.
class AudienceNetwork {
 public:
  static constexpr std::string_view SettingsClass = "com.facebook.ads.AdSettings";

  static void SetDataProcessingOptions(const std::vector<std::string>& options);
  static void SetDataProcessingOptions(const std::vector<std::string>& options, int32_t country, int32_t state);
};

/// Starts the social network's library and keeps its advertiser-id collection and its ad network's limited data use in
/// line with the privacy answer.
class FacebookInstaller final : public Service {
 public:
  FacebookInstaller(CommonProfile& profile, ISocialNetworkSdk& sdk) : _profile(profile), _sdk(sdk) {}
  static void Describe(Type<FacebookInstaller>& type);
  std::string LogTag() const override { return "Facebook"; }

 private:
  Task<> InitializeAsync() override;
  Task<bool> InitSdk();

  CommonProfile& _profile;
  ISocialNetworkSdk& _sdk;
};

}  // namespace Kelvane::Core
