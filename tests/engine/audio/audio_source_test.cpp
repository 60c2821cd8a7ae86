/*
 * Checks a sound component built from JSON by reading the journal of sound events that playing
 * leaves behind. Heard hands out the events added since its last call, so each expectation covers
 * just the steps before it.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/components.hpp"
#include "engine/scene/node.hpp"
#include "tests/support/scene_test.hpp"

namespace Kelvane {
namespace {

class AudioSourceTest : public SceneTest {
 protected:
  // The component types must be registered before a test builds a node that names "AudioSource".
  AudioSourceTest() { RegisterEngineComponents(_world.Registry()); }

  /// The events of the sounds journal since the last call.
  std::vector<std::string> Heard() {
    std::vector<std::string> events;
    const auto journal = ReadJournal("sounds");
    // The journal is read whole each time; _heard keeps the place reached, so no event is returned
    // twice.
    for (; _heard < journal.size(); ++_heard) events.push_back(journal[_heard]["event"]);
    return events;
  }

  size_t _heard = 0;
};

TEST_F(AudioSourceTest, PlaysItsClipFromTheStartOrWhenToldMutedOrNotUntilItsNodeGoes) {
  using testing::ElementsAre;
  Node& radio = Build(R"({"name": "Radio", "components": {
    "AudioSource": {"Clip": "sounds/ui/star", "Loop": true, "PlayOnStart": true, "Muted": true}}})");
  RunFrames();
  AudioSource& source = radio.RequireComponent<AudioSource>();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_TRUE(source.Muted());
  const auto journal = ReadJournal("sounds");
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0]["event"], "loop");
  EXPECT_EQ(journal[0]["clip"], "sounds/ui/star");
  EXPECT_EQ(journal[0]["muted"], true);
  // Drops the "loop" event already checked above.
  Heard();
  source.SetMuted(false);
  // Repeating the same state must add no second event.
  source.SetMuted(false);
  EXPECT_THAT(Heard(), ElementsAre("unmute"));

  Node& bell = Build(R"({"name": "Bell", "components": {"AudioSource": {"Clip": "sounds/ui/star"}}})");
  RunFrames();
  AudioSource& once = bell.RequireComponent<AudioSource>();
  EXPECT_FALSE(once.IsPlaying());
  once.Play();
  EXPECT_THAT(Heard(), ElementsAre("play"));
  RunFrames(240);
  EXPECT_FALSE(once.IsPlaying()) << "a clip that does not loop ends";
  EXPECT_TRUE(source.IsPlaying()) << "one that loops plays on";
  // Clears whatever the bell left, so that the looping radio's "stop" stands alone below.
  Heard();

  radio.Destroy();
  RunFrames();
  EXPECT_THAT(Heard(), ElementsAre("stop"));
}

}  // namespace
}  // namespace Kelvane
