#pragma once

#include <string>

#include "engine/assets/assets.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/world.hpp"

namespace Kelvane::Utilities::SceneTools {

/// Loads "scenes/<sceneName>" beside the open scenes. It takes a frame.
Task<Scene*> LoadScene(std::string sceneName);

/// Loads a scene and gives its first T.
template <class T>
Task<T*> LoadScene(std::string sceneName) {
  Scene* scene = co_await LoadScene(sceneName);
  T* component = scene->Root().GetComponentInChildren<T>();
  if (!component) {
    throw Error(fmt::format("Can't find component of type {} in scene {}", TypeIdOf<T>()->Name(), sceneName));
  }
  co_return component;
}

/// Unloads the scene, then the assets that have fallen out of use.
Task<> UnloadScene(Scene* scene);

}  // namespace Kelvane::Utilities::SceneTools
