/*
 * Plays a popup's opening picture while its header and glows come on, then leaves the picture
 * idling, and gives a paired haptic buzz. Each part of the look may be missing.
 */
#include "game/popups/celebration.hpp"

#include "core/haptics/vibration_service.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Zovavod {

Task<> Celebrate(Celebration celebration) {
  const Task<> opening = celebration.Skeleton ? celebration.Skeleton->Play(celebration.OpenAnimation) : Task<>();
  co_await DelayFrames(2);
  if (celebration.Header) celebration.Header->GetNode().SetActive(true);
  for (const Ref<Node>& glow : celebration.Glows) {
    if (glow) glow->SetActive(true);
  }
  co_await opening;
  // Not awaited, since a looping clip has no end of its own and would hold back whoever awaits
  // Celebrate.
  if (celebration.Skeleton) celebration.Skeleton->Play(celebration.IdleAnimation, /*loop=*/true).Forget();
}

Task<> BuzzSuccess(Core::VibrationService* vibration) {
  if (!vibration) co_return;
  vibration->PerformHaptic(Core::HapticType::Success);
  co_await Delay(0.25f);
  vibration->PerformHaptic(Core::HapticType::Success);
}

}  // namespace Kelvane::Zovavod
