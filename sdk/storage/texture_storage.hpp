#pragma once

#include <filesystem>
#include <memory>

#include "sdk/storage/remote_storage.hpp"

namespace Kelvane {
class Texture;
}

namespace Kelvane::Tovrik {

using TextureHandle = ContentHandle<std::shared_ptr<Texture>>;

/// Pictures by address: from memory, from the device's cache folder, or downloaded into it. Only http and https
/// addresses are fetched, and `file:` ones inside the game's own content. A download that does not decode is refused.
class TextureRemoteStorage final : public RemoteStorage<std::shared_ptr<Texture>> {
 public:
  TextureRemoteStorage(std::filesystem::path rootPath, std::filesystem::path contentFolder)
      : RemoteStorage(std::move(rootPath), std::move(contentFolder)) {}

 protected:
  std::shared_ptr<Texture> FromBytes(const std::string& bytes, const std::string& name) const override;
  StorageResultCode Vet(const std::string& url, const std::string& bytes) const override;
};

/// The pictures shipped with the app.
class TextureLocalStorage final : public LocalStorage<std::shared_ptr<Texture>> {
 public:
  explicit TextureLocalStorage(std::filesystem::path defaultsFolder);
};

}  // namespace Kelvane::Tovrik
