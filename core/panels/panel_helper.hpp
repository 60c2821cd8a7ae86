#pragma once

#include <vector>

#include "core/panels/panel_interface.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/ordered_map.hpp"
#include "engine/reactive/reactive_collection.hpp"

namespace Kelvane::Core {

/// Kept for callers of its one question, which `PanelHelper` answers.
class PopupHelper {
 public:
  [[noreturn]] static bool IsAnyPopupShown(const std::vector<TypeId>& /*exceptions*/) {
    throw NotImplementedError("Use PanelHelper instead");
  }
};

/// Knows every loader of the app, and so what is on the screen.
class PanelHelper {
 public:
  void AddLoader(IPanel& loader);
  void RemoveLoader(IPanel& loader);

  /// In the order they began to show.
  const ReactiveCollection<Ref<Panel>>& Panels() const { return _panels; }
  /// The exceptions are exact classes.
  bool IsAnyPopupShown(const std::vector<TypeId>& exceptions = {}) const;

 private:
  void OnLoaderState(IPanel& loader, PanelLoaderState state);

  OrderedMap<IPanel*, Disposable> _registeredLoaders;
  OrderedMap<IPanel*, Ref<Panel>> _registeredPanels;
  ReactiveCollection<Ref<Panel>> _panels;
};

}  // namespace Kelvane::Core
