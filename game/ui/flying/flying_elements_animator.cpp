#include "game/ui/flying/flying_elements_animator.hpp"

#include <algorithm>

#include "engine/animation/tweens.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/random.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/graphics/image.hpp"
#include "game/audio/meta_audio_service_wrapper.hpp"
#include "game/data/meta/held_assets.hpp"

namespace Kelvane::Zovavod {
namespace {

/// Keeps a burst of one sound from stacking.
constexpr float SoundBlock = 0.05f;

/// The last element lets go of the template, so that it goes when the flight's last view does.
Task<> Remove(Ref<Node> element, float delay, std::function<void()> release) {
  co_await Delay(delay);
  if (Node* node = element.Get()) node->Destroy();
  if (release) release();
}

Task<> Arrive(Task<> move, Ref<Node> element, float destroyDelay, std::function<void()> onItemFlied) {
  co_await move;
  if (onItemFlied) onItemFlied();
  Remove(element, destroyDelay, nullptr).Forget();
}

void Reskin(Node& element, const std::string& icon) {
  Node* node = element.Find("Icon");
  if (auto* image = node ? node->GetComponent<Image>() : nullptr) image->SetSprite(icon);
}

}  // namespace

FlyingElementsAnimator::FlyingElementsAnimator(const FlyAnimationConfigsContainer& configsContainer,
                                               MetaAudioServiceWrapper& metaAudioService, IHeldAssets* assetsProvider)
    : _configsContainer(configsContainer), _metaAudioService(metaAudioService), _assetsProvider(assetsProvider) {}

Task<std::shared_ptr<const Template>> FlyingElementsAnimator::LoadView(Utilities::AssetReference reference) {
  if (!_assetsProvider) co_return reference.TryLoad<Template>();
  co_return co_await _assetsProvider->LoadTemplate(reference);
}

Task<> FlyingElementsAnimator::PlayFly(Ref<Node> parent, FlyingElementType type, Vec3 from, Vec3 to, int count,
                                       std::function<void()> onItemFlied, Ref<Node> followTarget, std::string icon) {
  const FlyConfig config = _configsContainer.GetConfigByType(type);
  // The whole flight is in the plane of the target.
  from.z = to.z;
  // With nothing to fly nothing is loaded, so nothing is left for a last element to release.
  if (count < 1) co_return;
  const int lastIndex = count - 1;
  const float spacing = std::min(config.NextDelay, config.Duration) / float(count);

  const std::shared_ptr<const Template> view = co_await LoadView(config.ViewTemplate);
  if (!view) {
    if (onItemFlied) onItemFlied();
    co_return;
  }
  for (int i = 0; i < count; ++i) {
    Node& element = Instantiate(*view, *parent);
    if (!icon.empty()) Reskin(element, icon);
    const Vec2 offset = count < 2 || i == 0 ? Vec2{} : Random::Effects().InsideUnitCircle() * config.circleRadius;
    // The config's distances are in the units of the parent, whose canvas may stand in a camera's world.
    const Vec3 start = parent->TransformPoint(parent->InverseTransformPoint(from) + Vec3(offset, 0));
    element.SetPosition(start);
    _metaAudioService.PlaySoundWithMultipleBlock(config.StartSoundFx, SoundBlock).Forget();
    Task<> move = Move(element, start, to, config, followTarget);
    if (i < lastIndex) {
      Arrive(std::move(move), element, config.DestroyDelay, onItemFlied).Forget();
      co_await Delay(spacing);
    } else {
      co_await move;
      if (onItemFlied) onItemFlied();
      IHeldAssets* const held = _assetsProvider;
      Remove(element, config.DestroyDelay, [held, view, reference = config.ViewTemplate] {
        if (held) held->TryUnload(reference);
      }).Forget();
    }
  }
}

Task<> FlyingElementsAnimator::Move(Ref<Node> view, Vec3 from, Vec3 to, FlyConfig config, Ref<Node> followTarget) {
  if (!config.EndSoundFx.empty())
    PlayEndSound(config.EndSoundFx, config.Delay + config.Duration - config.EndSoundFxDelayOffset).Forget();
  // The curves are in the units of the view's parent, so the way is worked out in its space.
  const Ref<Node> space = view->Parent();
  const auto local = [space](Vec3 point) { return space ? space->InverseTransformPoint(point) : point; };
  const Vec3 start = local(from);
  const Vec3 end = local(to);
  const bool useOffsetY = config.UseThresholdY && (start.y <= end.y || start.y - end.y <= config.ThresholdY);
  auto curves = std::make_shared<const FlyConfig>(std::move(config));
  co_await Tweens::Value(*view, 0.f, 1.f, curves->Duration, [=](float t) {
    const float s = curves->SpeedCurve.Evaluate(t);
    const Node* follow = followTarget.Get();
    const Vec3 target = follow ? local(follow->Position()) : end;
    const float x = start.x + s * (target.x - start.x) + curves->MoveXCurve.Evaluate(t);
    float y = start.y + s * (target.y - start.y);
    if (useOffsetY) y += curves->MoveYCurve.Evaluate(t);
    if (Node* node = view.Get()) node->SetLocalPosition({x, y, end.z});
  }).SetDelay(curves->Delay);
}

Task<> FlyingElementsAnimator::PlayEndSound(std::string key, float delay) {
  co_await Delay(delay);
  co_await _metaAudioService.PlaySoundWithMultipleBlock(std::move(key), SoundBlock);
}

}  // namespace Kelvane::Zovavod
