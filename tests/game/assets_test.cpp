#include "engine/animation/animation_set.hpp"
#include "engine/animation/timeline.hpp"
#include "engine/components.hpp"
#include "engine/render/model.hpp"
#include "game/core_game/scene/grid_layers.hpp"
#include "game/core_game/scene/props_source_setup.hpp"
#include "game/starter/boot.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Zovavod {
namespace {

/// A document is covered by being added to one of the folders named here.
class ShippedAssets : public SceneTest {
 protected:
  ShippedAssets() {
    RegisterEngineComponents(_world.Registry());
    RegisterComponents(_world.Registry());
  }

  void ForEach(std::initializer_list<std::string_view> labels, const std::function<void(const std::string&)>& check) {
    for (const std::string_view label : labels) {
      const auto addresses = _assets.List(label);
      EXPECT_FALSE(addresses.empty()) << label;
      for (const std::string& address : addresses) EXPECT_NO_THROW(check(address)) << address;
    }
  }

  void Construct(const std::string& address) { Instantiate(address, _scene.Root(), {.Inactive = true}); }
};

TEST_F(ShippedAssets, EveryTemplateBuilds) {
  ForEach({"templates", "scenes", "effects"}, [this](const std::string& address) { Construct(address); });
}

TEST_F(ShippedAssets, EveryLookLoads) {
  ForEach({"looks"}, [this](const std::string& address) {
    if (address.ends_with("/props")) {
      _assets.Load<PropsSourceSetup>(address);
    } else if (address.ends_with("/brushes")) {
      _assets.Load<GridLayerBrushSourceSetup>(address);
    } else {
      Construct(address);
    }
  });
}

TEST_F(ShippedAssets, EveryModelClipAndPictureLoads) {
  ForEach({"models"}, [this](const std::string& address) { _assets.Load<Model>(address); });
  ForEach({"clips"}, [this](const std::string& address) { _assets.Load<AnimationSet>(address); });
  ForEach({"timelines"}, [this](const std::string& address) { _assets.Load<TimelineAsset>(address); });
  ForEach({"sprites", "icons"}, [this](const std::string& address) { _assets.Load<Sprite>(address)->Picture(); });
}

}  // namespace
}  // namespace Kelvane::Zovavod
