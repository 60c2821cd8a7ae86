/*
 * Gives the game the SDK's interface on Android by passing work over an `IJavaBridge` to a Java
 * plugin. The public methods mirror `TovrikPlatformAPI`, while the private `Call` pairs a Java
 * method's name with its arguments and hands back a `JavaValue`. The bridge is borrowed, so it has
 * to outlive the object. Construction can fail on a device without the plugin, and
 * `MakeTovrikAndroid` turns that case into a null pointer.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/base/disposable.hpp"
#include "engine/host/java_bridge.hpp"
#include "sdk/tovrik_platform_api.hpp"

namespace Kelvane::Tovrik {

// Declared only by name: a `shared_ptr` member accepts an incomplete type, so the definition can
// stay out of this header.
struct PluginLink;

/// The SDK over the Android plugin, or null where the device has none.
std::unique_ptr<TovrikPlatformAPI> MakeTovrikAndroid();

/// Forwards every call to the plugin's singleton and reads its answers back into the SDK's records. It keeps no state
/// of its own: every property is asked of the plugin. What the plugin answers is outside input: a campaign that does
/// not read is logged and left out, and the game goes on as if there were none.
class TovrikAndroid final : public TovrikPlatformAPI {
 public:
  // Nothing at compile time ties this text to the Java class, so a rename on that side shows up
  // only at run time.
  static constexpr std::string_view PluginClass = "com.kelvane.tovrik.plugin.TovrikManager";

  /// Throws `JavaError` when the device has no plugin.
  explicit TovrikAndroid(IJavaBridge& java);
  ~TovrikAndroid() override;

  void CompleteOffer(const std::string& offerName) override;
  std::vector<LtoInfo> ActiveLtoOffers() override;

  // The return type is qualified because the method has the same name and hides the type inside
  // the class. `Limits` and `AuthorizationStatus` need the same.
  Tovrik::Environment Environment() const override;
  void SetEnvironment(Tovrik::Environment environment) override;
  bool IsLoggingEnabled() const override;
  void SetLoggingEnabled(bool enabled) override;
  std::string ReferrerId() const override;
  void SetReferrerId(const std::string& id) override;
  std::string AdjustId() const override;
  void SetAdjustId(const std::string& id) override;
  bool IsPortrait() const override;
  ContextSyncTime LastContextSyncTime() const override;
  Tovrik::Limits Limits() const override;
  std::string ClientId() const override;
  int SessionNumber() const override;
  Tovrik::AuthorizationStatus AuthorizationStatus() const override;
  void SetAuthorizationStatus(Tovrik::AuthorizationStatus status) override;

  std::string DefaultFeatures() const override;
  std::string CurrentFeatures() const override;

  bool IsSdkInitialized() const override;
  // All three arguments are plain strings, so a swapped pair still compiles; keep the order of app
  // name, config path, client id.
  void InitializeSdk(const std::string& appName, const std::string& configPath, const std::string& clientId) override;
  void Reset() override;
  void Setup() override;
  void Sync() override;
  void ResetAndForceUpdate() override;
  void TweakAnalyticsConfig(int eventsGroupSize, int syncTimeInterval) override;
  void ResetAnalyticsConfig() override;
  void TweakUserLocale(const std::string& languageTag) override;
  void SetMediaSource(const std::string& networkName, const std::string& campaignName,
                      const std::string& adGroup) override;
  void SetAttStatus(bool authorized) override;
  void SetupConversionTracker(const std::string& revenuePerCountryPath, const std::string& revenueLevelsPath,
                              const std::string& defaultCurrencyRatesPath,
                              const std::string& subscriptionMultipliersPath) override;

  std::shared_ptr<ICampaign> CampaignFor(const std::string& eventName, const CustomParams& customParams,
                                         bool silent) override;
  // The campaign's name comes before the event's, as in `IsCampaignAvailable`; `CampaignFor` takes
  // the event alone.
  CampaignImpression LastImpressionFor(CampaignType campaignType, const std::string& campaignName,
                                       const std::string& eventName) override;
  bool IsCampaignAvailable(const std::string& campaignName, const std::string& eventName,
                           const CustomParams& customParams) override;
  // The callback is taken by value and can be kept after the call returns, so whatever it captures
  // must stay valid for as long as updates can arrive.
  void SubscribeCampaignUpdates(const std::string& campaignName,
                                std::function<void(std::shared_ptr<ICampaign>)> onUpdate) override;
  // The name is the only key: no token tells apart several subscriptions to one campaign.
  void UnsubscribeCampaignUpdates(const std::string& campaignName) override;
  void OpenCrossPromoCampaign(const PromoCampaign& campaign) override;

  void SetGameMode(const std::string& mode) override;
  void SetGameLevel(int level) override;
  void SetGameMaxLevel(int maxLevel) override;
  void SetUserEmail(const std::string& email) override;

  void TrackAppLaunch() override;
  void TrackCustomEvent(const std::string& eventName, const CustomParams& customParams) override;
  // This and the trackers below that take a `CampaignType` identify the campaign by its type
  // alone, not by name or by an `ICampaign`.
  void TrackImpression(CampaignType campaignType) override;
  void TrackParentCampaignImpression(CampaignType campaignType) override;
  void TrackProductsImpression(CampaignType campaignType, const std::vector<std::string>& productIds) override;
  void TrackAdsImpression(CampaignType campaignType, const IAdsImpression& impression) override;
  void TrackImpressionFailFor(CampaignType campaignType, const std::string& reason) override;
  void TrackClickFor(CampaignType campaignType) override;
  void TrackAdsClickFor(CampaignType campaignType) override;
  void TrackProductClickFor(CampaignType campaignType, const std::string& productId) override;
  void TrackAdsProductClickFor(CampaignType campaignType, const std::string& productId) override;
  // `product` is empty for income that comes without a product; expenses have no such argument.
  void TrackIncomeTransaction(const std::string& source, const std::vector<BonusInfo>& bonuses,
                              const std::optional<ProductInfo>& product) override;
  void TrackExpenseTransaction(const std::vector<BonusInfo>& bonuses) override;
  void TrackRewardGranted(const std::string& productId) override;
  void TrackFreeBonusGranted(const std::string& productId) override;
  void TrackOrdinaryProductUsed(const std::string& productId) override;

  std::vector<ContentItem> GetContentList(const std::string& group, const std::string& key,
                                          const std::vector<std::string>& tags) override;
  // A single item can be absent, hence the optional, whereas `GetContentList` can express the same
  // with an empty list.
  std::optional<ContentItem> GetEarliestContent(const std::string& group, const std::string& key) override;
  std::optional<ContentItem> GetLatestContent(const std::string& group, const std::string& key) override;

 private:
  // Const so that the const getters can use it: constness of this object does not reach through
  // the reference to the bridge. The default covers Java methods without parameters.
  JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) const;
  std::optional<ContentItem> ReadContent(std::string_view method, const std::string& group, const std::string& key);

  // Not owned. As a reference it can't be reseated, which also rules out assigning one
  // `TovrikAndroid` to another.
  IJavaBridge& _java;
  // Shared ownership: a holder of another copy keeps the link alive past this object.
  std::shared_ptr<PluginLink> _link;
  // Declared last and therefore destroyed first, so the relays are released while the link still
  // exists. Keep this order.
  std::vector<Disposable> _relays;
};

}  // namespace Kelvane::Tovrik
