/*
 * Sets out the contract between the SDK's static front and the platform under it: the front
 * forwards calls down through the virtual functions, and the platform reports back by raising the
 * event members. Since the functions are pure virtual, a platform that leaves one out cannot be
 * created. Most events carry no data, so a listener reads the new value through the matching
 * getter. They may be raised on any thread, so a listener bound to the main thread has to move its
 * work there.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/environment.hpp"
#include "sdk/model/backend_records.hpp"
#include "sdk/model/campaigns.hpp"
#include "sdk/model/lto_info.hpp"
#include "sdk/model/tracking_records.hpp"
#include "sdk/sdk_event.hpp"

namespace Kelvane::Tovrik {

/// What the game tells the back end with a spot or an event.
using CustomParams = AttributeMap;

/// The SDK on one platform: the Android plugin or the emulation. One object per app run; its events may be raised on
/// any thread.
class TovrikPlatformAPI {
 public:
  // The manager owns the platform through a `unique_ptr` to this base, so deletion needs the
  // virtual destructor to reach the derived class.
  virtual ~TovrikPlatformAPI() = default;

  // The offer comes by reference. A handler that passes the work on to another thread should take
  // a copy first, since only the call itself is sure to keep the reference alive.
  SdkEvent<const LtoInfo&> OnLtoDidFinish;
  /// The complete set of active offers.
  SdkEvent<const std::vector<LtoInfo>&> OnLtoDidUpdate;
  /// `CurrentFeatures` has changed.
  SdkEvent<> OnFeaturesUpdated;
  // Carries no state, so a late listener cannot learn from it that the config is already there;
  // `TovrikManager::IsConfigLoaded` answers that.
  SdkEvent<> OnConfigLoaded;
  SdkEvent<int> OnSessionChanged;
  // Tells only that the status changed; the new one is read from `AuthorizationStatus()`.
  // `OnReferrerChanged` pairs with `ReferrerId()` in the same way.
  SdkEvent<> OnAuthorizationStatusChanged;
  SdkEvent<> OnReferrerChanged;
  SdkEvent<> OnApplicationEnterForeground;
  SdkEvent<> OnApplicationEnterBackground;
  SdkEvent<> OnUserDidTakeScreenshot;

  virtual void CompleteOffer(const std::string& offerName) = 0;
  // A snapshot by value, for the offers already active at start; later changes arrive as whole
  // sets through `OnLtoDidUpdate`.
  virtual std::vector<LtoInfo> ActiveLtoOffers() = 0;

  // The type is written with its namespace because inside this class the plain name means the
  // function. `Limits` and `AuthorizationStatus` need the same.
  virtual Tovrik::Environment Environment() const = 0;
  virtual void SetEnvironment(Tovrik::Environment environment) = 0;
  virtual bool IsLoggingEnabled() const = 0;
  virtual void SetLoggingEnabled(bool enabled) = 0;
  virtual std::string ReferrerId() const = 0;
  virtual void SetReferrerId(const std::string& id) = 0;
  virtual std::string AdjustId() const = 0;
  virtual void SetAdjustId(const std::string& id) = 0;
  virtual bool IsPortrait() const = 0;
  virtual ContextSyncTime LastContextSyncTime() const = 0;
  virtual Tovrik::Limits Limits() const = 0;
  virtual std::string ClientId() const = 0;
  virtual int SessionNumber() const = 0;
  virtual Tovrik::AuthorizationStatus AuthorizationStatus() const = 0;
  virtual void SetAuthorizationStatus(Tovrik::AuthorizationStatus status) = 0;

  /// JSON objects of feature names to values.
  virtual std::string DefaultFeatures() const = 0;
  // Takes precedence over `DefaultFeatures` where both name a feature. `OnFeaturesUpdated` has no
  // payload, so this text is read again after it.
  virtual std::string CurrentFeatures() const = 0;

  // `TovrikManager::Initialized` rests on this as well as on the platform's existence, so creating
  // the object alone does not count as a start.
  virtual bool IsSdkInitialized() const = 0;
  virtual void InitializeSdk(const std::string& appName, const std::string& configPath,
                             const std::string& clientId) = 0;
  virtual void Reset() = 0;
  virtual void Setup() = 0;
  virtual void Sync() = 0;
  virtual void ResetAndForceUpdate() = 0;
  virtual void TweakAnalyticsConfig(int eventsGroupSize, int syncTimeInterval) = 0;
  virtual void ResetAnalyticsConfig() = 0;
  virtual void TweakUserLocale(const std::string& languageTag) = 0;
  virtual void SetMediaSource(const std::string& networkName, const std::string& campaignName,
                              const std::string& adGroup) = 0;
  virtual void SetAttStatus(bool authorized) = 0;
  // Four paths of one type: the compiler will not notice two of them swapped.
  virtual void SetupConversionTracker(const std::string& revenuePerCountryPath, const std::string& revenueLevelsPath,
                                      const std::string& defaultCurrencyRatesPath,
                                      const std::string& subscriptionMultipliersPath) = 0;

  /// A silent question is not counted as a visit to the spot.
  virtual std::shared_ptr<ICampaign> CampaignFor(const std::string& eventName, const CustomParams& customParams,
                                                 bool silent) = 0;
  virtual CampaignImpression LastImpressionFor(CampaignType campaignType, const std::string& campaignName,
                                               const std::string& eventName) = 0;
  // Has no default for `customParams`; the empty one belongs to the manager's function, so a
  // direct caller passes it explicitly.
  virtual bool IsCampaignAvailable(const std::string& campaignName, const std::string& eventName,
                                   const CustomParams& customParams) = 0;
  /// `onUpdate` may be called on any thread.
  virtual void SubscribeCampaignUpdates(const std::string& campaignName,
                                        std::function<void(std::shared_ptr<ICampaign>)> onUpdate) = 0;
  // Takes the name alone, so it cannot tell apart two callbacks subscribed under the same
  // campaign.
  virtual void UnsubscribeCampaignUpdates(const std::string& campaignName) = 0;
  virtual void OpenCrossPromoCampaign(const PromoCampaign& campaign) = 0;

  virtual void SetGameMode(const std::string& mode) = 0;
  virtual void SetGameLevel(int level) = 0;
  virtual void SetGameMaxLevel(int maxLevel) = 0;
  virtual void SetUserEmail(const std::string& email) = 0;

  virtual void TrackAppLaunch() = 0;
  virtual void TrackCustomEvent(const std::string& eventName, const CustomParams& customParams) = 0;
  // `TovrikManager::PresentCampaign` already reports the impression, its failure and the clicks;
  // tracking them again for the same creative would report them twice.
  virtual void TrackImpression(CampaignType campaignType) = 0;
  virtual void TrackParentCampaignImpression(CampaignType campaignType) = 0;
  virtual void TrackProductsImpression(CampaignType campaignType, const std::vector<std::string>& productIds) = 0;
  virtual void TrackAdsImpression(CampaignType campaignType, const IAdsImpression& impression) = 0;
  virtual void TrackImpressionFailFor(CampaignType campaignType, const std::string& reason) = 0;
  virtual void TrackClickFor(CampaignType campaignType) = 0;
  virtual void TrackAdsClickFor(CampaignType campaignType) = 0;
  virtual void TrackProductClickFor(CampaignType campaignType, const std::string& productId) = 0;
  virtual void TrackAdsProductClickFor(CampaignType campaignType, const std::string& productId) = 0;
  // An empty `product` stands for income that no product brought.
  virtual void TrackIncomeTransaction(const std::string& source, const std::vector<BonusInfo>& bonuses,
                                      const std::optional<ProductInfo>& product) = 0;
  virtual void TrackExpenseTransaction(const std::vector<BonusInfo>& bonuses) = 0;
  virtual void TrackRewardGranted(const std::string& productId) = 0;
  virtual void TrackFreeBonusGranted(const std::string& productId) = 0;
  virtual void TrackOrdinaryProductUsed(const std::string& productId) = 0;

  virtual std::vector<ContentItem> GetContentList(const std::string& group, const std::string& key,
                                                  const std::vector<std::string>& tags) = 0;
  // Empty when there is no item to return, as for `GetLatestContent`; callers must check before
  // reading it.
  virtual std::optional<ContentItem> GetEarliestContent(const std::string& group, const std::string& key) = 0;
  virtual std::optional<ContentItem> GetLatestContent(const std::string& group, const std::string& key) = 0;
};

}  // namespace Kelvane::Tovrik
