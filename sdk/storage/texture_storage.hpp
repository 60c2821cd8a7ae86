#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/picture_limits.hpp"
#include "sdk/storage/remote_storage.hpp"

namespace Kelvane {
class Texture;
}

namespace Kelvane::Tovrik {

using TextureHandle = ContentHandle<std::shared_ptr<Texture>>;

/// Pictures by address: from memory, from the device's cache folder, or downloaded into it. Only http and https
/// addresses are fetched, and `file:` ones inside the game's own content. A download that does not decode is refused,
/// and one of more bytes than a picture may have is cut off.
/// Pictures are decoded off the frame, each shrunk to the pixels it is shown at.
class TextureRemoteStorage final : public RemoteStorage<std::shared_ptr<Texture>> {
 public:
  TextureRemoteStorage(std::filesystem::path rootPath, std::filesystem::path contentFolder)
      : RemoteStorage(std::move(rootPath), std::move(contentFolder), PictureLimits::MaxBytes) {}

 protected:
  Task<std::shared_ptr<Texture>> FromFile(std::filesystem::path file, std::string name, IVec2 shownAt,
                                          CancellationToken token) override;
  Task<StorageResultCode> Vet(std::string url, std::shared_ptr<const std::string> bytes) override;
};

/// The pictures shipped with the app.
class TextureLocalStorage final : public LocalStorage<std::shared_ptr<Texture>> {
 public:
  explicit TextureLocalStorage(std::filesystem::path defaultsFolder);
};

}  // namespace Kelvane::Tovrik
