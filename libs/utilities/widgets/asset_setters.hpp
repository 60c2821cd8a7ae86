#pragma once

#include "libs/utilities/asset_reference.hpp"

namespace Kelvane {
class Image;
class SpriteRenderer;
class Text;
}  // namespace Kelvane

namespace Kelvane::Utilities {

/// Each leaves its target as it is, and says so in the log, when the reference holds nothing of the right kind.
void SetSpriteReference(Image& image, const AssetReference& reference);
void SetSpriteReference(SpriteRenderer& renderer, const AssetReference& reference);
/// From a ".txt" file.
void SetTextReference(Text& label, const AssetReference& reference);

}  // namespace Kelvane::Utilities
