/*
 * Draws small pictures into offscreen targets and reads the pixels back, to check textures,
 * shaders, geometry and targets from decoding to reading. Objects are often made before a Window
 * is open and used in two windows one after the other, which shows what survives a change of
 * context. Row 0 of a bitmap is its bottom, so the red upper half of the 4 by 4 picture is in rows
 * 2 and 3. The last tests check the folder of program binaries that Shader keeps between uses.
 */
#include "engine/render/gpu/gpu.hpp"

#include <chrono>
#include <memory>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.hpp"
#include "engine/async/frame_loop.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/fingerprint.hpp"
#include "engine/host/files.hpp"
#include "engine/host/temporary_folder.hpp"
#include "engine/host/window.hpp"
#include "engine/render/gpu/geometry.hpp"
#include "engine/render/gpu/render_target.hpp"
#include "engine/render/gpu/shader.hpp"
#include "engine/render/sprite.hpp"

namespace Kelvane {
namespace {

constexpr std::string_view RedOverClear =
    R"(<svg width="4" height="4"><rect width="4" height="2" fill="#ff0000"/></svg>)";

TEST(Gpu, APictureKeepsItsTopThroughDecodingDrawingAndReadingInEveryContext) {
  // Texture, shader, geometry and target are made with no window open, and the same four are used
  // in both passes of the loop.
  const Texture picture(Bitmap::Decode(RedOverClear), Sampling::Nearest);
  Shader shader(
      "layout(location = 0) in vec2 p; out vec2 uv; void main() { uv = p; gl_Position = vec4(p * 2. - 1., 0, 1); }",
      "uniform sampler2D picture; in vec2 uv; out vec4 color; void main() { color = texture(picture, uv); }");
  Geometry triangle(BufferUse::Streamed, {Attribute::Float2});
  RenderTarget target({4, 4});

  for (int context = 0; context < 2; ++context) {
    // Closed at the end of each pass, so the second pass draws in a new context.
    const Window window({.Offscreen = true});
    target.Bind();
    Gpu::Clear({0, 0, 1, 1});
    Gpu::Apply({.CullBackFaces = true});
    shader.Use();
    picture.Bind();
    // Scaled by 2 and shifted by -1, the corners become (-1, -1), (-1, 3) and (3, -1), so one
    // triangle covers the whole target. They run clockwise, and as back faces are culled, that
    // order has to count as the front.
    triangle.Upload(std::vector<Vec2>{{0, 0}, {0, 2}, {2, 0}}, std::vector<std::uint32_t>{0, 1, 2});
    triangle.Draw();

    const Bitmap drawn = target.Read();
    EXPECT_EQ(drawn.At({1, 3}), (Color{1, 0, 0, 1}));
    // The picture's lower half is clear, so the blue of Clear shows through the blending.
    EXPECT_EQ(drawn.At({1, 0}), (Color{0, 0, 1, 1}));
  }
}

/// Samples `picture` over the whole of a target of `size` at a mipmap level, and reads what was drawn, unblended.
Bitmap DrawnFrom(const Texture& picture, IVec2 size, float level = 0) {
  Shader shader(
      "layout(location = 0) in vec2 p; out vec2 uv; void main() { uv = p; gl_Position = vec4(p * 2. - 1., 0, 1); }",
      fmt::format("uniform sampler2D picture; in vec2 uv; out vec4 color; void main() {{ color = textureLod(picture, "
                  "uv, {:.1f}); }}",
                  level));
  Geometry triangle(BufferUse::Streamed, {Attribute::Float2});
  RenderTarget target(size);
  target.Bind();
  // Without blending, a clear pixel is read back as clear instead of mixed with what the target
  // held.
  Gpu::Apply({.Blending = Blend::Opaque});
  shader.Use();
  picture.Bind();
  triangle.Upload(std::vector<Vec2>{{0, 0}, {0, 2}, {2, 0}}, std::vector<std::uint32_t>{0, 1, 2});
  triangle.Draw();
  return target.Read();
}

TEST(Gpu, ABlankTextureGivesWhatWasPastedIntoItInEveryContext) {
  constexpr Color Red{1, 0, 0, 1};
  Texture atlas = Texture::Blank({4, 8}, PixelFormat::Rgba, Sampling::Nearest);
  // Fills rows 4 to 7 before any context exists; red lands in rows 6 and 7, and rows 4 and 5 stay
  // clear.
  atlas.Paste(Bitmap::Decode(RedOverClear), {0, 4});
  {
    const Window window({.Offscreen = true});
    const Bitmap drawn = DrawnFrom(atlas, {4, 8});
    EXPECT_EQ(drawn.At({1, 7}), Red);
    EXPECT_EQ(drawn.At({1, 4}), (Color{0, 0, 0, 0}));
    // After the first upload.
    atlas.Paste(Bitmap::Decode(R"(<svg width="4" height="1"><rect width="4" height="1" fill="#f00"/></svg>)"), {0, 0});
    EXPECT_EQ(DrawnFrom(atlas, {4, 8}).At({2, 0}), Red);
  }
  const Window another({.Offscreen = true});
  // Both pastes, from before and after the first upload, have to appear in the new context.
  const Bitmap drawn = DrawnFrom(atlas, {4, 8});
  EXPECT_EQ(drawn.At({2, 0}), Red);
  EXPECT_EQ(drawn.At({1, 6}), Red);
}

TEST(Gpu, AMipmappedTextureSamplesTheMeanOfItsPixelsAtItsSmallestLevelFromTheFrameAfterItsFirst) {
  const Window window({.Offscreen = true});
  const Texture outside(Bitmap::Decode(RedOverClear), Sampling::Mipmapped);
  // A 4 by 4 picture has levels of 4, 2 and 1 pixels, so level 2 is the single pixel that averages
  // them all. Half are opaque red and half clear, which gives 0.5 for both red and alpha. Outside
  // a frame loop this level is ready for the first draw.
  const Color mean = DrawnFrom(outside, {1, 1}, 2).At({0, 0});
  EXPECT_NEAR(mean.R, 0.5f, 0.01f);
  EXPECT_NEAR(mean.A, 0.5f, 0.01f);

  const ManualClock clock;
  FrameLoop loop(clock);
  // From here on a frame is running, and the texture made next is in its first one.
  loop.Step();
  const Texture inside(Bitmap::Decode(RedOverClear), Sampling::Mipmapped);
  // Its full size alone in its first frame.
  EXPECT_EQ(DrawnFrom(inside, {4, 4}, 2).At({1, 3}), (Color{1, 0, 0, 1}));
  loop.Step();
  EXPECT_EQ(DrawnFrom(inside, {4, 4}, 2).At({1, 3}), mean);
}

TEST(Gpu, APictureThatLetsItsPixelsGoDrawsThemInItsContextAndIsMadeAgainFromItsFileInTheNext) {
  constexpr Color Red{1, 0, 0, 1};
  const TemporaryFolder folder;
  Files::WriteAtomically(folder.Path() / "sprites/top.svg", RedOverClear);
  Assets assets(folder.Path());
  const auto sprite = Sprite::Load(assets, "sprites/top");
  const ManualClock clock;
  FrameLoop loop(clock);
  // Kept beyond the first window, to ask the same texture about its loss afterwards.
  const Texture* first = nullptr;
  {
    const Window window({.Offscreen = true});
    first = &sprite->Picture();
    EXPECT_EQ(DrawnFrom(*first, {4, 4}).At({1, 3}), Red);
    // Its smaller levels are made in the next frame, and its pixels let go after them.
    loop.Step();
    EXPECT_NEAR(DrawnFrom(*first, {1, 1}, 2).At({0, 0}).A, 0.5f, 0.01f);
    // Letting the pixels go does not count as lost while the context that holds the upload is
    // still there.
    EXPECT_FALSE(first->IsLost());
    EXPECT_EQ(DrawnFrom(*first, {4, 4}).At({1, 3}), Red);
  }
  const Window another({.Offscreen = true});
  // Asked before Picture() is called again, as that call may put another texture in its place.
  EXPECT_TRUE(first->IsLost());
  const Texture& again = sprite->Picture();
  EXPECT_FALSE(again.IsLost());
  EXPECT_EQ(DrawnFrom(again, {4, 4}).At({1, 3}), Red);
  EXPECT_EQ(DrawnFrom(again, {4, 4}).At({1, 0}), (Color{0, 0, 0, 0}));
}

TEST(Gpu, DriverTimeIsBookedOnceHoweverItsCallsNestAndTakesLettingATargetGo) {
  using namespace std::chrono_literals;
  Gpu::Statistics() = {};
  const auto start = std::chrono::steady_clock::now();
  {
    const Gpu::DriverCall outer;
    // Nested in the outer call, so the same 5 ms pass in both. Booked twice they would come to at
    // least 10 ms, more than the time since `start`, which the upper bound below rules out.
    const Gpu::DriverCall inner;
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_GE(Gpu::Statistics().DriverTime, 5ms);
  EXPECT_LE(Gpu::Statistics().DriverTime, std::chrono::steady_clock::now() - start);

  const Window window({.Offscreen = true});
  auto target = std::make_unique<RenderTarget>(IVec2{64}, RenderTargetOptions{.HasDepth = true, .Multisampled = true});
  target->Bind();
  // Cleared after the target has been bound, so that what is booked next comes from letting it go.
  Gpu::Statistics() = {};
  target.reset();
  EXPECT_GT(Gpu::Statistics().DriverTime, 0ns);
}

TEST(Gpu, BadInputIsAnError) {
  EXPECT_THROW(Bitmap::Decode("not a picture"), Error);
  EXPECT_THROW(Texture(IVec2{1}).Bind(), Error);
  const Window window({.Offscreen = true});
  EXPECT_THROW(Shader("nonsense", "").Use(), Error);
}

/// Draws a pixel with a shader made from `colour`, an expression, keeps the binary and gives the colour.
Color DrawnBy(const std::string& colour, bool keepsBinary = true) {
  Shader shader("layout(location = 0) in vec2 p; void main() { gl_Position = vec4(p * 2. - 1., 0, 1); }",
                "out vec4 color; void main() { color = " + colour + "; }");
  Geometry triangle(BufferUse::Streamed, {Attribute::Float2});
  RenderTarget target({1, 1});
  target.Bind();
  Gpu::Clear({0, 0, 0, 0});
  Gpu::Apply({});
  shader.Use();
  triangle.Upload(std::vector<Vec2>{{0, 0}, {0, 2}, {2, 0}}, std::vector<std::uint32_t>{0, 1, 2});
  triangle.Draw();
  // Called while the shader is still alive, because a binary that waits is let go with its shader.
  if (keepsBinary) Shader::KeepNewBinaries();
  return target.Read().At({0, 0});
}

TEST(Gpu, AKeptProgramIsUsedWhileItFitsAndCompiledAgainWhenDamagedOrItsSourceChanges) {
  const TemporaryFolder cache;
  Shader::KeepBinariesIn(cache.Path());
  const Window window({.Offscreen = true});
  const auto kept = [&] { return Files::List(cache.Path(), ".program"); };

  EXPECT_EQ(DrawnBy("vec4(1, 0, 0, 1)"), (Color{1, 0, 0, 1}));
  if (kept().empty()) {
    // The folder is a static setting, so it is taken back on this way out as well as at the end,
    // before the temporary folder goes.
    Shader::KeepBinariesIn({});
    GTEST_SKIP() << "This driver keeps no program binaries";
  }
  ASSERT_EQ(kept().size(), 1);
  const auto file = kept().front();
  const std::string good = *Files::ReadText(file);
  EXPECT_EQ(DrawnBy("vec4(1, 0, 0, 1)"), (Color{1, 0, 0, 1}));
  // The second draw had a fitting file and left it as it was.
  EXPECT_EQ(*Files::ReadText(file), good);

  // Cut short; damaged; of another program; empty; and bytes that the driver refuses though they are whole: each is
  // compiled and replaced.
  const std::size_t headerEnd = good.find('\n');
  // Gives the header with the fingerprint of another binary. It skips two fields after the fixed
  // start of the line and replaces the 16 characters of the third. With a matching fingerprint the
  // bytes pass as whole, and it is left to the driver to refuse them.
  const auto header = [&](std::string_view binary) {
    std::string line = good.substr(0, headerEnd + 1);
    const std::size_t binaryAt = line.find(' ', line.find(' ', std::string_view("zovavod program 1 x").size()) + 1) + 1;
    return line.replace(binaryAt, 16, FingerprintText(Fingerprint(binary)));
  };
  std::string flipped = good;
  // Changes one bit and keeps the length, so only the fingerprint can tell.
  flipped.back() ^= 1;
  std::string otherSources = good;
  // Alters the first character of the second field after the fixed start, while the binary and its
  // fingerprint still match.
  otherSources[std::string_view("zovavod program 1 01234567 ").size()] ^= 1;
  const std::string refused(64, 'x');
  for (const std::string& damaged :
       {good.substr(0, good.size() / 2), flipped, otherSources, std::string(), header(refused) + refused}) {
    Files::WriteAtomically(file, damaged);
    EXPECT_EQ(DrawnBy("vec4(1, 0, 0, 1)"), (Color{1, 0, 0, 1}));
    // Compares lengths, so the new binary need not equal the first byte for byte.
    EXPECT_EQ(Files::ReadText(file)->size(), good.size());
  }

  EXPECT_EQ(DrawnBy("vec4(0, 1, 0, 1)"), (Color{0, 1, 0, 1}));
  EXPECT_EQ(kept().size(), 2);
  // Until it is asked for, a new binary waits; one of a shader that is gone by then is let go.
  EXPECT_EQ(DrawnBy("vec4(0, 0, 1, 1)", /*keepsBinary=*/false), (Color{0, 0, 1, 1}));
  Shader::KeepNewBinaries();
  // The blue shader was destroyed when DrawnBy returned, so there was nothing left to write and
  // the count stays at 2.
  EXPECT_EQ(kept().size(), 2);
  Shader::KeepBinariesIn({});
}

}  // namespace
}  // namespace Kelvane
