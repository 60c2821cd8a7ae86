#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/marketing/product_def.hpp"
#include "game/meta/areas/areas_page_records.hpp"

namespace Kelvane::Core {
class CommonProfile;
class ILocalizer;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class TimeLimitedEventsConfig;
class TimeLimitedEventsProgress;
struct LocationPopupSetupsSource;
struct LocationsSource;

/// What the modes list is built from.
struct ModesListInputs {
  const TimeLimitedEventsConfig& Config;
  const TimeLimitedEventsProgress& Progress;
  const Core::CommonProfile& Profile;
  Core::Wallet& Wallet;
  const Core::ILocalizer& Localizer;
};

/// The wallet's permanent flag of a mode: bought, as against held through a count.
bool IsEventAlreadyPurchased(Core::Wallet& wallet, const std::string& eventId);

/// One record per mode of the events source that the configured list holds, grouped and ordered for the modes tab:
/// limited modes without free levels, modes with free levels left, used up, without free levels or waiting for the
/// restore level, open, not yet reached, finished; inside a group in the configured order.
std::vector<std::shared_ptr<IBaseAreasPageItemData>> BuildModeRecords(const ModesListInputs& inputs,
                                                                      const LocationsSource& locations,
                                                                      const LocationPopupSetupsSource& popups);

/// Whether the special offer's products may be listed: every offered mode configured and reached by level, at most
/// one of them held, and at least one product.
bool IsSpecialOfferListable(const ModesListInputs& inputs, const std::vector<Core::ProductDef>& products);

/// The record of a mode just unlocked: open, or behind the restore lock below its level.
AreasPageEventItemData UnlockedModeRecord(const ModesListInputs& inputs, const LocationPopupSetupsSource* popups,
                                          const std::string& eventId, bool isGlowEffect);

}  // namespace Kelvane::Zovavod
