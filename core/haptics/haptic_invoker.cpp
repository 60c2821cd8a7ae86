#include "core/haptics/haptic_invoker.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"

namespace Kelvane::Core {

void HapticInvoker::Describe(Type<HapticInvoker>& type) {
  type.Bases<Component>();
  type.Field("_type", &HapticInvoker::_type);
}

void ButtonHapticInvoker::Awake() {
  Own(GetNode().RequireComponent<Button>().OnClick().Subscribe([this] { InvokeHaptic(); }));
}

}  // namespace Kelvane::Core
