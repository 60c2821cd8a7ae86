/*
 * Checks how config sections get their values: ConfigService loads a JSON document, and
 * RemoteConfigService then lays served values over the described fields. The tests use a small
 * section of their own, plus two real ones for their ranges. The common rule is that a bad value
 * costs only itself: the field keeps what it had and an error is logged. Secrets must not reach
 * that log. The final test covers the build record, which can't change the compiled build type.
 */
#include "core/config/config_service.hpp"

#include "core/common/build_info.hpp"
#include "core/config/common_config.hpp"
#include "core/config/remote_config_service.hpp"
#include "core/social/social_config.hpp"
#include "tests/support/fake_remote_config.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// One field for each kind of conversion: a whole number, an enum by name, a list from a JSON text,
// and two numbers with a range. The initial values matter, because the tests recognise a refused
// value by finding them unchanged.
class Tuning final : public ConfigSection {
 public:
  static void Describe(Type<Tuning>& type) {
    type.Bases<ConfigSection>();
    type.Field("Count", &Tuning::Count).Remote("count");
    type.Field("Blur", &Tuning::Blur).Remote("blur");
    // The only field that later remote passes may still change; the others are settled by the
    // first pass.
    type.Field("Steps", &Tuning::Steps).Remote("steps", /*alwaysUpdate=*/true);
    type.Field("Timeout", &Tuning::Timeout).Range(0, 60).Remote("timeout");
    type.Field("Delay", &Tuning::Delay).Range(0, 5).Remote("delay");
  }
  // Counts the notices, so a test can tell one notice for a pass from one for each changed field.
  void OnConfigUpdated() override { ++Updates; }

  int Count = 0;
  BlurMode Blur = BlurMode::None;
  std::vector<int> Steps{1};
  int Timeout = 10;
  float Delay = 0.5f;
  int Updates = 0;
};

class ConfigTest : public SceneTest {
 protected:
  ConfigTest() { TypeOf<Tuning>(); }
  void Load() { ConfigService({&_tuning}).Load().Forget(); }

  Tuning _tuning;
  FakeRemoteConfig _remote;
  // Declared after _remote and _tuning because it is built from their addresses.
  RemoteConfigService _remoteService{&_remote, {&_tuning}};
};

TEST_F(ConfigTest, OnlyADevelopmentBuildPrefersTheCopyOnTheDevice) {
  _assets.Provide("Configs/Tuning.json", R"({"Count": 1})");
  _tuning.Count = 2;
  ConfigService({&_tuning}).SaveCurrentConfigOnDevice();
  // The bundled document says 1 and the copy saved on the device says 2. Release comes first, so
  // Count goes from 2 to 1 and back to 2, and each load has to assign the value for its check to
  // pass.
  for (const auto& [type, count] : {std::pair(BuildType::Release, 1), std::pair(BuildType::Development, 2)}) {
    const Disposable build = BuildInfo::Override({.Type = type});
    Load();
    EXPECT_EQ(_tuning.Count, count);
  }
}

TEST_F(ConfigTest, ABadDocumentIsReportedWithItsErrorAndItsTextWithoutTheValuesOfItsKeys) {
  // The comma after the secret is missing, so parsing fails once the secret has been read. The log
  // must still show the text for diagnosis, with only the secret's value replaced.
  _assets.Provide("Configs/Tuning.json", R"({"ApiKey": "secret" "Count": 1})");
  Load();
  EXPECT_THAT(TakeErrors(),
              ElementsAre(AllOf(HasSubstr("Can't load config Tuning.json: wrong json, not JSON at line 1"),
                                HasSubstr("\n{\"ApiKey\": \"***\" \"Count\": 1}"), Not(HasSubstr("secret")))));
}

TEST_F(ConfigTest, NoValueUnderASecretNameReachesTheLogInAnyForm) {
  struct Case {
    const char* Text;
    /// Shown with the secret masked; otherwise only the name, the error and its place.
    bool Shown;
  };
  // Each document is broken after its secret ("Count" without a comma), unless it is broken at the secret itself.
  for (const Case& sample : {
           Case{R"({"NumericKey": 12345 "Count": 1})", true},
           Case{R"({"TokenList": ["hush1", "hush2"] "Count": 1})", true},
           Case{R"({"Secrets": {"value": "hush", "more": [1, {"x": "hush"}]} "Count": 1})", true},
           Case{R"({"api-key": "hush" "Count": 1})", true},
           Case{R"({"x.token": "hush" "Count": 1})", true},
           Case{R"({"Password": "hush\"hush" "Count": 1})", true},
           Case{R"({"Ke\u0079": "hush" "Count": 1})", true},
           Case{R"({"Key": true, "Token": null "Count": 1})", true},
           Case{R"({"Key": "hush", // a comment
                    "Count": 1,})",
                true},
           Case{R"({"ApiKey": "hush)", false},
           Case{R"({"ApiKey": "hush
                    "Count": 1})",
                false},
           Case{R"({ApiKey: "hush"})", false},
           Case{R"({"ApiKey": 'hush'})", false},
           Case{R"({"ApiKey": ["hush", )", false},
           Case{R"({"ApiKey": hush})", false},
       }) {
    SCOPED_TRACE(sample.Text);
    _assets.Provide("Configs/Tuning.json", sample.Text);
    Load();
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Can't load config Tuning.json: wrong json, not JSON at line"));
    EXPECT_THAT(errors[0], Not(HasSubstr("hush")));
    // The numeric secret doesn't contain the word the line above looks for, so it needs its own
    // check.
    EXPECT_THAT(errors[0], Not(HasSubstr("12345")));
    // The name of the harmless key serves as the sign that the document's text was printed.
    EXPECT_EQ(errors[0].find("\"Count\"") != std::string::npos, sample.Shown);
  }
}

TEST_F(ConfigTest, AServedDelayOfAnotherSectionIsRefusedOnlyWhereNoDesignerMeantIt) {
  for (const auto& [value, expected] :
       {std::pair(90.0, 90.0f), std::pair(3600.0, 3600.0f), std::pair(-1.0, 3.0f), std::pair(1e8, 3.0f)}) {
    SCOPED_TRACE(value);
    TypeOf<SocialConfig>();
    // A new section for each value, so that the default of 3 is what a refused value leaves
    // behind, not the result of the previous round.
    SocialConfig social;
    _remote.Values = {{"rate_close_delay", value}};
    RemoteConfigService(&_remote, {&social}).Load().Forget();
    EXPECT_EQ(social.RateUsCloseShowDelay, expected);
    // An error is expected exactly when the value was refused: 90 and 3600 pass silently, -1 and
    // 1e8 are reported.
    EXPECT_EQ(TakeErrors().empty(), value == expected);
  }
}

TEST_F(ConfigTest, LaterRemotePassesTouchOnlyWhatUpdatesAlways) {
  _remote.Values = {{"count", int64_t{1}}, {"blur", "DetailBlur"}, {"steps", "[2, 3]"}};
  _remoteService.Load().Forget();
  EXPECT_EQ(_tuning.Count, 1);
  EXPECT_EQ(_tuning.Blur, BlurMode::DetailBlur);
  // Three fields changed in this pass, yet the section is told once.
  EXPECT_EQ(_tuning.Updates, 1);

  _remote.Values = {{"count", int64_t{9}}, {"steps", "[4]"}};
  // Signals that new values have arrived, which starts a later pass: the served 9 is ignored and
  // Count stays 1, while Steps is replaced as a whole.
  _remote.Updated.OnNext();
  EXPECT_EQ(_tuning.Count, 1);
  EXPECT_THAT(_tuning.Steps, ElementsAre(4));
}

TEST_F(ConfigTest, ARemoteValueOfTheWrongFormChangesNothingAndAnEntryOfADocumentCostsOnlyItself) {
  // Enum names are matched with their case, so "detailblur" is refused. In the list only "x", at
  // index 1, is left out and 7 and 8 remain. Neither failure keeps the valid count from being
  // applied.
  _remote.Values = {{"count", int64_t{5}}, {"blur", "detailblur"}, {"steps", R"([7, "x", 8])"}};
  _remoteService.Load().Forget();
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("Failed to convert to BlurMode (Blur)\nArgumentError\n"),
                          AllOf(HasSubstr("Left out of steps (Steps)"), HasSubstr("at 1: expected a whole number"))));
  EXPECT_EQ(_tuning.Count, 5);
  EXPECT_THAT(_tuning.Steps, ElementsAre(7, 8));

  // A document that is no list at all, or no document, leaves the list as it was.
  for (const char* document : {R"({"a": 1})", "[1,", "3"}) {
    _remote.Values = {{"steps", document}};
    RemoteConfigService(&_remote, {&_tuning}).Load().Forget();
    EXPECT_THAT(_tuning.Steps, ElementsAre(7, 8)) << document;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("(Steps)"))) << document;
  }
}

TEST_F(ConfigTest, ARemoteNumberOutsideItsFieldsRangeKeepsTheValueThatWasThere) {
  for (const auto& [timeout, delay, expectedTimeout, expectedDelay] :
       std::vector<std::tuple<int64_t, double, int, float>>{
           {100'000, -1, 10, 0.5f}, {-5, 7.5, 10, 0.5f}, {60, 5, 60, 5}, {0, 0, 0, 0}}) {
    SCOPED_TRACE(timeout);
    _tuning.Timeout = 10;
    _tuning.Delay = 0.5f;
    _remote.Values = {{"timeout", timeout}, {"delay", delay}};
    // A fresh service makes each row a first pass; in a later one neither field would be open to
    // change.
    RemoteConfigService(&_remote, {&_tuning}).Load().Forget();
    EXPECT_EQ(_tuning.Timeout, expectedTimeout);
    EXPECT_EQ(_tuning.Delay, expectedDelay);
    // Adds one for each field that didn't take its served value: 2 for the first row, since 10
    // isn't 100000 and 0.5 isn't -1, and 0 for the third.
    const size_t refused = (expectedTimeout != timeout) + (expectedDelay != float(delay));
    const auto errors = TakeErrors();
    EXPECT_EQ(errors.size(), refused);
    if (refused) EXPECT_THAT(errors, Contains(AllOf(HasSubstr("(Timeout)"), HasSubstr("is outside 0 to 60"))));
  }
}

TEST_F(ConfigTest, ARemoteIntegerThatItsFieldCannotHoldKeepsTheValueThatWasThere) {
  // The first number would turn into a plausible 1 if it were cut to 32 bits, so it must be
  // refused before narrowing. The other two lie one step beyond either end of a 32-bit integer;
  // the largest value that fits is accepted below.
  for (const int64_t count : {int64_t{4'294'967'297}, int64_t{2'147'483'648}, int64_t{-2'147'483'649}}) {
    SCOPED_TRACE(count);
    _tuning.Count = 7;
    _remote.Values = {{"count", count}};
    RemoteConfigService(&_remote, {&_tuning}).Load().Forget();
    EXPECT_EQ(_tuning.Count, 7);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("(Count)"), HasSubstr("out of range"))));
  }
  _remote.Values = {{"count", int64_t{2'147'483'647}}};
  RemoteConfigService(&_remote, {&_tuning}).Load().Forget();
  EXPECT_EQ(_tuning.Count, 2'147'483'647);
}

TEST_F(ConfigTest, ACommonRemoteNumberIsRefusedOnlyWhenNoDesignerCouldMeanIt) {
  TypeOf<CommonConfig>();
  CommonConfig config;
  _remote.Values = {{"free_memory_alert_count", int64_t{5'000'000}},
                    {"news_feed_impression_delay", -1.0},
                    {"news_feed_creative_load_timeout", 1e9},
                    {"google_consent_timeout", int64_t{86'401}}};
  RemoteConfigService(&_remote, {&config}).Load().Forget();
  EXPECT_EQ(config.FreeMemoryAlertCount, 0);
  EXPECT_EQ(config.NewsFeedImpressionDelay, 1);
  EXPECT_EQ(config.NewsFeedCreativeLoadTimeout, 10);
  EXPECT_EQ(config.GoogleConsentTimeout, 10);
  EXPECT_EQ(TakeErrors().size(), 4u);

  // The same section is used again, which shows that the four refusals above don't stop good
  // values from arriving later.
  _remote.Values = {{"free_memory_alert_count", int64_t{20'000}},
                    {"news_feed_impression_delay", 90.0},
                    {"news_feed_creative_load_timeout", 600.0},
                    {"google_consent_timeout", int64_t{120}}};
  RemoteConfigService(&_remote, {&config}).Load().Forget();
  EXPECT_EQ(config.FreeMemoryAlertCount, 20'000);
  EXPECT_EQ(config.NewsFeedImpressionDelay, 90);
  EXPECT_EQ(config.NewsFeedCreativeLoadTimeout, 600);
  EXPECT_EQ(config.GoogleConsentTimeout, 120);
}

TEST(BuildInfo, NoRecordChangesTheCompiledBuildType) {
  // The raw string holds an escaped backslash, so JSON yields a backslash followed by an n, which
  // Submodules turns into a line break. The bar separates entries, and the one at the end leaves
  // an empty last entry.
  const BuildInfo good = BuildInfo::Parse(R"({"BUILD_TYPE": "Release", "SUBMODULES": "a\\nb|"})");
  EXPECT_TRUE(good.IsValid);
  EXPECT_THAT(good.Submodules(), ElementsAre("a\nb", ""));
  // No record, a type that isn't text, and both named types: at least one of these contradicts the
  // compiled type, whichever it is, and none may win.
  const std::vector<std::optional<std::string>> records{std::nullopt, R"({"BUILD_TYPE": 1, "EXTRA": 1})",
                                                        R"({"BUILD_TYPE": "Release"})",
                                                        R"({"BUILD_TYPE": "Development"})"};
  for (const auto& text : records) EXPECT_EQ(BuildInfo::Parse(text).Type, CompiledBuildType) << text.value_or("none");
  EXPECT_FALSE(BuildInfo::Parse(std::nullopt).IsValid);
}

}  // namespace
}  // namespace Kelvane::Core
