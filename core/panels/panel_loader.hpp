#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/common/binding_ids.hpp"
#include "core/panels/panel_interface.hpp"
#include "engine/di/lifecycle.hpp"

namespace Kelvane {
class Container;
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Core {

class IModuleHistory;
class PanelHelper;

/// What every kind of loader does. Its instances belong to its own scope, but are injected from the container of the
/// module that is loaded.
class PanelLoader : public virtual IPanel, public Object, public IInitializable, public IDisposable {
 public:
  static void Describe(Type<PanelLoader>& type);
  void Construct(Container& container, PanelHelper& helper, IModuleHistory& history,
                 Named<RectTransform, Ids::GamePopupsRootId> gameRoot,
                 Named<RectTransform, Ids::SystemPopupsRootId> systemRoot,
                 Named<RectTransform, Ids::OverlayPopupsRootId> overlayRoot);

  void Initialize() override;
  void Dispose() override;
  /// Disposes it now, or once the last of its panels has hidden: a loader replaced under its id leaves what it shows.
  void Retire();

  Panel* CurrentPanel() const override;
  ReadOnlyReactiveProperty<PanelLoaderState> State() const override { return _state; }
  PanelOptions Options() const override { return _options; }
  /// Every panel ships with the game.
  int64_t GetDownloadSize() const override { return 0; }
  Task<> PreloadPanel() override { return Preload(/*sync=*/false); }
  void UnloadPanel() override;
  void SetDefaultParent(PanelParent parent) override { _defaultParent = std::move(parent); }

 protected:
  PanelLoader(PanelParent defaultParent, PanelOptions options)
      : _defaultParent(std::move(defaultParent)), _options(options) {}

  Task<Ref<Panel>> LoadInstance(std::optional<PanelParent> parent) override;

  /// For messages.
  virtual std::string GetLocationName() const = 0;
  /// False when there is nothing to load.
  virtual bool Load() = 0;
  virtual Node& Instantiate(Node& parent, Container& container) = 0;
  virtual void Destroy(Node& instance) = 0;
  virtual void Unload() = 0;

 private:
  struct Instance {
    Ref<Panel> Shown;
    Disposable Watch;
  };

  Task<> Preload(bool sync);
  Task<> ShowAtStart();
  Node& Resolve(const PanelParent& parent) const;
  void OnPanelState(Panel& panel, PanelState state);
  void Release(Panel& panel);
  void SettleState();

  PanelParent _defaultParent;
  PanelOptions _options;
  ReactiveProperty<PanelLoaderState> _state;
  /// Several only when loads overlap.
  std::vector<Instance> _instances;
  DisposableSet _moduleEvents;
  Container* _root = nullptr;
  Container* _current = nullptr;
  PanelHelper* _helper = nullptr;
  IModuleHistory* _history = nullptr;
  /// By `PanelParentType`.
  std::array<Ref<Node>, 3> _layers;
  bool _registered = false;
  bool _retired = false;
};

}  // namespace Kelvane::Core
