/*
 * Runs the profile service against real files in the profiles directory: loading, version
 * migrations, deferred and immediate saves, and recovery from bad input. A test writes a section's
 * file, calls Start, and looks at the section, the logged errors or the file that a save leaves.
 * Each Start builds a new container, so only the files carry state from one start to the next.
 * Diary records which of its hooks ran, while CommonProfile brings the real fields and their old
 * layouts.
 */
#include "core/saves/profile_service.hpp"

#include "core/app/bindings.hpp"
#include "core/common/build_info.hpp"
#include "core/modules/module_history.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/base/log.hpp"
#include "engine/host/files.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// A section that a file can make fail at two points: Broken throws inside a migration, Cursed
// throws in the loaded hook, after the fields were read.
class Diary final : public ProfileSection {
 public:
  static void Describe(Type<Diary>& type) {
    type.Bases<ProfileSection>();
    type.Field("Cursed", &Diary::Cursed);
    type.Field("Broken", &Diary::Broken);
    // Registered with the newer version first, which is also the order of the two as text. Only a
    // numeric comparison puts 3.4.0 before 3.14.0.
    BumpToVersion(type, "3.14.0", &Diary::BumpTo314);
    BumpToVersion(type, "3.4.0", &Diary::BumpTo340);
  }

  bool Cursed = false;
  bool Broken = false;
  // Not described as a field, so it is not saved: after a start it holds the steps of that start
  // alone.
  std::vector<std::string> Steps;

 private:
  void BumpTo340() {
    // Thrown before the step is noted, so a failed migration leaves no entry.
    if (Broken) throw Error("broken");
    Steps.push_back("3.4.0");
  }
  void BumpTo314() { Steps.push_back("3.14.0"); }
  void SectionCreated() override { Steps.push_back("created"); }
  void SectionLoaded() override {
    if (Cursed) throw Error("cursed");
  }
};

class ProfileServiceTest : public HostTest {
 protected:
  // Works as a restart of the app: emplace destroys the previous container with its sections
  // before the new ones load. The tests look at the sections right after this returns, so the
  // load, which is not awaited, has to be through by then.
  void Start() {
    _container.emplace();
    _container->BindValue(ModuleHistory()).WithBases();
    BindProfileSection<Diary, CommonProfile>(*_container);
    BindService<ProfileService>(*_container);
    _container->Start();
    Saves().Load().Forget();
  }

  static std::filesystem::path File(std::string name) { return ProfileService::ProfilesDirectory() / name; }
  static void Write(std::string name, std::string_view text) { Files::WriteAtomically(File(name), text); }
  ProfileService& Saves() { return _container->Resolve<ProfileService>(); }
  CommonProfile& Common() { return _container->Resolve<CommonProfile>(); }

  // Sections that load fully are stamped with this version as "5.0.0", above both of Diary's
  // migrations. Declared before the container, it stays in force until the container has been
  // destroyed.
  Disposable _build = BuildInfo::Override({.Version = "5.0.0.0"});
  std::optional<Container> _container;
};

TEST_F(ProfileServiceTest, MigrationsNewerThanTheFileRunInNumericOrder) {
  Start();
  EXPECT_THAT(_container->Resolve<Diary>().Steps, ElementsAre("created"));

  // A migration runs when its version is above the file's. "3.4" ranks below "3.4.0", so that step
  // still runs, while a file at exactly "3.4.0" skips it. A file with no version gets both.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"{}", {"3.4.0", "3.14.0"}},
      {R"({"Version": "3.4"})", {"3.4.0", "3.14.0"}},
      {R"({"Version": "3.4.0"})", {"3.14.0"}},
      {R"({"Version": "5.0.0"})", {}},
  };
  for (const auto& [file, steps] : cases) {
    Write("Diary.json", file);
    Start();
    EXPECT_EQ(_container->Resolve<Diary>().Steps, steps) << file;
    EXPECT_EQ(_container->Resolve<Diary>().Version, "5.0.0");
  }
}

TEST_F(ProfileServiceTest, AFailedMigrationEndsTheRunAndTheSectionStaysBelowItUntilTheNextStart) {
  Write("Diary.json", R"({"Version": "3.0", "Broken": true})");
  Start();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
  EXPECT_THAT(_container->Resolve<Diary>().Steps, IsEmpty()) << "3.14.0 does not run after 3.4.0 failed";
  // Were the section stamped 5.0.0 here, the next start would take both migrations as done.
  EXPECT_EQ(_container->Resolve<Diary>().Version, "3.0");
  EXPECT_EQ(Saves().State(), ServiceState::Ready) << "the run's progress is still saved";
  Saves().SaveAll(true);

  // Mended, the next start runs both.
  Write("Diary.json", R"({"Version": "3.0", "Broken": false})");
  Start();
  EXPECT_THAT(_container->Resolve<Diary>().Steps, ElementsAre("3.4.0", "3.14.0"));
  EXPECT_EQ(_container->Resolve<Diary>().Version, "5.0.0");
}

TEST_F(ProfileServiceTest, ALeftoverDraftGoesAtTheNextSaveOfItsSectionEvenWhenNothingChanged) {
  Start();
  Saves().SaveAll(true);
  Write("temp_Common.json", "interrupted");
  // Nothing has changed since the first save, yet this one still has to clear the draft away.
  Saves().SaveAll(true);
  EXPECT_FALSE(std::filesystem::exists(File("temp_Common.json")));
}

TEST_F(ProfileServiceTest, TheCommonProfileReadsTheOverlaysOldKeysAndLeavesTheConsentFormsStateToOthersToSave) {
  Write("Common.json", R"({"OverlayFpsState": {"Value": 1}, "StatsOverlayRamState": {"Value": 0}})");
  Start();
  EXPECT_EQ(Common().OverlayFpsState.Value(), StatsOverlayModuleState::TEXT);
  EXPECT_EQ(Common().OverlayRamState.Value(), StatsOverlayModuleState::FULL);
  Saves().SaveAll(true);
  const std::string saved = Files::ReadText(File("Common.json")).value();
  const auto document = nlohmann::json::parse(saved);
  // The value came in under the old key and goes out under the new one, so the old key is gone
  // after one save.
  EXPECT_EQ(document["StatsOverlayFpsState"]["Value"], 1);
  EXPECT_FALSE(document.contains("OverlayFpsState"));

  // Setting the consent asks for no save of its own: the file keeps the same text while frames
  // run.
  Common().GoogleConsent.Set(ConsentStatus::Obtained);
  RunFrames(2);
  EXPECT_EQ(Files::ReadText(File("Common.json")).value(), saved);
}

TEST_F(ProfileServiceTest, AFreshInstallsMainTrackHasNoLevelCountUntilItsLevelsAreCounted) {
  // The second pass reads what the first one saved, so the -1 of an uncounted track must survive
  // the file and not turn into 0.
  for (int start = 0; start < 2; ++start) {
    Start();
    EXPECT_EQ(Common().LevelsInfo->at(DefaultLevelsName::Common).LevelsCount, -1) << start;
    EXPECT_EQ(Common().LevelsInfo->at(DefaultLevelsName::Repeat).LevelsCount, 0) << start;
    Saves().SaveAll(/*immediately=*/true);
  }
}

TEST_F(ProfileServiceTest, DeferredSavesCoalesceAndAreAnnouncedOnceTheFileIsInPlace) {
  Start();
  std::vector<std::string> announced;
  // The file is read inside the callback, so an entry with the new address proves that the file
  // was replaced before the announcement. Two changes give one entry.
  const Disposable watch =
      Common().OnSectionDidSave().Subscribe([&] { announced.push_back(Files::ReadText(File("Common.json")).value()); });
  Common().Vibrations.Set(false);
  Common().Email.Set("a@b.c");
  EXPECT_THAT(announced, IsEmpty());
  RunFrames(3);
  EXPECT_THAT(announced, ElementsAre(HasSubstr("a@b.c")));

  // Focus loss and the pause that follows it are one save.
  _host.SetFocused(false);
  // No frame is run here: the save on losing focus does not wait for one as the deferred save
  // does.
  EXPECT_THAT(announced, SizeIs(2));
  Start();
  EXPECT_FALSE(Common().Vibrations.Value());
  EXPECT_TRUE(Common().PauseTime);
}

TEST_F(ProfileServiceTest, AFailedWriteKeepsTheOldFileAndIsNotRetriedEveryFrame) {
  Write("Common.json", R"({"Email": {"Value": "old"}})");
  Start();
  // A directory under the draft's name makes writing the draft fail. The single failed attempt
  // logs two errors; a retry in each of the three frames would log more.
  std::filesystem::create_directory(File("temp_Common.json"));
  Common().Email.Set("new");
  RunFrames(3);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("Can't save section Common"), HasSubstr("Failed to save section Common")));
  EXPECT_THAT(Files::ReadText(File("Common.json")).value(), HasSubstr("old"));
}

TEST_F(ProfileServiceTest, AnUnreadableFileIsSetAsideEachTime) {
  for (const char* garbage : {"first", "second"}) {
    Write("Common.json", garbage);
    Start();
    Saves().SaveAll(true);
  }
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Failed to load Common from file")));
  // The second unreadable file gets a number because the first still holds the plain name, so
  // neither overwrites the other.
  EXPECT_EQ(Files::ReadText(File("Common.json.unreadable")), "first");
  EXPECT_EQ(Files::ReadText(File("Common.json.unreadable2")), "second");
}

TEST_F(ProfileServiceTest, ASectionThatFailsToLoadStopsNeitherTheOthersNorSaving) {
  // One file makes the loaded hook throw, the other has a version that cannot be parsed. Both
  // times the section still completes its wait, or whoever awaits it would hang.
  for (const char* file : {R"({"Cursed": true})", R"({"Version": "soon"})"}) {
    Write("Diary.json", file);
    Start();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_TRUE(_container->Resolve<Diary>().WaitForSection().IsCompleted());
    EXPECT_TRUE(Common().OnSectionReady().Value());
    EXPECT_EQ(Saves().State(), ServiceState::Ready);
  }
}

TEST_F(ProfileServiceTest, AFieldThatDoesNotReadKeepsItsDefaultAndIsNamedWhereverItStands) {
  std::vector<std::string> warnings;
  const Disposable hook = Log::AddHook([&](LogChannel channel, std::string_view message) {
    if (channel == LogChannel::Warning) warnings.emplace_back(message);
  });
  // Two values of the wrong kind stand among good ones, and "repeat" is absent from LevelsInfo.
  // The bad fields fall back to their defaults with a warning that gives their path, the
  // neighbours are read, and the absent track is added. The file itself parses, so it is not set
  // aside.
  Write("Common.json", R"({"Att": {"Value": "maybe"}, "LevelsInfo": {"common": {"PassedLevels": {"Value": 57},
    "LevelsCount": 300}}, "Wallet": {"Star": {"Value": 12}}, "Email": {"Value": 5}})");
  Start();
  EXPECT_EQ(Common().Att.Value(), AttState::NotDetermined);
  EXPECT_EQ(Common().LevelsInfo->at("common").PassedLevels.Value(), 57);
  EXPECT_EQ(Common().Wallet.Find("Star")->Value(), 12);
  EXPECT_EQ(Common().Email.Value(), "");
  EXPECT_TRUE(Common().LevelsInfo->contains("repeat"));
  using testing::Contains;
  EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("Common.json"), HasSubstr("Att/Value"))));
  EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("Common.json"), HasSubstr("Email/Value"))));
  EXPECT_THAT(warnings, Contains(HasSubstr("\"repeat\"")));
  EXPECT_FALSE(std::filesystem::exists(File("Common.json.unreadable")));
}

TEST_F(ProfileServiceTest, AnOldCommonProfileIsBroughtUpToDate) {
  // The old layout keeps the level numbers at the top; they move into the "common" track. Each
  // endless promo becomes a bundle, with Products as RewardCounterIds and Progress as CurrentStep,
  // and the keys of the delete list become DeleteInfo.
  Write("Common.json", R"({"PassedLevels": {"Value": 57}, "LevelsCount": 400, "Music": {"Value": 2},
    "EndlessPromoInfo": {"x": {"Spot": "s", "Products": ["p"], "Progress": 2}}, "EndlessPromoDeleteInfo": {"y": []}})");
  Start();
  EXPECT_EQ(Common().LevelsInfo->at("common").PassedLevels.Value(), 57);
  EXPECT_EQ(Common().LevelsInfo->at("common").LevelsCount, 400);
  EXPECT_EQ(Common().Music.Value(), AudioState::Enabled);
  EXPECT_EQ(Common().BundleInfo->at("x").CurrentStep, 2);
  EXPECT_THAT(Common().BundleInfo->at("x").RewardCounterIds, ElementsAre("p"));
  EXPECT_THAT(*Common().DeleteInfo, ElementsAre("y"));
  EXPECT_THAT(Common().EndlessPromoInfo, IsEmpty());
}

}  // namespace
}  // namespace Kelvane::Core
