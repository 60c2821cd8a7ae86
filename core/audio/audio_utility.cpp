/*
 * The holds share one set of restore actions through a weak pointer, so the first hold mutes and
 * the last one released restores.
 */
#include "core/audio/audio_utility.hpp"

#include "core/profile/common_profile.hpp"

namespace Kelvane::Core::AudioUtility {
namespace {

Disposable MuteForNow(ReactiveProperty<AudioState>& setting) {
  const AudioState before = setting.Value();
  // A switch that is not Enabled keeps its value while the hold lasts.
  if (before == AudioState::Enabled) setting.Set(AudioState::TemporaryMuted);
  return Disposable([&setting, before] { setting.Set(before); });
}

}  // namespace

Disposable DisableAudio(CommonProfile& profile) {
  static std::weak_ptr<DisposableSet> current;
  auto mute = current.lock();
  if (!mute) {
    current = mute = std::make_shared<DisposableSet>();
    *mute += MuteForNow(profile.Music);
    *mute += MuteForNow(profile.Sounds);
  }
  return Disposable([mute]() mutable { mute.reset(); });
}

}  // namespace Kelvane::Core::AudioUtility
