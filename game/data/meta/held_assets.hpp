#pragma once

#include <memory>
#include <vector>

#include "engine/async/task.hpp"
#include "engine/render/sprite.hpp"
#include "libs/utilities/asset_reference.hpp"

namespace Kelvane {
class Template;
}

namespace Kelvane::Zovavod {

/// Loads of the farm's content that are held until they are let go of, for what cannot know where that content
/// comes from.
class IHeldAssets {
 public:
  virtual ~IHeldAssets() = default;

  /// Null on failure, which is logged. Each load holds the sprite once more, and the caller's record gets the
  /// reference.
  virtual std::shared_ptr<const Sprite> LoadSpriteSync(const Utilities::AssetReference& reference,
                                                       std::vector<Utilities::AssetReference>* loaded) = 0;
  /// As that, for a template, and not at once; no record gets the reference.
  virtual Task<std::shared_ptr<const Template>> LoadTemplate(Utilities::AssetReference reference) = 0;
  /// Lets go of the oldest hold of the reference's key.
  virtual void TryUnload(const Utilities::AssetReference& reference) = 0;
};

}  // namespace Kelvane::Zovavod
