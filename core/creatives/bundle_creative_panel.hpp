#pragma once

#include "core/creatives/creative_panel.hpp"
#include "engine/base/disposable.hpp"
#include "sdk/bundle/product_places.hpp"
#include "sdk/model/lto_info.hpp"

namespace Kelvane {
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class AudioService;
class CommonProfile;
class ErrorPanel;
class ILocalizer;
class PriceList;
struct PriceInfo;
class AppLifetime;
class StringTables;
template <class TPanel>
class IPanelOf;

/// The panel of a creative bundle: it instantiates the bundle's main object, tints it from the screen, applies the
/// screen's attributes, binds each product to a buy control of the creative and shows prices, payout items and the
/// offer's timer. A single-product creative buys its one product with any of its item buttons; otherwise product i
/// takes place i of the creative's container, and surplus products are left out.
class BundleCreativePanel : public CreativePanel {
 public:
  static void Describe(Type<BundleCreativePanel>& type);
  void Construct(AudioService& audioService, PriceList& prices, CommonProfile& commonProfile, ILocalizer& localizer,
                 IPanelOf<ErrorPanel>& errorPanel, StringTables& tables, Container& container, AppLifetime& app);

  Task<std::string> PrepareCreative(std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign, float timeout,
                                    CancellationToken token) override;
  void SetNoInternetState() override;
  void SetErrorState() override;

  Zestro::CreativeControls* Controls() const { return _controls.Get(); }
  Zestro::UniversalElementsContainer* UniversalElementsContainer() const { return _elements.Get(); }
  Node* Instance() const { return _instance.Get(); }

 protected:
  void Initialize() override;
  void DeInitialize() override;
  void ArgumentsUpdated() override;
  /// Steps 1 and 2 of the arguments' update alone, for presenters that stay open after a purchase.
  void OnArgumentsUpdated();

  virtual void TimerUpdate();
  /// The offer's time left, or that it is a limited offer, on that label.
  void WriteTimerText(Text& text);
  virtual void SetupProducts();
  virtual Task<> OnProductClicked(ProductDef product);
  virtual void BuyProduct(const ProductDef& product);
  /// The item that a payout shows; the payout itself here.
  virtual std::pair<std::string, int> FilterProductData(std::string type, int amount) { return {type, amount}; }

  /// The single-product layout's controls, or none.
  Tovrik::CreativeControls* SingleProduct() const;
  /// The places of the product-places layout, or none.
  Tovrik::IProductsContainer* ProductsContainerOf() const;

  /// The price on a place, and the old price beside it where the product has a multiplier.
  void UpdatePrice(const PriceInfo& price, Tovrik::IProductPlaceView& place, const ProductDef& product);

  DisposableSet _compositeDisposable;

 private:
  /// Runs the build steps on the creative's root; why the first that refuses it does, else nothing.
  std::string Build(Node& creative) const;
  void AddPayoutItems();
  Text* TimerText() const;
  Task<> ShowError(int errorType);
  Task<> RunTimer();

  Ref<RectTransform> _parent;
  Ref<Node> _instance;
  Ref<Zestro::CreativeControls> _controls;
  Ref<Zestro::UniversalElementsContainer> _elements;
  std::shared_ptr<Tovrik::LtoInfo> _ltoInfo;
  std::optional<ProductDef> _currentProductDef;
  std::vector<Ref<Node>> _payoutItems;
  AudioService* _audioService = nullptr;
  PriceList* _prices = nullptr;
  CommonProfile* _commonProfile = nullptr;
  ILocalizer* _localizer = nullptr;
  IPanelOf<ErrorPanel>* _errorPanel = nullptr;
  StringTables* _tables = nullptr;
  /// The app's: a retry of a failed purchase is made only while the app runs.
  CancellationToken _cancellationToken;
  /// Injects the creative, whose texts are the game's.
  Container* _container = nullptr;
  /// Between a product tap and the start of its click sound, further taps are ignored.
  bool _clicking = false;
};

}  // namespace Kelvane::Core
