#pragma once

#include "engine/scene/scene_context.hpp"

namespace Kelvane::Zovavod {

class HomeScreen;

/// Binds the meta module.
class MetaInstaller final : public Installer {
 public:
  static void Describe(Type<MetaInstaller>& type);
  void InstallBindings(Container& container) override;

 private:
  Ref<HomeScreen> _homeScreen;
};

}  // namespace Kelvane::Zovavod
