#include "engine/render/sprite.hpp"

#include "engine/assets/assets.hpp"
#include "engine/base/fingerprint.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/render/picture_cache.hpp"
#include "engine/render/portrait.hpp"

namespace Kelvane {

std::shared_ptr<Sprite> Sprite::Load(Assets& assets, const std::string& address) {
  auto sprite = std::make_shared<Sprite>();
  sprite->_address = address;
  for (const char* extension : {".webp", ".svg", ".png"}) {
    if (!assets.HasFile(address + extension)) continue;
    sprite->_encoded = assets.ReadFile(address + extension);
    if (const std::string baked = Sprite::BakedName(address); assets.HasFile(baked)) {
      sprite->_baked = assets.ReadFile(baked);
    }
    return sprite;
  }

  const std::size_t mark = address.find('#');
  const std::string document = address.substr(0, mark);
  if (!assets.HasFile(document + ".json")) throw AssetError(fmt::format("There is no picture \"{}\"", address));
  const int skin = mark == std::string::npos ? 1 : Strings::Parse<int>(address.substr(mark + 1)).value_or(0);
  sprite->_portrait = std::make_shared<Portrait>(*assets.Load<PortraitDocument>(document), skin);
  return sprite;
}

const Texture& Sprite::Picture() const {
  if (_portrait) return _portrait->Picture();
  if (_picture) return *_picture;
  // Only a cache: one that is stale or damaged costs the decoding.
  if (!_baked.empty()) {
    try {
      const std::string baked = std::exchange(_baked, {});
      _picture = std::make_shared<Texture>(PictureCache::Read(baked, Fingerprint(_encoded)), Sampling::Mipmapped);
      _encoded.clear();
      return *_picture;
    } catch (const Error& error) {
      Log::Warning(fmt::format("{}: {}; decoding the picture instead", BakedName(_address), error.what()));
    }
  }
  try {
    _picture = std::make_shared<Texture>(Bitmap::Decode(std::exchange(_encoded, {})), Sampling::Mipmapped);
  } catch (const Error& error) {
    _picture = std::make_shared<Texture>(Bitmap(IVec2{1}));
    throw AssetError(fmt::format("{}: {}", _address, error.what()));
  }
  return *_picture;
}

std::string Sprite::BakedName(std::string_view address) { return fmt::format("baked/{}.pixels", address); }

}  // namespace Kelvane
