/*
 * Registers the settings row and the three page components in one call; a further page type joins
 * them through this list.
 */
#include "game/meta/settings/components.hpp"

#include "engine/scene/component_registry.hpp"
#include "game/meta/settings/settings_section.hpp"
#include "game/meta/settings/ui_base_settings_page.hpp"

namespace Kelvane::Zovavod {

void RegisterSettingsComponents(ComponentRegistry& registry) {
  registry.Add<SettingsSection, UIRegularSettingsPage, UISpaceSettingsPage, UITimeLimitedEventsSettingsPage>();
}

}  // namespace Kelvane::Zovavod
