/*
 * Builds scene nodes with a looping AudioSource and an AudioDisabler, and checks that the disabler
 * mutes the source according to one setting of the profile. The profile reaches the disabler
 * through the container, and from then on each change of the followed setting shows in the
 * source's Muted. The last test checks that this link ends when the node is destroyed.
 */
#include "core/audio/audio_disabler.hpp"

#include "core/profile/common_profile.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/di/container.hpp"
#include "engine/scene/node.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AudioDisablerTest : public SceneTest {
 protected:
  // Both component types are registered before any node is built from JSON that names them, and
  // the profile is bound before the container starts.
  AudioDisablerTest() {
    _world.Registry().Add<AudioSource, AudioDisabler>();
    _container.BindInstance(_profile);
    _container.Start();
  }

  /// A node whose source loops a clip, with a disabler of that type.
  Node& BuildRadio(std::string_view type) {
    // The type is pasted into the JSON as it is, so a caller passes a name with its quotes, like
    // "Music" in quotes, or a bare number like 2. Doubled braces are the format string's way to
    // write one.
    Node& node = Build(fmt::format(R"({{"name": "Radio", "components": {{
      "AudioSource": {{"Clip": "sounds/ui/star", "Loop": true, "PlayOnStart": true}},
      "AudioDisabler": {{"_type": {}}}}}}})",
                                   type));
    // Injected before the first frame runs, so the disabler has its profile when the tests look at
    // the source.
    node.Inject(_container);
    RunFrames();
    return node;
  }

  CommonProfile _profile;
  Container _container;
};

TEST_F(AudioDisablerTest, MutesItsSourceWhileItsSettingIsOffFromTheStartAndOnEveryChange) {
  using enum AudioState;
  // Pointers to members let one loop body test both settings, each in turn as the followed one and
  // as the one to be ignored.
  struct Case {
    const char* Type;
    ReactiveProperty<AudioState> CommonProfile::* Followed;
    ReactiveProperty<AudioState> CommonProfile::* Other;
  };
  for (const Case& test : {Case{R"("Music")", &CommonProfile::Music, &CommonProfile::Sounds},
                           Case{R"("Sounds")", &CommonProfile::Sounds, &CommonProfile::Music}}) {
    SCOPED_TRACE(test.Type);
    for (const AudioState start : {Enabled, Muted, TemporaryMuted}) {
      (_profile.*test.Followed).Set(start);
      (_profile.*test.Other).Set(Enabled);
      Node& node = BuildRadio(test.Type);
      const AudioSource& source = node.RequireComponent<AudioSource>();
      EXPECT_TRUE(source.IsPlaying());
      // Muted and TemporaryMuted silence the source alike; only Enabled lets it be heard.
      EXPECT_EQ(source.Muted(), start != Enabled) << static_cast<int>(start);
      // Each radio built logs this notice once, so it is taken within the loop and the next round
      // starts with no errors.
      EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Radio: Use new AudioService instead")));

      (_profile.*test.Followed).Set(Enabled);
      EXPECT_FALSE(source.Muted());
      (_profile.*test.Other).Set(Muted);
      EXPECT_FALSE(source.Muted()) << "the other setting is not followed";
      (_profile.*test.Followed).Set(TemporaryMuted);
      EXPECT_TRUE(source.Muted());
      (_profile.*test.Followed).Set(Muted);
      EXPECT_TRUE(source.Muted());
      EXPECT_TRUE(source.IsPlaying()) << "a muted source plays on";
      node.Destroy();
      RunFrames();
    }
  }
}

TEST_F(AudioDisablerTest, AnUnexpectedTypeIsReportedAndFollowsNothing) {
  // Both settings are muted beforehand, so following either of them would mute the source at once.
  _profile.Music.Set(AudioState::Muted);
  _profile.Sounds.Set(AudioState::Muted);
  const AudioSource& source = BuildRadio("2").RequireComponent<AudioSource>();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Radio: Unexpected type of sound 2")));
  EXPECT_FALSE(source.Muted());
  _profile.Music.Set(AudioState::Enabled);
  _profile.Music.Set(AudioState::Muted);
  EXPECT_FALSE(source.Muted());
}

TEST_F(AudioDisablerTest, ItsSubscriptionEndsWithItsNode) {
  Node& node = BuildRadio(R"("Sounds")");
  TakeErrors();
  // Counted after the source has started, so that the stop is the one entry which destroying the
  // node adds.
  const size_t heard = ReadJournal("sounds").size();
  node.Destroy();
  RunFrames(2);
  ASSERT_EQ(ReadJournal("sounds").size(), heard + 1);
  EXPECT_EQ(ReadJournal("sounds").back()["event"], "stop");

  // A subscription that outlived the node would reach its freed source here.
  _profile.Sounds.Set(AudioState::Muted);
  _profile.Sounds.Set(AudioState::Enabled);
  EXPECT_EQ(ReadJournal("sounds").size(), heard + 1);
}

}  // namespace
}  // namespace Kelvane::Core
