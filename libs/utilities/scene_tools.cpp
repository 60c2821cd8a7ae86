#include "libs/utilities/scene_tools.hpp"

namespace Kelvane::Utilities::SceneTools {

Task<Scene*> LoadScene(std::string sceneName) {
  co_await NextFrame();
  const std::string address = "scenes/" + sceneName;
  if (!Assets::Current().Exists(address)) throw Error("Can't load scene " + sceneName);
  co_return &World::Current().LoadScene(address);
}

Task<> UnloadScene(Scene* scene) {
  co_await World::Current().UnloadScene(*scene);
  Assets::Current().ReleaseUnused();
}

}  // namespace Kelvane::Utilities::SceneTools
