#include "engine/render/sprite.hpp"

#include "engine/assets/assets.hpp"
#include "engine/base/strings.hpp"
#include "engine/render/portrait.hpp"

namespace Kelvane {

std::shared_ptr<Sprite> Sprite::Load(Assets& assets, const std::string& address) {
  auto sprite = std::make_shared<Sprite>();
  sprite->_address = address;
  for (const char* extension : {".webp", ".svg", ".png"}) {
    if (!assets.HasFile(address + extension)) continue;
    sprite->_encoded = assets.ReadFile(address + extension);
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
  try {
    _picture = std::make_shared<Texture>(Bitmap::Decode(std::exchange(_encoded, {})), Sampling::Mipmapped);
  } catch (const Error& error) {
    _picture = std::make_shared<Texture>(Bitmap(IVec2{1}));
    throw AssetError(fmt::format("{}: {}", _address, error.what()));
  }
  return *_picture;
}

}  // namespace Kelvane
