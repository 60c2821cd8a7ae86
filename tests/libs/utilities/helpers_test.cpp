/*
 * Checks preferences, the stopwatch, shuffling, parameter maps, text formatting and a segment
 * test. The stopwatch tests move the fixture's clock and frame loop by hand, so the expected times
 * are exact. A log hook gathers the reports in a list, and the tests compare them as whole
 * strings.
 */
#include "libs/utilities/collections.hpp"
#include "libs/utilities/debug_stopwatch.hpp"
#include "libs/utilities/geometry.hpp"
#include "libs/utilities/parameter_map.hpp"
#include "libs/utilities/prefs.hpp"
#include "libs/utilities/text.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Utilities {
namespace {

using PrefsTest = HostTest;

TEST_F(PrefsTest, NestsPrefixesAndSpreadsValuesOverKeys) {
  const Prefs outer("A");
  Prefs prefs("B", &outer);
  prefs.SetBool("flag", true);
  // The setters spread a value over keys below the joined prefix: the bool lands in A.B.flag.b as
  // the int 1, and the vector's third part in A.B.at.z.
  prefs.SetVector3("at", {1, 2, 3});
  EXPECT_EQ(_host.Preferences().GetInt("A.B.flag.b"), 1);
  EXPECT_EQ(_host.Preferences().GetFloat("A.B.at.z"), 3);
  EXPECT_EQ(Prefs("A.B").GetVector3("at"), Vec3(1, 2, 3));
}

TEST_F(PrefsTest, KeepsTheFirstDefaultUntilTheKeyIsDeleted) {
  Prefs prefs("A");
  EXPECT_EQ(prefs.GetInt("k", 7), 7);
  // The default 7 given first wins over the later 9, yet it does not count as a stored key, so
  // HasKey stays false.
  EXPECT_EQ(prefs.GetInt("k", 9), 7);
  EXPECT_FALSE(prefs.HasKey("k"));
  prefs.SetInt("k", 3);
  prefs.DeleteKey("k");
  // The same 3 is set again after the deletion: a remembered old value must not make this write
  // look needless.
  prefs.SetInt("k", 3);
  EXPECT_TRUE(prefs.HasKey("k"));
}

class DebugStopwatchTest : public HostTest {
 protected:
  /// Lets frames pass and time go on, separately.
  void Spend(int frames, int milliseconds) {
    for (int frame = 0; frame < frames; ++frame) _loop.Step();
    _clock.Advance(std::chrono::milliseconds(milliseconds));
  }

  std::vector<std::string> _reports;
  // Declared after _reports, so it is destroyed before the list that its callback fills.
  Disposable _hook = Log::AddHook([this](LogChannel channel, std::string_view message) {
    if (channel == LogChannel::Info) _reports.emplace_back(message);
  });
};

TEST_F(DebugStopwatchTest, ReportsTheTreeSlowestFirstOnEachLevel) {
  {
    // Load gets 100 + 200 + 20 = 320ms, of which its two children account for 300ms. The whole
    // tree makes a single report. Body leads its level with 80ms, while Header and Footer tie at
    // 60ms and keep the order they ran in.
    DebugStopwatch load("Load");
    {
      DebugStopwatch build("Build", &load);
      Spend(1, 100);
    }
    {
      DebugStopwatch parse("Parse", &load);
      for (const char* part : {"Header", "Body", "Footer"}) {
        DebugStopwatch read(part, &parse);
        Spend(0, part == std::string_view("Body") ? 80 : 60);
      }
      Spend(2, 0);
    }
    Spend(0, 20);
  }
  {
    const DebugStopwatch blink("Blink");
  }
  EXPECT_THAT(_reports, testing::ElementsAre("Elapsed=320ms; Frames=3; Child=2 (300ms) - Load:\n"
                                             "--Elapsed=200ms; Frames=2; Child=3 (200ms) - Parse:\n"
                                             "----Elapsed=80ms; Frames=0 - Body\n"
                                             "----Elapsed=60ms; Frames=0 - Header\n"
                                             "----Elapsed=60ms; Frames=0 - Footer\n"
                                             "--Elapsed=100ms; Frames=1 - Build\n",
                                             "Elapsed=0ms; Frames=0 - Blink\n"));
}

TEST_F(DebugStopwatchTest, TimingInALoopTakesItsListsAndTextBackFromThePools) {
  const auto time = [this] {
    DebugStopwatch outer("Outer");
    for (int step = 0; step < 3; ++step) {
      DebugStopwatch inner("Inner", &outer);
      Spend(0, 10);
    }
  };
  time();
  // The first run fills the pools and sets the baseline: equal counts after five more runs mean
  // that what was taken came back and nothing was added.
  const size_t lists = DebugStopwatch::RecordsPool().IdleCount();
  const size_t builders = DebugStopwatch::BuildersPool().IdleCount();
  EXPECT_GE(lists, 1u);
  EXPECT_GE(builders, 1u);
  for (int run = 0; run < 5; ++run) time();
  EXPECT_EQ(DebugStopwatch::RecordsPool().IdleCount(), lists);
  EXPECT_EQ(DebugStopwatch::BuildersPool().IdleCount(), builders);
  EXPECT_EQ(_reports.back(),
            "Elapsed=30ms; Frames=0; Child=3 (30ms) - Outer:\n"
            "--Elapsed=10ms; Frames=0 - Inner\n"
            "--Elapsed=10ms; Frames=0 - Inner\n"
            "--Elapsed=10ms; Frames=0 - Inner\n");
  EXPECT_THROW(DebugStopwatch::ObjectPool<int>(nullptr), ArgumentError);
}

TEST(Shuffle, LeavesNoItemInItsPlaceAndReachesEveryCycle) {
  Random random(1);
  std::set<std::vector<int>> orders;
  // Three items have just two orders that move every one of them. The set sorts them, so it does
  // not matter which came up first.
  for (int run = 0; run < 50; ++run) orders.insert(Shuffle(std::array{0, 1, 2}, random));
  EXPECT_THAT(orders, testing::ElementsAre(std::vector{1, 2, 0}, std::vector{2, 0, 1}));
  EXPECT_TRUE(Shuffle(std::vector<int>{}, random).empty());
}

TEST(ParameterMap, ConvertsWhatItCan) {
  const auto map = ParameterMap::parse(R"({"half": 2.5, "minus": -2.9, "text": "12", "word": "abc",
                                           "huge": 5000000000, "null": null, "yes": true})");
  EXPECT_EQ(TryGetValue<int>(map, "half"), 2);
  EXPECT_EQ(TryGetValue<int>(map, "minus"), -3);
  for (const char* key : {"word", "huge", "null", "absent"}) EXPECT_FALSE(TryGetValue<int>(map, key)) << key;
  // The fallback 9 stands in for text that is no number, a number past the int range and an absent
  // key, but a null reads as 0. Here -2.9 is cut to -2, where TryGetValue gave -3.
  for (const auto& [key, value] : std::map<std::string, int>{
           {"minus", -2}, {"text", 12}, {"word", 9}, {"huge", 9}, {"null", 0}, {"yes", 1}, {"absent", 9}}) {
    EXPECT_EQ(GetInt(map, key, 9), value) << key;
  }
  EXPECT_EQ(GetString(map, "half"), "2.5");
}

TEST(Text, ShortensBigNumbers) {
  // Up to 1,000,000,000 the number is written whole; one more, and the last three digits give way
  // to a K. UINT64_MAX would make 18,446,744,073B, so it is held at 999,999,999B.
  for (const auto& [number, text] : std::map<uint64_t, std::string>{{0, "0"},
                                                                    {123'456, "123,456"},
                                                                    {1'000'000'000, "1,000,000,000"},
                                                                    {1'000'000'001, "1,000,000K"},
                                                                    {1'000'000'000'001, "1,000,000M"},
                                                                    {UINT64_MAX, "999,999,999B"}}) {
    EXPECT_EQ(ToBigNumberString(number, ","), text);
  }
}

// The ü takes two bytes in UTF-8, so a cut after two bytes would split it; the length counts
// characters.
TEST(Text, TruncatesBetweenCharacters) { EXPECT_EQ(Truncate("Hühner", 2), "Hü"); }

TEST(Geometry, FindsPointsOnASegment) {
  const Vec3 start{0, 0, 0};
  const Vec3 end{4, 0, 0};
  EXPECT_TRUE(OnLineInRange({2, 0.01f, 0}, start, end, 0.01f));
  EXPECT_TRUE(OnLineInRange(start, start, end, 0));
  EXPECT_FALSE(OnLineInRange({5, 0, 0}, start, end, 0.01f));
  EXPECT_FALSE(OnLineInRange({2, 1, 0}, start, end, 0.01f));
}

}  // namespace
}  // namespace Kelvane::Utilities
