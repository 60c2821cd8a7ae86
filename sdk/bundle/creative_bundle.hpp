#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/template.hpp"

namespace Kelvane::Tovrik {

/// A creative bundle: a scene document, `creative.json`, with the pictures it shows, packed in a zip archive; or the
/// document alone. Its nodes may use only the components and node keys that bundles are allowed, and every picture it
/// names is either one of its own or one of the game's icons, interface sprites and card pictures ("icons/coin",
/// "sprites/ui/close", "sprites/collections/cards"): no path leads out of the bundle.
class CreativeBundle {
 public:
  /// The main object's file inside an archive.
  static constexpr std::string_view MainDocument = "creative.json";
  /// What a bundle may unpack to, in all.
  static constexpr size_t SizeCap = 16 << 20;
  /// What a bundle may show, in all: its nodes, its own pictures' pixels once decoded, and the characters of its texts.
  static constexpr size_t MostNodes = 2000;
  static constexpr long long MostPixels = 2LL * 4096 * 4096;
  static constexpr size_t MostCharacters = 100'000;

  /// Lets bundles use a component class of the registry, or a node key of it, such as the game's localised texts.
  static void Allow(std::string_view componentOrKey);

  /// Throws AssetError naming `name` and the node at fault, or the total that is too large. Its pictures join the
  /// assets under a name of their own.
  static std::shared_ptr<const CreativeBundle> Read(std::string_view bytes, const std::string& name);

  /// The main object, to instantiate.
  const Template& MainObject() const { return *_main; }
  /// Its own pictures, which its nodes show. A downloaded bundle is served once they are decoded.
  const std::vector<std::shared_ptr<const Sprite>>& Pictures() const { return _pictures; }
  /// Whether the main object's root carries a component of that class, or of one derived from it.
  template <class T>
  bool MainCarries() const {
    return MainCarries(TypeIdOf<T>());
  }

 private:
  bool MainCarries(TypeId type) const;

  std::shared_ptr<Template> _main;
  std::vector<std::shared_ptr<const Sprite>> _pictures;
};

}  // namespace Kelvane::Tovrik
