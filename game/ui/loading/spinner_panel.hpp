#pragma once

#include "core/panels/panel.hpp"

namespace Kelvane::Core {
class PanelHelper;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

/// A waiting panel that blurs the screen, unless a panel below it does so already.
class SpinnerPanel final : public Core::Panel {
 public:
  static void Describe(Type<SpinnerPanel>& type);
  void Construct(Core::PanelHelper& panelHelper) { _panelHelper = &panelHelper; }

 protected:
  void Initialize() override;
  void DeInitialize() override;

 private:
  void UseBlur(bool blur);

  /// Stands in for the blur.
  Ref<Node> _background;
  Core::PanelHelper* _panelHelper = nullptr;
};

}  // namespace Kelvane::Zovavod
