#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/ordered_map.hpp"
#include "sdk/model/creatives.hpp"

namespace Kelvane::Tovrik {

struct ContentItem {
  std::string Key;
  std::string Link;
  std::vector<std::string> Previews;
  std::vector<std::string> Tags;
};

/// The device's clock and the back end's at the last sync; 0 is unknown.
struct ContextSyncTime {
  int64_t LocalTimeMillis = 0;
  int64_t RemoteTimeMillis = 0;
};

/// How often ads may be shown.
struct Limits {
  double GlobalInterval = 0;
  double SessionsInterval = 0;
  double InterstitialInterval = 0;
  double RewardInterstitialInterval = 0;
  int ImpressionsPerSession = 0;
  int InterstitialsPerSession = 0;
};

/// The statistics of a campaign's last impression.
struct CampaignImpression {
  OrderedMap<std::string, std::string> ImpressionDataDict() const;

  std::string CampaignName;
  int ImpressionNumber = 0;
  int SessionImpressionNumber = 0;
  int CampaignTypeImpressionNumber = 0;
  int CampaignTypeSessionImpressionNumber = 0;
  std::string EventName;
  int EventNumber = 0;
  int SessionEventNumber = 0;
  std::optional<AttributeMap> Attributes;
};

}  // namespace Kelvane::Tovrik
