/*
 * Checks that baked pictures are bound to the bytes of their source file and that sprites load
 * their pictures without holding up a frame. A cache entry is written with the fingerprint of its
 * source, and a sprite falls back to that source when the entry does not match. The sprite tests
 * write files into a temporary folder, load them through assets and tell by the picture's size
 * where it came from: 5 by 7 is baked, 3 by 2 is drawn from the SVG. The later ones hold up the
 * workers or step frames to fix when decoding may happen.
 */
#include "engine/render/picture_cache.hpp"

#include <chrono>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "engine/assets/assets.hpp"
#include "engine/async/worker.hpp"
#include "engine/base/fingerprint.hpp"
#include "engine/host/files.hpp"
#include "engine/host/temporary_folder.hpp"
#include "engine/host/window.hpp"
#include "engine/render/gpu/render_target.hpp"
#include "engine/render/sprite.hpp"
#include "tests/support/host_test.hpp"
#include "tests/support/worker_hold.hpp"

namespace Kelvane {
namespace {

// Half-transparent red above a row left empty, so a lost alpha or a swapped row would change the
// bytes.
constexpr std::string_view Svg = R"(<svg width="3" height="2"><rect width="3" height="1" fill="#ff000080"/></svg>)";

TEST(PictureCache, GivesTheDecodedPictureAndRefusesOneThatIsDamagedOrOfOtherBytes) {
  const Bitmap decoded = Bitmap::Decode(Svg);
  const std::string good = PictureCache::Write(decoded, Fingerprint(Svg));
  const Bitmap read = PictureCache::Read(good, Fingerprint(Svg));
  EXPECT_EQ(read.Size(), decoded.Size());
  EXPECT_TRUE(std::ranges::equal(read.Bytes(), decoded.Bytes()));

  std::string flipped = good;
  // The length stays the same, so only a check of the content can refuse this one.
  flipped.back() ^= 1;
  for (const std::string& damaged : {good.substr(0, good.size() - 1), good + "x", flipped, std::string("zovavod")}) {
    EXPECT_THROW(PictureCache::Read(damaged, Fingerprint(Svg)), Error);
  }
  // The entry itself is whole here; it is refused because it was written for other source bytes.
  EXPECT_THROW(PictureCache::Read(good, Fingerprint("<svg/>")), Error);
}

TEST(PictureCache, ASpriteUsesItsBakedPictureOnlyWhileItFitsTheFile) {
  const TemporaryFolder folder;
  // Declared before the assets, so that it is destroyed after them.
  const Window window({.Offscreen = true});
  Files::WriteAtomically(folder.Path() / "sprites/dot.svg", Svg);
  Assets assets(folder.Path());
  // Loads the sprite anew on each call and returns the size by value, as the sprite may be gone
  // once the call ends.
  const auto drawn = [&] { return Sprite::Load(assets, "sprites/dot")->Picture().Size(); };

  // A baked picture of another size shows that it is used; once the file changes, it is not.
  Files::WriteAtomically(folder.Path() / Sprite::BakedName("sprites/dot"),
                         PictureCache::Write(Bitmap(IVec2{5, 7}), Fingerprint(Svg)));
  EXPECT_EQ(drawn(), (IVec2{5, 7}));
  // The added line break changes the fingerprint but not the drawing, so the size goes back to 3
  // by 2.
  Files::WriteAtomically(folder.Path() / "sprites/dot.svg", std::string(Svg) + "\n");
  EXPECT_EQ(drawn(), (IVec2{3, 2}));
  // A damaged entry must not make the load fail: the sprite is drawn from its SVG.
  Files::WriteAtomically(folder.Path() / Sprite::BakedName("sprites/dot"), "damaged");
  EXPECT_EQ(drawn(), (IVec2{3, 2}));
}

TEST(PictureCache, ASpritesSizeComesFromItsFileWithoutMakingItsPicture) {
  const TemporaryFolder folder;
  const Window window({.Offscreen = true});
  Files::WriteAtomically(folder.Path() / "sprites/dot.svg", Svg);
  Bitmap(IVec2{5, 7}).SavePng(folder.Path() / "sprites/wide.png");
  Assets assets(folder.Path());
  for (const auto& [address, size] : {std::pair("sprites/dot", IVec2{3, 2}), std::pair("sprites/wide", IVec2{5, 7})}) {
    SCOPED_TRACE(address);
    const auto sprite = Sprite::Load(assets, address);
    EXPECT_EQ(sprite->Size(), size);
    // A streamed picture is then still to be read and decoded.
    EXPECT_EQ(sprite->TryPicture(), nullptr);
  }
}

TEST(PictureCache, AStreamedPictureIsReadAwayFromTheMainThreadAndFewAreMadeInAFrame) {
  const TemporaryFolder folder;
  const Window window({.Offscreen = true});
  for (const char* name : {"sprites/first.svg", "sprites/second.svg"})
    Files::WriteAtomically(folder.Path() / name, Svg);
  // Only the first sprite has a baked picture; the second has to be decoded from its SVG.
  Files::WriteAtomically(folder.Path() / Sprite::BakedName("sprites/first"),
                         PictureCache::Write(Bitmap(IVec2{5, 7}), Fingerprint(Svg)));
  Assets assets(folder.Path());
  const auto first = Sprite::Load(assets, "sprites/first");
  const auto second = Sprite::Load(assets, "sprites/second");
  EXPECT_EQ(first->TryPicture(), nullptr);
  EXPECT_EQ(second->TryPicture(), nullptr);

  // The limit turns a picture that never comes into a failed check instead of an endless loop.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  const Texture* made = nullptr;
  while (!(made = first->TryPicture()) && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Size(), (IVec2{5, 7}));
  // Compares addresses: both calls must hand out the one texture, not make a second.
  EXPECT_EQ(&first->Picture(), made);

  // This frame has made its picture; a photograph waits for every one.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // The pause gave the decoding time to finish and no frame has passed since, so the null comes
  // from the frame's allowance being spent.
  EXPECT_EQ(second->TryPicture(), nullptr);
  // The flag is shared by every sprite, so it is put back before the check that could leave the
  // test early.
  Sprite::WaitsForPictures = true;
  const Texture* waited = second->TryPicture();
  Sprite::WaitsForPictures = false;
  ASSERT_NE(waited, nullptr);
  EXPECT_EQ(waited->Size(), (IVec2{3, 2}));
}

class StreamedPicture : public HostTest {};

TEST_F(StreamedPicture, OnAManualClockIsMadeInTheNextFrameHoweverLongItsDecodingTakes) {
  const TemporaryFolder folder;
  const Window window({.Offscreen = true});
  Files::WriteAtomically(folder.Path() / "sprites/large.svg",
                         R"(<svg width="4096" height="4096"><circle cx="2048" cy="2048" r="2000" fill="red"/></svg>)");
  Assets assets(folder.Path());
  const auto sprite = Sprite::Load(assets, "sprites/large");
  EXPECT_EQ(sprite->TryPicture(), nullptr);
  // No real time is waited for here: running the frames must itself wait for the decoding.
  RunFrames();
  const Texture* made = sprite->TryPicture();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Size(), (IVec2{4096, 4096}));
}

TEST_F(StreamedPicture, AWaitForItsDecodingEndsWhenItIsDecodedAndOneGivenUpLeavesItToBeDecodedAnew) {
  const TemporaryFolder folder;
  const Window window({.Offscreen = true});
  Files::WriteAtomically(folder.Path() / "sprites/dot.svg", Svg);
  Assets assets(folder.Path());
  const std::shared_ptr<Sprite> waited = Sprite::Load(assets, "sprites/dot");
  Task<> decoded = Sprite::Decoded(waited);
  EXPECT_FALSE(decoded.IsCompleted());
  RunUntilCompleted(decoded);
  EXPECT_EQ(decoded.Status(), TaskStatus::Succeeded);
  // A frame that needs it only makes it.
  RunFrames(1);
  ASSERT_NE(waited->TryPicture(), nullptr);
  EXPECT_EQ(waited->TryPicture()->Size(), (IVec2{3, 2}));

  // The workers are busy until the wait is given up, so that its decoding never begins; the clock then goes on.
  std::promise<void> opener;
  const std::shared_future<void> gate = opener.get_future().share();
  // Each job copies the shared future, so one opening of the gate lets both go.
  for (int worker = 0; worker < 2; ++worker) Detail::RunOnWorker([gate] { gate.wait(); });
  const std::shared_ptr<Sprite> givenUp = Sprite::Load(assets, "sprites/dot");
  CancellationSource cancel;
  // Cancelled before the wait begins, so the task is already cancelled when it is returned.
  cancel.Cancel();
  const Task<> abandoned = Sprite::Decoded(givenUp, cancel.Token());
  EXPECT_EQ(abandoned.Status(), TaskStatus::Canceled);
  opener.set_value();
  RunFrames(2);
  // Giving up the wait must not leave the sprite without a picture.
  EXPECT_EQ(givenUp->Picture().Size(), (IVec2{3, 2}));
}

TEST_F(StreamedPicture, ADownloadedOneIsDecodedOnAWorkerAndDrawnBlankUntilThenWhereTheGamesOwnIsMadeAtOnce) {
  const TemporaryFolder shipped;
  const TemporaryFolder downloaded;
  const Window window({.Offscreen = true});
  Files::WriteAtomically(shipped.Path() / "sprites/own.svg", Svg);
  Files::WriteAtomically(downloaded.Path() / "sprites/served.svg", Svg);
  Assets assets(shipped.Path());
  // Only sprites found in this folder count as downloaded; the one in the shipped folder is the
  // game's own.
  assets.SetDownloadedFolders({downloaded.Path()});
  const auto own = Sprite::Load(assets, "sprites/own");
  const auto served = Sprite::Load(assets, "sprites/served");

  WorkerHold hold;
  ASSERT_TRUE(hold.WaitUntilHeld());
  // Made while the workers are held, so it cannot have depended on them.
  EXPECT_EQ(own->Picture().Size(), (IVec2{3, 2}));
  EXPECT_EQ(served->Picture().Size(), (IVec2{1, 1}));
  // The size is known from the file even while the picture is a blank of 1 by 1. Asking for it
  // must not bring the picture forward, hence the same check again after it.
  EXPECT_EQ(served->Size(), (IVec2{3, 2}));
  EXPECT_EQ(served->Picture().Size(), (IVec2{1, 1}));
  hold.Release();
  RunFrames(1);
  EXPECT_EQ(served->Picture().Size(), (IVec2{3, 2}));
}

}  // namespace
}  // namespace Kelvane
