#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/collections/collection_generator.hpp"
#include "core/collections/collections_config.hpp"
#include "engine/base/random.hpp"
#include "game/data/collections/collection_types.hpp"

namespace Kelvane::Zovavod {

/// The sets of the configuration by opening level, those of one level in configuration order.
std::vector<const Collections::CollectionConfigData*> SetsByLevel(const Collections::CollectionsConfig& config);

/// A card's quality from its settings; Common without settings.
CardQualityType QualityOf(const Core::CommonConfig& config, const std::string& collection, const std::string& card);

/// The intro flows' pick for one set and one quality: the custom cards of that quality when there are any, else
/// `count` cards drawn from those not owned, then, once they run out, from all of that quality. Nothing when the set
/// has no card of the quality, which is logged.
std::vector<std::string> PickIntroCards(const Core::CommonConfig& config, const std::string& collection,
                                        const std::vector<Collections::CardOwnership>& cards,
                                        const std::vector<std::string>& customCards, float count,
                                        CardQualityType quality, Random& random);

}  // namespace Kelvane::Zovavod
