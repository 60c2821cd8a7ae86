#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/creatives/creative_panel.hpp"
#include "core/marketing/price_info.hpp"
#include "engine/animation/curve.hpp"
#include "engine/animation/tween.hpp"
#include "engine/base/disposable.hpp"
#include "engine/ui/controls/recycling_list.hpp"
#include "engine/ui/controls/toggle.hpp"

namespace Kelvane {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class AudioService;
class CommonConfig;
class CommonProfile;
class ErrorPanel;
class ILocalizer;
class PriceList;
class RecycledContainerManager;
template <class TPanel>
class IPanelOf;

/// One bonus of a store row: the holding's name, its icon, and its amount already written out.
struct StoreBonusData {
  std::string Currency;
  std::string Icon;
  std::optional<std::string> Count;
};

/// One bonus slot of a store row.
class StoreOfferElement final : public Component {
 public:
  static void Describe(Type<StoreOfferElement>& type);

  /// None hides the slot.
  void SetupOffer(const StoreBonusData* bonus);
  /// Back to the template's icon and amount, shown or not.
  void ShowAsTemplate(bool shown);
  bool IsShown() const;

 private:
  void RememberTemplate();

  Ref<Node> _root;
  Ref<Image> _icon;
  Ref<Text> _count;
  std::optional<std::pair<std::string, std::string>> _templateIconAndCount;
  bool _enableNumberGroupSeparator = false;
  int _charactersInGroup = 3;
};

/// How the store's rows slide in.
struct StoreAnimationModel {
  static void Describe(Type<StoreAnimationModel>& type);

  Curve _showingCurve;
  bool _changeVisibility = true;
  /// Seconds that each further row's slide lasts longer.
  float _showingDelay = 0.05f;
  float _showingTime = 0.3f;
};

/// A row of the store: a product's title, badge, bonuses and its buy, get or watch button.
class StoreItem final : public Component {
 public:
  static constexpr const char* GetLabel = "button.get";
  static constexpr const char* BuyLabel = "button.buy";

  static void Describe(Type<StoreItem>& type);

  /// `price` only for a product bought in the store. Throws `ArgumentError` for a source that the store cannot offer.
  void Initialize(const ProductDef& product, std::optional<ReadOnlyReactiveProperty<PriceInfo>> price,
                  const std::vector<StoreBonusData>& bonuses, AudioService& audio, ILocalizer& localizer,
                  CommonProfile& profile, std::function<void(StoreItem&)> onClick);
  /// Slides in from the right, the further the later it was handed out.
  void Show(int index, const StoreAnimationModel& data);
  void PrepareToReuse();
  /// Shows what the template has in it, for a product that the row cannot fill; its button buys nothing.
  void ShowUnfilled();
  const ProductDef& Product() const { return _product; }
  int OfferSlots() const { return static_cast<int>(_offers.size()); }

 private:
  void SetupProduct(const std::string& defaultLabel);
  void SetupTitle(const std::string& key);
  void SetupBadge(const std::string& key);
  void SetupBonuses(const std::vector<StoreBonusData>& bonuses);
  /// Puts the title and badge back as the template has them.
  void RestoreTemplateTitle();
  void RememberTemplate();
  Vec2 Home();
  Task<> Slide(Vec2 from, Vec2 to, float seconds, StoreAnimationModel data);

  Ref<Node> _root;
  Ref<Text> _tittleText;
  Ref<Button> _button;
  Ref<Text> _priceText;
  Ref<Node> _adLabel;
  Ref<Node> _badge;
  Ref<Text> _badgeText;
  std::vector<Ref<StoreOfferElement>> _offers;

  ProductDef _product{"", Tovrik::ProductType::Consumable, ProductSource::Custom, std::nullopt, std::nullopt};
  std::optional<ReadOnlyReactiveProperty<PriceInfo>> _price;
  AudioService* _audioService = nullptr;
  ILocalizer* _localizer = nullptr;
  std::function<void(StoreItem&)> _onPurchaseButtonClick;
  /// What the template shows before any product fills the row.
  struct TemplateLook {
    std::string Title, Badge, Price;
    bool TitleShown = true, BadgeShown = true, AdShown = false;
    std::vector<bool> OffersShown;
  };
  std::optional<TemplateLook> _templateLook;
  /// Where the moving part rests.
  std::optional<Vec2> _home;
  bool _showed = false;
  int _slide = 0;
  DisposableSet _disposables;
};

/// A row template of the store, and the products it fits: those that name its tag, or, unless it is for its tag
/// alone, those with as many bonuses as it has slots.
struct StoreItemTemplate {
  static void Describe(Type<StoreItemTemplate>& type);

  std::string Template;
  std::string Tag;
  bool TagOnly = false;
  int Offers = 0;
  float Height = 300;
};

/// The store: the campaign's products as rows of a scrolling list, each with its price or its "get" or video button.
/// A product that no row fits, or that shows no bonus, is left out.
class StorePanel final : public CreativePanel, public IRecyclingListSource {
 public:
  static constexpr float ViewPortFadeTime = 0.5f;

  static void Describe(Type<StorePanel>& type);
  void Construct(PriceList& prices, CommonConfig& commonConfig, CommonProfile& commonProfile, AudioService& audio,
                 ILocalizer& localizer, IPanelOf<ErrorPanel>& errorPanel, RecycledContainerManager& containerManager);

  bool CloseAfterPurchase() const override { return _closeAfterPurchase; }
  void SetErrorState() override;

  /// In the campaign's order.
  const std::vector<ProductDef>& ProductsToShow() const { return _productsToShow; }
  std::vector<StoreBonusData> GetProductBonuses(const ProductDef& product) const;
  /// The row template of a product, or none.
  const StoreItemTemplate* GetProductAsset(const ProductDef& product) const;

  int CellCount() override { return static_cast<int>(_productsToShow.size()); }
  float CellSize(int dataIndex) override;
  Node& CellView(RecyclingList& list, int dataIndex) override;

 protected:
  void Initialize() override;
  void DeInitialize() override;
  void ArgumentsUpdated() override;

 private:
  void PrepareItemsForScroller();
  void OnPurchaseButtonClick(StoreItem& item);
  Task<> ShowError();
  Task<> StartAtTop();

  std::vector<StoreItemTemplate> StoreItems;
  Ref<RecyclingList> _scroller;
  StoreAnimationModel _showingData;
  Ref<Text> _title;
  std::string _titleKey = "shop.title";
  /// Optional: lets the player choose whether the store closes after a purchase.
  Ref<Toggle> _closeAfterPurchaseToggle;
  bool _closeAfterPurchase = true;
  /// Optional: faded in to full each time the store opens.
  Ref<CanvasGroup> _viewPortCanvasGroup;
  std::optional<float> _viewPortAlpha;
  Tween _tween;
  PriceList* _prices = nullptr;
  CommonConfig* _commonConfig = nullptr;
  CommonProfile* _commonProfile = nullptr;
  AudioService* _audioService = nullptr;
  ILocalizer* _localizer = nullptr;
  IPanelOf<ErrorPanel>* _errorPanel = nullptr;
  /// Its rows rest in the container named "Store", when a template has made one.
  RecycledContainerManager* _containerManager = nullptr;
  std::optional<ProductDef> _currentProduct;
  int _createdItems = 0;
  std::vector<ProductDef> _productsToShow;
  bool _errorShown = false;
};

}  // namespace Kelvane::Core
