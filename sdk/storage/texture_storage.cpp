#include "sdk/storage/texture_storage.hpp"

#include "engine/async/worker.hpp"
#include "engine/render/gpu/texture.hpp"
#include "engine/render/picture_limits.hpp"
#include "engine/render/picture_loading.hpp"

namespace Kelvane::Tovrik {
namespace {

std::shared_ptr<Texture> Decode(const std::string& bytes, const std::string&) {
  return std::make_shared<Texture>(Bitmap::Decode(bytes), Sampling::Linear);
}

}  // namespace

Task<std::shared_ptr<Texture>> TextureRemoteStorage::FromFile(std::filesystem::path file, std::string, IVec2 shownAt,
                                                              CancellationToken token) {
  // Made here, on the main thread, once the picture has come; its pixels reach the GPU at its first bind.
  co_return std::make_shared<Texture>(co_await DecodeOffFrame(std::move(file), shownAt, std::move(token)),
                                      Sampling::Linear);
}

Task<StorageResultCode> TextureRemoteStorage::Vet(std::string url, std::shared_ptr<const std::string> bytes) {
  // A download is decoded only when its header says it is a picture of a kind and size that the game takes.
  std::optional<std::string> refused;
  if (!PictureLimits::IsPng(*bytes) && !PictureLimits::IsJpeg(*bytes)) {
    refused = "the picture is neither a PNG nor a JPEG file";
  } else {
    refused = PictureLimits::Fault(*bytes);
  }
  if (const std::optional<std::string> fault = refused) {
    Log::Error(fmt::format("Can't load content from {} with error {}", url, *fault));
    co_return StorageResultCode::DataProcessingError;
  }
  const std::optional<std::string> fault = co_await OffFrame<std::optional<std::string>>([bytes] {
    try {
      // Read to its last row, but shrunk to a pixel as it goes, so that the check holds no picture.
      Bitmap::Decode(*bytes, IVec2(1));
      return std::optional<std::string>();
    } catch (const std::exception& error) {
      return std::optional<std::string>(error.what());
    }
  });
  if (!fault) co_return StorageResultCode::Success;
  Log::Error(fmt::format("Can't load content from {} with error {}", url, *fault));
  co_return StorageResultCode::DataProcessingError;
}

TextureLocalStorage::TextureLocalStorage(std::filesystem::path defaultsFolder)
    : LocalStorage(std::move(defaultsFolder), Decode) {}

}  // namespace Kelvane::Tovrik
