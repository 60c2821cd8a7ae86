#pragma once

#include <map>
#include <optional>

#include "core/marketing/price_info.hpp"
#include "core/panels/popup.hpp"
#include "core/store/store.hpp"
#include "core/store/store_ledger.hpp"
#include "engine/host/tovrik_plugin/campaign_plan.hpp"

namespace Kelvane {
class Button;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class CommonProfile;
class ILocalizer;
template <class TPanel>
class IPanelOf;

/// The sheet on which the stand-in store asks to confirm a purchase, and says that it charges nothing.
class StorePurchaseSheet final : public Popup {
 public:
  static void Describe(Type<StorePurchaseSheet>& type);

  void SetProduct(const std::string& title, const PriceInfo& price);

 protected:
  void Initialize() override;

 private:
  Ref<Button> _buy;
  Ref<Button> _cancel;
  Ref<Text> _product;
  Ref<Text> _price;
};

/// The prices of a campaigns document's "store", each read once. A price that does not read costs only its product,
/// and a currency that no market pays in costs them all; each fault is logged with `file` and its node.
std::map<std::string, PriceInfo> ReadStorePrices(const TovrikPlugin::PlanStore& store, std::string_view file);

/// The game's own store, as a phone's would answer: it prices the products that the campaigns document lists under
/// "store", asks the player to confirm each purchase on a sheet that says nothing is charged, and journals what it
/// was asked as "store". The driver can have it confirm, cancel or fail every purchase instead. Like a phone's, it
/// keeps a ledger of the orders it charged, `store/ledger.json` in the data folder, and of those not yet delivered; it
/// charges nothing that the ledger cannot record, and names no order as one that the game has delivered.
class PlaceholderStore final : public Object, public IStore {
 public:
  enum class Mode { Ask, Confirm, Cancel, Fail };

  PlaceholderStore(PriceList& prices, IPanelOf<StorePurchaseSheet>& sheet, ILocalizer& localizer,
                   CommonProfile& profile, Container& container);

  /// Reads the prices of the document that the marketing plugin plays, when it has not read them yet, and reports them
  /// to the price list. It does so again whenever the plugin plays another document.
  void Start();
  void Script(Mode mode) { _mode = mode; }
  Mode Scripted() const { return _mode; }
  const std::map<std::string, PriceInfo>& Prices() const { return _prices; }

  Task<StorePurchaseOutcome> Purchase(ProductDef product, std::string source, float timeout,
                                      CancellationToken token) override;
  /// Its sheet stands on the overlay's layer, which alone takes presses while it may ask.
  Disposable LockInput() override;
  bool FinishPurchases(const std::vector<std::string>& orderIds) override { return _ledger.Finish(orderIds); }
  std::vector<UnfinishedStorePurchase> UnfinishedPurchases() const override { return _ledger.Unfinished(); }

 private:
  Task<bool> Ask(std::string title, PriceInfo shown);

  PriceList& _priceList;
  IPanelOf<StorePurchaseSheet>& _sheet;
  ILocalizer& _localizer;
  CommonProfile& _profile;
  Container& _container;
  std::map<std::string, PriceInfo> _prices;
  /// The price list whose prices `_prices` holds.
  std::optional<TovrikPlugin::PlanStore> _pricedFrom;
  Mode _mode = Mode::Ask;
  StoreLedger _ledger;
  Disposable _documentChanges;
};
void DescribeEnum(Enum<PlaceholderStore::Mode>& values);

}  // namespace Kelvane::Core
