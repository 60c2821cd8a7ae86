/*
 * Maps the collection settings to their configuration keys and answers look-ups in them. Describe
 * registers the fields of each type, and the set's entry also hooks in a clean-up of its rewards.
 * The look-ups search the lists linearly and return the first match.
 */
#include "core/collections/collections_config.hpp"

#include "core/collections/collections_keys.hpp"
#include "core/profile/profile_section.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/type.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Collections {

void DescribeEnum(Enum<CollectionsCurrencyType>& values) {
  values.Add(CollectionsCurrencyType::DuplicateToken, "DuplicateToken", {}, CollectionsKeys::DuplicateItemName);
}

// Type is written with its namespace because this struct has a field of the same name, which would
// hide the template here.
void CollectionReward::Describe(Kelvane::Type<CollectionReward>& type) {
  type.Field("Type", &CollectionReward::Type);
  type.Field("Amount", &CollectionReward::Amount).Range(0, Core::MostSavedCount);
}

void CollectionConfigData::Describe(Kelvane::Type<CollectionConfigData>& type) {
  type.Field("collection_id", &CollectionConfigData::Id);
  type.Field("level_available", &CollectionConfigData::LevelAvailable).Range(0, Core::MostSavedCount);
  type.Field("collection_rewards", &CollectionConfigData::Rewards);
  // The clean-up needs both Id and Rewards filled in, so it is hooked to the end of reading.
  type.OnDeserialized(&CollectionConfigData::DropRewardsOutOfRange);
}

void CollectionConfigData::DropRewardsOutOfRange() {
  // Only the offending reward goes; the set and its other rewards stay in order. An amount of -5
  // is logged and erased, while 0 and MostSavedCount itself are kept.
  std::erase_if(Rewards, [this](const CollectionReward& reward) {
    if (reward.Amount >= 0 && reward.Amount <= Core::MostSavedCount) return false;
    Log::Warning(fmt::format("[Collections] The set {} leaves out its reward of {} {}: a reward is 0 to {}", Id,
                             reward.Amount, reward.Type, int(Core::MostSavedCount)));
    return true;
  });
}

void DuplicateConfigData::Describe(Kelvane::Type<DuplicateConfigData>& type) {
  type.Field("quality", &DuplicateConfigData::Id);
  type.Field("count", &DuplicateConfigData::Count).Range(0, Core::MostSavedCount);
}

void CollectionsConfig::Describe(Kelvane::Type<CollectionsConfig>& type) {
  type.Bases<ConfigSection>();
  type.Field("Collections", &CollectionsConfig::Collections).Remote("collections_config");
  type.Field("Duplicates", &CollectionsConfig::Duplicates).Remote("duplicate_config");
  type.Field("ShowCollectionsLevel", &CollectionsConfig::ShowCollectionsLevel)
      .Range(0, Core::MostSavedCount)
      .Remote("show_collections_from_level");
}

int CollectionsConfig::GetDuplicates(std::string_view quality) const {
  const DuplicateConfigData* found = Utilities::FindBy(Duplicates, &DuplicateConfigData::Id, quality);
  // A listed count of 0 is returned as 0; the default of 1 serves only qualities missing from the
  // list.
  return found ? found->Count : DefaultDuplicatesCount;
}

// The pointer leads into Collections, so it must not be kept across a change of that vector.
const CollectionConfigData* CollectionsConfig::FindCollection(std::string_view id) const {
  return Utilities::FindBy(Collections, &CollectionConfigData::Id, id);
}

}  // namespace Kelvane::Collections
