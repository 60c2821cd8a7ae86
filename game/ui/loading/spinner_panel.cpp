/*
 * Decides at each Initialize whether this panel blurs the screen or shows its plain background,
 * and puts the blur back on in DeInitialize.
 */
#include "game/ui/loading/spinner_panel.hpp"

#include <algorithm>

#include "core/panels/panel_helper.hpp"

namespace Kelvane::Zovavod {

void SpinnerPanel::Describe(Type<SpinnerPanel>& type) {
  type.Bases<Panel>();
  type.Field("_background", &SpinnerPanel::_background);
}

void SpinnerPanel::Initialize() {
  // Panels still on their way in count too; dead references and this panel itself don't.
  UseBlur(std::ranges::none_of(_panelHelper->Panels(), [this](const Ref<Panel>& panel) {
    return panel && panel.Get() != this && panel->BlurBackground && IsShownOrShowing(panel->State().Value());
  }));
  Panel::Initialize();
}

void SpinnerPanel::DeInitialize() {
  UseBlur(true);
  Panel::DeInitialize();
}

void SpinnerPanel::UseBlur(bool blur) {
  BlurBackground = blur;
  _background->SetActive(!blur);
}

}  // namespace Kelvane::Zovavod
