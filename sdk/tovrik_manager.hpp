#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/errors.hpp"
#include "engine/scene/ref.hpp"
#include "sdk/storage/bundle_storage.hpp"
#include "sdk/storage/texture_storage.hpp"
#include "sdk/tovrik_config.hpp"
#include "sdk/tovrik_platform_api.hpp"

namespace Kelvane {
class Node;
}

namespace Kelvane::Tovrik {

class LtoView;
class TaskScheduler;
class TovrikPresenter;

class TovrikAlreadyInitializedException : public Error {
 public:
  TovrikAlreadyInitializedException() : Error("The Tovrik SDK has already been initialized.") {}
};

class TovrikNotInitializedException : public Error {
 public:
  explicit TovrikNotInitializedException(std::string_view operation)
      : Error("The Tovrik SDK has not yet been initialized. Call TovrikManager.Initialize before use " +
              std::string(operation)) {}
};

/// An operation that the SDK keeps only to say what replaced it.
class NotSupportedError : public Error {
 public:
  using Error::Error;
};

/// The marketing SDK's one entry point, started once per run. Every guarded call before `Initialize` throws
/// `TovrikNotInitializedException` naming itself, and forwards nothing.
class TovrikManager {
 public:
  TovrikManager() = delete;

  /// Chooses the platform by the host, creates the SDK's host object and sets everything up.
  static void Initialize(const TovrikConfig& config);
  /// `Initialize` over a platform chosen by the caller.
  static void InitializeWith(std::unique_ptr<TovrikPlatformAPI> platform, const TovrikConfig& config);
  /// Forgets the platform and every group's state, as if the run had just begun: for tests, and for the debug menu's
  /// reload of the whole app.
  static void Shutdown();

  /// A platform exists and reports the SDK started. Not guarded.
  static bool Initialized();
  /// Null before `Initialize`.
  static TovrikPlatformAPI* Platform();
  /// The SDK's host object, which lasts the run; null before `Initialize` or where there is no scene.
  static Node* Root();
  /// The app's streaming-assets folder, in which the SDK's shipped files lie.
  static std::string StreamingAssetsPath();
  static TovrikPresenter& Presenter();
  static TaskScheduler& Scheduler();

  static ContextSyncTime LastContextSyncTime();
  static bool IsPortrait();
  static Tovrik::Environment Environment();
  static void SetEnvironment(Tovrik::Environment environment);
  static Tovrik::AuthorizationStatus AuthorizationStatus();
  static void SetAuthorizationStatus(Tovrik::AuthorizationStatus status);
  static bool IsLoggingEnabled();
  static void SetLoggingEnabled(bool enabled);
  static std::string ReferrerId();
  static void SetReferrerId(const std::string& id);
  static std::string AdjustId();
  static void SetAdjustId(const std::string& id);
  static Tovrik::Limits Limits();
  static std::string ClientId();
  static int SessionNumber();

  // Raised on the thread that the platform used. Any thread may subscribe, also before `Initialize`.
  static SdkEvent<>& OnConfigLoaded();
  /// Whether `OnConfigLoaded` has been raised since the set-up.
  static bool IsConfigLoaded();
  static SdkEvent<int>& OnSessionChanged();
  static SdkEvent<>& OnAuthorizationStatusChanged();
  static SdkEvent<>& OnReferrerChanged();
  static SdkEvent<>& OnApplicationEnterForeground();
  static SdkEvent<>& OnApplicationEnterBackground();
  static SdkEvent<>& OnUserDidTakeScreenshot();

  static void LogError(const std::string& message);
  static void Log(const std::string& message, bool logsEnabled);
  static void LogWarning(const std::string& message);

  // Campaigns.
  static std::shared_ptr<ICampaign> CampaignFor(const std::string& eventName, const CustomParams& customParams = {},
                                                bool silent = false);
  static bool IsCampaignAvailable(const std::string& campaignName, const std::string& eventName,
                                  const CustomParams& customParams = {});
  static CampaignImpression LastImpressionFor(CampaignType campaignType, const std::string& campaignName,
                                              const std::string& eventName);
  static void SubscribeCampaignUpdates(const std::string& campaignName,
                                       std::function<void(std::shared_ptr<ICampaign>)> updateAction);
  static void UnsubscribeCampaignUpdates(const std::string& campaignName);
  static void OpenCrossPromoCampaign(const PromoCampaign& campaign);

  // Creatives on the SDK's own overlay.
  static bool HasDefaultCreative(const ICampaignWithCreative& campaign);
  /// In memory or on the device.
  static bool IsRemoteCreativeDownloaded(const ICampaignWithCreative& campaign);
  /// Obsolete: always throws `NotSupportedError`.
  static bool IsCreativeCached(const ICampaignWithCreative& campaign);
  /// Reports the impression, its failure and the clicks, each before the caller's callback. Returns at once; the
  /// callbacks come on the main thread, and each may be empty.
  static void PresentCampaign(std::shared_ptr<const ICampaignWithCreative> campaign, double timeout,
                              bool closeAfterClick, std::function<void()> showCallback,
                              std::function<void(int itemIndex)> clickCallback,
                              std::function<void(bool byUser)> closeCallback,
                              std::function<void(const std::string& reason)> failCallback);
  /// For a promo, whose click has no item.
  static void PresentCampaign(std::shared_ptr<const PromoCampaign> campaign, double timeout, bool closeAfterClick,
                              std::function<void()> showCallback, std::function<void()> clickCallback,
                              std::function<void(bool byUser)> closeCallback,
                              std::function<void(const std::string& reason)> failCallback);
  /// Closes the creative on the overlay, if one shows, not by the user.
  static void ClosePresentedCreative();

  // The older forms by kind, which do nothing.
  [[deprecated("Use PresentCampaign instead")]] static void PresentCrossPromoCampaign(
      std::shared_ptr<const PromoCampaign>, double, bool, std::function<void()>, std::function<void()>,
      std::function<void(bool)>, std::function<void(const std::string&)>) {}
  [[deprecated("Use PresentCampaign instead")]] static void PresentInAppCampaign(
      std::shared_ptr<const InAppCampaign>, double, bool, std::function<void()>, std::function<void(int itemIndex)>,
      std::function<void(bool)>, std::function<void(const std::string&)>) {}
  [[deprecated("Use PresentCampaign instead")]] static void PresentBonusCampaign(
      std::shared_ptr<const BonusCampaign>, double, bool, std::function<void()>, std::function<void(int itemIndex)>,
      std::function<void(bool)>, std::function<void(const std::string&)>) {}
  [[deprecated("Use PresentCampaign instead")]] static void PresentMixedCampaign(
      std::shared_ptr<const MixedCampaign>, double, bool, std::function<void()>, std::function<void(int itemIndex)>,
      std::function<void(bool)>, std::function<void(const std::string&)>) {}
  [[deprecated("Use PresentCampaign instead")]] static void PresentRewardedVideoCampaign(
      std::shared_ptr<const RewardedVideoCampaign>, double, bool, std::function<void()>,
      std::function<void(int itemIndex)>, std::function<void(bool)>, std::function<void(const std::string&)>) {}
  [[deprecated("Use PresentCampaign instead")]] static void PresentSubscriptionCampaign(
      std::shared_ptr<const SubscriptionCampaign>, double, bool, std::function<void()>,
      std::function<void(int itemIndex)>, std::function<void(bool)>, std::function<void(const std::string&)>) {}
  [[deprecated("Use PresentCampaign instead")]] static void PresentNotificationCampaign(
      std::shared_ptr<const NotificationCampaign>, double, bool, std::function<void()>,
      std::function<void(int itemIndex)>, std::function<void(bool)>, std::function<void(const std::string&)>) {}

  // Tracking.
  static void TrackAppLaunch();
  static void TrackCustomEvent(const std::string& eventName, const CustomParams& customParams = {});
  static void TrackImpression(CampaignType campaignType);
  static void TrackParentCampaignImpression(CampaignType campaignType);
  static void TrackProductsImpression(CampaignType campaignType, const std::vector<std::string>& productIds);
  static void TrackAdsImpression(CampaignType campaignType, const IAdsImpression& impression);
  static void TrackImpressionFailFor(CampaignType campaignType, const std::string& reason);
  static void TrackClickFor(CampaignType campaignType);
  static void TrackAdsClickFor(CampaignType campaignType);
  static void TrackProductClickFor(CampaignType campaignType, const std::string& productId);
  static void TrackAdsProductClickFor(CampaignType campaignType, const std::string& productId);
  static void TrackIncomeTransaction(const std::string& source, const std::vector<BonusInfo>& bonuses,
                                     const std::optional<ProductInfo>& product);
  static void TrackExpenseTransaction(const std::vector<BonusInfo>& bonuses);
  static void TrackRewardGranted(const std::string& productId);
  static void TrackFreeBonusGranted(const std::string& productId);
  static void TrackOrdinaryProductUsed(const std::string& productId);

  // The back end and the user.
  static void Sync();
  static void Reset();
  static void ResetAndForceUpdate();
  static void TweakAnalyticsConfig(int eventsGroupSize, int syncTimeInterval);
  static void ResetAnalyticsConfig();
  static void TweakUserLocale(const std::string& languageTag);
  static void SetAttStatus(bool authorized);
  static void SetMediaSource(const std::string& networkName, const std::string& campaignName,
                             const std::string& adGroup);
  static void SetUserEmail(const std::string& email);

  struct GameState {
    static void SetGameMode(const std::string& mode);
    static void SetGameLevel(int level);
    static void SetGameMaxLevel(int level);
  };

  struct Content {
    static std::vector<ContentItem> GetContentList(const std::string& group, const std::string& key,
                                                   const std::vector<std::string>& tags);
    static std::optional<ContentItem> GetEarliestContent(const std::string& group, const std::string& key);
    static std::optional<ContentItem> GetLatestContent(const std::string& group, const std::string& key);
  };

  /// Remote features: the current value before the default one. Read on the main thread.
  struct Features {
    static bool TryGetBool(const std::string& featureName, bool& value);
    static bool TryGetLong(const std::string& featureName, int64_t& value);
    static bool TryGetDouble(const std::string& featureName, double& value);
    static bool TryGetString(const std::string& featureName, std::string& value);
    /// These throw `ArgumentError` for a missing feature.
    static bool GetBool(const std::string& featureName);
    static int64_t GetLong(const std::string& featureName);
    static double GetDouble(const std::string& featureName);
    static std::string GetString(const std::string& featureName);

    /// Raised on the main thread after a current features text with at least one entry has been read.
    static SdkEvent<>& OnFeaturesUpdated();
    static bool IsCurrentFeaturesParsed();

    /// Reads both texts, and each later update on the main thread. `Initialize` calls it.
    static void Setup(TaskScheduler& scheduler);
  };

  /// The creatives: downloaded, cached on the device, or shipped with the app. Needs `Initialize`; main thread only.
  struct Storage {
    /// Moves the older cache folder and makes the caches. `Initialize` calls it.
    static void Setup();

    /// Downloaded, or from the device's cache; where that fails, the shipped copy (NoDefaultAsset when there is
    /// none). Before the first remote features only the shipped copy is asked. A negative timeout has no limit. A
    /// downloaded picture is decoded off the frame and shrunk to fit `shownAt` pixels, where that is given.
    static Task<TextureHandle> LoadImage(std::string url, double timeout, CancellationToken cancellation = {},
                                         IVec2 shownAt = IVec2(0));
    static TextureHandle LoadImageFromStreamingAssets(const std::string& url);
    /// In memory or on the device.
    static bool ImageIsCached(const std::string& url);
    static bool HasDefaultCreative(const std::string& url);
    /// Downloaded, or from the device's cache; where that fails, the shipped copy, as for pictures, but asked at once.
    /// An address without a scheme names a shipped creative alone.
    static Task<BundleHandle> LoadBundle(std::string url, double timeout, CancellationToken cancellation = {});
    static BundleHandle LoadBundleFromStreamingAssets(const std::string& url);
    static bool BundleIsCached(const std::string& url);
    static bool HasDefaultBundle(const std::string& url);
    static void Clear() {}

    static std::filesystem::path CacheFolder();
    /// Where the shipped creatives lie.
    static std::filesystem::path DefaultsFolder();
  };

  /// The active limited-time offers. Read and raised on the main thread.
  struct Lto {
    static const std::vector<std::shared_ptr<LtoInfo>>& GetActiveLtoOffers();
    static void CompleteActiveLto(const std::string& offerName);

    static SdkEvent<const std::shared_ptr<LtoInfo>&>& OnAdded();
    static SdkEvent<const std::shared_ptr<LtoInfo>&>& OnUpdated();
    static SdkEvent<const std::shared_ptr<LtoInfo>&>& OnRemoved();
    static SdkEvent<const LtoInfo&>& OnFinished();

    /// The badge view of the offer's own creative under `parent`, prepared, or none when it did not load.
    static Task<Ref<LtoView>> GetLto(std::shared_ptr<LtoInfo> offer, Ref<Node> parent,
                                     CancellationToken cancellation = {});
    /// The picture view of the spot's default badge shipped with the app, or none.
    static Ref<LtoView> GetDefaultLto(const LtoInfo& offer, Node& parent);

    /// Listens to the platform's offers. `Initialize` calls it before the platform starts.
    static void Initialize(TaskScheduler& scheduler);
    /// Takes in the offers active at start. `Initialize` calls it.
    static void Setup();
  };
};

}  // namespace Kelvane::Tovrik
