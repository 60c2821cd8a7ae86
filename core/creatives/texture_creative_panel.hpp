#pragma once

#include "core/creatives/creative_panel.hpp"
#include "engine/base/disposable.hpp"

namespace Kelvane {
class Button;
class Graphic;
class Image;
}  // namespace Kelvane

namespace Kelvane::Core {

class AudioService;

/// A campaign whose creative is one downloaded picture, kept at its shape, with buy buttons laid out around it:
/// button i takes product i.
class TextureCreativePanel : public CreativePanel {
 public:
  static void Describe(Type<TextureCreativePanel>& type);
  void Construct(AudioService& audioService);

  Task<std::string> PrepareCreative(std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign, float timeout,
                                    CancellationToken token) override;
  /// The picture's width over its height.
  float AspectRatio() const { return _aspectRatio; }

 protected:
  void Initialize() override;
  void DeInitialize() override;
  Task<> OnBuyProduct(ProductDef product);

 private:
  Ref<Image> _image;
  std::vector<Ref<Button>> _itemsButtons;
  std::vector<Ref<Graphic>> _coloredParts;
  std::vector<Ref<Graphic>> _opacityParts;
  AudioService* _audioService = nullptr;
  DisposableSet _compositeDisposable;
  float _aspectRatio = 1;
  /// Between a buy tap and the start of its click sound, further taps are ignored.
  bool _clicking = false;
};

/// A free bonus beside a doubled one that a rewarded video pays, each behind its own button.
class DoubleBonusPanel : public CreativePanel {
 public:
  static void Describe(Type<DoubleBonusPanel>& type);

 protected:
  void Initialize() override;
  void DeInitialize() override;
  void SetupButtonsBindings(bool hasBonus, bool hasRewarded);
  void SetupButtonsAppearance(bool hasBonus, bool hasRewarded);

 private:
  void OnClick(ProductSource source);

  Ref<Button> _claimButton;
  Ref<Button> _doubleButton;
  DisposableSet _disposables;
};

/// Tints the parts with the screen's colour, and the opacity parts with it at the screen's opacity.
void TintCreativeParts(const Tovrik::CampaignScreen& screen, const std::vector<Ref<Graphic>>& colored,
                       const std::vector<Ref<Graphic>>& opacity);
/// The click sound of a buy control, with input locked until it plays.
Task<> PlayBuyClick(AudioService* audio);
/// The creative's address for the orientation, or why there is none.
std::pair<std::string, std::string> CreativeUrl(const Tovrik::ICampaignWithCreative& campaign);

}  // namespace Kelvane::Core
