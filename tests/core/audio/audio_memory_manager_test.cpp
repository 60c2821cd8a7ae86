/*
 * Exercises the two stores of AudioMemoryManager: usage records, which count the plays of a clip
 * and expire some time after the last stop, and clips kept under a sound's key. Time is advanced
 * by running frames, so the expiry checks happen inside RunSeconds.
 */
#include "core/audio/audio_memory_manager.hpp"

#include "engine/audio/audio_clip.hpp"
#include "tests/support/host_test.hpp"

namespace Kelvane::Core {
namespace {

class AudioMemoryManagerTest : public HostTest {
 protected:
  // Each call makes a separate clip, and the tests tell clips apart by pointer.
  static Voice::Clip Clip() { return std::make_shared<const AudioClip>(); }

  AudioMemoryManager _memory;
};

TEST_F(AudioMemoryManagerTest, AClipUnplayedForItsLifetimeLosesItsRecordWhileOneThatPlaysKeepsIt) {
  const Disposable checks = _memory.Initialize(5);
  const Voice::Clip stopped = Clip(), playing = Clip(), replayed = Clip();
  for (const Voice::Clip& clip : {stopped, playing, replayed}) _memory.MarkPlayed(clip);
  // Played twice and stopped once below, this clip keeps one locker, which protects its record
  // however long it goes on.
  _memory.MarkPlayed(playing);
  RunSeconds(10.1f);
  _memory.MarkStopped(stopped);
  _memory.MarkStopped(replayed);
  _memory.MarkStopped(playing);
  // Usage time is in whole seconds: a stop at 10.1 is stored as 10. With a lifetime of 5 the
  // record is still there at 15.6, since 15 - 10 is not more than 5, and is gone at 16.1.
  EXPECT_EQ(_memory.UsageOf(stopped)->LastUsageTime, 10);
  EXPECT_EQ(_memory.UsageOf(playing)->LockersCount, 1);
  RunSeconds(3);
  _memory.MarkPlayed(replayed);
  RunSeconds(2.5f);
  ASSERT_NE(_memory.UsageOf(stopped), nullptr) << "kept through second 15";
  RunSeconds(0.5f);
  EXPECT_EQ(_memory.UsageOf(stopped), nullptr) << "gone once the game's time reaches 16";
  EXPECT_NE(_memory.UsageOf(playing), nullptr);
  EXPECT_EQ(_memory.UsageOf(replayed)->LockersCount, 1);

  // A stop of a clip that has no record is ignored, and the records stay as they are once the checks stop.
  _memory.MarkStopped(stopped);
  EXPECT_EQ(_memory.UsageOf(stopped), nullptr);
}

TEST_F(AudioMemoryManagerTest, TheFirstClipKeptUnderAKeyStays) {
  const Voice::Clip first = Clip(), second = Clip();
  EXPECT_EQ(_memory.GetSoundFromMemory("Ui.Tap"), nullptr);
  _memory.PutInMemory("Ui.Tap", first);
  _memory.PutInMemory("Ui.Tap", second);
  _memory.PutInMemory("Farm.Tap", second);
  EXPECT_EQ(_memory.GetSoundFromMemory("Ui.Tap"), first);
  EXPECT_EQ(_memory.GetSoundFromMemory("Farm.Tap"), second) << "a sound of another category keeps its own";
}

}  // namespace
}  // namespace Kelvane::Core
