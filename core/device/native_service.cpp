/*
 * Creates the Android wrapper during initialisation and owns it; Wrapper() throws until then, so
 * services that use it at start-up must require this one.
 */
#include "core/device/native_service.hpp"

#include "engine/host/host.hpp"

namespace Kelvane::Core {

void NativeService::Describe(Type<NativeService>& type) { type.Bases<Service>(); }

INativeWrapper& NativeService::Wrapper() const {
  if (!_wrapper) throw NullReferenceError("NativeService has not initialised");
  return *_wrapper;
}

Task<> NativeService::InitializeAsync() {
  _wrapper = std::make_unique<AndroidNativeWrapper>(Host::Current().Java());
  return {};
}

}  // namespace Kelvane::Core
