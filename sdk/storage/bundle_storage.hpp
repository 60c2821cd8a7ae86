#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/ref.hpp"
#include "sdk/bundle/creative_bundle.hpp"
#include "sdk/storage/remote_storage.hpp"

namespace Kelvane {
class Node;
}

namespace Kelvane::Tovrik {

using BundleHandle = ContentHandle<std::shared_ptr<const CreativeBundle>>;

/// Creative bundles by address, kept as the pictures are. A download is kept only when it reads as a bundle whose main
/// object is meant for a panel of the game, or is a creative that draws into a picture of its own.
class BundleRemoteStorage final : public RemoteStorage<std::shared_ptr<const CreativeBundle>> {
 public:
  /// A creative is tried out under `root`, the SDK's own node.
  BundleRemoteStorage(std::filesystem::path rootPath, std::filesystem::path contentFolder, Node* root)
      : RemoteStorage(std::move(rootPath), std::move(contentFolder), CreativeBundle::SizeCap), _root(root) {}

  bool IsContentValid(const CreativeBundle& bundle) const;

 protected:
  Task<std::shared_ptr<const CreativeBundle>> FromFile(std::filesystem::path file, std::string name, IVec2 shownAt,
                                                       CancellationToken token) override;
  Task<StorageResultCode> Vet(std::string url, std::shared_ptr<const std::string> bytes) override;

 private:
  bool IsBundledCreativeValid(const CreativeBundle& bundle) const;

  Ref<Node> _root;
};

/// The creative bundles shipped with the app.
class BundleLocalStorage final : public LocalStorage<std::shared_ptr<const CreativeBundle>> {
 public:
  explicit BundleLocalStorage(std::filesystem::path defaultsFolder);
};

}  // namespace Kelvane::Tovrik
