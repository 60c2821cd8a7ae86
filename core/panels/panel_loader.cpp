/*
 * Loads a panel's template, makes instances of it and destroys each once it has hidden. The loader
 * listens to every instance's state and derives its own from them, which is how the panel helper
 * learns what is on the screen. Loading moves the state from unloaded to loaded; after that, one
 * settling step decides between showing, loaded and unloaded. The storage-specific parts, such as
 * loading and instantiating, are called through the same few methods whatever the source.
 */
#include "core/panels/panel_loader.hpp"

#include <algorithm>
#include <utility>

#include "core/modules/module_history.hpp"
#include "core/panels/panel_helper.hpp"
#include "core/panels/popup.hpp"
#include "engine/async/waits.hpp"
#include "engine/di/container.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<PanelLoaderState>& values) {
  using enum PanelLoaderState;
  values.Add(Unloaded, "Unloaded").Add(Loading, "Loading").Add(Loaded, "Loaded").Add(Showing, "Showing");
}

bool IPanel::IsPopup() const { return PanelType().Is(TypeIdOf<PopupBase>()); }

void PanelLoader::Describe(Type<PanelLoader>& type) { type.Bases<IPanel, IInitializable, IDisposable>(); }

void PanelLoader::Construct(Container& container, PanelHelper& helper, IModuleHistory& history,
                            Named<RectTransform, Ids::GamePopupsRootId> gameRoot,
                            Named<RectTransform, Ids::SystemPopupsRootId> systemRoot,
                            Named<RectTransform, Ids::OverlayPopupsRootId> overlayRoot) {
  _root = &container;
  _helper = &helper;
  _history = &history;
  // The order has to match PanelParentType, whose value Resolve uses as the index: Game 0, System
  // 1, Overlay 2.
  _layers = {gameRoot.Value.GetNode(), systemRoot.Value.GetNode(), overlayRoot.Value.GetNode()};
}

void PanelLoader::Initialize() {
  _moduleEvents += _history->OnModuleLoaded().Subscribe([this](Container* module) { _current = module; });
  _moduleEvents += _history->OnModuleUnloaded().Subscribe([this] { _current = nullptr; });
  _helper->AddLoader(*this);
  _registered = true;
  // Showing loads the template anyway, so with both flags set no separate preload is started.
  if (HasFlagFast(_options, PanelOptions::ShowAtStart)) {
    ShowAtStart().Forget();
  } else if (HasFlagFast(_options, PanelOptions::PreloadAtStart)) {
    PreloadPanel().Forget();
  }
}

void PanelLoader::Dispose() {
  // Goes first, while the helper is still subscribed and can take the panels off its list.
  UnloadPanel();
  _moduleEvents.Clear();
  // The helper throws for a loader it does not know, so removal is tied to a registration and
  // happens once.
  if (std::exchange(_registered, false)) _helper->RemoveLoader(*this);
}

void PanelLoader::Retire() {
  _retired = true;
  // With nothing on the screen this disposes of the loader now; otherwise the settling after the
  // last hide does it.
  SettleState();
}

Panel* PanelLoader::CurrentPanel() const { return _instances.empty() ? nullptr : _instances.back().Shown.Get(); }

Task<> PanelLoader::ShowAtStart() {
  const Ref<Panel> panel = co_await LoadInstance(std::nullopt);
  co_await panel->ShowAsync();
}

Task<> PanelLoader::Preload(bool sync) {
  // Calls that overlap share one load. If that load failed the state is Unloaded again, and the
  // waiting call makes its own attempt.
  co_await WaitUntil([this] { return _state.Value() != PanelLoaderState::Loading; });
  if (_state.Value() != PanelLoaderState::Unloaded) co_return;

  _state.Set(PanelLoaderState::Loading);
  if (!sync) co_await NextFrame();
  bool loaded = false;
  // An exception is logged here and leaves the flag false, so the state always gets out of
  // Loading, where other callers would wait on it.
  RunAndLogFailure([&] { loaded = Load(); });
  _state.Set(loaded ? PanelLoaderState::Loaded : PanelLoaderState::Unloaded);
  if (!loaded) throw Error(fmt::format("Failed to load panel {} from {}", PanelType().Name(), GetLocationName()));
}

Task<Ref<Panel>> PanelLoader::LoadInstance(std::optional<PanelParent> parent) {
  if (IsShowing())
    throw Error(fmt::format("Can't load Panel {} from state {}", PanelType().Name(), NameOf(_state.Value())));
  co_await Preload(!HasFlagFast(_options, PanelOptions::AsyncLoad));

  // While a module is loaded its container does the injecting, so the panel can get the module's
  // own services; otherwise the root container does.
  Node& node = Instantiate(Resolve(parent.value_or(_defaultParent)), _current ? *_current : *_root);
  Panel* panel = node.GetComponent<Panel>();
  // LoadPanel casts the result to its panel type without a check, and relies on this one.
  if (!panel || !panel->Self().Type.Is(PanelType().Id)) {
    Destroy(node);
    Unload();
    _state.Set(PanelLoaderState::Unloaded);
    throw Error(fmt::format("[PanelLoader]: Can't find TPanel in {}", GetLocationName()));
  }
  // Drops entries whose panel is gone, and an earlier entry for this same panel, so that it does
  // not report its state twice.
  std::erase_if(_instances,
                [panel](const Instance& instance) { return !instance.Shown || instance.Shown.Get() == panel; });
  _instances.push_back(
      {panel, panel->State().Changes().Subscribe([this, panel](PanelState state) { OnPanelState(*panel, state); })});
  co_return panel;
}

Node& PanelLoader::Resolve(const PanelParent& parent) const {
  if (const auto* node = std::get_if<Ref<Node>>(&parent)) return **node;
  const auto layer = static_cast<size_t>(std::get<PanelParentType>(parent));
  if (layer >= _layers.size()) throw ArgumentError("Unexpected panel root.");
  return *_layers[layer];
}

void PanelLoader::OnPanelState(Panel& panel, PanelState state) {
  // Show and Hiding need no reaction, because the loader counts as showing from Showing until
  // Hide.
  if (state == PanelState::Showing) SettleState();
  if (state == PanelState::Hide) Release(panel);
}

void PanelLoader::UnloadPanel() {
  while (!_instances.empty()) {
    // Taken out of the list before it is ended, because Terminate comes back through OnPanelState
    // and Release, which change the list too. The subscription moves along and lives until the end
    // of this pass.
    const Instance instance = std::move(_instances.back());
    _instances.pop_back();
    if (!instance.Shown) continue;
    // A panel that is on the screen releases itself as it ends; one that is hiding already ends by itself.
    const PanelState state = instance.Shown->State().Value();
    if (state == PanelState::Hide) Destroy(instance.Shown->GetNode());
    if (state != PanelState::Hiding) instance.Shown->Terminate();
  }
  SettleState();
}

void PanelLoader::Release(Panel& panel) {
  Destroy(panel.GetNode());
  std::erase_if(_instances,
                [&](const Instance& instance) { return !instance.Shown || instance.Shown.Get() == &panel; });
  SettleState();
}

void PanelLoader::SettleState() {
  // An instance that was loaded but not yet shown is in state Hide too. With A and C hidden and B
  // shown, the list becomes A, C, B, and CurrentPanel gives B.
  const auto isOnScreen = [](const Instance& instance) {
    return instance.Shown && instance.Shown->State().Value() != PanelState::Hide;
  };
  // What is on the screen comes last, where it counts as the current panel.
  std::ranges::stable_partition(_instances, std::not_fn(isOnScreen));
  // Forced, because the state may already be Showing, and the helper must still be told that the
  // current panel has changed.
  if (std::ranges::any_of(_instances, isOnScreen)) return _state.SetAndForceNotify(PanelLoaderState::Showing);
  // The flag is cleared before disposing, since Dispose unloads and so gets here again.
  if (std::exchange(_retired, false)) return Dispose();
  // Nothing is loaded yet, or Preload is at work and sets the outcome itself.
  if (_state.Value() == PanelLoaderState::Unloaded || _state.Value() == PanelLoaderState::Loading) return;

  // After its only instance has hidden, a loader without KeepInMemory unloads the template and
  // ends Unloaded; with the flag it stays Loaded. An instance still waiting to be shown also keeps
  // the template.
  const bool keep = !_instances.empty() || HasFlagFast(_options, PanelOptions::KeepInMemory);
  if (!keep) Unload();
  _state.Set(keep ? PanelLoaderState::Loaded : PanelLoaderState::Unloaded);
}

}  // namespace Kelvane::Core
