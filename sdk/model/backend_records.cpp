/*
 * Flattens an impression into string pairs in a fixed order, with numbers as decimal text, so an
 * ImpressionNumber of 3 becomes "3"; the optional Attributes are not included.
 */
#include "sdk/model/backend_records.hpp"

namespace Kelvane::Tovrik {

OrderedMap<std::string, std::string> CampaignImpression::ImpressionDataDict() const {
  return {
      {"campaignName", CampaignName},
      {"impressionNumber", std::to_string(ImpressionNumber)},
      {"sessionImpressionNumber", std::to_string(SessionImpressionNumber)},
      {"campaignTypeImpressionNumber", std::to_string(CampaignTypeImpressionNumber)},
      {"campaignTypeSessionImpressionNumber", std::to_string(CampaignTypeSessionImpressionNumber)},
      {"eventName", EventName},
      {"eventNumber", std::to_string(EventNumber)},
      {"sessionEventNumber", std::to_string(SessionEventNumber)},
  };
}

}  // namespace Kelvane::Tovrik
