#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/ordered_map.hpp"

namespace Kelvane::Core {

/// What the attribution vendor knows of where the player came from. Any part may be empty.
struct AttributionInfo {
  std::string Id;
  std::string NetworkName;
  std::string CampaignName;
  std::string AdGroup;

  bool operator==(const AttributionInfo&) const = default;
};

/// How the library is started.
struct AttributionStart {
  std::string AppToken;
  bool Production = false;
  bool VerboseLogging = false;
  /// Only with the player's consent.
  bool ReadAdvertisingId = false;
  std::string ExternalDeviceId;
  std::function<void(const AttributionInfo&)> OnAttributionChanged;
  std::function<void(const std::string&)> OnDeferredDeepLink;
};

/// One paid ad impression, in US dollars.
struct AttributionAdRevenue {
  std::string Source;
  double Revenue = 0;
  std::string Currency;
  std::string Network;
  std::string Unit;
  std::string Placement;
};

/// The attribution vendor's library. Its callbacks come on the main thread.
class IAttributionBackend {
 public:
  virtual ~IAttributionBackend() = default;
  virtual void Start(AttributionStart start) { (void)start; }
  /// The attribution it already holds, if any.
  virtual std::optional<AttributionInfo> Attribution() const { return std::nullopt; }
  /// For the session's callbacks and for its partners.
  virtual void AddSessionParameter(const std::string& key, const std::string& value) { (void)key, (void)value; }
  virtual void SetOfflineMode(bool offline) { (void)offline; }
  virtual void TrackEvent(const std::string& token) = 0;
  virtual void TrackEvent(const std::string& token, const OrderedMap<std::string, std::string>& callbackParameters) {
    (void)callbackParameters;
    TrackEvent(token);
  }
  virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) { (void)revenue; }
  /// The device's push token, for uninstall tracking.
  virtual void SetPushToken(const std::string& token) { (void)token; }
};

/// Notes each call in the journal "attribution", and reports an organic install a frame after its start.
class DesktopAttributionBackend final : public IAttributionBackend {
 public:
  void Start(AttributionStart start) override;
  std::optional<AttributionInfo> Attribution() const override { return _attribution; }
  void AddSessionParameter(const std::string& key, const std::string& value) override;
  void SetOfflineMode(bool offline) override;
  void TrackEvent(const std::string& token) override;
  void TrackEvent(const std::string& token, const OrderedMap<std::string, std::string>& callbackParameters) override;
  void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
  /// Notes that a token came, not the token.
  void SetPushToken(const std::string& token) override;

  /// As if the vendor had found the link that brought the player, after a frame.
  void DeliverDeferredDeepLink(std::string link);

 private:
  AttributionStart _start;
  std::optional<AttributionInfo> _attribution;
  bool _started = false;
};

}  // namespace Kelvane::Core
