#pragma once

#include <string_view>

#include "core/panels/panel_loader_kinds.hpp"
#include "engine/di/container.hpp"

namespace Kelvane::Core {

struct PanelBinding {
  /// Without one, a template goes on the game's layer and a scene's panel stays where it is.
  std::optional<PanelParent> Parent;
  /// The loader is found with it as well as without.
  std::string_view Id;
  PanelOptions Options = PanelOptions::None;
};

/// Binds a loader, made from `arguments`, as `IPanelOf<TPanel>` and `IPanel`.
template <class TPanel, class Kind, class... Arguments>
void BindPanelLoader(Container& container, std::string_view id, Arguments... arguments) {
  using Loader = TypedPanelLoader<TPanel, Kind>;
  auto binding =
      container.BindFactory<Loader>([arguments...](Container&) { return std::make_shared<Loader>(arguments...); });
  binding.template As<IPanelOf<TPanel>, IPanel, IInitializable, IDisposable>().NonLazy();
  if (!id.empty()) binding.AlsoWithId(id);
}

/// These bind nothing for an empty reference.
template <class TPanel>
bool TryBindPanel(Container& container, const Utilities::AssetReference& reference, PanelBinding how = {}) {
  if (reference.IsEmpty()) return false;
  BindPanelLoader<TPanel, PanelLoaderFromAssets>(container, how.Id, reference, how.Parent, how.Options);
  return true;
}

template <class TPanel>
bool TryBindPanel(Container& container, const ResourceRef& ref, PanelBinding how = {}) {
  if (ref.Path.empty()) return false;
  BindPanelLoader<TPanel, PanelLoaderFromResources>(container, how.Id, ref, how.Parent, how.Options);
  return true;
}

template <class TPanel>
bool TryBindPanel(Container& container, const Ref<TPanel>& panel, PanelBinding how = {}) {
  if (!panel) return false;
  BindPanelLoader<TPanel, PanelLoaderFromScene>(container, how.Id, Ref<Panel>(*panel), how.Options);
  return true;
}

template <class TPanel, class Reference>
  requires(!std::derived_from<Reference, Kelvane::Detail::RefBase>)
void BindPanel(Container& container, const Reference& reference, PanelBinding how = {}) {
  if (!TryBindPanel<TPanel>(container, reference, how)) throw ArgumentError("Invalid panelRef can't be used as IPanel");
}

template <class TPanel>
void BindPanel(Container& container, const Ref<TPanel>& panel, PanelBinding how = {}) {
  if (!TryBindPanel<TPanel>(container, panel, how)) throw ArgumentError("Invalid panel can't be used as IPanel");
}

/// Replaces the loader under an id, and every loader of that panel class without one. The old loader stays in the
/// container and is retired: a panel of it that is on the screen stays there until it hides.
template <class TPanel>
void RebindPanel(Container& container, const Utilities::AssetReference& reference, PanelBinding how) {
  if (container.IsStarted() && container.Has<IPanel>(how.Id)) {
    if (auto* old = dynamic_cast<PanelLoader*>(&container.Resolve<IPanel>(how.Id))) old->Retire();
  }
  container.Unbind<IPanelOf<TPanel>>();
  for (const TypeId contract :
       {TypeIdOf<IPanelOf<TPanel>>(), TypeIdOf<IPanel>(), TypeIdOf<IInitializable>(), TypeIdOf<IDisposable>()}) {
    container.Unbind(contract, how.Id);
  }
  BindPanelLoader<TPanel, PanelLoaderFromAssets>(container, how.Id, reference, how.Parent, how.Options);
  if (container.IsStarted()) container.Resolve<IInitializable>(how.Id).Initialize();
}

}  // namespace Kelvane::Core
