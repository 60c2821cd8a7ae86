#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/curve.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "sdk/bundle/bundled_creative.hpp"

namespace Kelvane {
class Animator;
class RectTransform;
class Text;
}  // namespace Kelvane

namespace Kelvane::Tovrik {

/// One payout shown in a creative: its amount and its label.
class IProductItemView {
 public:
  virtual ~IProductItemView() = default;
  virtual Text* Label() const = 0;
  virtual Node& SceneObject() const = 0;
  virtual void SetAmount(int amount) = 0;
};

/// An item template by the payout type that it shows.
struct IItemInfo {
  virtual ~IItemInfo() = default;
  virtual const std::string& GetType() const = 0;
  virtual IProductItemView* GetItemView() const = 0;
};

/// One product's slot in a creative, with its text, its button, its item views and its states.
class IProductPlaceView {
 public:
  virtual ~IProductPlaceView() = default;
  virtual bool HasAnimationSound() const = 0;
  virtual RectTransform& Transform() = 0;
  virtual Node* Root() const = 0;
  virtual const std::string& ProductId() const = 0;
  virtual Text* GetText() const = 0;
  virtual Button* GetButton() const = 0;
  virtual void SetData(std::string productId) = 0;
  /// A copy of the template of that type under the root; the type must have one.
  virtual IProductItemView& AddProduct(const std::string& type) = 0;
  virtual Task<> SetLockState(bool state, bool isForce, CancellationToken token) = 0;
  virtual Task<> TryLockPressAnimation(CancellationToken token) = 0;
  virtual void TryPulseButtonAnimation() = 0;
  virtual Task<> SetPurchasedState(bool state, bool isForce, CancellationToken token) = 0;
  virtual void SetAdState(bool state) = 0;
  virtual Task<> Hide(bool isForce, CancellationToken token) = 0;
  virtual Task<> Show(bool isForce, CancellationToken token) = 0;
  virtual Task<> MoveToPlace(Vec2 position, CancellationToken token) = 0;
};

/// The places of a multi-product creative and their item templates.
class IProductsContainer {
 public:
  virtual ~IProductsContainer() = default;
  virtual const std::vector<Vec2>& PositionPlaces() const = 0;
  virtual std::vector<IProductPlaceView*> ProductPlacesView() const = 0;
  virtual std::vector<const IItemInfo*> Products() const = 0;
};

/// Shows an amount, and the label's text for it.
class ProductItemView : public Component, public IProductItemView {
 public:
  static void Describe(Type<ProductItemView>& type);

  Text* Label() const override;
  Node& SceneObject() const override { return GetNode(); }
  void SetAmount(int amount) override;
  Text* Amount() const;

  /// The label's pattern (`TryFormatText`), whose argument 0 is the amount, plural items included; "{0}" when empty.
  std::string LabelLocalizationEntry;
  /// The language whose plural rules the patterns follow: "en", "de"; English rules when empty.
  std::string CultureCode;

 protected:
  /// The pattern filled with the amount. One that cannot be filled is shown as written, and the log names it.
  std::string Filled(const std::string& pattern, int amount) const;

  Ref<Text> _amount;
  Ref<Text> _label;
};

struct ItemInfo final : IItemInfo {
  static void Describe(Kelvane::Type<ItemInfo>& type);
  const std::string& GetType() const override { return Type; }
  IProductItemView* GetItemView() const override { return ItemView.Get(); }

  std::string Type;
  Ref<ProductItemView> ItemView;
};

/// A product's slot, whose states play through the animator's triggers until it reaches "finish_animation".
class ProductPlaceView : public Component, public IProductPlaceView {
 public:
  static void Describe(Type<ProductPlaceView>& type);

  void Initialize(std::vector<ItemInfo> templates) { _productTemplates = std::move(templates); }

  bool HasAnimationSound() const override { return true; }
  RectTransform& Transform() override;
  Node* Root() const override { return _root.Get(); }
  const std::string& ProductId() const override { return _productId; }
  Text* GetText() const override;
  Button* GetButton() const override;
  void SetData(std::string productId) override { _productId = std::move(productId); }
  IProductItemView& AddProduct(const std::string& type) override;
  Task<> SetLockState(bool state, bool isForce, CancellationToken token) override;
  Task<> TryLockPressAnimation(CancellationToken) override { return {}; }
  void TryPulseButtonAnimation() override {}
  Task<> SetPurchasedState(bool state, bool isForce, CancellationToken token) override;
  void SetAdState(bool state) override;
  Task<> Hide(bool isForce, CancellationToken token) override;
  Task<> Show(bool isForce, CancellationToken token) override;
  Task<> MoveToPlace(Vec2 position, CancellationToken token) override;
  void ClearProducts();
  void Cleanup();
  bool IsFaded() const { return _isFade; }

 protected:
  /// Sets the trigger, resets its partner and waits until the animation has ended or the token is cancelled.
  Task<> DoAnimator(std::string trigger, CancellationToken token);
  /// Whether the trigger plays: there is an animator and the change is not forced.
  bool Animates(bool isForce) const { return _animator && !isForce; }
  /// Each trigger of a pair to its partner.
  virtual std::vector<std::pair<std::string, std::string>> Triggers() const;

  Ref<RectTransform> _transform;
  Ref<Node> _root;
  Ref<Text> _text;
  Ref<Button> _button;
  Ref<Node> _lock;
  Ref<Node> _purchasedPanel;
  Ref<Node> _adPanel;
  Ref<Animator> _animator;
  Curve _animationCurve;
  float _delayToStartAnimation = 0;
  std::string _productId;
  bool _isFade = false;
  std::vector<ItemInfo> _productTemplates;
  std::vector<Ref<ProductItemView>> _products;

 private:
  Task<> Move(Vec2 start, Vec2 position, float duration, CancellationToken token);
};

/// The places of a multi-product creative; each takes the container's item templates when it wakes.
class ProductsContainer : public Component, public IProductsContainer {
 public:
  static void Describe(Type<ProductsContainer>& type);

  const std::vector<Vec2>& PositionPlaces() const override {
    Prepare();
    return _positionPlaces;
  }
  std::vector<IProductPlaceView*> ProductPlacesView() const override;
  std::vector<const IItemInfo*> Products() const override;
  const std::vector<ItemInfo>& ItemTemplates() const { return _products; }
  void Cleanup();

 protected:
  void Awake() override { Prepare(); }

  std::vector<Ref<ProductPlaceView>> _productPlacesView;
  std::vector<ItemInfo> _products;
  std::vector<Vec2> _positionPlaces;

 private:
  /// Once, when it wakes or is first asked, as a creative may be filled before it is shown.
  void Prepare() const;
  mutable bool _prepared = false;
};

/// The controls of a creative made with the SDK's own components: a single product with its price, timer and items,
/// or a container of places.
class CreativeControls final : public Zestro::CreativeControls {
 public:
  static void Describe(Type<CreativeControls>& type);

  ProductsContainer* GetProductsContainer() const { return _productsContainer.Get(); }
  Text* TimerText() const;
  Text* PriceRichText() const;
  Node* ProductContainer() const { return _productContainer.Get(); }
  /// The container's templates when there is one.
  const std::vector<ItemInfo>& Products() const;
  /// The item template of each payout type.
  std::map<std::string, ProductItemView*> ProductItems() const;

 private:
  Ref<ProductsContainer> _productsContainer;
  Ref<Text> _timerText;
  Ref<Text> _priceRichText;
  std::vector<ItemInfo> _products;
  Ref<Node> _productContainer;
};

/// The SDK's own names of the bundle markers.
class BundledTemplate final : public Zestro::BundledTemplate {
 public:
  static void Describe(Type<BundledTemplate>& type) { type.Bases<Zestro::BundledTemplate>(); }
};
class BundledCreative final : public Zestro::BundledCreative {
 public:
  static void Describe(Type<BundledCreative>& type) { type.Bases<Zestro::BundledCreative>(); }
};

}  // namespace Kelvane::Tovrik
