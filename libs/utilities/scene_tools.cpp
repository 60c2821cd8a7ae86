/*
 * Opens scenes by name alongside those already loaded, and closes them again together with the
 * assets they leave unused.
 */
#include "libs/utilities/scene_tools.hpp"

namespace Kelvane::Utilities::SceneTools {

Task<Scene*> LoadScene(std::string sceneName, bool activeAfterLoad) {
  co_await NextFrame();
  const std::string address = "scenes/" + sceneName;
  if (!Assets::Current().Exists(address)) throw Error("Can't load scene " + sceneName);
  World& world = World::Current();
  // Taken before the load so that line of control can be handed back afterwards; with no scene
  // open there is nothing to restore.
  Scene* active = world.Scenes().empty() ? nullptr : &world.ActiveScene();
  Scene& scene = world.LoadScene(address);
  if (active && !activeAfterLoad) world.SetActiveScene(*active);
  co_return &scene;
}

Task<> UnloadScene(Scene* scene) {
  co_await World::Current().UnloadScene(*scene);
  Assets::Current().ReleaseUnused();
}

}  // namespace Kelvane::Utilities::SceneTools
