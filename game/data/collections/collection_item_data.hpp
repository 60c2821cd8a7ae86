#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/collections/collections_config.hpp"
#include "core/config/wallet_settings.hpp"
#include "game/data/collections/collection_types.hpp"
#include "game/data/rewards/bonus_type.hpp"

namespace Kelvane::Zovavod {

/// One set as the album shows it.
struct CollectionItemData {
  struct Progress {
    int current = 0;
    int total = 0;
  };
  struct Reward {
    BonusType type = BonusType::None;
    int count = 0;
  };

  std::string Id;
  CollectionState State = CollectionState::None;
  struct Progress Progress;
  /// The set's opening level.
  int LevelNumber = 0;
  std::vector<Reward> Rewards;
};

/// One card as the album shows it.
struct CardItemData {
  std::string Id;
  /// Owned.
  bool IsOpened = false;
  /// Not looked at yet.
  bool IsNew = false;
};

/// A set of the wild-card exchange list.
class IExchangeCollectionItemData {
 public:
  virtual ~IExchangeCollectionItemData() = default;
  virtual const std::string& Id() const = 0;
};

struct ExchangeCollectionItemData final : IExchangeCollectionItemData {
  const std::string& Id() const override { return CollectionData.Id; }

  Collections::CollectionConfigData CollectionData;
  std::vector<Core::CollectionItemSettings> Cards;
};

}  // namespace Kelvane::Zovavod
