#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "sdk/environment.hpp"
#include "sdk/model/backend_records.hpp"
#include "sdk/model/campaigns.hpp"
#include "sdk/model/lto_info.hpp"
#include "sdk/model/tracking_records.hpp"
#include "sdk/tovrik_platform_api.hpp"

namespace Kelvane::Tovrik {

/// The data source of the emulation, which the game supplies where there is no plugin.
class TovrikEditorMoq {
 public:
  virtual ~TovrikEditorMoq() = default;

  virtual std::shared_ptr<ICampaign> CampaignFor(const std::string& eventName, const CustomParams& customParams,
                                                 bool silent) = 0;
  virtual std::vector<LtoInfo> ActiveLtoOffers() { return {}; }
  virtual Tovrik::Limits GetLimits() { return {}; }
  /// Seconds before the configuration is reported loaded.
  virtual double ConfigFetchDelay() const { return 0.5; }
  /// Seconds before the features are reported updated.
  virtual double FeatureFetchDelay() const { return 1; }
  virtual AttributeMap GetDefaultFeatures() { return {}; }
  virtual AttributeMap GetCurrentFeatures() { return {}; }
};

/// What the game starts the SDK with.
struct TovrikConfig {
  std::string AppName;
  /// The plugin's configuration file.
  std::string ConfigPath;
  std::string CustomClientId;
  std::shared_ptr<TovrikEditorMoq> EditorMoq;
  Tovrik::Environment Environment = Tovrik::Environment::Production;
  Tovrik::AuthorizationStatus AuthorizationStatus = Tovrik::AuthorizationStatus::Unauthorized;
  bool IsLoggingEnabled = true;
  // The conversion tracker's tables, relative to the streaming assets.
  std::string RevenuePerCountryPath;
  std::string RevenueLevelsPath;
  std::string DefaultCurrencyRatesPath;
  std::string SubscriptionMultipliersPath;
};

}  // namespace Kelvane::Tovrik
