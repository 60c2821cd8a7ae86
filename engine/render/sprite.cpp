/*
 * Turns an address into a texture as late as it can. Loading a picture file reads only its bytes
 * and header; the pixels come later, decoded on the spot or by a worker through a shared
 * `Preparation`, and `Make` wraps them in a texture. `Taken` decides which thread decodes, and
 * `Done` tells when the wait is over. Once a texture exists the bytes are let go, and they are
 * read again if the texture is lost. Portraits skip all of this.
 */
#include "engine/render/sprite.hpp"

#include <atomic>
#include <exception>
#include <optional>

#include "engine/assets/assets.hpp"
#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/async/work_in_flight.hpp"
#include "engine/async/worker.hpp"
#include "engine/base/fingerprint.hpp"
#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"
#include "engine/render/picture_cache.hpp"
#include "engine/render/picture_limits.hpp"
#include "engine/render/portrait.hpp"

namespace Kelvane {

namespace {

/// Streamed pictures made, or loaded, in one frame.
constexpr int TurnsInAFrame = 1;
// The frame that `turnsTaken` counts for; a new frame starts the count again.
std::int64_t turnsFrame = -1;
int turnsTaken = 0;

}  // namespace

/// A decoding on a worker, taken by whichever comes first: the worker, or the main thread that needs the picture now.
struct Sprite::Preparation {
  explicit Preparation(const std::string& address) : InFlight(address) {}

  // Whoever first exchanges this from false to true owns the decoding, and must end `InFlight` and
  // set `Done`.
  std::atomic<bool> Taken = false;
  /// The sprite is gone, so a decoding begun may stop.
  std::atomic<bool> Abandoned = false;
  /// Nothing is left to wait for: the worker has given its outcome, or the main thread has taken the decoding over.
  std::atomic<bool> Done = false;
  std::optional<Bitmap> Value;
  std::exception_ptr Failure;
  WorkInFlight InFlight;
};

Sprite::~Sprite() {
  if (_preparing) Abandon(_preparing);
}

void Sprite::Abandon(const std::shared_ptr<Preparation>& preparing) const {
  // A wait given up late may hold an older preparation than the sprite's present one, which must
  // go on.
  if (preparing != _preparing) return;
  preparing->Abandoned = true;
  // If the worker has already taken it, the worker itself ends the work and sets `Done`.
  if (!preparing->Taken.exchange(true)) {
    preparing->InFlight.End();
    preparing->Done = true;
  }
  _preparing.reset();
}

bool Sprite::ReadFile(Assets& assets) const {
  for (const char* extension : {".webp", ".svg", ".png"}) {
    if (!assets.HasFile(_address + extension)) continue;
    _encoded = assets.ReadFile(_address + extension);
    _isDownloaded = assets.IsDownloaded(_address + extension);
    _isBaked = assets.HasFile(Sprite::BakedName(_address));
    const auto size =
        PictureLimits::IsSvg(_encoded) ? PictureLimits::SvgSizeOf(_encoded) : PictureLimits::SizeOf(_encoded);
    // A header that does not read leaves this empty after loading, so `Size` has to make the
    // picture to learn it.
    if (size) _size = IVec2(size->first, size->second);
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
  // No mark gives skin 1, "#3" gives 3, and a mark followed by no number gives 0.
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
  _blank.reset();
  return *_picture;
}

const Texture& Sprite::Picture() const {
  if (_portrait) return _portrait->Picture();
  if (_picture && _picture->IsLost()) {
    _picture.reset();
    ReadFile(Assets::Current());
  }
  if (_picture) return *_picture;
  if (_isDownloaded && !WaitsForPictures) {
    StartPreparing();
    if (_preparing->Done) return MakeNow();
    if (!_blank) _blank = std::make_shared<Texture>(Bitmap(IVec2{1}));
    return *_blank;
  }
  return MakeNow();
}

const Texture& Sprite::MakeNow() const {
  try {
    // Detached first, so that a failure leaves no spent preparation on the sprite.
    const std::shared_ptr<Preparation> preparing = std::exchange(_preparing, nullptr);
    if (!preparing || !preparing->Taken.exchange(true)) {
      if (preparing) {
        preparing->InFlight.End();
        preparing->Done = true;
      }
      return Make(Prepare(_address, _encoded, _isBaked));
    }
    // The worker owns the decoding here, so `Value` and `Failure` may be read only after `Done`.
    preparing->Done.wait(false);
    if (preparing->Failure) std::rethrow_exception(preparing->Failure);
    return Make(std::move(*preparing->Value));
  } catch (const Error&) {
    // The failure is thrown to this caller; later calls find this single pixel instead of decoding
    // the same bytes again.
    _picture = std::make_shared<Texture>(Bitmap(IVec2{1}));
    throw;
  }
}

IVec2 Sprite::Size() const {
  if (_portrait) return _portrait->Size();
  if (_picture || !_size) return Picture().Size();
  return *_size;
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

void Sprite::StartPreparing() const {
  if (_preparing) return;
  _preparing = std::make_shared<Preparation>(_address);
  // Copies of the address and bytes let the job outlive the sprite.
  Detail::RunOnWorker([preparing = _preparing, address = _address, encoded = _encoded, isBaked = _isBaked] {
    if (preparing->Taken.exchange(true)) return;
    const Detail::AbandonedWith abandoned(preparing->Abandoned);
    try {
      preparing->Value.emplace(Prepare(address, encoded, isBaked));
    } catch (...) {
      // Kept for the main thread, where `MakeNow` throws it again.
      preparing->Failure = std::current_exception();
    }
    // Set only after the outcome is stored, as a thread that sees it may read `Value` or `Failure`
    // at once.
    preparing->Done = true;
    preparing->Done.notify_all();
    preparing->InFlight.End();
  });
}

const Texture* Sprite::TryPicture() const {
  if (_portrait || _picture || WaitsForPictures) return &Picture();
  if (!_preparing) {
    StartPreparing();
    return nullptr;
  }
  // `Done` is tested first, so that a sprite still decoding does not use up the frame's turn.
  if (!_preparing->Done || !TakeTurn()) return nullptr;
  return &MakeNow();
}

Task<> Sprite::Decoded(std::shared_ptr<const Sprite> sprite, CancellationToken token) {
  if (sprite->_portrait || sprite->_picture) co_return;
  sprite->StartPreparing();
  // Held here because `MakeNow` or `Abandon` may detach it from the sprite during the wait.
  const std::shared_ptr<Preparation> preparing = sprite->_preparing;
  bool done = false;
  const Disposable givenUp([&sprite, &preparing, &done] {
    if (!done) sprite->Abandon(preparing);
  });
  // Also ends when the main thread takes the decoding over, and after a failed decoding, whose
  // error is thrown when the picture is made.
  co_await PollUntil([preparing] { return preparing->Done.load(); }, std::move(token));
  done = true;
}

std::string Sprite::BakedName(std::string_view address) { return fmt::format("baked/{}.pixels", address); }

}  // namespace Kelvane
