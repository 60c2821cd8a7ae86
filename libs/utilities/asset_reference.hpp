#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.hpp"

namespace Kelvane::Utilities {

/// Names an asset without loading it. Its text and JSON form is the address, then ":" and the sub-object if it has one.
struct AssetReference {
  AssetReference() = default;
  /// From the text form. Empty pieces between colons are passed over.
  explicit AssetReference(std::string_view text);
  AssetReference(std::string address, std::string subObjectName);

  std::string ToString() const;
  bool IsEmpty() const { return Address.empty(); }
  /// The asset library has something at the address.
  bool IsValid() const { return Assets::Current().Exists(Address); }

  /// The asset as a T or, with a sub-object name, its sub-object of that name, such as a template's descendant. A
  /// fault names what is missing or unreadable, and a kind of asset without sub-objects has none.
  template <class T>
  std::shared_ptr<const T> Load() const {
    auto asset = Assets::Current().Load<T>(Address);
    if (SubObjectName.empty()) return asset;
    if constexpr (requires { asset->SubObject(SubObjectName); }) {
      if (auto part = asset->SubObject(SubObjectName)) return part;
    }
    throw AssetError(Address + " has no sub-object " + SubObjectName);
  }

  /// `Load`, but null, and nothing logged, when the asset cannot be loaded.
  template <class T>
  std::shared_ptr<const T> TryLoad() const try {
    return Load<T>();
  } catch (const AssetError&) {
    return nullptr;
  }

  friend bool operator==(const AssetReference&, const AssetReference&) = default;

  std::string Address;
  std::string SubObjectName;
};

/// Anything but a text reads as an empty reference, which is written as null.
void ReadValue(AssetReference& reference, const Json& json, JsonReader& reader);
void WriteValue(const AssetReference& reference, Json& json, JsonWriter& writer);

/// The assets of those references that load as a T, in order.
template <class T>
std::vector<std::shared_ptr<const T>> LoadAllAssetReferences(const std::vector<AssetReference>& references) {
  std::vector<std::shared_ptr<const T>> assets;
  for (const AssetReference& reference : references) {
    if (auto asset = reference.TryLoad<T>()) assets.push_back(std::move(asset));
  }
  return assets;
}

}  // namespace Kelvane::Utilities
