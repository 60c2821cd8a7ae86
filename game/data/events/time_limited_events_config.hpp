#pragma once

#include <map>
#include <set>

#include "core/config/config_section.hpp"
#include "game/data/events/event_types.hpp"
#include "game/data/rewards/reward_records.hpp"

namespace Kelvane::Zovavod {

/// The configuration of one event mode.
struct EventConfigItemData {
  static void Describe(Type<EventConfigItemData>& type);

  std::string Id;
  EventCurrencyType CurrencyType{};
  int IncreaseCurrencyCount = 1;
  int DecreaseCurrencyCount = 1;
  /// The stars that fly in on the mode's home page after a win.
  int DefaultStarsAccrual = 1;
  /// The regular level from which the mode is offered.
  int LevelAvailable = 0;
  /// How many of its levels are free.
  int ModesLevelsUnlocked = 0;
  /// For buying its last task.
  RewardChestSetup RewardChest;
  bool IsActive = true;
  bool LimitedTimeMode = false;
};

struct EventConfigData {
  static void Describe(Type<EventConfigData>& type);

  /// A remote update replaces the items, so look them up again instead of keeping one.
  const EventConfigItemData* TryGetItem(std::string_view eventId) const;
  const EventConfigItemData& GetItem(std::string_view eventId) const;

  std::vector<EventConfigItemData> Items;
};

struct ChangeModeButtonDefaultScreen {
  static void Describe(Type<ChangeModeButtonDefaultScreen>& type);

  bool ChangeModeBadgeEnabled = true;
};

/// Which event modes there are, and how they are offered.
class TimeLimitedEventsConfig final : public Core::ConfigSection {
 public:
  static void Describe(Type<TimeLimitedEventsConfig>& type);

  Observable<EventConfigData> EventsUpdated() const { return _eventsUpdated; }
  void OnConfigUpdated() override { _eventsUpdated.OnNext(Events); }

  /// Configured, active and playable. A mode that the game cannot play is never available.
  bool IsModeAvailable(std::string_view eventId) const;
  bool IsModeAvailableByLevel(std::string_view eventId, int passedLevels, Core::Wallet& wallet) const;
  /// The game has the mode's levels, location and look, and its configured item, if any, names its stars. What is
  /// missing is logged once.
  bool IsModeShippable(std::string_view eventId) const;

  EventConfigData Events;
  Zovavod::ChangeModeButtonDefaultScreen ChangeModeButtonDefaultScreen;
  bool ShowPriceOnModeButton = true;
  /// The level from which the areas page opens on its modes.
  int ModeTabOpenLevel = 0;
  /// The passed levels from which a mode that the player holds is available.
  int UnlockRestoredLevel = 0;
  bool IsSpecialOfferTabShow = false;

 private:
  /// What the app's own files hold does not change while it runs.
  bool HasContent(std::string_view eventId) const;

  Subject<EventConfigData> _eventsUpdated;
  mutable std::map<std::string, bool, std::less<>> _hasContent;
  mutable std::set<std::string, std::less<>> _reportedCurrencies;
};

}  // namespace Kelvane::Zovavod
