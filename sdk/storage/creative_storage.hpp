#pragma once

#include <string>

#include "engine/async/task.hpp"
#include "sdk/storage/bundle_storage.hpp"
#include "sdk/storage/texture_storage.hpp"

namespace Kelvane::Tovrik {

/// The creatives as the SDK's content storage gives them: downloaded or from the device's cache, else the copy shipped
/// with the app. The overlay loads through it, and the facade's storage is the one it is given.
class ICreativeStorage {
 public:
  virtual ~ICreativeStorage() = default;

  /// A negative timeout has no limit.
  virtual Task<TextureHandle> LoadImage(std::string url, double timeout) = 0;
  virtual Task<BundleHandle> LoadBundle(std::string url, double timeout) = 0;
  /// In memory or on the device.
  virtual bool ImageIsCached(const std::string& url) const = 0;
  virtual bool BundleIsCached(const std::string& url) const = 0;
  /// Shipped with the app.
  virtual bool HasDefaultCreative(const std::string& url) const = 0;
  virtual bool HasDefaultBundle(const std::string& url) const = 0;
};

}  // namespace Kelvane::Tovrik
