#pragma once

#include <map>
#include <string>

#include "engine/scene/node.hpp"

namespace Kelvane::Zovavod {

class TimeLimitedEventsProgress;

/// Dresses a screen in the look of the event mode being played: of its children it shows the mode's, or the regular
/// one outside a mode and for a mode that has none of its own.
class ModeLook final : public Component {
 public:
  static void Describe(Type<ModeLook>& type);
  void Construct(TimeLimitedEventsProgress& events) { _events = &events; }

 protected:
  void OnEnable() override;

 private:
  Ref<Node> _regular;
  /// By the mode's id.
  std::map<std::string, Ref<Node>> _modes;
  TimeLimitedEventsProgress* _events = nullptr;
};

}  // namespace Kelvane::Zovavod
