#pragma once

#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane {

/// Adds the game's assets and a world with one empty scene. Components are registered by the test.
class SceneTest : public HostTest {
 protected:
  /// Instantiates a template given as text.
  Node& Build(std::string document, InstantiateOptions options = {}) {
    const std::string address = fmt::format("test/document{}", ++_documents);
    _assets.Provide(address + ".json", std::move(document));
    return Instantiate(address, _scene.Root(), options);
  }

  Assets _assets{_host.AssetFolder()};
  World _world;
  Scene& _scene = _world.CreateScene("Test");

 private:
  int _documents = 0;
};

}  // namespace Kelvane
