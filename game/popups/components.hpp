#pragma once

namespace Kelvane {
class ComponentRegistry;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// The popups that every module shows, their buttons and their installer.
void RegisterPopupComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Zovavod
