#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/world.hpp"

namespace Kelvane::Utilities {

/// The scene's T components, each node's own before its descendants', without those of inactive nodes unless asked.
/// A scene that has gone gives none.
template <class T>
std::vector<T*> FindComponentsOfType(const Scene* scene, bool includeInactive) {
  std::vector<T*> found;
  if (!scene ||
      !std::ranges::any_of(World::Current().Scenes(), [&](const auto& loaded) { return loaded.get() == scene; }))
    return found;
  scene->Root().ForEach([&](Node& node) {
    if (!includeInactive && !node.IsActive()) return;
    for (T* component : node.GetComponents<T>()) found.push_back(component);
  });
  return found;
}

/// The first of them for which the predicate holds; null when there is none.
template <class T>
T* FindFirstComponentOfType(const Scene* scene, FunctionRef<bool(T&)> predicate, bool includeInactive) {
  for (T* component : FindComponentsOfType<T>(scene, includeInactive))
    if (predicate(*component)) return component;
  return nullptr;
}

template <class T>
T* FindFirstComponentOfType(const Scene* scene, bool includeInactive) {
  const auto found = FindComponentsOfType<T>(scene, includeInactive);
  return found.empty() ? nullptr : found.front();
}

}  // namespace Kelvane::Utilities

namespace Kelvane::Utilities::SceneTools {

/// Loads "scenes/<sceneName>" beside the open scenes. It takes a frame. The scene that was active stays so unless
/// `activeAfterLoad`.
Task<Scene*> LoadScene(std::string sceneName, bool activeAfterLoad);

/// Loads a scene and gives its first T, inactive nodes included.
template <class T>
Task<T*> LoadScene(std::string sceneName, bool activeAfterLoad) {
  Scene* scene = co_await LoadScene(sceneName, activeAfterLoad);
  T* component = FindFirstComponentOfType<T>(scene, true);
  if (!component) {
    throw Error(fmt::format("Can't find component of type {} in scene {}", TypeIdOf<T>()->Name(), sceneName));
  }
  co_return component;
}

/// Unloads the scene, then the assets that have fallen out of use.
Task<> UnloadScene(Scene* scene);

}  // namespace Kelvane::Utilities::SceneTools
