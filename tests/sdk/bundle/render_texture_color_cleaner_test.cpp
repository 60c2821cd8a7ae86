/*
 * Checks on real pixels that a component empties a video player's render target when it starts and
 * leaves the current draw target as it was. The first test colours the video's target, binds
 * another, runs one frame and reads both back. The second puts the component in a creative that
 * has no video.
 */
#include "sdk/bundle/render_texture_color_cleaner.hpp"

#include "engine/components.hpp"
#include "engine/host/window.hpp"
#include "engine/render/gpu/gpu.hpp"
#include "engine/render/gpu/render_target.hpp"
#include "engine/render/video_player.hpp"
#include "sdk/bundle/creative_bundle.hpp"
#include "sdk/components.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Tovrik {
namespace {

using testing::Each;
using testing::Eq;

class RenderTextureColorCleanerTest : public SceneTest {
 protected:
  // The scene texts name components by string, so both sets are registered before a test calls
  // Build.
  RenderTextureColorCleanerTest() {
    RegisterEngineComponents(_world.Registry());
    RegisterSdkComponents(_world.Registry());
  }

  /// Every pixel of the picture.
  static std::vector<Color> Pixels(RenderTarget& target) {
    const Bitmap picture = target.Read();
    std::vector<Color> pixels;
    for (int y = 0; y < picture.Size().y; ++y)
      for (int x = 0; x < picture.Size().x; ++x) pixels.push_back(picture.At({x, y}));
    return pixels;
  }

  // Gives the tests a graphics device without a visible window, alive as long as the fixture.
  Window _graphics{{.Offscreen = true}};
};

TEST_F(RenderTextureColorCleanerTest, AVideosPictureIsClearedAsItStartsAndTheDrawsGoOnWhereTheyWent) {
  Node& node = Build(R"({"components": {"VideoPlayer": {"TargetSize": [4, 2]},
                                        "RenderTextureColorCleaner": {"_videoPlayer": "#"}}})");
  RenderTarget& video = *node.RequireComponent<VideoPlayer>().Target();
  video.Bind();
  Gpu::Clear({1, 0, 0, 1});
  RenderTarget elsewhere({3, 3});
  elsewhere.Bind();

  RunFrames(1);
  // Goes to whatever target is bound after the frame: had the cleaner left the video's bound, the
  // video would turn blue and the other would not.
  Gpu::Clear({0, 0, 1, 1});
  EXPECT_THAT(Pixels(elsewhere), Each(Eq(Color{0, 0, 1, 1})));
  EXPECT_THAT(Pixels(video), Each(Eq(Color{0, 0, 0, 0})));
}

TEST_F(RenderTextureColorCleanerTest, ACreativeMayCarryOneAndWithoutAVideoItDoesNothing) {
  const auto bundle = CreativeBundle::Read(
      R"({"components": {"Zestro.BundledTemplate": {}, "RenderTextureColorCleaner": {}}})", "offer");
  Node& creative = Instantiate(bundle->MainObject(), _scene.Root());
  RunFrames(1);
  EXPECT_NE(creative.GetComponent<RenderTextureColorCleaner>(), nullptr);
  // The engine decodes no video, so a creative may not hold a player.
  EXPECT_THROW(CreativeBundle::Read(R"({"components": {"Zestro.BundledTemplate": {}, "VideoPlayer": {}}})", "offer"),
               AssetError);
}

}  // namespace
}  // namespace Kelvane::Tovrik
