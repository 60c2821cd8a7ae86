#include "engine/render/sprite.hpp"

#include "engine/assets/assets.hpp"
#include "engine/async/time.hpp"
#include "engine/base/fingerprint.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/render/picture_cache.hpp"
#include "engine/render/portrait.hpp"

namespace Kelvane {

namespace {

/// Streamed pictures made, or loaded, in one frame.
constexpr int TurnsInAFrame = 1;
std::int64_t turnsFrame = -1;
int turnsTaken = 0;

}  // namespace

bool Sprite::ReadFile(Assets& assets) const {
  for (const char* extension : {".webp", ".svg", ".png"}) {
    if (!assets.HasFile(_address + extension)) continue;
    _encoded = assets.ReadFile(_address + extension);
    _isBaked = assets.HasFile(Sprite::BakedName(_address));
    return true;
  }
  return false;
}

std::shared_ptr<Sprite> Sprite::Load(Assets& assets, const std::string& address) {
  auto sprite = std::make_shared<Sprite>();
  sprite->_address = address;
  if (sprite->ReadFile(assets)) return sprite;

  const std::size_t mark = address.find('#');
  const std::string document = address.substr(0, mark);
  if (!assets.HasFile(document + ".json")) throw AssetError(fmt::format("There is no picture \"{}\"", address));
  const int skin = mark == std::string::npos ? 1 : Strings::Parse<int>(address.substr(mark + 1)).value_or(0);
  sprite->_portrait = std::make_shared<Portrait>(*assets.Load<PortraitDocument>(document), skin);
  return sprite;
}

Bitmap Sprite::Prepare(const std::string& address, const std::string& encoded, bool isBaked) {
  // Only a cache: one that is stale or damaged costs the decoding.
  if (isBaked) {
    try {
      return PictureCache::Read(Assets::Current().ReadFile(BakedName(address)), Fingerprint(encoded));
    } catch (const Error& error) {
      Log::Warning(fmt::format("{}: {}; decoding the picture instead", BakedName(address), error.what()));
    }
  }
  try {
    return Bitmap::Decode(encoded);
  } catch (const Error& error) {
    throw AssetError(fmt::format("{}: {}", address, error.what()));
  }
}

const Texture& Sprite::Make(Bitmap pixels) const {
  _picture = std::make_shared<Texture>(std::move(pixels), Sampling::Mipmapped);
  // The file is read again for a new context.
  _picture->LetPixelsGoOnceUploaded();
  _encoded.clear();
  return *_picture;
}

const Texture& Sprite::Picture() const {
  if (_portrait) return _portrait->Picture();
  if (_picture && _picture->IsLost()) {
    _picture.reset();
    ReadFile(Assets::Current());
  }
  if (_picture) return *_picture;
  try {
    return Make(_preparing.valid() ? _preparing.get() : Prepare(_address, _encoded, _isBaked));
  } catch (const Error&) {
    _picture = std::make_shared<Texture>(Bitmap(IVec2{1}));
    throw;
  }
}

bool Sprite::TakeTurn() {
  if (WaitsForPictures) return true;
  if (turnsFrame != Time::FrameCount()) {
    turnsFrame = Time::FrameCount();
    turnsTaken = 0;
  }
  if (turnsTaken == TurnsInAFrame) return false;
  ++turnsTaken;
  return true;
}

const Texture* Sprite::TryPicture() const {
  if (_portrait || _picture || WaitsForPictures) return &Picture();
  if (!_preparing.valid()) {
    _preparing = std::async(std::launch::async, &Sprite::Prepare, _address, _encoded, _isBaked);
    return nullptr;
  }
  if (_preparing.wait_for(std::chrono::seconds(0)) != std::future_status::ready || !TakeTurn()) return nullptr;
  return &Picture();
}

std::string Sprite::BakedName(std::string_view address) { return fmt::format("baked/{}.pixels", address); }

}  // namespace Kelvane
