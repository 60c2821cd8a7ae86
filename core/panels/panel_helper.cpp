/*
 * Follows the state of every registered loader and keeps a list of the panels on the screen. A
 * loader is added once and removed once; either call throws when it does not match. Each state
 * change first takes out the loader's previous panel and then, if it is showing, adds its current
 * one.
 */
#include "core/panels/panel_helper.hpp"

#include <algorithm>

namespace Kelvane::Core {

void PanelHelper::AddLoader(IPanel& loader) {
  if (_registeredLoaders.contains(&loader))
    throw Error(fmt::format("Duplicated panel loader: {}", loader.PanelType().Name()));
  _registeredLoaders[&loader] =
      loader.State().Subscribe([this, &loader](PanelLoaderState state) { OnLoaderState(loader, state); });
}

void PanelHelper::RemoveLoader(IPanel& loader) {
  if (_registeredLoaders.erase(&loader) == 0)
    throw Error(fmt::format("Unexpected panel loader: {}", loader.PanelType().Name()));
}

bool PanelHelper::IsAnyPopupShown(const std::vector<TypeId>& exceptions) const {
  return std::ranges::any_of(_registeredLoaders, [&](const auto& entry) {
    const IPanel& loader = *entry.first;
    return loader.IsPopup() && loader.IsShowing() && std::ranges::count(exceptions, loader.PanelType().Id) == 0;
  });
}

void PanelHelper::OnLoaderState(IPanel& loader, PanelLoaderState state) {
  if (const auto entry = _registeredPanels.find(&loader); entry != _registeredPanels.end()) {
    // Copied, because erasing the entry would destroy the reference that the removal from the list
    // still needs.
    const Ref<Panel> panel = entry->second;
    _registeredPanels.erase(entry);
    _panels.Remove(panel);
  }
  if (state != PanelLoaderState::Showing) return;
  _registeredPanels[&loader] = loader.CurrentPanel();
  _panels.Add(loader.CurrentPanel());
}

}  // namespace Kelvane::Core
