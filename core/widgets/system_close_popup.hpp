#pragma once

#include "core/common/platform_navigation_stack.hpp"
#include "core/panels/panel.hpp"

namespace Kelvane::Core {

/// Lets the back key hide its node's panel, from the moment it is injected.
class SystemClosePopup final : public Component {
 public:
  void Construct(IPlatformNavigationStack& navigationStack) {
    Panel& panel = GetNode().RequireComponent<Panel>();
    _backKey = navigationStack.Subscribe([&panel] { panel.Hide(); });
    Own(panel.State().Changes().Where(IsHiddenOrHiding).Subscribe([this] { _backKey.Dispose(); }));
  }

 private:
  Disposable _backKey;
};

}  // namespace Kelvane::Core
