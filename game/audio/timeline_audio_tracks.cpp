/*
 * Turns the audio clips of a timeline into behaviours that call `MetaAudioServiceWrapper` when
 * they begin to play. Both clip kinds build theirs with `MakeBehaviour`, choosing the action from
 * a flag, and `OnBehaviourPlay` later switches on that action. The track decides which clips it
 * takes and labels them while it creates its mixer.
 */
#include "game/audio/timeline_audio_tracks.hpp"

#include "engine/describe/type.hpp"
#include "game/audio/meta_audio_service_wrapper.hpp"

namespace Kelvane::Zovavod {
namespace {

std::shared_ptr<TimelineBehaviour> MakeBehaviour(AudioServiceTrackActionType type, std::string soundKey = {},
                                                 float stopDuration = 0, float pauseDuration = 0) {
  auto behaviour = std::make_shared<AudioServiceTrackBehaviour>();
  behaviour->SoundKey = std::move(soundKey);
  behaviour->StopDuration = stopDuration;
  behaviour->PauseDuration = pauseDuration;
  behaviour->Type = type;
  return behaviour;
}

}  // namespace

void DescribeEnum(Enum<AudioServiceTrackActionType>& values) {
  using enum AudioServiceTrackActionType;
  values.Add(PlaySound, "PlaySound").Add(StopSound, "StopSound").Add(PauseMusic, "PauseMusic");
  values.Add(ResumeMusic, "ResumeMusic");
}

void AudioServiceTrack::Describe(Type<AudioServiceTrack>& type) { type.Bases<TimelineTrack>(); }

bool AudioServiceTrack::Accepts(const TimelineClip& clip) const {
  // A pointer `dynamic_cast` gives null for another type, so this is a plain type test. A new clip
  // kind has to be added here as well as in `RegisterAudioTimelineKinds`.
  return dynamic_cast<const AudioServiceControlAsset*>(&clip) ||
         dynamic_cast<const AudioServicePauseMusicAsset*>(&clip);
}

std::shared_ptr<TimelineBehaviour> AudioServiceTrack::CreateTrackMixer(std::vector<TimelinePlayable>& clips) const {
  for (TimelinePlayable& playable : clips) {
    if (const auto* sound = dynamic_cast<const AudioServiceControlAsset*>(playable.Clip)) {
      // The label is what follows the last dot: "UiSounds.Click" shows as "Click". A key without a
      // dot leaves the display name as it was.
      const auto dot = sound->SoundKey.rfind('.');
      if (dot != std::string::npos) playable.DisplayName = sound->SoundKey.substr(dot + 1);
    } else if (const auto* music = dynamic_cast<const AudioServicePauseMusicAsset*>(playable.Clip)) {
      playable.DisplayName = music->IsPause() ? PauseLabel : ResumeLabel;
    }
  }
  return MakeBehaviour(AudioServiceTrackActionType::PlaySound);
}

void AudioServiceControlAsset::Describe(Type<AudioServiceControlAsset>& type) {
  type.Bases<TimelineClip>();
  type.Field("SoundKey", &AudioServiceControlAsset::SoundKey);
  type.Field("IsPlaySound", &AudioServiceControlAsset::IsPlaySound);
  type.Field("StopDuration", &AudioServiceControlAsset::StopDuration);
}

std::shared_ptr<TimelineBehaviour> AudioServiceControlAsset::CreatePlayable(Node*) const {
  using enum AudioServiceTrackActionType;
  // The fade-out time is handed over for both actions, but `OnBehaviourPlay` reads it only for
  // `StopSound`.
  return MakeBehaviour(IsPlaySound ? PlaySound : StopSound, SoundKey, StopDuration);
}

void AudioServicePauseMusicAsset::Describe(Type<AudioServicePauseMusicAsset>& type) {
  type.Bases<TimelineClip>();
  // Both fields are private; their addresses can be taken here because `Describe` is a member of
  // the class.
  type.Field("_isPause", &AudioServicePauseMusicAsset::_isPause);
  type.Field("_pauseDuration", &AudioServicePauseMusicAsset::_pauseDuration);
}

std::shared_ptr<TimelineBehaviour> AudioServicePauseMusicAsset::CreatePlayable(Node*) const {
  using enum AudioServiceTrackActionType;
  // The pause time has an effect only with `PauseMusic`, since resuming passes no duration on.
  return MakeBehaviour(_isPause ? PauseMusic : ResumeMusic, {}, 0, _pauseDuration);
}

void AudioServiceTrackBehaviour::OnBehaviourPlay() {
  // There is no default case, so an action added to the enum does nothing until it gets a case
  // here.
  switch (Type) {
    case AudioServiceTrackActionType::PlaySound:
      return MetaAudioServiceWrapper::PlaySound(SoundKey);
    case AudioServiceTrackActionType::StopSound:
      return MetaAudioServiceWrapper::StopSound(SoundKey, StopDuration);
    case AudioServiceTrackActionType::PauseMusic:
      return MetaAudioServiceWrapper::PauseMusic(PauseDuration);
    case AudioServiceTrackActionType::ResumeMusic:
      return MetaAudioServiceWrapper::ResumeMusic();
  }
}

void RegisterAudioTimelineKinds() {
  TimelineKinds::AddTracks<AudioServiceTrack>();
  TimelineKinds::AddClips<AudioServiceControlAsset, AudioServicePauseMusicAsset>();
}

}  // namespace Kelvane::Zovavod
