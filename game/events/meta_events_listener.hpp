/*
 * Lets the meta screens report a moment by calling a named method, which hands a fixed event type
 * to the base bus. It keeps no state of its own.
 */
#pragma once

#include "game/events/events_listener.hpp"

namespace Kelvane::Zovavod {

/// The farm's game events, which its tutorials wait for. Each method raises one event, with no amount.
class MetaEventsListener final : public BaseEventsListener {
 public:
  // Names the direct base alone; that base lists the interfaces in its own description.
  static void Describe(Type<MetaEventsListener>& type) { type.Bases<BaseEventsListener>(); }

  void OnHomePageShown() { InvokeGameEventTriggered(GameEventType::HOME_SHOW); }
  void OnHomeLevelClick() { InvokeGameEventTriggered(GameEventType::HOME_LEVEL_CLICK); }
  void OnHomeTasksClick() { InvokeGameEventTriggered(GameEventType::HOME_TASKS_CLICK); }
  // Showing and shown are separate types: a subscriber to one does not hear the other.
  void OnTasksPopupShowing() { InvokeGameEventTriggered(GameEventType::HOME_TASKS_SHOWING); }
  void OnTasksPopupShown() { InvokeGameEventTriggered(GameEventType::HOME_TASKS_SHOWN); }
  void OnTasksChanged() { InvokeGameEventTriggered(GameEventType::HOME_TASKS_CHANGED); }
  void OnTaskClick() { InvokeGameEventTriggered(GameEventType::HOME_TASK_CLICK); }
  void OnTasksPopupClose() { InvokeGameEventTriggered(GameEventType::HOME_TASKS_CLOSE); }
  void OnPopupTemporaryHide() { InvokeGameEventTriggered(GameEventType::POPUP_TEMPORARY_HIDE); }
  void OnSettingsPageShown() { InvokeGameEventTriggered(GameEventType::SETTINGS_OPENED); }
  void OnNotEnoughStarsShowing() { InvokeGameEventTriggered(GameEventType::NOT_ENOUGH_STARS_SHOWING); }
  void OnNotEnoughStarsShown() { InvokeGameEventTriggered(GameEventType::NOT_ENOUGH_STARS_SHOWN); }
  void OnNotEnoughStarsContinueClicked() { InvokeGameEventTriggered(GameEventType::NOT_ENOUGH_STARS_CONTINUE_CLICK); }
  void OnCollectionsInfoShowing() { InvokeGameEventTriggered(GameEventType::COLLECTIONS_INFO_SHOWING); }
  void OnCollectionsInfoClicked() { InvokeGameEventTriggered(GameEventType::COLLECTIONS_INFO_CLICKED); }
  // Raises `COLLECTION_CLICKED` despite the method's name, so listeners must go by the type.
  void ShowCollectionItemPointer() { InvokeGameEventTriggered(GameEventType::COLLECTION_CLICKED); }
  void OnCollectionsHidden() { InvokeGameEventTriggered(GameEventType::COLLECTIONS_HIDDEN); }
  // The set popup registers the card as a pointer target before this call, because listeners run
  // inside it.
  void ShowCollectionCardPointer() { InvokeGameEventTriggered(GameEventType::COLLECTION_CARD_POINTER); }
  // The set popup raises this on the first press anywhere after the card pointer event, not just
  // on a press on the card.
  void CollectionCardClicked() { InvokeGameEventTriggered(GameEventType::COLLECTION_CARD_CLICKED); }
};

}  // namespace Kelvane::Zovavod
