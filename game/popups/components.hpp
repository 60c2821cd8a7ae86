#pragma once

namespace Kelvane {
class ComponentRegistry;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

/// The popups that every module shows, and their buttons.
void RegisterPopupComponents(ComponentRegistry& registry);

}  // namespace Kelvane::Zovavod
