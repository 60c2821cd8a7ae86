/*
 * Turns the events configuration, the player's progress, the profile and the wallet into records
 * for the modes tab. One id ties it together: a location's id also serves as event id, popup key,
 * wallet key and name of the mode's levels. BuildModeRecords puts each listed mode into one of
 * seven groups, and AddModesWithSorting then joins the groups, so the group decides the place
 * first and the configuration second. The special offer check and the record of a freshly unlocked
 * mode repeat the same level gates for their own cases.
 */
#include "game/meta/areas/modes_list.hpp"

#include <algorithm>
#include <array>

#include "core/localization/localizer.hpp"
#include "core/profile/levels_info.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/describe/enum_info.hpp"
#include "game/data/events/time_limited_events_config.hpp"
#include "game/data/events/time_limited_events_progress.hpp"
#include "game/data/meta/locations_source.hpp"
#include "game/meta/areas/areas_events_state_service.hpp"

namespace Kelvane::Zovavod {
namespace {

using Records = std::vector<std::shared_ptr<IBaseAreasPageItemData>>;

int PassedRegular(const ModesListInputs& inputs) {
  return PassedLevelsOf(inputs.Profile, Core::DefaultLevelsName::Common);
}

// A missing setup or an empty key gives an empty name without asking the localizer.
std::string NameOf(const ModesListInputs& inputs, const LocationPopupSetup* setup) {
  return setup && !setup->NameKey.empty() ? inputs.Localizer.Translate(setup->NameKey) : "";
}

/// Moves each group's records to the result in the configured order; a record the list does not hold is dropped.
void AddModesWithSorting(Records& group, Records& result, const EventConfigData& events) {
  // The outer loop runs over the configuration, since that is where the order comes from. An
  // opened mode with no configured item still gets a record in BuildModeRecords, and it is lost
  // here.
  for (const EventConfigItemData& item : events.Items) {
    const auto found = std::ranges::find_if(group, [&item](const auto& record) { return record->Id() == item.Id; });
    if (found == group.end()) continue;
    result.push_back(*found);
    // Erasing ends the use of the iterator, so the pointer is copied out first. A record taken
    // once cannot be listed again.
    group.erase(found);
  }
}

}  // namespace

bool IsEventAlreadyPurchased(Core::Wallet& wallet, const std::string& eventId) {
  // An id that matches no event type gives false without a wallet lookup.
  for (const TimeLimitedEventType type : ValuesOf<TimeLimitedEventType>())
    if (WireNameOf(type) == eventId) return wallet.NonConsumables.Get(eventId).Value();
  return false;
}

Records BuildModeRecords(const ModesListInputs& inputs, const LocationsSource& locations,
                         const LocationPopupSetupsSource& popups) {
  const TimeLimitedEventsConfig& config = inputs.Config;
  const TimeLimitedEventsProgress& progress = inputs.Progress;
  const int passed = PassedRegular(inputs);
  // The index is the group's place on the page, from 0 at the top to 6 at the bottom, so
  // renumbering a group moves it.
  std::array<Records, 7> groups;
  for (const LocationSetup& location : locations.Locations) {
    const std::string& id = location.Id;
    const LocationPopupSetup* setup = popups.Get(id);
    const EventConfigItemData* item = config.Events.TryGetItem(id);
    auto record = std::make_shared<AreasPageEventItemData>();
    record->EventId = id;
    record->AreaName = NameOf(inputs, setup);
    const std::string empty = setup ? setup->EmptyImage.Address : "";
    record->Preview = empty;
    const bool opened = progress.IsEventOpened(id);
    // Opened or bought modes are settled in this block without the configured item, which may be
    // null here.
    if (opened || IsEventAlreadyPurchased(inputs.Wallet, id)) {
      // With a restore level of 20, 19 passed levels keep the mode locked and 20 let it through.
      if (passed < config.UnlockRestoredLevel) {
        record->RestoreLevel = config.UnlockRestoredLevel;
        record->IsLocked = true;
        groups[3].push_back(record);
      } else if (progress.IsLocationFinished(id)) {
        record->IsFinished = true;
        record->Preview = setup ? setup->FinishedImage.Address : "";
        groups[6].push_back(record);
      } else {
        record->IsCurrent = progress.CurrentEvent.Value() == id;
        // A bought mode that is not opened yet stands among the open ones, but locked.
        record->IsLocked = !opened;
        groups[4].push_back(record);
      }
      continue;
    }
    // The null test comes first and also covers the uses of the item below. An inactive mode stays
    // listed if the wallet holds it.
    if (!item || (!item->IsActive && !TimeLimitedEventTypeUtil::HasEvent(inputs.Wallet, id))) continue;
    record->IsLocked = true;
    record->IsLimitedMode = item->LimitedTimeMode;
    // The level counts as reached when it is the next one to play: for level 10, 8 passed levels
    // lock the mode and 9 do not.
    if (passed < item->LevelAvailable - 1) {
      record->UnlockLevel = item->LevelAvailable;
      groups[5].push_back(record);
      continue;
    }
    int free = item->ModesLevelsUnlocked;
    if (progress.HasEventProgress(id)) {
      const auto& saved = progress.Progressions.at(id).ConfigItemData;
      // The count saved with the player's progress wins over the current configuration; without a
      // saved item the configured one stays.
      if (saved) free = saved->ModesLevelsUnlocked;
    }
    const int played = PassedLevelsOf(inputs.Profile, id);
    // With 5 free levels and 2 played, 3 remain; with 3 free and 5 played, the result stops at 0.
    // HasPreviewLevels stays true in both cases, which tells a used-up mode from one without free
    // levels.
    record->PreviewLevels = std::max(free - played, 0);
    record->HasPreviewLevels = free > 0;
    // The limited case must be tested first, or such a mode could fall into group 3. For other
    // modes, 3 free levels with 1 played give group 1, 3 played give group 2, and 0 free levels
    // give group 3.
    if (item->LimitedTimeMode && item->ModesLevelsUnlocked < 1)
      groups[0].push_back(record);
    else if (free < 1)
      groups[3].push_back(record);
    else if (free - played >= 1)
      groups[1].push_back(record);
    else
      groups[2].push_back(record);
  }
  Records result;
  for (Records& group : groups) AddModesWithSorting(group, result, config.Events);
  return result;
}

bool IsSpecialOfferListable(const ModesListInputs& inputs, const std::vector<Core::ProductDef>& products) {
  const int passed = PassedRegular(inputs);
  int held = 0;
  for (const Core::ProductDef& product : products) {
    if (!product.Payout) continue;
    for (const Core::PayoutDef& payout : *product.Payout) {
      const std::optional<TimeLimitedEventType> type = TimeLimitedEventTypeUtil::TryGetEventType(payout.Type);
      // Payouts that are not event modes have no say in the result.
      if (!type) continue;
      const EventConfigItemData* item = inputs.Config.Events.TryGetItem(payout.Type);
      if (!item || passed < item->LevelAvailable - 1) return false;
      // The counter grows just for held modes: the first makes it 1 and passes, the second makes
      // it 2 and rejects the offer. It counts payouts, so a held mode offered twice counts twice.
      if (TimeLimitedEventTypeUtil::HasEvent(inputs.Wallet, *type) && ++held > 1) return false;
    }
  }
  return !products.empty();
}

// The popups source, the setup and the configured item may each be missing; the name, image and
// level count then fall back to empty or 0.
AreasPageEventItemData UnlockedModeRecord(const ModesListInputs& inputs, const LocationPopupSetupsSource* popups,
                                          const std::string& eventId, bool isGlowEffect) {
  const EventConfigItemData* config = inputs.Config.Events.TryGetItem(eventId);
  const LocationPopupSetup* setup = popups ? popups->Get(eventId) : nullptr;
  AreasPageEventItemData record;
  record.EventId = eventId;
  record.AreaName = NameOf(inputs, setup);
  record.Preview = setup ? setup->EmptyImage.Address : "";
  // This is the full configured count, with no played levels taken off.
  record.PreviewLevels = config ? config->ModesLevelsUnlocked : 0;
  const bool restoring = PassedRegular(inputs) < inputs.Config.UnlockRestoredLevel;
  record.RestoreLevel = restoring ? inputs.Config.UnlockRestoredLevel : 0;
  record.IsLocked = restoring;
  record.IsLimitedMode = config && config->LimitedTimeMode;
  record.IsGlowEffect = isGlowEffect;
  return record;
}

}  // namespace Kelvane::Zovavod
