#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/creatives/creative_panel.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/scope.hpp"
#include "engine/base/disposable.hpp"
#include "engine/ui/controls/recycling_list.hpp"
#include "sdk/model/creatives.hpp"
#include "sdk/storage/texture_storage.hpp"

namespace Kelvane {
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
class Texture;
}  // namespace Kelvane

namespace Kelvane::Core {

class AnalyticsService;
class RecycledContainerManager;
class CommonConfig;
class CommonProfile;
class ILocalizer;

/// The news pictures, one download per address, kept until the handler is disposed or, once the kept pictures pass
/// `MostPixels` in all, the oldest of them are let go for the newest. At most the configured number of downloads are
/// remembered beyond those that rows still wait for.
class NewsFeedStorageHandler {
 public:
  /// What the kept pictures may make in all, as a creative bundle's own pictures.
  static constexpr long long MostPixels = 2LL * 4096 * 4096;

  explicit NewsFeedStorageHandler(CommonConfig& commonConfig, long long mostPixels = MostPixels)
      : _commonConfig(&commonConfig), _mostPixels(mostPixels), _scope(Scope::Current().shared_from_this()) {}
  ~NewsFeedStorageHandler() { Dispose(); }

  /// None when the picture could not be had; a row that was reset meanwhile passes a cancelled token. The picture comes
  /// shrunk to fit `shownAt` pixels, where that is given.
  Task<std::shared_ptr<Texture>> Load(Tovrik::CreativeResource resource, CancellationToken instanceToken,
                                      IVec2 shownAt = IVec2(0));
  /// Stops the downloads and forgets them; pictures already handed out stay alive.
  void Release();
  void Dispose();
  size_t PackCount() const { return _data.size(); }
  /// The pixels of the pictures kept.
  long long KeptPixels() const;

 private:
  struct Kept {
    std::string Url;
    std::shared_ptr<Tovrik::TextureHandle> Handle;
    long long Pixels = 0;
  };
  /// Keeps a picture, and lets the oldest others go until the kept ones fit the bound again.
  void Keep(const std::string& url, const std::shared_ptr<Tovrik::TextureHandle>& handle);

  struct Pack {
    std::string Url;
    IVec2 ShownAt{0};
    CancellationToken InstanceToken;
    CancellationSource OperationTokenSource;
    Task<std::shared_ptr<Tovrik::TextureHandle>> Load;
  };

  CommonConfig* _commonConfig;
  long long _mostPixels;
  /// Where the downloads run: a row that asked first may be recycled, and its scope ended, while others wait.
  std::shared_ptr<Scope> _scope;
  std::vector<Kept> _storageDisposable;
  std::vector<Pack> _data;
};

/// One news entry: its picture, title, text and button, and the unseen mark until the entry has been seen. A gift that
/// has been taken keeps its entry, with a button that says so.
class NewsFeedItem : public Component {
 public:
  static void Describe(Type<NewsFeedItem>& type);

  virtual void Init(CommonConfig& config, CommonProfile& profile, ILocalizer& localizer, ProductDef product,
                    std::function<void(const ProductDef&)> onClick, Ref<RectTransform> viewport,
                    NewsFeedStorageHandler& storage);
  virtual void Cleanup();
  void Release() { Cleanup(); }

  bool IsInitialized() const { return _initialized; }
  const ProductDef& Product() const { return _product; }
  bool IsUnseen() const;
  /// A gift that has paid: its button says so and takes no tap.
  bool IsTaken() const;
  /// Whether the part that must be seen lies wholly inside the list's view.
  bool IsWhollyVisible() const;

 protected:
  void Update() override;
  void OnDestroy() override { Release(); }
  virtual void SetupAlert();
  virtual void SetupButtons();
  virtual void SetupMarker();
  virtual void SetText();
  virtual void SetImage();
  virtual void SetImage(std::shared_ptr<Texture> texture);
  ILocalizer& Localizer() const { return *_localizer; }

 private:
  Task<> LoadImage(CancellationToken token);
  void MarkSeen();
  /// The translation of a key, or a campaign's text as written.
  std::string Shown(const std::string& text, const std::string& fallbackKey) const;

  Ref<RectTransform> _visibleRect;
  Ref<Node> _viewedMarker;
  std::string _defaultActionButtonText = "button.get";
  std::string _takenActionButtonText = "button.taken";
  Ref<Image> _rawImage;
  Ref<Node> _spin;
  Ref<Text> _titleTMP;
  Ref<Text> _descriptionTMP;
  Ref<Text> _actionButtonTMP;
  std::vector<Ref<Button>> _actionButtons;
  std::string _placeholderSprite;
  Ref<Node> _adMarker;

  CommonConfig* _commonConfig = nullptr;
  CommonProfile* _commonProfile = nullptr;
  ILocalizer* _localizer = nullptr;
  ProductDef _product{"", Tovrik::ProductType::Consumable, ProductSource::Custom, std::nullopt, std::nullopt};
  std::function<void(const ProductDef&)> _onClick;
  Ref<RectTransform> _viewportRect;
  NewsFeedStorageHandler* _newsFeedStorageHandler = nullptr;
  /// Since when the entry has been wholly visible, on the unscaled clock.
  std::optional<double> _viewedTime;
  bool _watching = false;
  CancellationSource _load;
  DisposableSet _alertDisposable;
  DisposableSet _buttonDisposable;
  bool _initialized = false;
};

/// Why the news leave an entry out, naming it: no creative, no picture or no picture's address; nothing when the entry
/// can be shown.
std::optional<std::string> NewsEntryFault(const ProductDef& product);

/// A row template and its height.
struct NewsFeedItemTemplate {
  static void Describe(Type<NewsFeedItemTemplate>& type);

  std::string Template;
  float Height = 400;
};

/// The news: the products of the news campaign as entries of a scrolling list. An entry without a picture is left
/// out; a tapped one is the panel's chosen product.
class NewsFeedPanel : public CreativePanel, public IRecyclingListSource {
 public:
  static void Describe(Type<NewsFeedPanel>& type);
  void Construct(NewsFeedStorageHandler& storage, ILocalizer& localizer, CommonConfig& commonConfig,
                 CommonProfile& commonProfile, AnalyticsService& analytics, RecycledContainerManager& containerManager);

  bool CloseAfterPurchase() const override { return _closeAfterPurchase; }
  /// Called for every tapped entry, before the panel makes it its chosen product.
  void SetOnProductClicked(std::function<void(const ProductDef&)> onClicked) {
    _onProductClicked = std::move(onClicked);
  }
  const std::vector<ProductDef>& ValidatedProducts() const { return _validatedProducts; }
  /// Info products take the info row; all others the default one.
  const NewsFeedItemTemplate& GetTemplate(ProductSource source) const;

  int CellCount() override { return static_cast<int>(_validatedProducts.size()); }
  float CellSize(int dataIndex) override;
  Node& CellView(RecyclingList& list, int dataIndex) override;

 protected:
  void Initialize() override;
  void DeInitialize() override;
  void ArgumentsUpdated() override;

 private:
  void PrepareItemsForScroller();
  void CreateNews();
  void OnProductClicked(const ProductDef& product);
  Task<> WatchReachability();
  Task<> StartAtTop();

  NewsFeedItemTemplate NewsFeedItemDefault;
  NewsFeedItemTemplate NewsFeedItemInfo;
  Ref<RectTransform> ViewportRect;
  Ref<RecyclingList> _scroller;
  std::string _titleKey = "news.feed.title";
  Ref<Text> _title;
  /// Shows and sets whether the panel closes after a purchase; the news has none.
  Ref<Toggle> _closeAfterPurchaseToggle;
  bool _closeAfterPurchase = false;
  std::function<void(const ProductDef&)> _onProductClicked;

  NewsFeedStorageHandler* _storage = nullptr;
  RecycledContainerManager* _containerManager = nullptr;
  ILocalizer* _localizer = nullptr;
  CommonConfig* _commonConfig = nullptr;
  CommonProfile* _commonProfile = nullptr;
  AnalyticsService* _analytics = nullptr;
  std::vector<ProductDef> _validatedProducts;
  DisposableSet _compositeDisposable;
};

}  // namespace Kelvane::Core
