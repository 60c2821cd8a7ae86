#pragma once

#include <string>

#include "engine/animation/timeline.hpp"

namespace Kelvane::Zovavod {

/// What an audio clip of a timeline does when it starts.
enum class AudioServiceTrackActionType { PlaySound = 0, StopSound = 1, PauseMusic = 2, ResumeMusic = 3 };
void DescribeEnum(Enum<AudioServiceTrackActionType>& values);

/// A timeline track of sound and music clips, which act through `MetaAudioServiceWrapper` at their start. A sound
/// started by one plays on after the clip and the timeline.
class AudioServiceTrack final : public TimelineTrack {
 public:
  static constexpr std::string_view PauseLabel = "Pause Music";
  static constexpr std::string_view ResumeLabel = "Resume Music";

  static void Describe(Type<AudioServiceTrack>& type);
  bool Accepts(const TimelineClip& clip) const override;
  /// Names each sound clip after its sound, and each music clip after what it does.
  std::shared_ptr<TimelineBehaviour> CreateTrackMixer(std::vector<TimelinePlayable>& clips) const override;
};

/// Plays or stops one sound.
class AudioServiceControlAsset final : public TimelineClip {
 public:
  static void Describe(Type<AudioServiceControlAsset>& type);
  std::shared_ptr<TimelineBehaviour> CreatePlayable(Node* bound) const override;

  /// "Category.Sound".
  std::string SoundKey;
  bool IsPlaySound = true;
  /// Seconds of fade-out when it stops.
  float StopDuration = 0.5f;
};

/// Pauses or resumes the music.
class AudioServicePauseMusicAsset final : public TimelineClip {
 public:
  static void Describe(Type<AudioServicePauseMusicAsset>& type);
  std::shared_ptr<TimelineBehaviour> CreatePlayable(Node* bound) const override;

  bool IsPause() const { return _isPause; }
  float PauseDuration() const { return _pauseDuration; }

 private:
  bool _isPause = false;
  /// Seconds of fade-out when it pauses.
  float _pauseDuration = 0.5f;
};

/// What stands behind each audio clip, and behind the track as a whole, where it has no key and does nothing.
class AudioServiceTrackBehaviour final : public TimelineBehaviour {
 public:
  void OnBehaviourPlay() override;

  std::string SoundKey;
  float StopDuration = 0;
  float PauseDuration = 0;
  AudioServiceTrackActionType Type = AudioServiceTrackActionType::PlaySound;
};

/// Lets timeline documents name the audio track and its clips.
void RegisterAudioTimelineKinds();

}  // namespace Kelvane::Zovavod
