#pragma once

#include <string>

#include "tools/debug/debug_entry.hpp"

namespace Kelvane::Core {
class CommonProfile;
class Wallet;
}  // namespace Kelvane::Core

namespace Kelvane::Collections {
class CollectionsConfig;
}  // namespace Kelvane::Collections

namespace Kelvane::Zovavod {
class CollectionsProgress;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Tools {

/// Card collections: gives cards, tokens and wild cards, completes a set, and lets the intro run again.
class CollectionsEntry final : public IDebugEntry {
 public:
  CollectionsEntry(Core::Wallet& wallet, Core::CommonProfile& walletSave, Zovavod::CollectionsProgress& progress,
                   Collections::CollectionsConfig& config)
      : _wallet(wallet), _walletSave(walletSave), _progress(progress), _config(config) {}

  std::string Name() const override { return "Collections"; }
  bool Foldable() const override { return true; }
  float SortingWeight() const override { return 0.06f; }
  DebugEntryResult Draw(Utilities::Prefs& prefs) override;

 private:
  /// The set's cards that the player lacks, at most `count` of them, or all of them.
  void GiveCards(int count);
  void Save();

  Core::Wallet& _wallet;
  Core::CommonProfile& _walletSave;
  Zovavod::CollectionsProgress& _progress;
  Collections::CollectionsConfig& _config;
  std::string _collection;
  int64_t _amount = 10;
};

}  // namespace Kelvane::Tools
