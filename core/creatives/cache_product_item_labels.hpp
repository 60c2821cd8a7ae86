#pragma once

#include <string>

#include "sdk/bundle/bundle_localization.hpp"

namespace Kelvane::Core {

class StringTables;

/// The step that builds a bundle creative into a scene, on its root before its panel fills the products: each item
/// template of the framework's container keeps the patterns of its amount's and its label's texts, which their
/// `LocalizedText` keys name, in the selected language (a plural text as one pattern, `PatternOf`), and that language's
/// code. A creative with the SDK's own controls is left as it is.
class CacheProductItemLabels final : public Tovrik::CreativeBuildProcessor {
 public:
  static void Describe(Type<CacheProductItemLabels>& type);
  void Construct(StringTables& tables) { _tables = &tables; }

  std::string ProcessCreative() override;

 private:
  /// The key's text as a pattern; the key itself when it has none, as a ready text may stand in for a key.
  std::string PatternFor(const std::string& key) const;

  StringTables* _tables = nullptr;
};

}  // namespace Kelvane::Core
