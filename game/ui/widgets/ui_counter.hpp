#pragma once

#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Zovavod {

/// Shows a number, which a clip or a template sets, on its node's label.
class uiCounter final : public Component {
 public:
  static void Describe(Type<uiCounter>& type) {
    type.Bases<Component>();
    type.Field("Counter", &uiCounter::Counter);
  }

  void Update() override { GetNode().RequireComponent<Text>().SetText(std::to_string(Counter)); }

  int Counter = 0;
};

}  // namespace Kelvane::Zovavod
