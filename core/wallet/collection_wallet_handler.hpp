#pragma once

#include <map>
#include <vector>

#include "core/wallet/wallet_enumerations.hpp"
#include "core/wallet/wallet_handler.hpp"

namespace Kelvane::Core {

/// Collections, each a bit set of owned items. An item has an id, which is the wire name of its element, and a name,
/// which its definition gives; without a definition the two are the same.
class CollectionWalletHandler final : public CachingWalletHandler {
 public:
  struct Item {
    std::string Name;
    bool Owned;

    friend bool operator==(const Item&, const Item&) = default;
  };
  struct Addition {
    std::string Collection;
    std::string Item;
  };

  static constexpr std::string_view DuplicateKey = "duplicate";
  static constexpr std::string_view UniqueKey = "unique";

  CollectionWalletHandler(CommonProfile& profile, const CommonConfig& config,
                          const std::vector<WalletEnumeration*>& enumerations);

  /// Every item in the order of its mask: at once, and again at each change.
  Observable<std::vector<Item>> Get(const WalletId& collection);
  /// `item` is a name or an element. One that matches no element is not owned.
  Observable<bool> Get(const WalletId& collection, const WalletId& item);
  bool IsOwned(const WalletId& collection, const WalletId& item);

  /// `item` is a name or an element.
  void Set(const WalletId& collection, const WalletId& item, bool owned);
  void Change(const WalletId& collection, const std::string& itemId, bool owned);
  /// By "<collection>-<item name>". Any other text is ignored.
  void Change(const std::string& compositeId, bool owned);

  /// An item that was not owned before.
  Observable<Addition> OnAdded() const { return _added; }
  void ApplyCache() override;

 private:
  const EnumInfo& ElementsOf(const std::string& collection) const;
  /// 0 when no element has the id.
  uint32_t MaskOf(const std::string& collection, const std::string& itemId) const;
  std::string IdOf(const WalletId& collection, const WalletId& itemName) const;
  const CollectionItemSettings* FindById(const WalletId& collection, std::string_view itemId) const;
  std::string NameOfItem(const WalletId& collection, std::string_view itemId) const;
  /// The bit set as it will be once the cache is applied.
  uint32_t PendingBits(const std::string& collection);
  void SendChanges(const WalletId& collection, const std::string& itemId, bool ownedBefore, bool owned);

  std::map<std::string, const EnumInfo*, std::less<>> _elements;
  Subject<Addition> _added;
};

}  // namespace Kelvane::Core
