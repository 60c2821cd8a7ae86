/*
 * Follows pictures from a local server or a content folder through the device's cache folder into
 * shared handles in memory, and checks what each layer keeps. Storages made over the same folders
 * stand for successive runs, as they share files but no handles. Later tests look up shipped
 * pictures by name, and then use the public facade, which chooses between a download and the
 * shipped copy. Picture widths differ throughout, so a size tells which source answered.
 */
#include "engine/host/files.hpp"
#include "engine/render/gpu/texture.hpp"
#include "sdk/storage/texture_storage.hpp"
#include "tests/sdk/sdk_test.hpp"
#include "tests/support/loopback_server.hpp"

namespace Kelvane::Tovrik {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// PNG bytes of a picture so wide, so that tests can tell pictures apart.
std::string Png(int width) {
  // The folder lives only as long as this call, so the bytes are read back before it goes.
  TemporaryFolder folder;
  Bitmap(IVec2{width, 2}, PixelFormat::Rgba, 200).SavePng(folder.Path() / "p.png");
  return *Files::ReadText(folder.Path() / "p.png");
}

class TextureStorageTest : public HostTest {
 protected:
  // Runs frames until the load ends, then gives its handle. Tests that must act while a load is
  // under way call the storage directly instead.
  TextureHandle Load(TextureRemoteStorage& storage, const std::string& url, double timeout = -1,
                     CancellationToken token = {}) {
    Task<TextureHandle> load = storage.Load(url, timeout, token);
    RunUntilCompleted(load);
    return load.Result();
  }

  // Each call gives a storage with nothing in memory over the same two folders, so a second one
  // sees just what the first left on disk.
  std::shared_ptr<TextureRemoteStorage> Make() {
    return std::make_shared<TextureRemoteStorage>(_cache.Path() / "textures", _content.Path());
  }

  LoopbackServer _server;
  TemporaryFolder _cache, _content;
};

TEST_F(TextureStorageTest, ADownloadIsKeptOnTheDeviceAndSharedInMemoryUntilItsLastHandleGoes) {
  _server.Serve("/a/banner.png", Png(3));
  _server.Serve("/b/banner.png", Png(5));
  const auto storage = Make();
  TextureHandle first = Load(*storage, _server.Url("/a/banner.png"));
  ASSERT_EQ(first.Code(), StorageResultCode::Success);
  EXPECT_EQ(first.Value()->Size(), IVec2(3, 2));
  TextureHandle second = Load(*storage, _server.Url("/a/banner.png"));
  // The same texture, not an equal copy: both handles count towards one entry.
  EXPECT_EQ(second.Value(), first.Value());
  EXPECT_EQ(storage->HandlesOf(_server.Url("/a/banner.png")), 2);

  // Two addresses that end alike keep files of their own.
  TextureHandle other = Load(*storage, _server.Url("/b/banner.png"));
  EXPECT_EQ(other.Value()->Size(), IVec2(5, 2));
  // Both addresses end in banner.png, so a cache path made from the last part alone would let one
  // picture overwrite the other.
  EXPECT_NE(storage->GetCachePath(_server.Url("/a/banner.png")), storage->GetCachePath(_server.Url("/b/banner.png")));

  first.Dispose();
  // Disposing twice must release once. Were the second call counted, the count would drop to 0
  // while the second handle still needs the texture.
  first.Dispose();
  EXPECT_EQ(storage->HandlesOf(_server.Url("/a/banner.png")), 1);
  second.Dispose();
  // The last handle takes the picture out of memory, but its file stays.
  EXPECT_FALSE(storage->IsStoredInCache(_server.Url("/a/banner.png")));
  EXPECT_TRUE(storage->IsCachedOnDisk(_server.Url("/a/banner.png")));

  // The next run finds it on the device, also offline.
  _host.SetNetworkReachable(false);
  const auto later = Make();
  TextureHandle again = Load(*later, _server.Url("/a/banner.png"));
  EXPECT_EQ(again.Code(), StorageResultCode::Success);
  EXPECT_EQ(later->HandlesOf(_server.Url("/a/banner.png")), 1);
  // With the network gone, an address that was not loaded before has no file to fall back on.
  EXPECT_EQ(Load(*later, _server.Url("/new.png")).Code(), StorageResultCode::ConnectionError);
}

TEST_F(TextureStorageTest, FailuresAreCodesAndLeaveNothingToServeLater) {
  _server.Serve("/broken.png", "not a picture");
  // Pictures of kinds that the engine decodes, but not from a download.
  _server.Serve("/drawing.png", R"(<svg width="3" height="2"><rect width="3" height="1" fill="red"/></svg>)");
  _server.Serve("/lossless.png",
                std::string("RIFF\0\0\0\0WEBPVP8L\0\0\0\0\x2F\x01\x40\x00\x00", 25) + std::string(16, '\0'));
  // More than a picture may have: cut off as it comes, not taken whole and then refused.
  const std::string huge = Png(3) + std::string(PictureLimits::MaxBytes, '\0');
  // It starts with a whole valid picture, so a test of the first bytes alone would accept it. The
  // same bytes are also put in the content folder, because downloads and local files are limited
  // separately, each with its own message.
  _server.Serve("/huge.png", huge);
  Files::WriteAtomically(_content.Path() / "creatives" / "huge.png", huge);
  const auto storage = Make();
  // One address, the code its load must give and a part of the one error it must log.
  struct Case {
    std::string Url;
    StorageResultCode Code;
    std::string Logged;
  };
  const std::vector<Case> cases = {
      {_server.Url("/missing.png"), StorageResultCode::ProtocolError, "Can't load content from "},
      {_server.Url("/broken.png"), StorageResultCode::DataProcessingError, "Can't load content from "},
      {_server.Url("/drawing.png"), StorageResultCode::DataProcessingError, "neither a PNG nor a JPEG"},
      {_server.Url("/lossless.png"), StorageResultCode::DataProcessingError, "neither a PNG nor a JPEG"},
      {"ftp://example.org/a.png", StorageResultCode::ProtocolError, "only https"},
      {"http://example.org/a.png", StorageResultCode::ProtocolError, "only https"},
      {"file:///etc/passwd", StorageResultCode::ConnectionError, "the game's content has no such file"},
      {"file://" + (_content.Path() / "../outside.png").string(), StorageResultCode::ConnectionError, "no such file"},
      {_server.Url("/huge.png"), StorageResultCode::DataProcessingError, "The response is too large"},
      {"file://" + (_content.Path() / "creatives" / "huge.png").string(), StorageResultCode::DataProcessingError,
       "it has more than 8388608 bytes"},
  };
  // The cases share one storage, so a failure that left something behind could also disturb those
  // after it.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Url);
    const TextureHandle handle = Load(*storage, test.Url);
    EXPECT_EQ(handle.Code(), test.Code);
    EXPECT_EQ(handle.Value(), nullptr);
    EXPECT_FALSE(storage->IsCachedOnDisk(test.Url));
    // Takes the errors out as it checks them, so each case sees its own. ElementsAre with one
    // matcher also fails on a second error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(test.Logged)));
  }

  // A file of the game's own content is served.
  Files::WriteAtomically(_content.Path() / "creatives" / "local.png", Png(4));
  const TextureHandle local = Load(*storage, "file://" + (_content.Path() / "creatives" / "local.png").string());
  EXPECT_EQ(local.Code(), StorageResultCode::Success);
}

TEST_F(TextureStorageTest, AFileThatNoLongerDecodesIsFetchedAgain) {
  _server.Serve("/p.png", Png(3));
  const auto storage = Make();
  // Puts bad bytes exactly where the storage looks for this picture, before anything has been
  // downloaded.
  Files::WriteAtomically(storage->GetCachePath(_server.Url("/p.png")), "spoilt");
  const TextureHandle handle = Load(*storage, _server.Url("/p.png"));
  EXPECT_EQ(handle.Code(), StorageResultCode::Success);
  // The bad file is reported although the load succeeds: the two errors come from the disk
  // attempt, and the download that follows adds none.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("located in cache but can't load it from disk"), HasSubstr("Error: ")));
}

TEST_F(TextureStorageTest, AWaitThatEndsFirstSaysSoAndTheDownloadGoesOn) {
  _server.Serve("/slow.png", Png(3));
  const auto storage = Make();
  // A timeout of 0 ends the wait at once, while -1 in the other loads sets no limit.
  Task<TextureHandle> quick = storage->Load(_server.Url("/slow.png"), 0, {});
  RunUntilCompleted(quick);
  EXPECT_EQ(quick.Result().Code(), StorageResultCode::Timeout);

  CancellationSource cancel;
  Task<TextureHandle> stalled = storage->Load(_server.Url("/stall"), -1, cancel.Token());
  RunFrames(3);
  // Shows that the load is still waiting, so that the cancellation is what ends it.
  EXPECT_FALSE(stalled.IsCompleted());
  cancel.Cancel();
  RunUntilCompleted(stalled);
  EXPECT_EQ(stalled.Result().Code(), StorageResultCode::Canceled);

  // The first download was not stopped by its timeout. It needs real time as well as frames, so
  // this polls up to 200 times with 5 ms pauses, about a second, and stops early once the file is
  // there.
  for (int i = 0; i < 200 && !storage->IsCachedOnDisk(_server.Url("/slow.png")); ++i) {
    RunFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The same zero timeout that failed above now succeeds, as the picture is already on the device.
  EXPECT_EQ(Load(*storage, _server.Url("/slow.png"), 0).Code(), StorageResultCode::Success);
}

TEST_F(TextureStorageTest, APictureOnTheDeviceArrivesAfterItsRequestAtItsShownSizeAndAGivenUpLoadGetsNothing) {
  _server.Serve("/big.png", Png(400));
  const std::string url = _server.Url("/big.png");
  // The storage made here is gone after this line, so the picture is left on disk but not in
  // memory.
  ASSERT_EQ(Load(*Make(), url).Code(), StorageResultCode::Success);

  // The next run finds it on the device, and decodes it while frames go on.
  const auto storage = Make();
  Task<TextureHandle> shown = storage->Load(url, -1, {}, {40, 40});
  EXPECT_FALSE(shown.IsCompleted());
  RunUntilCompleted(shown);
  const TextureHandle small = shown.Result();
  ASSERT_EQ(small.Code(), StorageResultCode::Success);
  // The picture of 400 by 2 is scaled by 0.1 to fit 40 by 40. Its height would be 0.2, and is kept
  // at 1 so that the picture does not vanish.
  EXPECT_EQ(small.Value()->Size(), IVec2(40, 1));
  EXPECT_EQ(storage->HandlesOf(url, {40, 40}), 1);
  EXPECT_EQ(storage->HandlesOf(url), 0) << "each size is kept apart";

  CancellationSource gone;
  Task<TextureHandle> dropped = storage->Load(url, -1, gone.Token(), {20, 20});
  // Cancelled before a frame has run, so the load is given up while it is still under way.
  gone.Cancel();
  RunUntilCompleted(dropped);
  EXPECT_EQ(dropped.Result().Code(), StorageResultCode::Canceled);
  EXPECT_EQ(dropped.Result().Value(), nullptr);
  // Leaves time for a late decode to arrive, which must not create an entry that nobody holds.
  RunFrames(3);
  EXPECT_EQ(storage->HandlesOf(url, {20, 20}), 0);
  EXPECT_FALSE(storage->IsStoredInCache(url));
}

TEST_F(TextureStorageTest, FilesUnusedForAWeekGoWhenTheStorageIsMade) {
  const fs::path folder = _cache.Path() / "textures";
  Files::WriteAtomically(folder / "old", "x");
  Files::WriteAtomically(folder / "recent", "x");
  // The ages lie on both sides of the limit: 8 days is past a week, 1 day is not. They are set
  // before the storage is made, since that is when old files go.
  fs::last_write_time(folder / "old", fs::file_time_type::clock::now() - std::chrono::days(8));
  fs::last_write_time(folder / "recent", fs::file_time_type::clock::now() - std::chrono::days(1));
  const auto storage = Make();
  EXPECT_FALSE(fs::exists(folder / "old"));
  EXPECT_TRUE(fs::exists(folder / "recent"));
}

TEST(EmbeddedCreatives, FindTheExactFileFirstThenOneThatHoldsTheNameWithoutItsPostfixes) {
  TemporaryFolder defaults;
  for (const std::string name :
       {"images/offer.png", "default_spot_mainLto1.png", "default_spot_mainLto2.png", "a*b.png"})
    Files::WriteAtomically(defaults.Path() / name, "x");
  // Gives the file found as a path relative to the folder, or "none" when there is no match.
  const auto find = [&defaults](std::string url) {
    const auto found = EmbeddedCreativesUtilities::FormatStreamingAssetsUrl(url, defaults.Path());
    return found ? found->lexically_relative(defaults.Path()).string() : "none";
  };
  // The name is cut from its first underscore up to the extension, so both _big and _v2 go.
  EXPECT_EQ(EmbeddedCreativesUtilities::RemovePostfixFromUrl("offer_big_v2.png"), "offer.png");
  EXPECT_EQ(find("https://cdn/c/offer_big_v2.png"), "images/offer.png");
  // Cut at its postfixes this name would be just default, which both spot files hold. The exact
  // match has to come first to tell them apart.
  EXPECT_EQ(find("default_spot_mainLto2.png"), "default_spot_mainLto2.png");
  EXPECT_EQ(find("default_spot_mainLto1.png"), "default_spot_mainLto1.png");
  EXPECT_EQ(find("https://cdn/c/"), "none");
  // Nothing is left of this name once its postfix goes. An empty name is held by every file, so it
  // must count as no match.
  EXPECT_EQ(find("https://cdn/_v2.png"), "none");
  EXPECT_EQ(find("https://cdn/x*y.png"), "none");
  // Loses _7 and then finds the file whose own name holds a star.
  EXPECT_EQ(find("https://cdn/a*b_7.png"), "a*b.png");
  EXPECT_EQ(find("https://cdn/unknown.png"), "none");
}

/// The facade, over a host whose content holds a shipped picture.
class StorageFacadeTest : public SdkTest {
 protected:
  StorageFacadeTest() { Files::WriteAtomically(_content.Path() / "streaming" / "Tovrik" / "offer.png", Png(7)); }

  TextureHandle Load(const std::string& url) {
    Task<TextureHandle> load = TovrikManager::Storage::LoadImage(url, -1);
    RunUntilCompleted(load);
    return load.Result();
  }

  TemporaryFolder _content, _data;
  // Declared after the two folders because it takes their paths, and so destroyed before them.
  Host _device{{.DataFolder = _data.Path(), .AssetFolder = _content.Path()}};
  LoopbackServer _server;
};

TEST_F(StorageFacadeTest, BeforeTheFirstFeaturesOnlyTheShippedCopyIsAsked) {
  _server.Serve("/offer_v2.png", Png(3));
  Start();
  // The server has a picture 3 wide at this address, so a width of 7 proves that the shipped
  // offer.png was used, found by dropping _v2.
  const TextureHandle shipped = Load(_server.Url("/offer_v2.png"));
  EXPECT_EQ(shipped.Value()->Size(), IVec2(7, 2));
  EXPECT_EQ(Load(_server.Url("/else.png")).Code(), StorageResultCode::NoDefaultAsset);
  EXPECT_FALSE(TovrikManager::Storage::ImageIsCached(_server.Url("/offer_v2.png")));
  EXPECT_TRUE(TovrikManager::Storage::HasDefaultCreative(_server.Url("/offer_v2.png")));
  EXPECT_FALSE(TovrikManager::Storage::HasDefaultCreative(_server.Url("/else.png")));
}

TEST_F(StorageFacadeTest, AfterThemADownloadComesFirstAndAFailureFallsBack) {
  _server.Serve("/offer_v2.png", Png(3));
  // Must be set before Start: a current features text is what lets the facade download.
  _platform.CurrentText = R"({"on": true})";
  Start();
  EXPECT_EQ(Load(_server.Url("/offer_v2.png")).Value()->Size(), IVec2(3, 2));
  EXPECT_TRUE(TovrikManager::Storage::ImageIsCached(_server.Url("/offer_v2.png")));

  // The server has nothing at this path, so the download fails and the shipped picture takes its
  // place.
  EXPECT_EQ(Load(_server.Url("/gone/offer.png")).Value()->Size(), IVec2(7, 2));
  EXPECT_EQ(Load(_server.Url("/gone/else.png")).Code(), StorageResultCode::NoDefaultAsset);
  // One error for each of the two failed downloads, also when the fallback succeeded.
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(StorageFacadeTest, TheOlderCacheFolderIsKeptWhenItIsTheOnlyOneAndDroppedBesideTheNewOne) {
  // The folder has to be there before Start, which moves it to its new name together with its
  // files.
  Files::WriteAtomically(_data.Path() / "kelvane.tovrik" / "textures" / "kept", "x");
  Start();
  EXPECT_TRUE(fs::exists(_data.Path() / "com.kelvane.tovrik" / "textures" / "kept"));
  EXPECT_FALSE(fs::exists(_data.Path() / "kelvane.tovrik"));
  TovrikManager::Shutdown();

  // The new folder now exists from the first start, so this time the older one is deleted and its
  // file is not merged in.
  Files::WriteAtomically(_data.Path() / "kelvane.tovrik" / "textures" / "stale", "x");
  TovrikManager::InitializeWith(std::make_unique<FakeTovrikPlatform>(), {});
  EXPECT_FALSE(fs::exists(_data.Path() / "kelvane.tovrik"));
  EXPECT_FALSE(fs::exists(_data.Path() / "com.kelvane.tovrik" / "textures" / "stale"));
}

}  // namespace
}  // namespace Kelvane::Tovrik
