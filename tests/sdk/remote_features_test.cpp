/*
 * Checks the lookup of remote features, whose values come from two JSON texts of the platform: the
 * current values are asked first, and the defaults answer for what they lack. The tests set both
 * texts before `Start`, which reads them. A later text counts once the platform raises
 * `OnFeaturesUpdated` and the main thread has handled it. A text that does not read as an object
 * is logged and gives no values.
 */
#include "tests/sdk/sdk_test.hpp"

namespace Kelvane::Tovrik {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Features = TovrikManager::Features;

class RemoteFeaturesTest : public SdkTest {};

TEST_F(RemoteFeaturesTest, TheCurrentValueComesBeforeTheDefaultAndEachTypeSeesOnlyItsOwn) {
  // "a" stands in both texts with different values, so a true can only come from the current one;
  // "b" and "c" fall through to the defaults.
  _platform.DefaultText = R"({"a": false, "b": 2, "c": "text", "up": 2.9, "down": -2.9, "huge": -1e300})";
  _platform.CurrentText = R"({"a": true, "list": [1, 2], "object": {"x": 1}, "nothing": null})";
  Start();

  EXPECT_TRUE(Features::GetBool("a"));
  EXPECT_EQ(Features::GetDouble("b"), 2);
  EXPECT_EQ(Features::GetLong("b"), 2);
  // Fractions are cut toward zero, so -2.9 gives -2 and not -3.
  EXPECT_EQ(Features::GetLong("up"), 2);
  EXPECT_EQ(Features::GetLong("down"), -2);
  // A plain cast of a number this far out of range is undefined in C++, so the result is held at
  // the smallest 64-bit value.
  EXPECT_EQ(Features::GetLong("huge"), INT64_MIN);
  EXPECT_EQ(Features::GetString("c"), "text");
  // Lists, objects and null come back as compact JSON text, without the space that the source had.
  EXPECT_EQ(Features::GetString("list"), "[1,2]");
  EXPECT_EQ(Features::GetString("object"), R"({"x":1})");
  EXPECT_EQ(Features::GetString("nothing"), "null");
  EXPECT_TRUE(Features::IsCurrentFeaturesParsed());

  // These start at values other than false, 0 and empty, to show that a failed lookup overwrites
  // its output. A caller can't keep a fallback in the variable it passes.
  bool flag = true;
  double number = 1;
  std::string text = "left";
  EXPECT_FALSE(Features::TryGetBool("b", flag));
  EXPECT_FALSE(flag);
  EXPECT_FALSE(Features::TryGetDouble("a", number));
  EXPECT_EQ(number, 0);
  EXPECT_FALSE(Features::TryGetString("b", text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(Features::TryGetBool("A", flag));
}

TEST_F(RemoteFeaturesTest, AMissingFeatureThrowsNamingItsTypeAndKey) {
  Start();
  const auto message = [](auto get) {
    try {
      get();
    } catch (const ArgumentError& error) {
      return std::string(error.what());
    }
    // A getter that does not throw yields this text, which fails the comparison.
    return std::string("no error");
  };
  EXPECT_EQ(message([] { Features::GetBool("k"); }), "Can't find Boolean feature k");
  EXPECT_EQ(message([] { Features::GetLong("k"); }), "Can't find Int64 feature k");
  EXPECT_EQ(message([] { Features::GetDouble("k"); }), "Can't find Double feature k");
  EXPECT_EQ(message([] { Features::GetString("k"); }), "Can't find String feature k");
}

TEST_F(RemoteFeaturesTest, LookupsBeforeStartAreRefusedByName) {
  bool value = false;
  // The `Try` form throws here too: its false stands for a missing key or another type, not for an
  // SDK that has not started.
  EXPECT_THROW(Features::TryGetBool("a", value), TovrikNotInitializedException);
  try {
    Features::GetString("a");
    FAIL();
  } catch (const TovrikNotInitializedException& error) {
    EXPECT_THAT(error.what(), testing::EndsWith("before use GetString"));
  }
}

TEST_F(RemoteFeaturesTest, AnUpdateIsReadOnTheMainThreadWhenItComes) {
  _platform.DefaultText = R"({"a": 1})";
  _platform.CurrentText = "{}";
  Start();
  // An empty object reads without trouble but does not count as parsed.
  EXPECT_FALSE(Features::IsCurrentFeaturesParsed());
  int updates = 0;
  const Disposable listening = Features::OnFeaturesUpdated().Subscribe([&updates] { ++updates; });

  _platform.CurrentText = R"({"a": 5})";
  std::thread([this] { _platform.OnFeaturesUpdated.Raise(); }).join();
  EXPECT_EQ(Features::GetDouble("a"), 1);
  RunFrames();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Features::GetDouble("a"), 5);
  EXPECT_TRUE(Features::IsCurrentFeaturesParsed());

  // An empty text empties the current values quietly: the defaults answer again.
  _platform.CurrentText = "";
  // Raised on the main thread with nothing waiting, so it is handled at once and needs no frame.
  _platform.OnFeaturesUpdated.Raise();
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Features::GetDouble("a"), 1);
  // Still true from the earlier update, although the current values are now gone.
  EXPECT_TRUE(Features::IsCurrentFeaturesParsed());
}

TEST_F(RemoteFeaturesTest, TextThatIsNotAnObjectIsLoggedAndLeavesNothing) {
  _platform.DefaultText = R"({"a": true)";
  _platform.CurrentText = R"(["a"])";
  Start();
  bool value = false;
  EXPECT_FALSE(Features::TryGetBool("a", value));
  EXPECT_FALSE(Features::IsCurrentFeaturesParsed());
  // Taking the errors also clears them, so the count at the end of the test starts from zero.
  const std::vector<std::string> errors = TakeErrors();
  EXPECT_THAT(errors, Contains(HasSubstr("[Tovrik][Engine]: Can't parse json with features to Dictionary<string, "
                                         "object>. See error below\n[\"a\"]")));
  EXPECT_THAT(errors, Contains(HasSubstr("See error below\n{\"a\": true")));

  // Later updates that do not read leave the defaults answering, and raise nothing.
  int updates = 0;
  const Disposable listening = Features::OnFeaturesUpdated().Subscribe([&updates] { ++updates; });
  for (const std::string text : {"[1, 2]", "{\"a\": tru", "\"just text\"", "12", "null"}) {
    _platform.CurrentText = text;
    _platform.OnFeaturesUpdated.Raise();
  }
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(TakeErrors().size(), 6u);  // one line each, and the reader's failure for the cut one
}

}  // namespace
}  // namespace Kelvane::Tovrik
