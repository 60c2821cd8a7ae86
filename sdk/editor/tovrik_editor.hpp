#pragma once

#include <memory>

#include "sdk/tovrik_config.hpp"
#include "sdk/tovrik_platform_api.hpp"

namespace Kelvane::Tovrik {

/// The SDK where there is no plugin: answers from its data source, or nothing without one; tracks nothing; reports
/// the configuration and the features loaded after the source's delays. Main thread only.
class TovrikEditor final : public TovrikPlatformAPI {
 public:
  // The source may be null, and the object shares its ownership.
  explicit TovrikEditor(std::shared_ptr<TovrikEditorMoq> moq);
  ~TovrikEditor() override;

  void CompleteOffer(const std::string& offerName) override;
  std::vector<LtoInfo> ActiveLtoOffers() override;

  // The enum is qualified because this method hides its name inside the class; the limits and the
  // authorization status need the same.
  Tovrik::Environment Environment() const override { return _environment; }
  // This setter and those below only store a value for the matching getter; no other method here
  // reads it, so changing one has no further effect.
  void SetEnvironment(Tovrik::Environment environment) override { _environment = environment; }
  bool IsLoggingEnabled() const override { return _loggingEnabled; }
  void SetLoggingEnabled(bool enabled) override { _loggingEnabled = enabled; }
  std::string ReferrerId() const override { return _referrerId; }
  void SetReferrerId(const std::string& id) override { _referrerId = id; }
  std::string AdjustId() const override { return _adjustId; }
  void SetAdjustId(const std::string& id) override { _adjustId = id; }
  bool IsPortrait() const override;
  // A default-constructed value, as no sync takes place.
  ContextSyncTime LastContextSyncTime() const override { return {}; }
  Tovrik::Limits Limits() const override;
  // Empty until InitializeSdk has run.
  std::string ClientId() const override { return _clientId; }
  // Sessions are not counted, so the number stays at zero.
  int SessionNumber() const override { return 0; }
  Tovrik::AuthorizationStatus AuthorizationStatus() const override { return _authorizationStatus; }
  void SetAuthorizationStatus(Tovrik::AuthorizationStatus status) override { _authorizationStatus = status; }

  std::string DefaultFeatures() const override;
  std::string CurrentFeatures() const override;

  // Turns true at the start of InitializeSdk, before the configuration is reported, and nothing
  // turns it back. Code that needs the configuration should wait for OnConfigLoaded instead.
  bool IsSdkInitialized() const override { return _initialized; }
  /// An empty client id is none, and the device's id stands in for it.
  void InitializeSdk(const std::string& appName, const std::string& configPath, const std::string& clientId) override;
  // Leaves the client id, the initialized flag and the stored settings as they are.
  void Reset() override {}
  void Setup() override {}
  // Raises no event, so code that waits for OnFeaturesUpdated after a sync is not woken by it.
  void Sync() override {}
  void ResetAndForceUpdate() override {}
  void TweakAnalyticsConfig(int, int) override {}
  void ResetAnalyticsConfig() override {}
  void TweakUserLocale(const std::string&) override {}
  void SetMediaSource(const std::string&, const std::string&, const std::string&) override {}
  void SetAttStatus(bool) override {}
  void SetupConversionTracker(const std::string&, const std::string&, const std::string&, const std::string&) override {
  }

  std::shared_ptr<ICampaign> CampaignFor(const std::string& eventName, const CustomParams& customParams,
                                         bool silent) override;
  // A default-constructed impression, whatever the campaign type.
  CampaignImpression LastImpressionFor(CampaignType, const std::string&, const std::string&) override { return {}; }
  // Answers without asking the source, so it tells nothing about what CampaignFor would return.
  bool IsCampaignAvailable(const std::string&, const std::string&, const CustomParams&) override { return false; }
  // The callback is neither stored nor called, which leaves the unsubscription nothing to undo.
  void SubscribeCampaignUpdates(const std::string&, std::function<void(std::shared_ptr<ICampaign>)>) override {}
  void UnsubscribeCampaignUpdates(const std::string&) override {}
  /// Opens the destination through the host, which takes only web and mail addresses.
  void OpenCrossPromoCampaign(const PromoCampaign& campaign) override;

  void SetGameMode(const std::string&) override {}
  void SetGameLevel(int) override {}
  void SetGameMaxLevel(int) override {}
  void SetUserEmail(const std::string&) override {}

  // The tracking calls from here on discard their arguments, so a run on this class leaves no
  // analytics behind.
  void TrackAppLaunch() override {}
  void TrackCustomEvent(const std::string&, const CustomParams&) override {}
  void TrackImpression(CampaignType) override {}
  void TrackParentCampaignImpression(CampaignType) override {}
  void TrackProductsImpression(CampaignType, const std::vector<std::string>&) override {}
  void TrackAdsImpression(CampaignType, const IAdsImpression&) override {}
  void TrackImpressionFailFor(CampaignType, const std::string&) override {}
  void TrackClickFor(CampaignType) override {}
  void TrackAdsClickFor(CampaignType) override {}
  void TrackProductClickFor(CampaignType, const std::string&) override {}
  void TrackAdsProductClickFor(CampaignType, const std::string&) override {}
  void TrackIncomeTransaction(const std::string&, const std::vector<BonusInfo>&,
                              const std::optional<ProductInfo>&) override {}
  void TrackExpenseTransaction(const std::vector<BonusInfo>&) override {}
  void TrackRewardGranted(const std::string&) override {}
  void TrackFreeBonusGranted(const std::string&) override {}
  void TrackOrdinaryProductUsed(const std::string&) override {}

  std::vector<ContentItem> GetContentList(const std::string&, const std::string&,
                                          const std::vector<std::string>&) override {
    return {};
  }
  // The braces make an empty optional, not an item with empty fields.
  std::optional<ContentItem> GetEarliestContent(const std::string&, const std::string&) override { return {}; }
  std::optional<ContentItem> GetLatestContent(const std::string&, const std::string&) override { return {}; }

 private:
  // Fixed at construction; it can be null, so each use tests it first.
  const std::shared_ptr<TovrikEditorMoq> _moq;
  /// Told when the emulation goes, so that a fetch still waiting raises nothing.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  // The caller's id, or the device's when that was empty.
  std::string _clientId;
  bool _initialized = false;
  // Production until set otherwise.
  Tovrik::Environment _environment = Tovrik::Environment::Production;
  bool _loggingEnabled = false;
  std::string _referrerId;
  std::string _adjustId;
  // Starts as authorized, so code that depends on the permission runs without a prompt.
  Tovrik::AuthorizationStatus _authorizationStatus = Tovrik::AuthorizationStatus::Authorized;
};

}  // namespace Kelvane::Tovrik
