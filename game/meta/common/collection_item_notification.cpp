/*
 * Shows a count on a badge, cuts large numbers short and hides the badge when there is nothing to
 * count.
 */
#include "game/meta/common/collection_item_notification.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Zovavod {

void CollectionItemNotification::Describe(Type<CollectionItemNotification>& type) {
  type.Bases<Component>();
  type.Field("_root", &CollectionItemNotification::_root);
  type.Field("_notificationsCountText", &CollectionItemNotification::_notificationsCountText);
}

std::string CollectionItemNotification::CounterText(int value) {
  // 100 still reads as a number; only what lies past it is cut short.
  return value > 100 ? "99+" : std::to_string(value);
}

void CollectionItemNotification::SetCounter(int value) {
  // At 0 or below only the root is switched off; the text keeps its last number, which the next
  // positive count overwrites.
  if (_root) _root->SetActive(value > 0);
  if (value > 0 && _notificationsCountText) _notificationsCountText->SetText(CounterText(value));
}

}  // namespace Kelvane::Zovavod
