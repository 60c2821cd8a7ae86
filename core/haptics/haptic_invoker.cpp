/*
 * Two components subscribe to their node's button and pass their configured type to the vibration
 * service, which decides at the click whether it plays.
 */
#include "core/haptics/haptic_invoker.hpp"

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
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

void Haptic::Describe(Type<Haptic>& type) {
  type.Bases<Component>();
  type.Field("_type", &Haptic::_type);
}

void Haptic::Start() {
  Log::Warning(fmt::format("{}: Haptic is to go; give the node a ButtonHapticInvoker instead", GetNode().Path()));
  // The field starts as LightImpact, so None must have been set explicitly; throwing before the
  // subscription leaves clicks without this haptic.
  if (_type == HapticType::None) throw Error("You have to set haptic type");
  Own(GetNode().RequireComponent<Button>().OnClick().Subscribe([this] { _service->Vibrate(_type); }));
}

}  // namespace Kelvane::Core
