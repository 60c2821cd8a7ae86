#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/analytics/attribution_backend.hpp"
#include "core/attribution/attribution_event.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

class AttributionConfig;
class CommonProfile;
class FirebaseInitializer;
class NetworkService;
class UserInfo;

/// Where the player came from, as the attribution vendor tells it.
class IAttribution {
 public:
  virtual ~IAttribution() = default;
  /// Absent until the vendor has answered.
  virtual ReadOnlyReactiveProperty<std::optional<AttributionInfo>> Attribution() const = 0;
  /// The link that brought the player, which the vendor found after the install; absent until then.
  virtual ReadOnlyReactiveProperty<std::optional<std::string>> Deeplink() const = 0;
};

/// Starts the attribution vendor's library, follows the network with its offline mode, and sends each milestone when
/// its counter gets there: a unique one once per install, a repeatable one once per value. What was sent is saved.
class AdjustController final : public Service, public IAttribution {
 public:
  using Event = AttributionEvent;

  /// Without the library family the push token is never handed over.
  AdjustController(CommonProfile& profile, UserInfo& user, AttributionConfig& config, NetworkService& network,
                   IAttributionBackend& backend, FirebaseInitializer* firebase)
      : _profile(profile), _user(user), _config(config), _network(network), _backend(backend), _firebase(firebase) {}
  static void Describe(Type<AdjustController>& type);
  std::string LogTag() const override { return "Adjust"; }

  ReadOnlyReactiveProperty<std::optional<AttributionInfo>> Attribution() const override { return _attribution; }
  ReadOnlyReactiveProperty<std::optional<std::string>> Deeplink() const override { return _deeplink; }
  IAttributionBackend& Backend() const { return _backend; }

  /// Sends the milestone if the value qualifies, and records it.
  void TrackEvent(const Event& event, int value);
  /// From now on tracks each new value; nothing for a milestone without a token. A pair bound before stays bound once.
  void BindPropertyToEvent(const ReadOnlyReactiveProperty<int>& property, const Event& event);
  void BindPropertyToEvent(const ReadOnlyReactiveProperty<float>& property, const Event& event,
                           std::function<int(float)> convert);
  /// Tracks the current value at once, then each new one.
  void BindSessionPropertyToEvent(const ReadOnlyReactiveProperty<int>& property, const Event& event);
  /// Seconds as whole minutes.
  void BindMinutesPropertyToEvent(const ReadOnlyReactiveProperty<float>& seconds, const Event& event);
  /// Rewarded videos and interstitials together.
  void BindAdImpressionPropertyToEvent(const Event& event);
  /// Forgets that the milestone was sent.
  void ResetEvent(const Event& event);

  /// The first wait between attempts at the push token, and the longest, in milliseconds.
  static constexpr uint64_t PushTokenBackoffBase = 1000;
  static constexpr uint64_t PushTokenBackoffMax = 64000;
  /// The attempt that fails with this many retries counted is the last.
  static constexpr uint32_t PushTokenRetries = 11;

 private:
  Task<> InitializeAsync() override;
  void AttributionChangedHandler(const AttributionInfo& attribution);
  /// Hands the push token over once the network is there; a later call starts afresh.
  void SetPushTokenOnAvailable();
  Task<> SetPushToken(CancellationToken token);
  /// The token, or an empty text for a failed attempt.
  Task<std::string> RequestPushToken();

  CommonProfile& _profile;
  UserInfo& _user;
  AttributionConfig& _config;
  NetworkService& _network;
  IAttributionBackend& _backend;
  FirebaseInitializer* _firebase;
  ReactiveProperty<std::optional<AttributionInfo>> _attribution;
  ReactiveProperty<std::optional<std::string>> _deeplink;
  std::set<std::pair<const void*, const Event*>> _bound;
  CancellationSource _pushToken;
};

}  // namespace Kelvane::Core
