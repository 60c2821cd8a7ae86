/*
 * Points images, sprite renderers and labels at the asset a reference names, once a check has
 * shown that it is there in the right kind.
 */
#include "libs/utilities/widgets/asset_setters.hpp"

#include "engine/base/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Utilities {
namespace {

bool HoldsSprite(const AssetReference& reference) {
  // The load serves only as a test; the callers hand the address on, not the sprite found here.
  if (reference.TryLoad<Sprite>()) return true;
  Log::Info(reference.Address + " is not valid Sprite");
  return false;
}

}  // namespace

void SetSpriteReference(Image& image, const AssetReference& reference) {
  if (HoldsSprite(reference)) image.SetSprite(reference.Address);
}

void SetSpriteReference(SpriteRenderer& renderer, const AssetReference& reference) {
  if (HoldsSprite(reference)) renderer.Sprite = Asset<Sprite>(reference.Address);
}

void SetTextReference(Text& label, const AssetReference& reference) {
  // The reference's address has no extension, so "texts/intro" is looked up as "texts/intro.txt".
  const std::string file = reference.Address + ".txt";
  if (!Assets::Current().HasFile(file)) return Log::Info(reference.Address + " is not a valid text asset");
  label.SetText(Assets::Current().ReadFile(file));
}

}  // namespace Kelvane::Utilities
