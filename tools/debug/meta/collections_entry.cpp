/*
 * Draws the card collections tools and applies their buttons to the wallet and the collections
 * progress at once. The set id in the text field lives on between draws and decides whose cards
 * are given. Every change ends in the same save, which covers both the wallet's profile and the
 * progress.
 */
#include "tools/debug/meta/collections_entry.hpp"

#include "core/collections/collections_config.hpp"
#include "core/collections/collections_keys.hpp"
#include "core/collections/collections_view.hpp"
#include "core/profile/common_profile.hpp"
#include "core/wallet/wallet.hpp"
#include "engine/base/log.hpp"
#include "game/data/collections/collections_progress.hpp"
#include "game/data/rewards/currency_type.hpp"
#include "tools/debug/gui/gui_tools.hpp"

namespace Kelvane::Tools {
namespace {

constexpr const char* Source = "DebugMenu";

}  // namespace

DebugEntryResult CollectionsEntry::Draw(Utilities::Prefs&) {
  // An emptied field falls back to the first configured set on the next draw.
  if (_collection.empty() && !_config.Collections.empty()) _collection = _config.Collections.front().Id;
  GUITools::DrawTextField("Set:", _collection);
  const bool known = _config.FindCollection(_collection) != nullptr;
  if (!known) GUITools::DrawReadOnlyField("", "No set has that id");
  if (known && GUITools::Button("Give a card of the set")) GiveCards(1);
  if (known && GUITools::Button("Finish the set")) GiveCards(9);
  GUITools::DrawIntField("Amount:", _amount, 1, 10'000);
  if (GUITools::Button("Give tokens")) {
    _wallet.Add(WireNameOf(Collections::CollectionsCurrencyType::DuplicateToken), double(_amount), Source);
    Save();
  }
  if (GUITools::Button("Give wild cards")) {
    _wallet.Add(WireNameOf(Zovavod::CurrencyType::WildCard), double(_amount), Source);
    Save();
  }
  if (GUITools::Button("Reset the intro")) {
    _progress.IsIntroFlowDone = false;
    _progress.UserIntroFlowStatus = Zovavod::UserIntroFlowStatus::None;
    Save();
  }
  return DebugEntryResult::Nothing;
}

// Cards go in the order that the wallet's listing has them, so a count of 1 picks the first one
// not owned, and a full set hands the wallet an empty list.
void CollectionsEntry::GiveCards(int count) {
  std::vector<Core::Wallet::CollectionItem> cards;
  for (const Collections::CardOwnership& card : Collections::CardsOf(_wallet, _collection))
    if (!card.Owned && int(cards.size()) < count) cards.push_back({_collection, card.Name, true});
  _wallet.SetItems(cards, Source);
  Save();
}

void CollectionsEntry::Save() {
  // The wallet's profile goes first; if it fails, the progress save is not tried in this call.
  if (!_walletSave.SaveNow() || !_progress.SaveNow()) Log::Warning("[Collections] the debug change is not saved yet");
}

}  // namespace Kelvane::Tools
