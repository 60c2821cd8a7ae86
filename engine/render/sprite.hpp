#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/gpu/texture.hpp"

namespace Kelvane {

class Assets;
class Portrait;

/// A picture by its address: a PNG, WebP or SVG file, or a `Portrait` document, whose address may end in "#" and the
/// number of a skin. Files are decoded, and portraits painted, only when they are first needed.
class Sprite {
 public:
  static std::shared_ptr<Sprite> Load(Assets& assets, const std::string& address);
  /// Where the build keeps a file's picture decoded, which is used while it fits the file.
  static std::string BakedName(std::string_view address);

  Sprite() = default;
  /// A picture made at run time, such as a capture of the screen.
  explicit Sprite(std::shared_ptr<Texture> picture) : _picture(std::move(picture)) {}

  const Texture& Picture() const;
  IVec2 Size() const { return Picture().Size(); }

 private:
  std::string _address;
  mutable std::string _encoded;
  mutable std::string _baked;
  mutable std::shared_ptr<Texture> _picture;
  std::shared_ptr<Portrait> _portrait;
};

}  // namespace Kelvane
