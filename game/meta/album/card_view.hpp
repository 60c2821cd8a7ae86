#pragma once

#include <string>
#include <vector>

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/base/math.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/data/collections/collection_item_data.hpp"
#include "game/data/meta/held_assets.hpp"
#include "game/meta/collections/content_provider/collections_sources_config.hpp"

namespace Kelvane {
class Button;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CollectionInfoButton;

/// A card as the set popup shows it.
struct CardItemUIData {
  CardItemData Info;
  CollectionCardSourceData Source;
  FrameData FrameData;
  Color PreviewParticlesColor;
};

/// Shifts a card's layers with the phone's tilt: the first stays, the last moves the most.
class ParallaxEffect final : public Component {
 public:
  static void Describe(Type<ParallaxEffect>& type);

  void StartEffect();
  void StopEffect();
  void SetGyroPosition(Quat rotation);
  bool IsStarted() const { return _started; }

 protected:
  void OnDestroy() override { _disposable.Dispose(); }

 private:
  std::vector<Ref<RectTransform>> _parallaxElements;
  float _sensitivity = 1;
  std::vector<Vec3> _initialPositions;
  Quat _initialRotation = NoRotation;
  Disposable _disposable;
  bool _started = false;
};

/// The sparkles over a previewed card, in the card's colour.
class CardParticles final : public Component {
 public:
  static void Describe(Type<CardParticles>& type);

  void SetColor(Color color);
  void Play();
  void Stop();
  bool IsPlaying() const;

 private:
  std::vector<Ref<ParticleSystem>> _particles;
};

/// One card of a set's grid: an owned card shows its art and previews on a tap; a missing one shows only the locked
/// frame of its quality and its name, and its tap asks for a hint.
class CardView final : public Component {
 public:
  static void Describe(Type<CardView>& type);

  /// Without the held assets, the card's pictures load as any image's do.
  void SetDependencies(Core::ILocalizer& localizer, IHeldAssets* assetsProvider = nullptr) {
    _localizer = &localizer;
    _assetsProvider = assetsProvider;
  }
  void Configure(CardItemUIData data);
  void SetScaleFactor(float scale);
  void SetButtonInteractable(bool isOn);
  Task<> PlayGlow(bool show, float duration, CancellationToken cancellation);
  Task<> PlayIconScale(bool show, float duration, CancellationToken cancellation);
  void StartParallax();
  void StopParallax();
  /// Once: a new card is new only until it is looked at.
  void TryHideNewLabel();

  Observable<CardView*> Clicked() const { return _clicked; }
  Observable<CardView*> LockClicked() const { return _lockClicked; }
  const CardItemUIData& Data() const { return _data; }
  RectTransform* Root() const { return _root.Get(); }
  /// The lock button of a missing card.
  CollectionInfoButton* LockInfoButton() const;
  bool IsNewLabelShown() const;

 protected:
  void OnDestroy() override;

 private:
  static void HideImage(Image* image);
  /// Lets go of the pictures that the card holds.
  void ReleaseAssets();

  Ref<RectTransform> _root;
  Ref<Image> _icon;
  Ref<Image> _frame;
  Ref<Image> _background;
  Ref<Image> _pattern;
  Ref<Image> _glow;
  Ref<Text> _description;
  Ref<Button> _button;
  Ref<ParallaxEffect> _parallaxEffect;
  Ref<Node> _newLabel;
  Ref<CardParticles> _frontParticles;
  Ref<CollectionInfoButton> _lockInfoButton;
  Color _descriptionLockedColor{0.45f, 0.36f, 0.26f, 1};

  Core::ILocalizer* _localizer = nullptr;
  IHeldAssets* _assetsProvider = nullptr;
  /// The pictures held for this card, released when it goes.
  std::vector<Utilities::AssetReference> _usedAssetKeys;
  DisposableSet _disposables;
  Subject<CardView*> _clicked;
  Subject<CardView*> _lockClicked;
  CardItemUIData _data;
  Vec3 _initialIconScale{0.7f, 0.7f, 1};
  Vec3 _previewIconScale{1};
};

}  // namespace Kelvane::Zovavod
