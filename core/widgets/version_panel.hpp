#pragma once

#include "engine/ui/controls/button.hpp"

namespace Kelvane::Core {

/// The version label of a development build.
class VersionPanel final : public Component {
 public:
  static void Describe(Type<VersionPanel>& type) {
    type.Bases<Component>();
    type.Field("_openDebug", &VersionPanel::OpenDebug);
  }

  Ref<Button> OpenDebug;
};

}  // namespace Kelvane::Core
