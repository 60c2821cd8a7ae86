/*
 * Runs the level loading, provider and progress services against a loopback server, the shipped
 * tracks and a cache in the host's data folder. The fixture hands them one shared config and
 * profile, so a test steers them by setting the link, serving files or damaging the cache. Load
 * then prepares the track and waits for it, after which Read and the cached files show what was
 * kept. The shipped levels have no mark, so a mark above 0 tells that a level came from the
 * server. The last tests let a progress service pick levels by what the profile says was passed.
 */
#include "core/config/common_config.hpp"
#include "core/levels/level_loading_service.hpp"
#include "core/levels/level_progress_service.hpp"
#include "core/levels/level_provider_service.hpp"
#include "core/levels/track_load.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/host/files.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Core {
namespace {

/// As much of a level as these tests look at. The server's levels have a mark, and the shipped ones have none. A
/// negative mark stands for a level that parses but cannot be played, such as one with an unpaired animal.
struct MarkedLevel {
  static void Describe(Type<MarkedLevel>& type) { type.Field("Mark", &MarkedLevel::Mark); }

  int Mark = 0;
};

// Takes in both ends of the range and marks a level with its own number, so {51, 60} gives ten
// entries and level 55 reads back as 55. Entry i holds level From + i, which the tests rely on
// when they change an entry by its index.
std::vector<Zip::Entry> MarkedLevels(PackRange range) {
  std::vector<Zip::Entry> levels;
  for (int number = range.From; number <= range.To; ++number) {
    levels.push_back({LevelPacks::LevelName(number), fmt::format(R"({{"Mark":{}}})", number)});
  }
  return levels;
}

/// Works on the shipped track "repeat", which has the packs 1-50 and 51-60.
class LevelServices : public SceneTest {
 protected:
  // The body runs after the members are built, so the services already exist when these values are
  // set.
  LevelServices() {
    _config.LevelsPackSize = 50;
    _config.LevelsLoadTimeout = 1;
    _profile.LevelsInfo = {{"common", {}}, {"repeat", {}}};
  }

  // An unknown tag throws here instead of adding an empty track to the profile.
  LevelsInfo& Track(const std::string& tag = "repeat") { return _profile.LevelsInfo->at(tag); }
  std::filesystem::path Cached(std::string_view name) const {
    return _host.DataFolder() / "cloud_levels/repeat" / name;
  }

  // Serves tasks without a value too, since a function returning void may return a void
  // expression.
  template <class T>
  T Await(const Task<T>& task) {
    RunUntilCompleted(task);
    return task.Result();
  }

  // Waits for the preparation and for the track's own task, so that no load is still at work when
  // a test looks at the cache.
  void Load() {
    Await(_provider.PrepareLevels("repeat"));
    Await(_loading.WaitForTrack("repeat"));
  }

  LoadedLevel<MarkedLevel> Read(int number) { return Await(_provider.GetLevel<MarkedLevel>("repeat", number)); }

  /// The server has the shipped packs, but for these.
  void ServeManifest(std::vector<PackRange> changed) {
    // Starting from the shipped manifest leaves the packs that are not in the list as they were
    // shipped. A changed range also raises the count where it ends later: {51, 70} lifts 60 to 70,
    // and {1, 50} leaves it.
    auto manifest =
        CloudLevelsInfo::TryParse(*Files::ReadText(_host.AssetFolder() / "Levels/repeat/repeat_hash.txt")).value();
    for (const PackRange range : changed) {
      manifest.PackInfo[range] = "changed";
      manifest.Count = std::max(manifest.Count, range.To);
    }
    // The track's tag takes the place of {0} and the file's name that of {1}, giving the paths
    // under which the manifest and the packs are served.
    _config.LevelsLink = _server.Url("/{0}/{1}");
    _server.Serve("/repeat/repeat_hash.txt", WriteJson(manifest));
  }

  void ServePack(PackRange range, std::string bytes) {
    _server.Serve("/repeat/" + LevelPacks::ArchiveName(range), std::move(bytes));
  }

  // Level 1 opens the first shipped pack and level 60 closes the second, so one read falls in
  // each. The errors logged so far are dropped, so a test that wants to see them must take them
  // first. A failed read leaves this function before the level is dereferenced, but the calling
  // test goes on.
  void ExpectShippedLevels() {
    TakeErrors();
    EXPECT_EQ(Track().LevelsCount, 60);
    for (const int number : {1, 60}) {
      const auto [level, result] = Read(number);
      ASSERT_EQ(result, LoadLevelResult::Successful);
      EXPECT_EQ(level->Mark, 0);
    }
  }

  // Members are built in this order and destroyed in reverse, so the services go before the check,
  // the profile, the config and the server.
  LoopbackServer _server;
  CommonConfig _config;
  CommonProfile _profile;
  // Throwing is how the check refuses a level: a mark of -1 throws, and 0 or more passes.
  LevelDocumentCheck _check{[](std::string_view document) {
    if (FromJson<MarkedLevel>(document, JsonMode::Level).Mark < 0) throw Error("An animal has no partner");
  }};
  LevelLoadingService _loading{_config, _profile, &_check};
  LevelProviderService _provider{_profile, _loading};
};

TEST_F(LevelServices, AFirstStartOfflineUnpacksThePlayersPackAndLeavesTheRestZipped) {
  Load();
  EXPECT_TRUE(exists(Cached("Level_1.json")));
  EXPECT_FALSE(exists(Cached("Level_60.json")));
  // Reading level 60 in here unpacks the second pack, after which its archive is gone. The check
  // that Level_60.json does not exist therefore has to come before.
  ExpectShippedLevels();
  EXPECT_FALSE(exists(Cached("Levels_51-60.zip")));
  EXPECT_EQ(Read(61).Result, LoadLevelResult::Failed);
  EXPECT_EQ(Read(0).Result, LoadLevelResult::Failed);
}

TEST_F(LevelServices, ALevelAfterTheLastFailsAtOnceWhileTheTracksLoadRuns) {
  _config.LevelsLink = _server.Url("/slow/{0}/{1}");
  // The task is kept but not awaited, so the read below starts while the load is under way. The
  // next line makes sure of that, as the test would prove nothing with a finished load.
  const Task<> load = _provider.PrepareLevels("repeat");
  ASSERT_FALSE(_loading.WaitForTrack("repeat").IsCompleted());
  const auto beyond = _provider.GetLevel<MarkedLevel>("repeat", 61);
  RunFrames(1);
  ASSERT_TRUE(beyond.IsCompleted());
  EXPECT_EQ(beyond.Result().Result, LoadLevelResult::Failed);
  Await(_loading.WaitForTrack("repeat"));
  TakeErrors();
}

TEST_F(LevelServices, AChangedPackReplacesTheCachedOneOnceAndMoreLevelsExtendTheTrack) {
  Load();
  ServeManifest({{1, 50}, {51, 70}});
  for (const PackRange range : {PackRange{1, 50}, {51, 70}}) ServePack(range, Zip::Pack(MarkedLevels(range)));
  Await(_provider.PrepareLevels("repeat"));

  // Only the preparation has been awaited, and the read must still give the level of the new pack.
  EXPECT_EQ(Read(7).Level->Mark, 7);
  EXPECT_EQ(Read(70).Result, LoadLevelResult::Updated);
  Await(_loading.WaitForTrack("repeat"));
  // Loading the same manifest again after the clearing must find nothing new, so level 7 reads as
  // Successful and not as Updated.
  _provider.ClearUpdatedLevels();
  Load();
  EXPECT_EQ(Read(7).Result, LoadLevelResult::Successful);
  EXPECT_EQ(Read(55).Level->Mark, 55);
}

TEST_F(LevelServices, ABadPackLeavesTheLevelsAsTheyWereOnAFirstLoadAndLater) {
  const std::string sound = Zip::Pack(MarkedLevels({1, 50}));
  auto withGarbage = MarkedLevels({1, 50});
  withGarbage[0].Contents = "<html>";
  auto withBomb = MarkedLevels({1, 50});
  // Adds 41,943,040 spaces, which pack into very little. Space after a JSON value is still valid
  // JSON, so the unpacked size alone is wrong here.
  withBomb[0].Contents.append(40 << 20, ' ');
  auto withList = MarkedLevels({1, 50});
  // Entry 4 is level 5. A list is valid JSON, but a level has to be an object.
  withList[4].Contents = "[5]";
  auto withUnplayable = MarkedLevels({1, 50});
  // Entry 49 is level 50, the last of the pack, so the 49 good levels before it must not be enough
  // for the pack to be taken.
  withUnplayable[49].Contents = R"({"Mark":-1})";
  ServeManifest({{1, 50}, {51, 70}});

  for (const std::string& bytes :
       {std::string("garbage"), sound.substr(0, sound.size() / 2), Zip::Pack(MarkedLevels({1, 49})),
        Zip::Pack(withGarbage), Zip::Pack(withBomb), Zip::Pack(withList), Zip::Pack(withUnplayable)}) {
    // The first turn loads without a cache and the later ones over the cache of the turn before.
    // The pack 51-70 stands in the manifest but is not served, so the track must also stay at 60
    // levels.
    ServePack({1, 50}, bytes);
    Load();
    ExpectShippedLevels();
  }
}

TEST_F(LevelServices, OnlyLevelsAreTakenFromAnArchive) {
  auto entries = MarkedLevels({1, 50});
  // In turn: a path that leaves the track's folder, a file name that the cache uses itself, a path
  // into a subfolder, and a level outside the pack's range of 1 to 50.
  for (const char* name : {"../escaped.json", "repeat_localHash.txt", "sub/Level_1.json", "Level_55.json"})
    entries.push_back({name, "{}"});
  ServeManifest({{1, 50}});
  ServePack({1, 50}, Zip::Pack(entries));
  Load();

  EXPECT_EQ(Read(1).Level->Mark, 1);
  for (const char* name : {"../escaped.json", "sub", "Level_55.json"}) EXPECT_FALSE(exists(Cached(name))) << name;
  EXPECT_NE(Files::ReadText(Cached("repeat_localHash.txt")), "{}");
}

TEST_F(LevelServices, APackLargerThanAPackMayBeIsCutOffAsItComes) {
  ServeManifest({{1, 50}});
  ServePack({1, 50}, std::string(LevelPacks::MostPackBytes + 1, 'x'));
  Load();
  // The body is no archive either, so only this message tells that its size was the reason. It has
  // to be read before ExpectShippedLevels, which drops the errors.
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("The response is too large")));
  ExpectShippedLevels();
}

TEST_F(LevelServices, AServerThatIsDownSlowOrAPortalCountsAsNone) {
  _server.Serve("/portal", "<html>Sign in</html>");
  // The links without {0} and {1} lead to the same address whatever is asked for, so the portal's
  // page also comes as the answer for the manifest.
  for (const std::string& link :
       {std::string("http://127.0.0.1:1/{1}"), _server.Url("/stall"), _server.Url("/cut"), _server.Url("/portal")}) {
    _config.LevelsLink = link;
    Load();
    ExpectShippedLevels();
  }
}

TEST_F(LevelServices, ADamagedCacheIsTakenAfreshFromTheShippedPacks) {
  auto unplayable = MarkedLevels({51, 60});
  unplayable.back().Contents = R"({"Mark":-1})";
  // A damage gets the file's contents and returns the new ones, or nullopt to have the file
  // deleted.
  const std::pair<std::string, std::function<std::optional<std::string>(const std::string&)>> damages[]{
      {"repeat_hash.txt", [](auto&) { return R"({"Count":6)"; }},
      {"Level_1.json", [](auto&) { return std::nullopt; }},
      {"Level_1.json", [](auto& level) { return level.substr(0, level.size() / 2); }},
      {"Level_1.json", [](auto&) { return ""; }},
      {"Level_1.json", [](auto&) { return "[1]"; }},
      {"Level_1.json", [](auto&) { return R"({"Mark":-1})"; }},
      {"Levels_51-60.zip", [](auto& pack) { return pack.substr(0, pack.size() / 2); }},
      {"Levels_51-60.zip", [&](auto&) { return Zip::Pack(unplayable); }},
  };
  for (const auto& [name, damage] : damages) {
    // A read that has rebuilt the track leaves the rest of the load running.
    Await(_loading.WaitForTrack("repeat"));
    // Each turn starts from a cache written anew, so one damage cannot hide behind another. The
    // second pack is still an archive then, as none of its levels has been read.
    _provider.RemoveLevelFolder("repeat");
    Load();
    const auto original = Files::ReadText(Cached(name));
    ASSERT_TRUE(original) << name;
    const auto damaged = damage(*original);
    if (damaged) {
      Files::WriteAtomically(Cached(name), *damaged);
    } else {
      std::filesystem::remove(Cached(name));
    }
    // The next start.
    Load();
    ExpectShippedLevels();
  }
}

TEST_F(LevelServices, ATagMustBeOnePlainName) {
  // The tag becomes a folder name under the cache, and joining an absolute path such as "/etc"
  // would replace the whole path before it.
  for (const char* tag : {"", "..", "a/b", "/etc"}) EXPECT_THROW(Await(_provider.PrepareLevels(tag)), ArgumentError);
}

TEST_F(LevelServices, TheCommonTrackIsFollowedByTheRepeatTrackAndThenByShuffledRounds) {
  (*_profile.LevelsInfo)["lost_event"];
  std::vector<std::string> warnings;
  // Declared after the list that it writes to, so the hook is destroyed first.
  const Disposable hook = Log::AddHook([&](LogChannel channel, std::string_view message) {
    if (channel == LogChannel::Warning) warnings.emplace_back(message);
  });
  LevelProgressService progress(_profile, _loading);
  progress.Load().Forget();
  EXPECT_EQ(Await(progress.GetLevelData()), (LevelData{"common", 1}));
  EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("\"lost_event\"")))
      << "A track that the app does not have is noted, and holds nothing up";
  EXPECT_TRUE(_profile.LevelsInfo->contains("lost_event")) << "Its progress stays";

  // One level of "common" is left, so the level after it is the first of "repeat".
  Track("common").PassedLevels.Set(Track("common").LevelsCount - 1);
  EXPECT_EQ(Await(progress.GetNextLevelData()), (LevelData{"repeat", 1}));
  progress.Fail();
  progress.Increase();
  EXPECT_EQ(Track("common").LevelAttempts.Value(), 1);

  std::vector<int> played;
  // 120 wins are two rounds of the 60 levels: the first in order, the second with the same levels
  // shuffled.
  for (int win = 0; win < 120; ++win, progress.Increase()) played.push_back(Await(progress.GetLevelData()).Index);
  EXPECT_TRUE(std::is_sorted(played.begin(), played.begin() + 60));
  EXPECT_FALSE(std::is_sorted(played.begin() + 60, played.end()));
  EXPECT_TRUE(std::is_permutation(played.begin(), played.begin() + 60, played.begin() + 60));
}

TEST_F(LevelServices, AShuffledRoundIsPlayedWholeThoughTheGameAsksForTheNextLevelBeforeEach) {
  LevelProgressService progress(_profile, _loading);
  progress.Load().Forget();
  Track("common").PassedLevels.Set(Track("common").LevelsCount);
  const int count = Track("repeat").LevelsCount;
  Track("repeat").PassedLevels.Set(count);

  std::vector<int> played;
  std::optional<int> announced;
  for (int win = 0; win < 3 * count; ++win, progress.Increase()) {
    // The farm, the spots and the win flow look ahead before a level is played.
    const int next = Await(progress.GetNextLevelData()).Index;
    const int now = Await(progress.GetLevelData()).Index;
    EXPECT_EQ(Await(progress.GetNextLevelData()).Index, next) << "looking ahead again changes nothing";
    // Nothing was announced before the first win. From the second on, the level played must be the
    // one that the turn before announced.
    if (announced) EXPECT_EQ(now, *announced) << "at win " << win;
    announced = next;
    played.push_back(now);
  }
  for (int round = 0; round < 3; ++round) {
    // With 60 levels, round 1 covers the plays 60 to 119. Sorted, without equal neighbours and
    // running from 1 to count, its 60 numbers can only be each level once.
    std::vector<int> levels(played.begin() + round * count, played.begin() + (round + 1) * count);
    std::ranges::sort(levels);
    EXPECT_EQ(levels.front(), 1);
    EXPECT_EQ(std::ranges::adjacent_find(levels), levels.end()) << "round " << round << " plays each level once";
    EXPECT_EQ(levels.back(), count);
  }
}

TEST_F(LevelServices, AReplayOfALevelThatTheTrackNoLongerHasIsDropped) {
  LevelProgressService progress(_profile, _loading);
  progress.Load().Forget();
  Track("common").PassedLevels.Set(Track("common").LevelsCount);
  const int count = Track("repeat").LevelsCount;
  Track("repeat").PassedLevels.Set(count);
  // Saved while a download had made the track longer, or written by hand.
  Track("repeat").RandomLevelsChain = {count + 5, 0, 3, count + 1, 7};
  // With 60 levels the chain is 65, 0, 3, 61, 7. Dropping 65 and 0 makes 3 the current level, and
  // dropping 61 makes 7 the next.
  EXPECT_EQ(Await(progress.GetLevelData()), (LevelData{"repeat", 3}));
  EXPECT_EQ(Await(progress.GetNextLevelData()), (LevelData{"repeat", 7}));
  progress.Increase();
  EXPECT_EQ(Await(progress.GetLevelData()), (LevelData{"repeat", 7}));
  for (const int level : Track("repeat").RandomLevelsChain) {
    EXPECT_GE(level, 1);
    EXPECT_LE(level, count);
  }
}

}  // namespace
}  // namespace Kelvane::Core
