#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/task.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene.hpp"

namespace Kelvane {

/// The loaded scenes. Runs their components in the phases of the frame loop. There is one at a time.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  /// Unloads every scene, the newest first, and ends every scope.
  ~World();

  static World& Current();
  static bool Exists();
  ComponentRegistry& Registry() { return _registry; }

  /// Builds a scene document beside the scenes already there, and wakes it.
  Scene& LoadScene(std::string_view address);
  Scene& CreateScene(std::string name);
  /// At the end of the frame the scene's scope ends: its tasks are unwound, its container's `IDisposable`s are called,
  /// its nodes go, and then its container.
  Task<> UnloadScene(Scene& scene);
  /// All at the end of this frame, the newest first. None of their tasks runs again meanwhile.
  Task<> UnloadAllScenes();

  /// In the order they were loaded.
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
  /// The newest one, unless another has been made active since it loaded.
  Scene& ActiveScene() const;
  /// Until the next scene loads or this one unloads.
  void SetActiveScene(Scene& scene) { _active = &scene; }

 private:
  friend class Component;
  friend class Node;

  struct Unloading {
    std::shared_ptr<Scope> Target;
    CompletionSource<> Done;
  };

  void Schedule(Component& component);
  void Condemn(Node& node);
  void StartPending();
  void RunUpdates(const std::vector<Component*>& components, void (Component::*update)());
  void EndFrame();
  void BuryCondemned();
  void FreeUnheld();
  void Discard(Scene& scene);

  ComponentRegistry _registry;
  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _active = nullptr;
  std::vector<Unloading> _unloading;
  std::vector<Component*> _unstarted;
  /// Those that want each update, in the order they started.
  std::vector<Component*> _fixedUpdating;
  std::vector<Component*> _updating;
  std::vector<Component*> _lateUpdating;
  std::vector<std::shared_ptr<Node>> _condemned;
  /// Destroyed trees, kept whole until no coroutine holds any part of them.
  std::vector<std::shared_ptr<Node>> _graveyard;
  DisposableSet _phases;
};

}  // namespace Kelvane
