#pragma once

#include "engine/describe/type.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class Node;
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// A marker of changes in the collections and their count, for whoever shows them.
class CollectionsAlert final : public Component {
 public:
  static void Describe(Type<CollectionsAlert>& type) {
    type.Bases<Component>();
    type.Field("_alertMarker", &CollectionsAlert::_alertMarker);
    type.Field("_changesCount", &CollectionsAlert::_changesCount);
  }

  Node* AlertMarker() const { return _alertMarker.Get(); }
  Text* ChangesCount() const { return _changesCount.Get(); }

 private:
  Ref<Node> _alertMarker;
  Ref<Text> _changesCount;
};

}  // namespace Kelvane::Zovavod
