/*
 * Registers the panel and localized text components with the component registry, along with a
 * shorthand for the text's key.
 */
#include "core/panels/components.hpp"

#include "core/localization/localized_text.hpp"
#include "core/system_view/core_panels_installer.hpp"
#include "core/system_view/error_panel.hpp"
#include "core/system_view/exit_popup.hpp"
#include "core/system_view/info_panel.hpp"
#include "core/system_view/loading_panel.hpp"
#include "engine/scene/component_registry.hpp"

namespace Kelvane::Core {

void RegisterPanelComponents(ComponentRegistry& registry) {
  registry.Add<Panel, Popup, CorePanelsInstaller, LoadingPanel, ErrorPanel, InfoPanel, ExitPopup>();

  registry.Add<LocalizedText>();
  // The component and its field are given as strings, so the compiler will not notice when a
  // rename leaves this line behind.
  registry.AddShorthand("key", "LocalizedText", "Key");
}

}  // namespace Kelvane::Core
