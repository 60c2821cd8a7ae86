/*
 * Shows campaign creatives whose buttons stand for products, and raises a purchase request when
 * one is tapped. TextureCreativePanel loads a picture for the current orientation and matches its
 * buttons to products by position, holding the texture until it closes. DoubleBonusPanel instead
 * matches its two buttons to products by source, and hides a button that has none. The free
 * functions at the top do the tinting, the click sound and the choice of address.
 */
#include "core/creatives/texture_creative_panel.hpp"

#include <fmt/format.h>

#include "core/audio/audio_service.hpp"
#include "core/audio/common_sounds.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/render/gpu/texture.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "libs/utilities/widgets/input_utility.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {

// Opacity is a percentage: 50 gives the faded parts an alpha of 0.5. A part in both lists ends up
// faded, because that list is applied last.
void TintCreativeParts(const Tovrik::CampaignScreen& screen, const std::vector<Ref<Graphic>>& colored,
                       const std::vector<Ref<Graphic>>& opacity) {
  const Color color = screen.Color;
  const Color faded = color.WithAlpha(screen.Opacity / 100.f);
  for (const Ref<Graphic>& part : colored)
    if (part) part->Tint = color;
  for (const Ref<Graphic>& part : opacity)
    if (part) part->Tint = faded;
}

// Input stays off for as long as the guard lives, that is, until the click has played to its end.
// Without an audio service it returns at once.
Task<> PlayBuyClick(AudioService* audio) {
  const Disposable input = Utilities::InputUtility::DisableEventSystem();
  if (audio) co_await audio->PlayAndWaitTillPlayed(CommonSounds::DefaultClick);
}

// Exactly one of the pair is filled: the address, or the reason there is none. An empty address
// for the current orientation does not fall back to the other one.
std::pair<std::string, std::string> CreativeUrl(const Tovrik::ICampaignWithCreative& campaign) {
  const bool portrait = Tovrik::TovrikManager::IsPortrait();
  std::string url = portrait ? campaign.Screen.PortraitUrl : campaign.Screen.LandscapeUrl;
  if (!url.empty()) return {std::move(url), {}};
  return {{},
          fmt::format("Creative url for {} ({}) is empty. {}={}", campaign.Name, NameOf(campaign.Type), "isPortrait",
                      portrait ? "True" : "False")};
}

void TextureCreativePanel::Describe(Type<TextureCreativePanel>& type) {
  type.Bases<CreativePanel>();
  type.Field("_image", &TextureCreativePanel::_image);
  type.Field("_itemsButtons", &TextureCreativePanel::_itemsButtons);
  type.Field("_coloredParts", &TextureCreativePanel::_coloredParts);
  type.Field("_opacityParts", &TextureCreativePanel::_opacityParts);
}

void TextureCreativePanel::Construct(AudioService& audioService) { _audioService = &audioService; }

// Returns an empty string on success and otherwise the reason for the failure, in which case the
// image and aspect ratio stay as they were.
Task<std::string> TextureCreativePanel::PrepareCreative(std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign,
                                                        float timeout, CancellationToken token) {
  const auto [url, empty] = CreativeUrl(*campaign);
  if (url.empty()) co_return empty;
  // Shared with the disposer added below, so the loaded image is held until DeInitialize and not
  // just until this method returns.
  auto handle = std::make_shared<Tovrik::TextureHandle>(
      co_await Tovrik::TovrikManager::Storage::LoadImage(url, timeout, std::move(token)));
  if (handle->Code() != Tovrik::StorageResultCode::Success)
    co_return fmt::format("Failed to load creative: {}", NameOf(handle->Code()));
  const std::shared_ptr<Texture> texture = handle->Value();
  _compositeDisposable.Add(Disposable([handle] { handle->Dispose(); }));
  if (_image) _image->RawTexture = texture;
  const IVec2 size = texture->Size();
  // Width over height, converted first because integer division would turn 1920 by 1080 into 1
  // instead of about 1.78.
  _aspectRatio = static_cast<float>(size.x) / static_cast<float>(size.y);
  co_return std::string();
}

void TextureCreativePanel::Initialize() {
  CreativePanel::Initialize();
  TintCreativeParts(Screen(), _coloredParts, _opacityParts);
  for (size_t index = 0; index < _itemsButtons.size(); ++index) {
    // An unset button is skipped but still takes up its index, so the buttons after it keep their
    // products.
    if (!_itemsButtons[index]) continue;
    KeepWhileShown(_itemsButtons[index]->OnClick().Subscribe([this, index] {
      // A surplus button has no product.
      if (index < Products().size()) OnBuyProduct(Products()[index]).Forget();
    }));
  }
}

void TextureCreativePanel::DeInitialize() {
  _compositeDisposable.Clear();
  CreativePanel::DeInitialize();
}

// Takes the product by value, since the list it came from may change while the click plays.
Task<> TextureCreativePanel::OnBuyProduct(ProductDef product) {
  // A second tap during the click sound is dropped, so it raises no second purchase.
  if (_clicking) co_return;
  _clicking = true;
  // Clears the flag however the coroutine ends, also by an exception, so the buttons do not stay
  // dead.
  const Disposable done([this] { _clicking = false; });
  co_await PlayBuyClick(_audioService);
  RaiseBuyProductClicked(product);
}

void DoubleBonusPanel::Describe(Type<DoubleBonusPanel>& type) {
  type.Bases<CreativePanel>();
  type.Field("_claimButton", &DoubleBonusPanel::_claimButton);
  type.Field("_doubleButton", &DoubleBonusPanel::_doubleButton);
}

// What the campaign offers is worked out once here and given to both steps, so a button is shown
// exactly when its product was found and its tap is wired.
void DoubleBonusPanel::Initialize() {
  CreativePanel::Initialize();
  const auto has = [this](ProductSource source) {
    return std::ranges::any_of(Products(), [source](const ProductDef& product) { return product.Source == source; });
  };
  const bool hasBonus = has(ProductSource::Bonus);
  const bool hasRewarded = has(ProductSource::RewardedVideo);
  SetupButtonsBindings(hasBonus, hasRewarded);
  SetupButtonsAppearance(hasBonus, hasRewarded);
}

void DoubleBonusPanel::DeInitialize() {
  _disposables.Clear();
  CreativePanel::DeInitialize();
}

void DoubleBonusPanel::SetupButtonsBindings(bool hasBonus, bool hasRewarded) {
  // Drops earlier subscriptions first, so that setting up again does not make one tap count twice.
  _disposables.Clear();
  if (hasBonus && _claimButton)
    _disposables.Add(_claimButton->OnClick().Subscribe([this] { OnClick(ProductSource::Bonus); }));
  if (hasRewarded && _doubleButton)
    _disposables.Add(_doubleButton->OnClick().Subscribe([this] { OnClick(ProductSource::RewardedVideo); }));
}

void DoubleBonusPanel::SetupButtonsAppearance(bool hasBonus, bool hasRewarded) {
  if (_claimButton) _claimButton->GetNode().SetActive(hasBonus);
  if (_doubleButton) _doubleButton->GetNode().SetActive(hasRewarded);
}

// The product is looked up at the time of the tap, and a tap is ignored if it has gone. Of several
// products with the same source, the first is bought.
void DoubleBonusPanel::OnClick(ProductSource source) {
  const auto found = std::ranges::find(Products(), source, &ProductDef::Source);
  if (found != Products().end()) RaiseBuyProductClicked(*found);
}

}  // namespace Kelvane::Core
