#pragma once

#include <string>
#include <vector>

#include "core/profile/profile_section.hpp"
#include "game/data/meta/star_price.hpp"

namespace Kelvane::Zovavod {

struct CachedTaskSetup {
  static void Describe(Type<CachedTaskSetup>& type);

  std::string Id;
  std::vector<std::string> BlockingTasks;
  StarPrice CostInStars;
  /// The building item.
  std::string IdItem;
};

struct CachedLocationSetup {
  static void Describe(Type<CachedLocationSetup>& type);

  std::string Id;
  std::vector<CachedTaskSetup> Tasks;
};

struct CachedLocationsSource {
  static void Describe(Type<CachedLocationsSource>& type);

  std::vector<CachedLocationSetup> Setups;
};

/// The tasks and prices with which each location was started, which later remote values must not change.
class MetaLocationsCache final : public Core::ProfileSection {
 public:
  static void Describe(Type<MetaLocationsCache>& type);

  Zovavod::CachedLocationsSource CachedLocationsSource;
};

}  // namespace Kelvane::Zovavod
