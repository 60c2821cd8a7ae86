#pragma once

#include <optional>
#include <string>

#include "core/campaigns/offers/limited_time_offers_container.hpp"

namespace Kelvane::Zovavod {

class TimeLimitedEventsProgress;

/// The home screen's offer badges, whose remote layout may name spots of the current event mode: each "{0}" in a spot
/// name stands for the mode's id, and for nothing outside a mode.
class ExtendedLimitedTimeOffersContainer final : public Core::LimitedTimeOffersContainer {
 public:
  static void Describe(Type<ExtendedLimitedTimeOffersContainer>& type);
  void Construct(TimeLimitedEventsProgress& tleProgress);

  /// "{0}MainLto1" in the mode "wildwest" is "wildwestMainLto1". Nothing else of the name is read as a format.
  static std::string SpotOfEvent(std::string spot, const std::string& eventId);

 protected:
  std::optional<Model> GetModel(const std::string& json) override;

 private:
  TimeLimitedEventsProgress* _tleProgress = nullptr;
};

}  // namespace Kelvane::Zovavod
