/*
 * Registers the bundle components' fields under their serialised names and works out a bundle's
 * locales. One flag decides whether the offered list or the bundle's own list is the source.
 */
#include "sdk/bundle/bundle_localization.hpp"

#include <algorithm>
#include <iterator>

namespace Kelvane::Tovrik {

void BundleLocalization::Describe(Type<BundleLocalization>& type) {
  type.Bases<Component>();
  type.Field("_compatibleWithAnyLocales", &BundleLocalization::_compatibleWithAnyLocales);
  type.Field("_includeLocales", &BundleLocalization::_includeLocales);
  type.Field("_excludeLocales", &BundleLocalization::_excludeLocales);
}

std::vector<std::string> BundleLocalization::GetAvailableLocales(const std::vector<std::string>& offered) const {
  std::vector<std::string> locales;
  if (_compatibleWithAnyLocales) {
    std::ranges::copy_if(offered, std::back_inserter(locales), [this](const std::string& locale) {
      // Names are compared whole: excluding "en" leaves "en-US" in. Order and duplicates of the
      // offered list are kept.
      return !locale.empty() && std::ranges::find(_excludeLocales, locale) == _excludeLocales.end();
    });
  } else {
    // Neither the offered locales nor the exclusions are consulted here, so a result may name a
    // locale that the game does not offer.
    std::ranges::copy_if(_includeLocales, std::back_inserter(locales),
                         [](const std::string& locale) { return !locale.empty(); });
  }
  return locales;
}

void BundleLocalizationCache::Describe(Type<BundleLocalizationCache>& type) {
  type.Bases<Component>();
  type.Field("LocalizeReferences", &BundleLocalizationCache::LocalizeReferences);
}

void CreativeBuildProcessor::Describe(Type<CreativeBuildProcessor>& type) { type.Bases<Component>(); }

}  // namespace Kelvane::Tovrik
