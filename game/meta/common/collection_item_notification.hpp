#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// A red badge with a count: hidden at 0, "99+" past 100.
class CollectionItemNotification final : public Component {
 public:
  static void Describe(Type<CollectionItemNotification>& type);
  void SetCounter(int value);
  /// What the badge reads for a count.
  static std::string CounterText(int value);

 private:
  Ref<Node> _root;
  Ref<Text> _notificationsCountText;
};

}  // namespace Kelvane::Zovavod
