#pragma once

#include <memory>

#include "core/device/native_wrapper.hpp"
#include "core/services/service.hpp"

namespace Kelvane::Core {

/// Holds the app's native wrapper from its initialisation on.
class NativeService final : public Service {
 public:
  static void Describe(Type<NativeService>& type);

  INativeWrapper& Wrapper() const;
  void Quit() const { Wrapper().Quit(); }

 private:
  Task<> InitializeAsync() override;

  std::unique_ptr<INativeWrapper> _wrapper;
};

}  // namespace Kelvane::Core
