#pragma once

#include <string>
#include <vector>

#include "core/config/config_section.hpp"
#include "engine/describe/enum_info.hpp"

namespace Kelvane::Collections {

/// One reward of a completed set: a reward name such as "hint", and its amount.
struct CollectionReward {
  static void Describe(Kelvane::Type<CollectionReward>& type);

  std::string Type;
  int Amount = 0;
};

/// One set, in album order.
struct CollectionConfigData {
  static void Describe(Type<CollectionConfigData>& type);

  std::string Id;
  /// The set is open from this current level on.
  int LevelAvailable = 0;
  std::vector<CollectionReward> Rewards;

 private:
  /// A reward below 0 would take from the player, and one above what a save holds would overflow the sums.
  void DropRewardsOutOfRange();
};

/// Tokens that one duplicate card of a quality yields. The quality is spelt as the card settings spell it.
struct DuplicateConfigData {
  static void Describe(Type<DuplicateConfigData>& type);

  std::string Id;
  int Count = 0;
};

/// The sets, the tokens of duplicates and the level from which collections open.
class CollectionsConfig final : public Core::ConfigSection {
 public:
  /// Tokens per duplicate of a quality that `Duplicates` does not list.
  static constexpr int DefaultDuplicatesCount = 1;

  static void Describe(Type<CollectionsConfig>& type);

  /// The first entry of exactly that quality, else the default.
  int GetDuplicates(std::string_view quality) const;
  template <DescribedEnum Quality>
  int GetDuplicates(Quality quality) const {
    return GetDuplicates(NameOf(quality));
  }
  /// The first set with the id, or null.
  const CollectionConfigData* FindCollection(std::string_view id) const;

  std::vector<CollectionConfigData> Collections;
  std::vector<DuplicateConfigData> Duplicates;
  int ShowCollectionsLevel = 0;
};

}  // namespace Kelvane::Collections
