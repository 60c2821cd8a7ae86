/*
 * Draws one album card, owned or locked, and runs the effects around its preview. `Configure`
 * drops what the previous data left behind, then fills one of two branches by `IsOpened`. The
 * glow, icon scale, parallax and particle methods are called from outside during a preview and use
 * the scales and colours that `Configure` stored. Scene references are tested before use, so a
 * template may leave parts out. `SetDependencies` has to come before `Configure`, or the
 * description gets no text.
 */
#include "game/meta/album/card_view.hpp"

#include <algorithm>
#include <cmath>

#include "core/localization/localizer.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/frame_streams.hpp"
#include "engine/input/tilt.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/meta/album/text_tooltip.hpp"

namespace Kelvane::Zovavod {

void ParallaxEffect::Describe(Type<ParallaxEffect>& type) {
  type.Bases<Component>();
  type.Field("_parallaxElements", &ParallaxEffect::_parallaxElements);
  type.Field("_sensitivity", &ParallaxEffect::_sensitivity);
}

// Takes the layers' present positions and the present attitude as the rest state. The guard
// matters: a second start would record shifted positions as the rest ones.
void ParallaxEffect::StartEffect() {
  if (_started) return;
  _initialPositions.clear();
  // A null layer still adds an entry, which keeps both lists on the same index.
  for (const Ref<RectTransform>& element : _parallaxElements)
    _initialPositions.push_back(element ? element->GetNode().Position() : Vec3(0));
  _initialRotation = Tilt::Attitude();
  _disposable = FrameStreams::EveryFrame().Subscribe([this] { SetGyroPosition(Tilt::Attitude()); });
  _started = true;
}

void ParallaxEffect::SetGyroPosition(Quat rotation) {
  const size_t count = std::min(_parallaxElements.size(), _initialPositions.size());
  // A single layer has nothing to move against.
  if (count < 2) return;
  // At the starting attitude the product is the identity and the shift is (0, 0, 1), with no
  // sideways part; tilting turns some of it into x and y.
  const Vec3 shift = (_initialRotation * glm::inverse(rotation)) * Vec3(0, 0, 1);
  for (size_t i = 0; i < count; ++i) {
    if (!_parallaxElements[i]) continue;
    // Three layers get weights 0, 0.5 and 1. The early return above also keeps the divisor from
    // being 0.
    const float weight = static_cast<float>(i) / static_cast<float>(count - 1);
    _parallaxElements[i]->GetNode().SetPosition(_initialPositions[i] + _sensitivity * weight * shift);
  }
}

// Unsubscribes before putting the layers back, so that no later frame shifts them again.
void ParallaxEffect::StopEffect() {
  if (!_started) return;
  _disposable.Dispose();
  for (size_t i = 0; i < std::min(_parallaxElements.size(), _initialPositions.size()); ++i)
    if (_parallaxElements[i]) _parallaxElements[i]->GetNode().SetPosition(_initialPositions[i]);
  _started = false;
}

void CardParticles::Describe(Type<CardParticles>& type) {
  type.Bases<Component>();
  type.Field("_particles", &CardParticles::_particles);
}

void CardParticles::SetColor(Color color) {
  for (const Ref<ParticleSystem>& particles : _particles)
    if (particles) particles->Colors = {color};
}

// Playing is nothing more than the node's active flag, which `IsPlaying` reads back.
void CardParticles::Play() { GetNode().SetActive(true); }

void CardParticles::Stop() { GetNode().SetActive(false); }

bool CardParticles::IsPlaying() const { return GetNode().IsActiveSelf(); }

void CardView::Describe(Type<CardView>& type) {
  type.Bases<Component>();
  type.Field("_root", &CardView::_root);
  type.Field("_icon", &CardView::_icon);
  type.Field("_frame", &CardView::_frame);
  type.Field("_background", &CardView::_background);
  type.Field("_pattern", &CardView::_pattern);
  type.Field("_glow", &CardView::_glow);
  type.Field("_description", &CardView::_description);
  type.Field("_button", &CardView::_button);
  type.Field("_parallaxEffect", &CardView::_parallaxEffect);
  type.Field("_newLabel", &CardView::_newLabel);
  type.Field("_frontParticles", &CardView::_frontParticles);
  type.Field("_lockInfoButton", &CardView::_lockInfoButton);
  type.Field("_descriptionLockedColor", &CardView::_descriptionLockedColor);
}

// The alpha is not restored here; a card configured again as owned gets it back from `show`, which
// sets it to 1.
void CardView::HideImage(Image* image) {
  if (!image) return;
  image->SetSprite("");
  image->Tint.A = 0;
}

void CardView::ReleaseAssets() {
  if (_assetsProvider) {
    for (const Utilities::AssetReference& reference : _usedAssetKeys) _assetsProvider->TryUnload(reference);
  }
  // Cleared even without a provider, so a second call has nothing to unload twice.
  _usedAssetKeys.clear();
}

void CardView::OnDestroy() {
  _disposables.Clear();
  ReleaseAssets();
}

void CardView::Configure(CardItemUIData data) {
  _data = std::move(data);
  // Old subscriptions go first, or a card configured twice would report each tap twice.
  _disposables.Clear();
  ReleaseAssets();
  if (_description && _localizer) _description->SetText(_localizer->Translate(_data.Source.DescriptionKey));
  const auto show = [this](Image* image, const Utilities::AssetReference& sprite) {
    if (!image) return;
    // `_usedAssetKeys` is passed along with the load, and `ReleaseAssets` later unloads what it
    // lists. An empty address loads nothing.
    if (_assetsProvider && !sprite.Address.empty()) _assetsProvider->LoadSpriteSync(sprite, &_usedAssetKeys);
    image->SetSprite(sprite.Address);
    image->Tint.A = 1;
  };
  if (_data.Info.IsOpened) {
    show(_icon.Get(), _data.Source.Icon);
    show(_frame.Get(), _data.FrameData.Frame);
    show(_background.Get(), _data.Source.Background);
    show(_pattern.Get(), _data.Source.BackgroundPattern);
    show(_glow.Get(), _data.Source.BackgroundGlow);
    // `show` has just set the alpha to 1; the glow has to start unseen, for `PlayGlow` to fade it
    // in.
    if (_glow) _glow->Tint.A = 0;
    _initialIconScale = {_data.Source.InitialIconScale, _data.Source.InitialIconScale, 1};
    _previewIconScale = {_data.Source.PreviewIconScale, _data.Source.PreviewIconScale, 1};
    if (_icon) _icon->GetNode().SetLocalScale(_initialIconScale);
    if (_frontParticles) _frontParticles->SetColor(_data.PreviewParticlesColor);
    if (_button) _disposables += _button->OnClick().Subscribe([this] { _clicked.OnNext(this); });
    if (_newLabel) _newLabel->SetActive(_data.Info.IsNew);
    if (_lockInfoButton) _lockInfoButton->GetNode().SetActive(false);
  } else {
    show(_frame.Get(), _data.FrameData.LockedFrame);
    HideImage(_icon.Get());
    HideImage(_background.Get());
    HideImage(_pattern.Get());
    HideImage(_glow.Get());
    if (_lockInfoButton) {
      _lockInfoButton->GetNode().SetActive(true);
      _disposables += _lockInfoButton->ButtonClicked().Subscribe([this](const auto&) { _lockClicked.OnNext(this); });
    }
    if (_description) {
      // Clamps a channel and snaps it to a step of 1/255: 0.45 * 255 is 114.75, which rounds to
      // 115 and gives about 0.451.
      const auto channel = [](float value) { return std::round(std::clamp(value, 0.f, 1.f) * 255) / 255; };
      _description->Tint = {channel(_descriptionLockedColor.R), channel(_descriptionLockedColor.G),
                            channel(_descriptionLockedColor.B), channel(_descriptionLockedColor.A)};
    }
    if (_newLabel) _newLabel->SetActive(false);
  }
  // Off in both branches; `PlayIconScale` turns the particles on during a preview.
  if (_frontParticles) _frontParticles->Stop();
}

void CardView::SetScaleFactor(float scale) {
  if (_root) _root->GetNode().SetLocalScale({scale, scale, 1});
}

void CardView::SetButtonInteractable(bool isOn) {
  if (_button) _button->Interactable = isOn;
}

CollectionInfoButton* CardView::LockInfoButton() const { return _lockInfoButton.Get(); }

bool CardView::IsNewLabelShown() const { return _newLabel && _newLabel->IsActiveSelf(); }

Task<> CardView::PlayGlow(bool show, float duration, CancellationToken cancellation) {
  if (!_glow) co_return;
  co_await Tweens::Field(_glow->GetNode(), _glow->Tint.A, show ? 1.f : 0.f, duration)
      .SetEase(show ? Ease::InQuad : Ease::OutQuint)
      .AsTask(cancellation)
      .UnlessCanceled();
}

Task<> CardView::PlayIconScale(bool show, float duration, CancellationToken cancellation) {
  if (!_icon) co_return;
  // The particles stop before the icon shrinks, and on showing start after it has grown.
  if (!show && _frontParticles) _frontParticles->Stop();
  co_await Tweens::Scale(_icon->GetNode(), show ? _previewIconScale : _initialIconScale, duration)
      .SetEase(show ? Ease::Linear : Ease::OutQuint)
      .AsTask(cancellation)
      .UnlessCanceled();
  // The coroutine goes on past a cancelled tween, hence the token test: a preview broken off
  // midway must not start the particles.
  if (show && !cancellation.IsCancellationRequested() && _frontParticles) _frontParticles->Play();
}

void CardView::StartParallax() {
  if (_parallaxEffect) _parallaxEffect->StartEffect();
}

void CardView::StopParallax() {
  if (_parallaxEffect) _parallaxEffect->StopEffect();
}

void CardView::TryHideNewLabel() {
  if (!_data.Info.IsNew) return;
  // Clears the flag in the card's own data, so `Data()` no longer reports it as new either.
  _data.Info.IsNew = false;
  if (_newLabel) _newLabel->SetActive(false);
}

}  // namespace Kelvane::Zovavod
