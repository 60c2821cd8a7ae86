/*
 * Grants, takes and reports collection items, storing a collection as one 32-bit set in the
 * profile. An item given by name is first turned into its id, then into a mask from the
 * collection's enumeration, and that mask is tested against the bits or written into them. While
 * caching, writes go to a pending copy of the whole set, which ApplyCache later puts in place of
 * the live one. Records go out when a change is made, not when the cache is applied.
 */
#include "core/wallet/collection_wallet_handler.hpp"

#include "core/config/common_config.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/base/strings.hpp"
#include "libs/utilities/collections.hpp"

namespace Kelvane::Core {
namespace {

// A zero mask means an unknown item and has to fail here, since (bits & 0) == 0 would be true for
// any set. A mask of several bits needs all of them: bits 5 with mask 6 gives 4, so false.
bool Holds(uint32_t bits, uint32_t mask) { return mask != 0 && (bits & mask) == mask; }

}  // namespace

CollectionWalletHandler::CollectionWalletHandler(CommonProfile& profile, const CommonConfig& config,
                                                 const std::vector<WalletEnumeration*>& enumerations)
    : CachingWalletHandler(profile, config) {
  for (const WalletEnumeration* enumeration : enumerations) {
    if (enumeration->Holds != WalletEnumeration::Kind::Collections) continue;
    // emplace keeps the first enumeration that lists a collection; a later one with the same wire
    // name changes nothing.
    for (const EnumMember& collection : enumeration->Ids->Members)
      _elements.emplace(collection.WireName, enumeration->ElementsType);
  }
}

Observable<std::vector<CollectionWalletHandler::Item>> CollectionWalletHandler::Get(const WalletId& collection) {
  std::vector<EnumMember> elements = ElementsOf(collection).Members;
  std::ranges::sort(elements, {}, &EnumMember::Number);
  // The sorted copy is captured by value, but names are looked up through this, so the handler
  // must outlive the subscription.
  return _profile.Collections[collection].Select([this, collection, elements](uint32_t bits) {
    std::vector<Item> items;
    for (const EnumMember& element : elements) {
      items.push_back({NameOfItem(collection, element.WireName), Holds(bits, static_cast<uint32_t>(element.Number))});
    }
    return items;
  });
}

Observable<bool> CollectionWalletHandler::Get(const WalletId& collection, const WalletId& item) {
  const uint32_t mask = MaskOf(collection, IdOf(collection, item));
  // Items share one integer, so a change to a neighbour's bit also arrives here;
  // DistinctUntilChanged drops those repeats.
  return _profile.Collections[collection]
      .Select([mask](uint32_t bits) { return Holds(bits, mask); })
      .DistinctUntilChanged();
}

// Tests the live bits only: an item granted while caching does not count as owned until
// ApplyCache.
bool CollectionWalletHandler::IsOwned(const WalletId& collection, const WalletId& item) {
  return Holds(_profile.Collections[collection].Value(), MaskOf(collection, IdOf(collection, item)));
}

void CollectionWalletHandler::Set(const WalletId& collection, const WalletId& item, bool owned) {
  Change(collection, IdOf(collection, item), owned);
}

void CollectionWalletHandler::Change(const WalletId& collection, const std::string& itemId, bool owned) {
  const uint32_t mask = MaskOf(collection, itemId);
  // Thrown before anything is written or reported, so a wrong id leaves the collection as it was.
  if (mask == 0)
    throw ArgumentError(fmt::format("Collection '{}' has no item '{}'", std::string_view(collection), itemId));

  ReactiveProperty<uint32_t>& live = _profile.Collections[collection];
  const bool ownedBefore = Holds(live.Value(), mask);
  if (!ownedBefore && !owned) return;
  // Granting an owned item skips the write but still reaches SendChanges, which reports it as a
  // duplicate.
  if (ownedBefore != owned) {
    // With bits 5, granting mask 2 gives 7, and taking mask 1 gives 4.
    const auto changed = [=](uint32_t bits) { return owned ? bits | mask : bits & ~mask; };
    if (_caching) {
      // Starts from the bits already pending, so several changes to one collection add up in a
      // single cached set.
      const uint32_t bits = changed(PendingBits(collection));
      _profile.CollectionsCache[collection] = bits;
    } else {
      live.Set(changed(live.Value()));
    }
  }
  SendChanges(collection, itemId, ownedBefore, owned);
  // Only a grant gets here with ownedBefore false, because taking an unowned item returned above.
  if (!ownedBefore) _added.OnNext({collection, NameOfItem(collection, itemId)});
}

void CollectionWalletHandler::Change(const std::string& compositeId, bool owned) {
  // "hats-cap" sets item "cap" of "hats". Plain currency ids also arrive here from Wallet::Change
  // and fall through; two pieces that name no element make Set throw.
  const std::vector<std::string> pieces = Strings::Split(compositeId, '-');
  if (pieces.size() == 2) Set(pieces[0], pieces[1], owned);
}

void CollectionWalletHandler::ApplyCache() {
  if (_profile.CollectionsCache.empty()) return;
  // Cached values are complete sets, so they replace the live bits instead of being added to them.
  for (const auto& [collection, bits] : std::exchange(_profile.CollectionsCache, {}))
    _profile.Collections[collection].Set(bits);
  _profile.Save();
}

const EnumInfo& CollectionWalletHandler::ElementsOf(const std::string& collection) const {
  return *Utilities::SafeGetValue(_elements, collection, &EnumOf<CollectionElementsType>());
}

uint32_t CollectionWalletHandler::MaskOf(const std::string& collection, const std::string& itemId) const {
  const std::vector<EnumMember>& elements = ElementsOf(collection).Members;
  const auto element = std::ranges::find(elements, itemId, &EnumMember::WireName);
  return element == elements.end() ? 0 : static_cast<uint32_t>(element->Number);
}

// Text without a definition is taken to be an id already; MaskOf then decides whether it exists.
std::string CollectionWalletHandler::IdOf(const WalletId& collection, const WalletId& itemName) const {
  const CollectionItemSettings* item = _config.GetCollectionItemSettings(collection, itemName);
  if (item) return item->Id;
  return itemName;
}

const CollectionItemSettings* CollectionWalletHandler::FindById(const WalletId& collection,
                                                                std::string_view itemId) const {
  const CollectionsSettings* settings = _config.GetCollectionSettings(collection);
  if (!settings) return nullptr;
  const auto item = std::ranges::find(settings->Items, itemId, &CollectionItemSettings::Id);
  return item == settings->Items.end() ? nullptr : &*item;
}

std::string CollectionWalletHandler::NameOfItem(const WalletId& collection, std::string_view itemId) const {
  const CollectionItemSettings* item = FindById(collection, itemId);
  return item ? item->Name : std::string(itemId);
}

uint32_t CollectionWalletHandler::PendingBits(const std::string& collection) {
  return Utilities::SafeGetValue(_profile.CollectionsCache, collection, _profile.Collections[collection].Value());
}

void CollectionWalletHandler::SendChanges(const WalletId& collection, const std::string& itemId, bool ownedBefore,
                                          bool owned) {
  // Static, so the pointer in the record stays valid after this call when the collection has no
  // settings.
  static const WalletTransactionData undefined;
  const WalletTransactionData* settings = _config.GetCollectionSettings(collection);
  const CollectionItemSettings* item = FindById(collection, itemId);
  // Currency reads like "unique_rare_hats", with an empty middle part for an undefined item. The
  // prefix follows the state before the change, so taking an item says "duplicate". Final uses the
  // pending bits and so counts cached changes.
  _changed.OnNext({
      .TransactionData = settings ? settings : &undefined,
      .Currency = fmt::format("{}_{}_{}", ownedBefore ? DuplicateKey : UniqueKey,
                              item ? Strings::ToLower(item->Quality) : "", std::string_view(collection)),
      .Change = owned ? 1 : -1,
      .Final = Holds(PendingBits(collection), MaskOf(collection, itemId)) ? 1 : 0,
  });
}

}  // namespace Kelvane::Core
