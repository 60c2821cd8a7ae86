/*
 * Carries out the platform API by calling the plugin's Java methods through the bridge. The
 * constructor fetches the plugin's instance, and the methods below reach it through `Call`.
 * `InitializeSdk` wires the plugin's callbacks to this object's events, by way of the relay events
 * in the shared `PluginLink`, and only then starts the plugin. Outgoing structures travel as JSON
 * text; answers come back as plain values, Java objects with getters or JSON text. An answer of
 * the wrong Java kind throws, while offers, campaigns and content lists that do not read are
 * logged and come back empty or null.
 */
#include "sdk/android/tovrik_android.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "engine/describe/json.hpp"
#include "engine/host/host.hpp"
#include "sdk/android/campaign_reader.hpp"
#include "sdk/android/java_values.hpp"
#include "sdk/android/plugin_callbacks.hpp"
#include "sdk/android/plugin_json.hpp"

namespace Kelvane::Tovrik {
namespace {

constexpr std::string_view EnvironmentClass = "com.kelvane.tovrik.network.Environment";
constexpr std::string_view AuthorizationStatusClass = "com.kelvane.tovrik.model.config.AuthorizationStatus";
// In this list and the next, the position of a name is the number of the matching C++ enumerator:
// `ReadConstant` returns the index, which is cast to the enum, and `WriteConstant` takes the
// enum's number as the index. Reordering or inserting names therefore changes what is read and
// sent.
constexpr std::array<std::string_view, 2> EnvironmentConstants{"PROD", "STAGE"};
constexpr std::array<std::string_view, 3> AuthorizationConstants{"AUTHORIZED", "UNAUTHORIZED", "UNKNOWN"};

// Enumerators and plain integers alike go to the bridge as 64-bit values.
int64_t TypeArgument(CampaignType type) { return int64_t(type); }

std::string TextsJson(const std::vector<std::string>& texts) { return Json(texts).dump(); }

// The `WriteJson` overload is picked by the static type of its argument, so the impression is
// first cast to its concrete class. A class not tried here is written as a plain `IAdsImpression`.
std::string ImpressionJson(const IAdsImpression& impression) {
  if (const auto* applovin = dynamic_cast<const ApplovinAdsImpression*>(&impression)) return WriteJson(*applovin);
  if (const auto* ironSource = dynamic_cast<const IronSourceAdsImpression*>(&impression)) return WriteJson(*ironSource);
  return WriteJson(impression);
}

void LogLeftOut(std::string_view what, const std::exception& failure) {
  Log::Warning(fmt::format("[Tovrik][Engine]: {} is left out: {}", what, failure.what()));
}

/// The index of the constant whose text is `text`, by the texts of the class's constants in order.
template <size_t N>
size_t ReadConstant(IJavaBridge& java, std::string_view className, const std::array<std::string_view, N>& constants,
                    const JavaObject& value, std::string_view parameter, std::string_view invalid) {
  if (!value) throw NullReferenceError(fmt::format("Value cannot be null. (Parameter '{}')", parameter));
  // The value and the constants are compared by their `toString` texts, not as objects. If the
  // constants' texts are "PROD" and "STAGE", a value that answers "STAGE" fails at index 0 and
  // returns 1. A constant that comes back null is skipped.
  const std::string text = CallString(*value, "toString");
  const JavaObject type = java.Class(className);
  for (size_t index = 0; index < N; ++index) {
    const JavaObject constant = JavaObjectOrNull(type->Get(constants[index]), constants[index]);
    if (constant && CallString(*constant, "toString") == text) return index;
  }
  throw ArgumentError(std::string(invalid) + text);
}

template <size_t N>
JavaValue WriteConstant(IJavaBridge& java, std::string_view className, const std::array<std::string_view, N>& constants,
                        int value) {
  // A number without a constant is sent as an empty value: of the two environments, 0 and 1 have
  // one and 2 does not.
  if (value < 0 || size_t(value) >= N) return {};
  return java.Class(className)->Get(constants[size_t(value)]);
}

}  // namespace

// The constructor throws `JavaError` when the plugin has no instance, and this turns it into a
// null result, which callers have to check for. Exceptions of other kinds pass through.
std::unique_ptr<TovrikPlatformAPI> MakeTovrikAndroid() {
  try {
    return std::make_unique<TovrikAndroid>(Host::Current().Java());
  } catch (const JavaError& failure) {
    Log::Warning(fmt::format("[Tovrik][Engine]: No plugin: {}", failure.what()));
    return nullptr;
  }
}

TovrikAndroid::TovrikAndroid(IJavaBridge& java) : _java(java), _link(std::make_shared<PluginLink>()) {
  // `getInstance` is called on the class, not on an object. A null instance is refused here, so
  // `Call` can dereference `Plugin` without a check.
  _link->Plugin = JavaObjectOrNull(java.Class(PluginClass)->Call("getInstance"), "getInstance");
  if (!_link->Plugin) throw JavaError("The plugin has no instance");
}

// Letting go of `_link` is what silences the callbacks: the proxies given to the plugin lock a
// weak pointer to it and return when that fails.
TovrikAndroid::~TovrikAndroid() = default;

JavaValue TovrikAndroid::Call(std::string_view method, const JavaArguments& arguments) const {
  return _link->Plugin->Call(method, arguments);
}

// Order matters. Each relay is subscribed before its callback is given to the plugin, so a
// callback that fires at once already has a listener, and `init` comes after all of them, so what
// the plugin reports during its start is not missed.
void TovrikAndroid::InitializeSdk(const std::string& appName, const std::string& configPath,
                                  const std::string& clientId) {
  const JavaObject player = _java.Class(IJavaBridge::PlayerClass);
  const JavaObject activity = JavaObjectOrNull(player->Get("currentActivity"), "currentActivity");
  // Thrown before any relay or callback is set up, so a start without an activity leaves nothing
  // half wired.
  if (!activity) throw JavaError("There is no current activity");
  const JavaObject application = CallObject(*activity, "getApplication");

  PluginLink& link = *_link;
  // The link holds the plugin and the plugin is given the proxies, so a strong pointer in a proxy
  // could keep the link alive in a circle.
  const std::weak_ptr<PluginLink> weak = _link;
  // Passes an event of the link on to an event of this object with the same arguments, whether
  // none or one. `to` is captured by reference, so it has to be a lasting member. The arguments
  // are taken by value, so a list of offers is copied on the way.
  const auto relay = [this](auto& from, auto& to) {
    _relays.push_back(from.Subscribe([&to](auto... args) { to.Raise(args...); }));
  };
  relay(link.OnFeaturesUpdatedFromNative, OnFeaturesUpdated);
  Call("setOnFeaturesUpdateCallback", {FeaturesUpdateCallback(weak)});
  relay(link.OnLtoCompleteFromNative, OnLtoDidFinish);
  Call("setLtoCompleteCallback", {LtoCompleteCallback(weak)});
  relay(link.OnLtoUpdatedFromNative, OnLtoDidUpdate);
  Call("setLtoUpdateCallback", {LtoUpdateCallback(weak)});
  relay(link.OnConfigLoadedFromNative, OnConfigLoaded);
  Call("setConfigLoadedCallback", {ConfigLoadedCallback(weak)});
  relay(link.OnSessionChangedFromNative, OnSessionChanged);
  Call("setSessionChangeCallback", {SessionChangedCallback(weak)});
  relay(link.OnAuthorizationStatusChangedFromNative, OnAuthorizationStatusChanged);
  Call("setAuthorizationStatusChangeCallback", {AuthorizationStatusChangedCallback(weak)});
  relay(link.OnReferrerChangedFromNative, OnReferrerChanged);
  Call("setReferrerChangeCallback", {ReferrerChangedCallback(weak)});
  // One native event feeds two public ones, which `relay` cannot do: true raises the foreground
  // event and false the background event, neither of which carries a value.
  _relays.push_back(link.OnForegroundStateChangedFromNative.Subscribe([this](bool isForeground) {
    (isForeground ? OnApplicationEnterForeground : OnApplicationEnterBackground).Raise();
  }));
  Call("setForegroundStateChangeCallback", {ForegroundStateChangedCallback(weak)});

  // The start settings give no client id as an empty text, which the plugin takes as null.
  Call("init", {application, appName, configPath, clientId.empty() ? JavaValue() : JavaValue(clientId)});
}

bool TovrikAndroid::IsSdkInitialized() const { return JavaBool(Call("isInitialized"), "isInitialized"); }
void TovrikAndroid::Setup() { Call("setup"); }
void TovrikAndroid::Reset() { Call("reset"); }
void TovrikAndroid::Sync() { Call("update"); }
void TovrikAndroid::ResetAndForceUpdate() { Call("resetAndForceUpdate"); }
void TovrikAndroid::TweakAnalyticsConfig(int eventsGroupSize, int syncTimeInterval) {
  Call("tweakAnalyticsConfig", {int64_t(eventsGroupSize), int64_t(syncTimeInterval)});
}
void TovrikAndroid::ResetAnalyticsConfig() { Call("resetAnalyticsConfig"); }
void TovrikAndroid::TweakUserLocale(const std::string& languageTag) { Call("tweakCurrentLocale", {languageTag}); }
void TovrikAndroid::SetMediaSource(const std::string& networkName, const std::string& campaignName,
                                   const std::string& adGroup) {
  Call("setMediaSource", {networkName, campaignName, adGroup});
}
// The status goes nowhere: no call reaches the plugin, and the caller gets no error.
void TovrikAndroid::SetAttStatus(bool) {}
void TovrikAndroid::SetupConversionTracker(const std::string&, const std::string&, const std::string&,
                                           const std::string&) {}
void TovrikAndroid::CompleteOffer(const std::string& offerName) { Call("completeOffer", {offerName}); }
void TovrikAndroid::OpenCrossPromoCampaign(const PromoCampaign& campaign) {
  Call("openCampaignDestination", {campaign.Destination.Value});
}
void TovrikAndroid::SetGameMode(const std::string& mode) { Call("setGameMode", {mode}); }
void TovrikAndroid::SetGameLevel(int level) { Call("setGameLevel", {int64_t(level)}); }
void TovrikAndroid::SetGameMaxLevel(int maxLevel) { Call("setGameMaxLevel", {int64_t(maxLevel)}); }
void TovrikAndroid::SetUserEmail(const std::string& email) { Call("setUserEmail", {email}); }

void TovrikAndroid::SubscribeCampaignUpdates(const std::string& campaignName,
                                             std::function<void(std::shared_ptr<ICampaign>)> onUpdate) {
  {
    // Stored before the plugin is told, because an update for a name that is not in the map is
    // dropped. The lock ends before the Java call, so an update that the plugin delivers during
    // that call, even on this thread, can take it.
    const std::lock_guard lock(_link->UpdatesMutex);
    // One function per name: subscribing again replaces the earlier one.
    _link->OnCampaginUpdateCallbacks[campaignName] = std::move(onUpdate);
  }
  // The proxy carries no name of its own; it finds the function by the name that the plugin passes
  // with the update.
  Call("subscribeCampaignUpdates", {campaignName, CampaignUpdateCallback(_link)});
}

void TovrikAndroid::UnsubscribeCampaignUpdates(const std::string& campaignName) {
  {
    const std::lock_guard lock(_link->UpdatesMutex);
    // Removed before the plugin is told, so an update that starts in between finds no
    // subscription. A name that was not subscribed returns here without a Java call.
    if (!_link->OnCampaginUpdateCallbacks.erase(campaignName)) return;
  }
  Call("unsubscribeCampaignUpdates", {campaignName});
}

void TovrikAndroid::TrackAppLaunch() {}
void TovrikAndroid::TrackCustomEvent(const std::string& eventName, const CustomParams& customParams) {
  Call("trackCustomEvent", {eventName, WriteAttributes(customParams)});
}
void TovrikAndroid::TrackImpression(CampaignType campaignType) {
  Call("trackImpression", {TypeArgument(campaignType)});
}
void TovrikAndroid::TrackParentCampaignImpression(CampaignType campaignType) {
  Call("trackParentCampaignImpression", {TypeArgument(campaignType)});
}
void TovrikAndroid::TrackProductsImpression(CampaignType campaignType, const std::vector<std::string>& productIds) {
  Call("trackProductsImpression", {TypeArgument(campaignType), TextsJson(productIds)});
}
void TovrikAndroid::TrackAdsImpression(CampaignType campaignType, const IAdsImpression& impression) {
  // The mediation is sent as a number beside the JSON, whose form depends on the concrete class.
  Call("trackAdsImpression", {TypeArgument(campaignType), int64_t(impression.Mediation), ImpressionJson(impression)});
}
void TovrikAndroid::TrackImpressionFailFor(CampaignType campaignType, const std::string& reason) {
  Call("trackImpressionFail", {TypeArgument(campaignType), reason});
}
void TovrikAndroid::TrackClickFor(CampaignType campaignType) { Call("trackClick", {TypeArgument(campaignType)}); }
void TovrikAndroid::TrackAdsClickFor(CampaignType campaignType) { Call("trackAdsClick", {TypeArgument(campaignType)}); }
void TovrikAndroid::TrackProductClickFor(CampaignType campaignType, const std::string& productId) {
  Call("trackProductClick", {TypeArgument(campaignType), productId});
}
void TovrikAndroid::TrackAdsProductClickFor(CampaignType campaignType, const std::string& productId) {
  Call("trackAdsProductClick", {TypeArgument(campaignType), productId});
}
void TovrikAndroid::TrackIncomeTransaction(const std::string& source, const std::vector<BonusInfo>& bonuses,
                                           const std::optional<ProductInfo>& product) {
  // Reads an optional field of an optional product and gives an empty value if either is absent.
  // The product is tested first, since its member is read through it. With a price of "1.99" and
  // no currency, the plugin gets the id, "1.99" and an empty value.
  const auto field = [&product](std::optional<std::string> ProductInfo::* member) {
    return product && (*product).*member ? JavaValue(*((*product).*member)) : JavaValue();
  };
  Call("trackIncomeTransaction", {source, WriteJson(bonuses), product ? JavaValue(product->ProductId) : JavaValue(),
                                  field(&ProductInfo::Price), field(&ProductInfo::Currency)});
}
void TovrikAndroid::TrackExpenseTransaction(const std::vector<BonusInfo>& bonuses) {
  Call("trackExpenseTransaction", {WriteJson(bonuses)});
}
void TovrikAndroid::TrackRewardGranted(const std::string& productId) { Call("trackRewardGranted", {productId}); }
void TovrikAndroid::TrackFreeBonusGranted(const std::string& productId) { Call("trackFreeBonusGranted", {productId}); }
void TovrikAndroid::TrackOrdinaryProductUsed(const std::string& productId) {
  Call("trackOrdinaryProductUsed", {productId});
}

Environment TovrikAndroid::Environment() const {
  // A null answer throws `NullReferenceError` in `ReadConstant`. `Tovrik::` is needed below
  // because inside the class the bare name `Environment` finds this method, not the enum.
  const JavaObject value = JavaObjectOrNull(Call("getEnvironment"), "getEnvironment");
  return Tovrik::Environment(
      ReadConstant(_java, EnvironmentClass, EnvironmentConstants, value, "Environment", "Invalid environment value: "));
}
void TovrikAndroid::SetEnvironment(Tovrik::Environment environment) {
  Call("setEnvironment", {WriteConstant(_java, EnvironmentClass, EnvironmentConstants, int(environment))});
}
AuthorizationStatus TovrikAndroid::AuthorizationStatus() const {
  const JavaObject value = JavaObjectOrNull(Call("getAuthorizationStatus"), "getAuthorizationStatus");
  return Tovrik::AuthorizationStatus(ReadConstant(_java, AuthorizationStatusClass, AuthorizationConstants, value,
                                                  "AuthorizationStatus", "Invalid AuthorizationStatus value: "));
}
void TovrikAndroid::SetAuthorizationStatus(Tovrik::AuthorizationStatus status) {
  Call("setAuthorizationStatus", {WriteConstant(_java, AuthorizationStatusClass, AuthorizationConstants, int(status))});
}
bool TovrikAndroid::IsLoggingEnabled() const { return JavaBool(Call("isLoggingEnabled"), "isLoggingEnabled"); }
void TovrikAndroid::SetLoggingEnabled(bool enabled) { Call("setLoggingEnabled", {enabled}); }
std::string TovrikAndroid::ReferrerId() const { return JavaString(Call("getReferrerId"), "getReferrerId"); }
void TovrikAndroid::SetReferrerId(const std::string& id) { Call("setReferrerId", {id}); }
std::string TovrikAndroid::AdjustId() const { return JavaString(Call("getAdjustId"), "getAdjustId"); }
void TovrikAndroid::SetAdjustId(const std::string& id) { Call("setAdjustId", {id}); }
bool TovrikAndroid::IsPortrait() const { return JavaBool(Call("isPortraitOrientation"), "isPortraitOrientation"); }
std::string TovrikAndroid::ClientId() const { return JavaString(Call("getClientId"), "getClientId"); }
int TovrikAndroid::SessionNumber() const { return JavaInt(Call("getSessionNumber"), "getSessionNumber"); }
// Both feature getters hand back the plugin's own text without parsing it.
std::string TovrikAndroid::DefaultFeatures() const {
  return JavaString(Call("getAllDefaultFeatures"), "getAllDefaultFeatures");
}
std::string TovrikAndroid::CurrentFeatures() const { return JavaString(Call("getAllFeatures"), "getAllFeatures"); }

std::vector<LtoInfo> TovrikAndroid::ActiveLtoOffers() {
  const std::string text = JavaString(Call("getActiveLtoOffers"), "getActiveLtoOffers");
  // An empty text, which a null answer also gives, counts as no offers and returns before the
  // parsing, so no warning is written.
  if (text.empty()) return {};
  try {
    // A single bad offer is dealt with inside `ParseLtoItemsList`; what is caught below is a text
    // that is no JSON list at all.
    return ParseLtoItemsList(text);
  } catch (const PluginAnswerError& failure) {
    LogLeftOut("The list of active offers", failure);
    return {};
  }
}

ContextSyncTime TovrikAndroid::LastContextSyncTime() const {
  const JavaObject time = JavaObjectOrNull(Call("getContextSyncTime"), "getContextSyncTime");
  if (!time) return {};
  ContextSyncTime sync;
  // Read as 64 bits: a 32-bit count of milliseconds would run out at 2147483647, which is under 25
  // days.
  sync.LocalTimeMillis = CallLong(*time, "getLocalTimeMillis");
  sync.RemoteTimeMillis = CallLong(*time, "getRemoteTimeMillis");
  return sync;
}

Limits TovrikAndroid::Limits() const {
  const JavaObject limits = JavaObjectOrNull(Call("getLimits"), "getLimits");
  if (!limits) return {};
  Tovrik::Limits result;
  // For the intervals an integer answer passes as a real, but the counts per session must be
  // integers. The Java getters for the counts use the singular where the fields use the plural,
  // and the compiler cannot check names passed as text.
  result.GlobalInterval = CallDouble(*limits, "getGlobalInterval");
  result.SessionsInterval = CallDouble(*limits, "getSessionsInterval");
  result.InterstitialInterval = CallDouble(*limits, "getInterstitialInterval");
  result.RewardInterstitialInterval = CallDouble(*limits, "getRewardInterstitialInterval");
  result.InterstitialsPerSession = CallInt(*limits, "getInterstitialPerSession");
  result.ImpressionsPerSession = CallInt(*limits, "getImpressionPerSession");
  return result;
}

std::shared_ptr<ICampaign> TovrikAndroid::CampaignFor(const std::string& eventName, const CustomParams& customParams,
                                                      bool silent) {
  const JavaObject provided = JavaObjectOrNull(
      Call("provideCampaignFor", {eventName, WriteAttributes(customParams), silent}), "provideCampaignFor");
  // Only the reading is guarded. The call and the check of its result stand outside, so a failing
  // bridge call reaches the caller, while a campaign that does not read is logged and becomes
  // null.
  try {
    return ReadProvidedCampaign(*_link->Plugin, provided);
  } catch (const Error& failure) {
    LogLeftOut(fmt::format("The campaign at {}", eventName), failure);
    return nullptr;
  }
}

bool TovrikAndroid::IsCampaignAvailable(const std::string& campaignName, const std::string& eventName,
                                        const CustomParams& customParams) {
  return JavaBool(Call("isCampaignAvailable", {campaignName, eventName, WriteAttributes(customParams)}),
                  "isCampaignAvailable");
}

CampaignImpression TovrikAndroid::LastImpressionFor(CampaignType campaignType, const std::string& campaignName,
                                                    const std::string& eventName) {
  const JavaObject impression = JavaObjectOrNull(
      Call("getLastImpression", {TypeArgument(campaignType), campaignName, eventName}), "getLastImpression");
  // A null object gives a default record, not an error.
  if (!impression) return {};
  CampaignImpression record;
  // `ReadAttributes` gives null for a text that is no JSON object and does not throw, so the other
  // fields are still read. A getter that answers the wrong kind does throw, and then no record is
  // returned.
  record.Attributes = ReadAttributes(CallString(*impression, "getParametersJsonString"));
  record.CampaignName = CallString(*impression, "getCampaignName");
  record.ImpressionNumber = CallInt(*impression, "getImpressionNumber");
  record.SessionImpressionNumber = CallInt(*impression, "getSessionImpressionNumber");
  record.CampaignTypeImpressionNumber = CallInt(*impression, "getCampaignTypeImpressionNumber");
  record.CampaignTypeSessionImpressionNumber = CallInt(*impression, "getCampaignTypeSessionImpressionNumber");
  record.EventName = CallString(*impression, "getEventName");
  record.EventNumber = CallInt(*impression, "getEventNumber");
  record.SessionEventNumber = CallInt(*impression, "getSessionEventNumber");
  return record;
}

std::vector<ContentItem> TovrikAndroid::GetContentList(const std::string& group, const std::string& key,
                                                       const std::vector<std::string>& tags) {
  const std::string text = JavaString(Call("getContentList", {group, key, TextsJson(tags)}), "getContentList");
  if (text.empty()) return {};
  // Unlike with the offers, one bad entry makes `ParseContentList` throw, and the whole list then
  // comes back empty.
  try {
    return ParseContentList(text);
  } catch (const PluginAnswerError& failure) {
    LogLeftOut("The content list", failure);
    return {};
  }
}

std::optional<ContentItem> TovrikAndroid::GetEarliestContent(const std::string& group, const std::string& key) {
  return ReadContent("getEarliestContent", group, key);
}
std::optional<ContentItem> TovrikAndroid::GetLatestContent(const std::string& group, const std::string& key) {
  return ReadContent("getLatestContent", group, key);
}

std::optional<ContentItem> TovrikAndroid::ReadContent(std::string_view method, const std::string& group,
                                                      const std::string& key) {
  const JavaObject content = JavaObjectOrNull(Call(method, {group, key}), method);
  // Here the content comes as a Java object with getters, not as an entry of a JSON list.
  // `nullopt` tells a null object apart from an item whose fields are empty.
  if (!content) return std::nullopt;
  // More lenient than `ParseContentList`: a text that does not parse or is no list gives an empty
  // list, without a log line, and the item is still returned. The text ["a",2] gives "a" and "2";
  // {"a":2} gives nothing.
  const auto texts = [](const std::string& json) {
    std::vector<std::string> result;
    const std::optional<Json> list = [&json]() -> std::optional<Json> {
      try {
        return ParsePluginAnswer(json);
      } catch (const PluginAnswerError&) {
        return std::nullopt;
      }
    }();
    if (list && list->is_array())
      for (const Json& item : *list) result.push_back(item.is_string() ? item.get<std::string>() : item.dump());
    return result;
  };
  ContentItem item;
  item.Previews = texts(CallString(*content, "getPreviews"));
  item.Tags = texts(CallString(*content, "getTags"));
  item.Key = CallString(*content, "getKey");
  item.Link = CallString(*content, "getLink");
  return item;
}

}  // namespace Kelvane::Tovrik
