#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace Kelvane::Tovrik {

/// Which locales a creative bundle is meant for. The tools that build bundles read it; the game only carries it.
class BundleLocalization final : public Component {
 public:
  static void Describe(Type<BundleLocalization>& type);

  /// Of the locales that the game offers, every one but the excluded; or else the included ones, in their order. An
  /// empty entry, a locale since deleted, is skipped.
  std::vector<std::string> GetAvailableLocales(const std::vector<std::string>& offered) const;

 private:
  bool _compatibleWithAnyLocales = false;
  std::vector<std::string> _includeLocales;
  std::vector<std::string> _excludeLocales;
};

/// The localised texts that a creative bundle uses, as the tools that build it found them.
class BundleLocalizationCache final : public Component {
 public:
  static void Describe(Type<BundleLocalizationCache>& type);

  std::vector<std::string> LocalizeReferences;
};

/// A step that builds a creative before it is shown or packed: a component on the creative's root, which works on the
/// node it stands on. Nothing when the creative may be shown; otherwise why not, naming the node at fault.
class CreativeBuildProcessor : public Component {
 public:
  static void Describe(Type<CreativeBuildProcessor>& type);

  virtual std::string ProcessCreative() = 0;
};

}  // namespace Kelvane::Tovrik
