/*
 * Turns cached files into creative bundles and decides which downloads may be kept. The base
 * storage calls Vet on downloaded bytes before saving them, and FromFile on the saved file when it
 * is loaded. Both go through Read, which also serves as the reader of the shipped bundles.
 */
#include "sdk/storage/bundle_storage.hpp"

#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "sdk/bundle/bundled_creative.hpp"

namespace Kelvane::Tovrik {
namespace {

std::shared_ptr<const CreativeBundle> Read(const std::string& bytes, const std::string& name) {
  return CreativeBundle::Read(bytes, name);
}

}  // namespace

Task<std::shared_ptr<const CreativeBundle>> BundleRemoteStorage::FromFile(std::filesystem::path file, std::string name,
                                                                          IVec2, CancellationToken token) {
  const std::optional<std::string> bytes = Files::ReadText(file);
  // Thrown rather than returned: the base's FromDisk logs it and answers UnknownError, after which
  // Load tries a new download.
  if (!bytes) throw IoError("the file does not read");
  std::shared_ptr<const CreativeBundle> bundle = Read(*bytes, name);
  // Its own pictures are decoded off the frame before it is served, so that the frame that first shows it only makes
  // their textures.
  std::vector<Task<>> decodings;
  for (const std::shared_ptr<const Sprite>& picture : bundle->Pictures())
    decodings.push_back(Sprite::Decoded(picture, token));
  co_await WhenAll(std::move(decodings));
  co_return bundle;
}

Task<StorageResultCode> BundleRemoteStorage::Vet(std::string url, std::shared_ptr<const std::string> bytes) {
  try {
    // Bytes that do not read as a bundle throw here, and end in the same InvalidAssetError as a
    // bundle with the wrong main object.
    if (IsContentValid(*Read(*bytes, url))) co_return StorageResultCode::Success;
    Log::Error(fmt::format("Can't load content from {} with error its main object is no creative", url));
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Can't load content from {} with error {}", url, error.what()));
  }
  co_return StorageResultCode::InvalidAssetError;
}

bool BundleRemoteStorage::IsContentValid(const CreativeBundle& bundle) const {
  // A template is accepted by its component alone; a creative must also pass the trial below.
  return bundle.MainCarries<Zestro::BundledTemplate>() || IsBundledCreativeValid(bundle);
}

bool BundleRemoteStorage::IsBundledCreativeValid(const CreativeBundle& bundle) const {
  Node* root = _root.Get();
  // Without a living root there is nowhere to try the creative, so it is refused.
  if (!bundle.MainCarries<Zestro::BundledCreative>() || !root) return false;
  Node& instance = Instantiate(bundle.MainObject(), *root, {.Inactive = true});
  bool valid = false;
  if (auto* creative = instance.GetComponent<Zestro::BundledCreative>()) {
    creative->Initialize();
    // The proof is a render texture present after Initialize; the instance is made inactive and
    // destroyed once that is known.
    valid = creative->RenderTexture() != nullptr;
  }
  instance.Destroy();
  return valid;
}

BundleLocalStorage::BundleLocalStorage(std::filesystem::path defaultsFolder)
    : LocalStorage(std::move(defaultsFolder), Read) {}

}  // namespace Kelvane::Tovrik
