#include "sdk/storage/texture_storage.hpp"

#include "engine/render/gpu/texture.hpp"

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
