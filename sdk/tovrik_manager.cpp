/*
 * Gives the game one static entry to the SDK and passes its calls to a platform object held in a
 * single shared state. Initialize picks the platform; InitializeWith stores it, sets up the
 * scheduler, starts the services in order and relays the platform's events to the facade's own.
 * Tracking and content calls go through Guarded, which throws while no platform is stored, whereas
 * the event accessors work at any time. Shutdown releases the platform last, after which a new
 * start is possible.
 */
#include "sdk/tovrik_manager.hpp"

#include <atomic>

#include "engine/async/frame_loop.hpp"
#include "engine/base/log.hpp"
#include "engine/host/host.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/world.hpp"
#include "sdk/android/tovrik_android.hpp"
#include "sdk/components.hpp"
#include "sdk/editor/tovrik_editor.hpp"
#include "sdk/facade_detail.hpp"
#include "sdk/presenter/tovrik_presenter.hpp"
#include "sdk/task_scheduler.hpp"

namespace Kelvane::Tovrik {
namespace {

constexpr std::string_view LogPrefix = "[Tovrik][Engine]: ";

// Members are destroyed in reverse order, so the order here matters at exit: Relays and Steps go
// before the scheduler and the platform they are tied to. Root and Presenter stay empty when the
// SDK starts without a scene.
struct FacadeState {
  std::unique_ptr<TovrikPlatformAPI> Platform;
  Ref<Node> Root;
  Ref<TovrikPresenter> Presenter;
  std::shared_ptr<TaskScheduler> Scheduler;
  /// The queue's frame step where there is no scene to carry it.
  Disposable Steps;
  std::vector<Disposable> Relays;
  SdkEvent<> OnConfigLoaded;
  /// The configuration has been read, so that who asks after the event still learns of it.
  std::atomic<bool> ConfigLoaded = false;
  SdkEvent<int> OnSessionChanged;
  SdkEvent<> OnAuthorizationStatusChanged;
  SdkEvent<> OnReferrerChanged;
  SdkEvent<> OnApplicationEnterForeground;
  SdkEvent<> OnApplicationEnterBackground;
  SdkEvent<> OnUserDidTakeScreenshot;
};

// Built at the first call, so the events can be subscribed to before the SDK starts. The same
// object serves each later start, and what Shutdown does not reset carries over.
FacadeState& State() {
  static FacadeState state;
  return state;
}

// Passes each raise of one event on to another. The target is captured by reference, so it must
// outlive the subscription; here the targets sit in the static state. The caller has to keep the
// returned Disposable.
template <class... Args>
Disposable Relay(SdkEvent<Args...>& from, SdkEvent<Args...>& to) {
  return from.Subscribe([&to](Args... args) { to.Raise(args...); });
}

}  // namespace

// Tests only that a platform is stored, not that it reports itself initialized, so InitializeWith
// can already use the guarded setters while it is still starting the SDK. The operation name goes
// into the exception to tell which call came too early.
TovrikPlatformAPI& Detail::Guarded(std::string_view operation) {
  TovrikPlatformAPI* platform = State().Platform.get();
  if (!platform) throw TovrikNotInitializedException(operation);
  return *platform;
}

using Detail::Guarded;

void TovrikManager::Initialize(const TovrikConfig& config) {
  std::unique_ptr<TovrikPlatformAPI> platform;
  // MakeTovrikAndroid may give null, which falls through to the emulation below just as any other
  // host platform does.
  if (Host::Current().Platform() == RuntimePlatform::Android) platform = MakeTovrikAndroid();
  // An editor's run, or a device without the plugin, gets the emulation; only the editor feeds it.
  if (!platform)
    platform = std::make_unique<TovrikEditor>(Host::Current().Platform() == RuntimePlatform::Editor ? config.EditorMoq
                                                                                                    : nullptr);
  InitializeWith(std::move(platform), config);
}

// Must be called on the main thread: the TaskScheduler made here takes the calling thread as the
// main one, and later decides by it whether an action runs at once or waits. A second call without
// a Shutdown between throws before any state changes, and the platform passed in is then
// destroyed.
void TovrikManager::InitializeWith(std::unique_ptr<TovrikPlatformAPI> platform, const TovrikConfig& config) {
  FacadeState& state = State();
  if (state.Platform) throw TovrikAlreadyInitializedException();
  // Stored before the steps below, because SetLoggingEnabled, SetEnvironment and
  // SetAuthorizationStatus find the platform through Guarded and would throw without it.
  state.Platform = std::move(platform);
  TovrikPlatformAPI& api = *state.Platform;

  // The host object lives in the first scene, which lasts the run; without a scene the queue steps on its own.
  if (World::Exists() && !World::Current().Scenes().empty()) {
    Node& root = World::Current().Scenes().front()->Root().CreateChild("Tovrik SDK");
    root.SetLocalPosition(Vec3(0));
    root.SetLocalRotation(NoRotation);
    root.SetLocalScale(Vec3(1));
    state.Root = root;
    TaskScheduler& scheduler = root.AddComponent<TaskScheduler>();
    // Both branches leave a shared pointer in the state, so the code after them reaches the
    // scheduler in the same way whether or not a scene carries it.
    state.Scheduler = std::static_pointer_cast<TaskScheduler>(std::const_pointer_cast<Object>(scheduler.KeepAlive()));
  } else {
    auto scheduler = std::make_shared<TaskScheduler>();
    // The step holds a plain reference to the scheduler and does not keep it alive, so Steps has
    // to be disposed before the scheduler is released, as Shutdown does.
    state.Steps = FrameLoop::Current().Every(FramePhase::Update, [&scheduler = *scheduler] { scheduler.Update(); });
    state.Scheduler = std::move(scheduler);
  }
  TaskScheduler& scheduler = *state.Scheduler;

  // Lto starts in two stages: it gets the scheduler here, before the platform's SDK is
  // initialized, and its Setup runs last, once the tracker, the features and the storage have been
  // set up.
  Lto::Initialize(scheduler);
  api.InitializeSdk(config.AppName, config.ConfigPath, config.CustomClientId);
  SetLoggingEnabled(config.IsLoggingEnabled);
  SetEnvironment(config.Environment);
  SetAuthorizationStatus(config.AuthorizationStatus);
  // The slash is added here because StreamingAssetsPath ends without one. With an asset folder of
  // /app/assets, a configured path of levels.csv becomes /app/assets/streaming/levels.csv; an
  // empty path gives the streaming folder itself with a slash at the end.
  const std::string streamingAssets = StreamingAssetsPath() + "/";
  api.SetupConversionTracker(streamingAssets + config.RevenuePerCountryPath, streamingAssets + config.RevenueLevelsPath,
                             streamingAssets + config.DefaultCurrencyRatesPath,
                             streamingAssets + config.SubscriptionMultipliersPath);
  api.Setup();
  Features::Setup(scheduler);
  Storage::Setup();
  Lto::Setup();

  // Shutdown leaves this flag as it was, so a second start has to clear it or IsConfigLoaded would
  // still answer for the previous run.
  state.ConfigLoaded = false;
  state.Relays.push_back(api.OnConfigLoaded.Subscribe([&state] {
    // The flag is set before the event is raised, so a handler that asks IsConfigLoaded already
    // gets true. Code that subscribes first and then reads the flag cannot miss the load, though
    // it may learn of it twice.
    state.ConfigLoaded = true;
    state.OnConfigLoaded.Raise();
  }));
  // Game code subscribes to the state's events rather than the platform's, so its subscriptions do
  // not depend on which platform is in use or on whether one exists yet.
  state.Relays.push_back(Relay(api.OnSessionChanged, state.OnSessionChanged));
  state.Relays.push_back(Relay(api.OnAuthorizationStatusChanged, state.OnAuthorizationStatusChanged));
  state.Relays.push_back(Relay(api.OnReferrerChanged, state.OnReferrerChanged));
  state.Relays.push_back(Relay(api.OnApplicationEnterForeground, state.OnApplicationEnterForeground));
  state.Relays.push_back(Relay(api.OnApplicationEnterBackground, state.OnApplicationEnterBackground));
  state.Relays.push_back(Relay(api.OnUserDidTakeScreenshot, state.OnUserDidTakeScreenshot));

  // Root is set only when a scene was found above, so a start without a scene skips the overlay
  // and Presenter later throws.
  if (Node* root = state.Root.Get()) {
    // A world made without the SDK's classes (a tool's) still builds the overlay.
    RegisterSdkComponents(World::Current().Registry());
    TovrikPresenter& presenter = TovrikPresenter::BuildDefaultPresenter(*root);
    state.Presenter = presenter;
    presenter.Initialize(api, Detail::CreativeStorage());
  }
}

// The order matters. The relays go first, so no platform event reaches the game during the
// teardown, and the platform goes last, so Guarded still finds it while the services are reset.
// Subscriptions to the facade's own events are not removed and are still there after a restart.
void TovrikManager::Shutdown() {
  FacadeState& state = State();
  state.Relays.clear();
  Detail::ResetLto();
  Detail::ResetFeatures();
  Detail::ResetStorage();
  // Ends the frame step before the scheduler it refers to is released; in a start with a scene
  // there is no step to end.
  state.Steps.Dispose();
  if (Node* root = state.Root.Get()) root->Destroy();
  state.Root = nullptr;
  state.Presenter = nullptr;
  state.Scheduler.reset();
  state.Platform.reset();
}

// Asks for more than Guarded does: the platform must be stored and also report that its SDK is
// initialized. While this is false, guarded calls may therefore still go through.
bool TovrikManager::Initialized() { return State().Platform && State().Platform->IsSdkInitialized(); }
// Null before the start and after Shutdown; unlike Guarded it does not throw, so callers must
// check the result.
TovrikPlatformAPI* TovrikManager::Platform() { return State().Platform.get(); }
Node* TovrikManager::Root() { return State().Root.Get(); }
// Fails in two distinct ways: with the not-initialized exception when there is no platform, and
// with a plain Error when the SDK runs without a scene and so has no overlay.
TovrikPresenter& TovrikManager::Presenter() {
  Guarded("Presenter");
  TovrikPresenter* presenter = State().Presenter.Get();
  if (!presenter) throw Error("The Tovrik SDK has no overlay where there is no scene");
  return *presenter;
}
TaskScheduler& TovrikManager::Scheduler() {
  Guarded("Scheduler");
  return *State().Scheduler;
}
std::string TovrikManager::StreamingAssetsPath() { return (Host::Current().AssetFolder() / "streaming").string(); }

ContextSyncTime TovrikManager::LastContextSyncTime() { return Guarded("LastContextSyncTime").LastContextSyncTime(); }
bool TovrikManager::IsPortrait() { return Guarded("IsPortrait").IsPortrait(); }
Environment TovrikManager::Environment() { return Guarded("Environment").Environment(); }
// Getter and setter pass the same operation name, so the exception names the property rather than
// the accessor.
void TovrikManager::SetEnvironment(Tovrik::Environment environment) {
  Guarded("Environment").SetEnvironment(environment);
}
AuthorizationStatus TovrikManager::AuthorizationStatus() {
  return Guarded("AuthorizationStatus").AuthorizationStatus();
}
void TovrikManager::SetAuthorizationStatus(Tovrik::AuthorizationStatus status) {
  Guarded("AuthorizationStatus").SetAuthorizationStatus(status);
}
bool TovrikManager::IsLoggingEnabled() { return Guarded("IsLoggingEnabled").IsLoggingEnabled(); }
void TovrikManager::SetLoggingEnabled(bool enabled) { Guarded("IsLoggingEnabled").SetLoggingEnabled(enabled); }
std::string TovrikManager::ReferrerId() { return Guarded("ReferrerId").ReferrerId(); }
void TovrikManager::SetReferrerId(const std::string& id) { Guarded("ReferrerId").SetReferrerId(id); }
std::string TovrikManager::AdjustId() { return Guarded("AdjustId").AdjustId(); }
void TovrikManager::SetAdjustId(const std::string& id) { Guarded("AdjustId").SetAdjustId(id); }
Limits TovrikManager::Limits() { return Guarded("Limits").Limits(); }
std::string TovrikManager::ClientId() { return Guarded("ClientId").ClientId(); }
int TovrikManager::SessionNumber() { return Guarded("SessionNumber").SessionNumber(); }

// This accessor and the other event accessors below skip Guarded, so handlers can be attached
// before Initialize, early enough to hear the first raise.
SdkEvent<>& TovrikManager::OnConfigLoaded() { return State().OnConfigLoaded; }

// Needs no platform and gives false before the first start. The flag is atomic, so it may be read
// from a thread other than the one that sets it.
bool TovrikManager::IsConfigLoaded() { return State().ConfigLoaded; }
SdkEvent<int>& TovrikManager::OnSessionChanged() { return State().OnSessionChanged; }
SdkEvent<>& TovrikManager::OnAuthorizationStatusChanged() { return State().OnAuthorizationStatusChanged; }
SdkEvent<>& TovrikManager::OnReferrerChanged() { return State().OnReferrerChanged; }
SdkEvent<>& TovrikManager::OnApplicationEnterForeground() { return State().OnApplicationEnterForeground; }
SdkEvent<>& TovrikManager::OnApplicationEnterBackground() { return State().OnApplicationEnterBackground; }
SdkEvent<>& TovrikManager::OnUserDidTakeScreenshot() { return State().OnUserDidTakeScreenshot; }

// Written in every build and whatever the logging setting, unlike Log and LogWarning, which write
// only where TOVRIK_VERBOSE_LOGGING is defined.
void TovrikManager::LogError(const std::string& message) { Log::Error(std::string(LogPrefix) + message); }

// The caller hands in the logging setting, so this does not ask the platform for it and can be
// used before the SDK starts.
void TovrikManager::Log(const std::string& message, bool logsEnabled) {
#ifdef TOVRIK_VERBOSE_LOGGING
  if (logsEnabled) Kelvane::Log::Info(std::string(LogPrefix) + message);
#else
  (void)message;
  (void)logsEnabled;
#endif
}

void TovrikManager::LogWarning(const std::string& message) {
#ifdef TOVRIK_VERBOSE_LOGGING
  if (IsLoggingEnabled()) Kelvane::Log::Warning(std::string(LogPrefix) + message);
#else
  (void)message;
#endif
}

std::shared_ptr<ICampaign> TovrikManager::CampaignFor(const std::string& eventName, const CustomParams& customParams,
                                                      bool silent) {
  return Guarded("CampaignFor").CampaignFor(eventName, customParams, silent);
}
bool TovrikManager::IsCampaignAvailable(const std::string& campaignName, const std::string& eventName,
                                        const CustomParams& customParams) {
  return Guarded("IsCampaignAvailable").IsCampaignAvailable(campaignName, eventName, customParams);
}
CampaignImpression TovrikManager::LastImpressionFor(CampaignType campaignType, const std::string& campaignName,
                                                    const std::string& eventName) {
  return Guarded("LastImpressionFor").LastImpressionFor(campaignType, campaignName, eventName);
}
// Without a platform the request is dropped without an exception and is not kept for later, so a
// subscription made before the start has to be made again after it.
void TovrikManager::SubscribeCampaignUpdates(const std::string& campaignName,
                                             std::function<void(std::shared_ptr<ICampaign>)> updateAction) {
  if (TovrikPlatformAPI* platform = Platform())
    platform->SubscribeCampaignUpdates(campaignName, std::move(updateAction));
}
// Does nothing without a platform, so an object torn down after Shutdown can still call it without
// an exception.
void TovrikManager::UnsubscribeCampaignUpdates(const std::string& campaignName) {
  if (TovrikPlatformAPI* platform = Platform()) platform->UnsubscribeCampaignUpdates(campaignName);
}
void TovrikManager::OpenCrossPromoCampaign(const PromoCampaign& campaign) {
  Guarded("OpenCrossPromoCampaign").OpenCrossPromoCampaign(campaign);
}

// The Track methods hold nothing back: each hands its arguments straight to the platform, and one
// called before the start throws instead of being queued.
void TovrikManager::TrackAppLaunch() { Guarded("TrackAppLaunch").TrackAppLaunch(); }
void TovrikManager::TrackCustomEvent(const std::string& eventName, const CustomParams& customParams) {
  Guarded("TrackCustomEvent").TrackCustomEvent(eventName, customParams);
}
void TovrikManager::TrackImpression(CampaignType campaignType) {
  Guarded("TrackImpression").TrackImpression(campaignType);
}
void TovrikManager::TrackParentCampaignImpression(CampaignType campaignType) {
  Guarded("TrackParentCampaignImpression").TrackParentCampaignImpression(campaignType);
}
void TovrikManager::TrackProductsImpression(CampaignType campaignType, const std::vector<std::string>& productIds) {
  Guarded("TrackProductsImpression").TrackProductsImpression(campaignType, productIds);
}
void TovrikManager::TrackAdsImpression(CampaignType campaignType, const IAdsImpression& impression) {
  Guarded("TrackAdsImpression").TrackAdsImpression(campaignType, impression);
}
void TovrikManager::TrackImpressionFailFor(CampaignType campaignType, const std::string& reason) {
  Guarded("TrackImpressionFailFor").TrackImpressionFailFor(campaignType, reason);
}
void TovrikManager::TrackClickFor(CampaignType campaignType) { Guarded("TrackClickFor").TrackClickFor(campaignType); }
void TovrikManager::TrackAdsClickFor(CampaignType campaignType) {
  Guarded("TrackAdsClickFor").TrackAdsClickFor(campaignType);
}
void TovrikManager::TrackProductClickFor(CampaignType campaignType, const std::string& productId) {
  Guarded("TrackProductClickFor").TrackProductClickFor(campaignType, productId);
}
void TovrikManager::TrackAdsProductClickFor(CampaignType campaignType, const std::string& productId) {
  Guarded("TrackAdsProductClickFor").TrackAdsProductClickFor(campaignType, productId);
}
// An absent product is passed on as an empty optional, so a transaction can be tracked by its
// source and bonuses alone.
void TovrikManager::TrackIncomeTransaction(const std::string& source, const std::vector<BonusInfo>& bonuses,
                                           const std::optional<ProductInfo>& product) {
  Guarded("TrackIncomeTransaction").TrackIncomeTransaction(source, bonuses, product);
}
void TovrikManager::TrackExpenseTransaction(const std::vector<BonusInfo>& bonuses) {
  Guarded("TrackExpenseTransaction").TrackExpenseTransaction(bonuses);
}
void TovrikManager::TrackRewardGranted(const std::string& productId) {
  Guarded("TrackRewardGranted").TrackRewardGranted(productId);
}
void TovrikManager::TrackFreeBonusGranted(const std::string& productId) {
  Guarded("TrackFreeBonusGranted").TrackFreeBonusGranted(productId);
}
void TovrikManager::TrackOrdinaryProductUsed(const std::string& productId) {
  Guarded("TrackOrdinaryProductUsed").TrackOrdinaryProductUsed(productId);
}

// From here to SetUserEmail the calls are guarded too, and the facade keeps no copy of what they
// set, so nothing given here is applied again by the facade after a restart.
void TovrikManager::Sync() { Guarded("Sync").Sync(); }
void TovrikManager::Reset() { Guarded("Reset").Reset(); }
void TovrikManager::ResetAndForceUpdate() { Guarded("ResetAndForceUpdate").ResetAndForceUpdate(); }
void TovrikManager::TweakAnalyticsConfig(int eventsGroupSize, int syncTimeInterval) {
  Guarded("TweakAnalyticsConfig").TweakAnalyticsConfig(eventsGroupSize, syncTimeInterval);
}
void TovrikManager::ResetAnalyticsConfig() { Guarded("ResetAnalyticsConfig").ResetAnalyticsConfig(); }
void TovrikManager::TweakUserLocale(const std::string& languageTag) {
  Guarded("TweakUserLocale").TweakUserLocale(languageTag);
}
void TovrikManager::SetAttStatus(bool authorized) { Guarded("SetAttStatus").SetAttStatus(authorized); }
void TovrikManager::SetMediaSource(const std::string& networkName, const std::string& campaignName,
                                   const std::string& adGroup) {
  Guarded("SetMediaSource").SetMediaSource(networkName, campaignName, adGroup);
}
void TovrikManager::SetUserEmail(const std::string& email) { Guarded("SetUserEmail").SetUserEmail(email); }

void TovrikManager::GameState::SetGameMode(const std::string& mode) { Guarded("SetGameMode").SetGameMode(mode); }
void TovrikManager::GameState::SetGameLevel(int level) { Guarded("SetGameLevel").SetGameLevel(level); }
void TovrikManager::GameState::SetGameMaxLevel(int level) { Guarded("SetGameMaxLevel").SetGameMaxLevel(level); }

// The operation names in this group carry the Content prefix, which tells them apart from the
// top-level calls when the exception is thrown.
std::vector<ContentItem> TovrikManager::Content::GetContentList(const std::string& group, const std::string& key,
                                                                const std::vector<std::string>& tags) {
  return Guarded("Content.GetContentList").GetContentList(group, key, tags);
}
// The platform's optional is returned unchanged, so callers must handle an empty one; a missing
// platform is a different case and throws.
std::optional<ContentItem> TovrikManager::Content::GetEarliestContent(const std::string& group,
                                                                      const std::string& key) {
  return Guarded("Content.GetEarliestContent").GetEarliestContent(group, key);
}
std::optional<ContentItem> TovrikManager::Content::GetLatestContent(const std::string& group, const std::string& key) {
  return Guarded("Content.GetLatestContent").GetLatestContent(group, key);
}

}  // namespace Kelvane::Tovrik
