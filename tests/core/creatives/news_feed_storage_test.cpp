/*
 * Checks that the news feed's picture storage keeps to its pixel bound and lets the oldest picture
 * go first. The fixture serves three PNGs of 10×2, so each costs 20 pixels: the bound of 50 holds
 * two (40), and a third (60) pushes one out. A picture let go stays alive for whoever still holds
 * its pointer.
 */
#include "core/config/common_config.hpp"
#include "core/creatives/news_feed_panel.hpp"
#include "engine/host/files.hpp"
#include "engine/render/gpu/texture.hpp"
#include "sdk/tovrik_manager.hpp"
#include "tests/sdk/sdk_test.hpp"
#include "tests/support/loopback_server.hpp"

namespace Kelvane::Core {
namespace {

using testing::Contains;
using testing::HasSubstr;

class NewsFeedStorageTest : public Tovrik::SdkTest {
 protected:
  NewsFeedStorageTest() {
    for (int picture = 1; picture <= 3; ++picture) {
      TemporaryFolder folder;
      Bitmap(IVec2{10, 2}, PixelFormat::Rgba, 200).SavePng(folder.Path() / "p.png");
      _server.Serve(fmt::format("/news_{}.png", picture), *Files::ReadText(folder.Path() / "p.png"));
    }
    _platform.CurrentText = R"({"on": true})";
    Start();
  }

  std::shared_ptr<Texture> Load(int picture) {
    Task<std::shared_ptr<Texture>> load = _storage.Load({.Url = _server.Url(fmt::format("/news_{}.png", picture))}, {});
    // The result can be read only once the load has completed, which takes running the loop.
    RunUntilCompleted(load);
    return load.Result();
  }

  TemporaryFolder _content, _data;
  // Declared after the folders whose paths it takes, and so destroyed before them.
  Host _device{{.DataFolder = _data.Path(), .AssetFolder = _content.Path()}};
  LoopbackServer _server;
  CommonConfig _config;
  NewsFeedStorageHandler _storage{_config, /*mostPixels=*/50};
};

TEST_F(NewsFeedStorageTest, TheKeptPicturesStayWithinTheirBoundAndTheOldestIsLetGoFirst) {
  const std::shared_ptr<Texture> first = Load(1);
  ASSERT_TRUE(first);
  ASSERT_TRUE(Load(2));
  EXPECT_EQ(_storage.KeptPixels(), 40);
  ASSERT_TRUE(Load(3));
  EXPECT_EQ(_storage.KeptPixels(), 40);
  EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("news_1.png is let go")));
  EXPECT_EQ(first->Size(), IVec2(10, 2)) << "a row that shows it keeps it";
  // Asked for again, it comes again and the next oldest goes.
  EXPECT_TRUE(Load(1));
  EXPECT_EQ(_storage.KeptPixels(), 40);
  EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("news_2.png is let go")));
}

}  // namespace
}  // namespace Kelvane::Core
