#include "sdk/storage/texture_storage.hpp"

#include "engine/render/gpu/texture.hpp"
#include "sdk/bundle/picture_limits.hpp"

namespace Kelvane::Tovrik {
namespace {

std::shared_ptr<Texture> Decode(const std::string& bytes, const std::string&) {
  return std::make_shared<Texture>(Bitmap::Decode(bytes), Sampling::Linear);
}

}  // namespace

std::shared_ptr<Texture> TextureRemoteStorage::FromBytes(const std::string& bytes, const std::string& name) const {
  return Decode(bytes, name);
}

StorageResultCode TextureRemoteStorage::Vet(const std::string& url, const std::string& bytes) const {
  // A download is decoded only when its header says it is a picture of a kind and size that the game takes.
  if (const std::optional<std::string> fault = PictureLimits::Fault(bytes)) {
    Log::Error(fmt::format("Can't load content from {} with error {}", url, *fault));
    return StorageResultCode::DataProcessingError;
  }
  try {
    Bitmap::Decode(bytes);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Can't load content from {} with error {}", url, error.what()));
    return StorageResultCode::DataProcessingError;
  }
  return StorageResultCode::Success;
}

TextureLocalStorage::TextureLocalStorage(std::filesystem::path defaultsFolder)
    : LocalStorage(std::move(defaultsFolder), Decode) {}

}  // namespace Kelvane::Tovrik
