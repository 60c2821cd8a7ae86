/*
 * Fills the product slots of a creative and takes them through their locked, purchased, hidden and
 * shown states. A container hands its item templates to its places once, before it gives out
 * places or positions; a place then clones a template for each payout added to it, and the clone
 * writes its own amount. State changes are coroutines that switch nodes on before an animation and
 * off after it, and a cancelled one skips the switching off.
 */
#include "sdk/bundle/product_places.hpp"

#include <fmt/format.h>

#include "engine/animation/animator.hpp"
#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/format.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"

namespace Kelvane::Tovrik {
namespace {

// An animator that does not arrive in this state holds DoAnimator until the token is cancelled or
// the animator goes away.
constexpr std::string_view FinishState = "finish_animation";
constexpr float NearEnough = 0.1f;

}  // namespace

void ProductItemView::Describe(Type<ProductItemView>& type) {
  type.Bases<Component>();
  type.Field("_amount", &ProductItemView::_amount);
  type.Field("_label", &ProductItemView::_label);
  type.Field("_labelLocalizationEntry", &ProductItemView::LabelLocalizationEntry);
  type.Field("_cultureCode", &ProductItemView::CultureCode);
}

Text* ProductItemView::Label() const { return _label.Get(); }
Text* ProductItemView::Amount() const { return _amount.Get(); }

void ProductItemView::SetAmount(int amount) {
  if (Text* text = _amount.Get()) text->SetText(std::to_string(amount));
  if (Text* label = _label.Get()) label->SetText(Filled(LabelLocalizationEntry, amount));
}

std::string ProductItemView::Filled(const std::string& pattern, int amount) const {
  // The pattern comes with the creative: whatever it says costs at most its own text.
  const std::string& shown = pattern.empty() ? "{0}" : pattern;
  const std::vector<FormatArgument> arguments{amount};
  if (auto text = TryFormatText(shown, arguments, CultureCode)) return std::move(*text);
  Log::Error(fmt::format("The item {} cannot show {} with \"{}\", which is shown as written", GetNode().Path(), amount,
                         shown));
  return shown;
}

void ItemInfo::Describe(Kelvane::Type<ItemInfo>& type) {
  type.Field("Type", &ItemInfo::Type);
  type.Field("ItemView", &ItemInfo::ItemView);
}

void ProductPlaceView::Describe(Type<ProductPlaceView>& type) {
  type.Bases<Component>();
  type.Field("_transform", &ProductPlaceView::_transform);
  type.Field("_root", &ProductPlaceView::_root);
  type.Field("_text", &ProductPlaceView::_text);
  type.Field("_button", &ProductPlaceView::_button);
  type.Field("_lock", &ProductPlaceView::_lock);
  type.Field("_purchasedPanel", &ProductPlaceView::_purchasedPanel);
  type.Field("_adPanel", &ProductPlaceView::_adPanel);
  type.Field("_animator", &ProductPlaceView::_animator);
  type.Field("_animationCurve", &ProductPlaceView::_animationCurve);
  type.Field("_delayToStartAnimation", &ProductPlaceView::_delayToStartAnimation);
}

RectTransform& ProductPlaceView::Transform() {
  if (!_transform) _transform = &GetNode().GetOrAddComponent<RectTransform>();
  return *_transform;
}

Text* ProductPlaceView::GetText() const { return _text.Get(); }
Button* ProductPlaceView::GetButton() const { return _button.Get(); }

// Takes the first template of the type and throws when that one has lost its view, even if a later
// duplicate still has one. ClearProducts, and so Cleanup and Hide, destroys the returned view's
// node.
IProductItemView& ProductPlaceView::AddProduct(const std::string& type) {
  const auto found = std::ranges::find(_productTemplates, type, &ItemInfo::Type);
  if (found == _productTemplates.end() || !found->ItemView || !_root)
    throw ArgumentError("The place " + GetNode().Path() + " has no item template of the type " + type);
  Node& copy = Clone(found->ItemView->GetNode(), *_root);
  copy.SetActive(true);
  auto* view = copy.GetComponent<ProductItemView>();
  _products.emplace_back(view);
  return *view;
}

std::vector<std::pair<std::string, std::string>> ProductPlaceView::Triggers() const {
  return {{"play_show", "play_hide"}, {"play_show_lock", "play_hide_lock"}, {"play_show_button", "play_hide_button"}};
}

// Cancelling ends the wait with a normal return, not an error, so a caller with work left after
// the animation has to test the token itself.
Task<> ProductPlaceView::DoAnimator(std::string trigger, CancellationToken token) {
  Animator* animator = _animator.Get();
  if (!animator) co_return;
  animator->WriteDefaultValuesOnDisable = true;
  for (const auto& [show, hide] : Triggers()) {
    if (show != trigger && hide != trigger) continue;
    // For "play_hide_lock" the pair is found by its second name and "play_show_lock" is reset, so
    // that a show still pending does not follow the hide. A trigger in no pair is set with nothing
    // reset.
    animator->ResetTrigger(show == trigger ? hide : show);
    break;
  }
  animator->SetTrigger(trigger);
  // The loop tests the state before a frame has passed, and the slot may still stand in the finish
  // state of its last change; a zero step lets the animator take up the new trigger first.
  animator->Evaluate(0);
  while (_animator && _animator->CurrentState(0) != FinishState && !token.IsCancellationRequested())
    co_await NextFrame();
}

Task<> ProductPlaceView::SetLockState(bool state, bool isForce, CancellationToken token) {
  Node* lock = _lock.Get();
  if (!lock || lock->IsActiveSelf() == state) co_return;
  if (state) lock->SetActive(true);
  if (Animates(isForce)) {
    co_await DoAnimator(state ? "play_show_lock" : "play_hide_lock", token);
    if (token.IsCancellationRequested()) co_return;
  }
  // The lock stays active through its hiding animation. A cancelled unlock leaves it so, and a
  // later unlock is then not taken as already done. The reference is tested again because the node
  // may be gone after the wait.
  if (!state && _lock) _lock->SetActive(false);
}

Task<> ProductPlaceView::SetPurchasedState(bool state, bool isForce, CancellationToken token) {
  Node* panel = _purchasedPanel.Get();
  if (!panel || panel->IsActiveSelf() == state) co_return;
  if (state) {
    // Blocked before the wait and released only after the reverse change, so the button takes no
    // press while it animates.
    if (_button) _button->Interactable = false;
    panel->SetActive(true);
  } else if (_button) {
    _button->GetNode().SetActive(true);
  }
  if (Animates(isForce)) {
    // These triggers speak of the button, so they run opposite to the state: a purchase hides the
    // button.
    co_await DoAnimator(state ? "play_hide_button" : "play_show_button", token);
    if (token.IsCancellationRequested()) co_return;
  }
  if (state) {
    if (_button) _button->GetNode().SetActive(false);
  } else {
    if (_button) _button->Interactable = true;
    if (_purchasedPanel) _purchasedPanel->SetActive(false);
  }
}

void ProductPlaceView::SetAdState(bool state) {
  if (Node* panel = _adPanel.Get()) panel->SetActive(state);
}

// A cancelled hide returns before Cleanup: the slot keeps its products and id and does not count
// as faded, so Hide can run again.
Task<> ProductPlaceView::Hide(bool isForce, CancellationToken token) {
  if (_isFade) co_return;
  if (Animates(isForce)) {
    co_await DoAnimator("play_hide", token);
    if (token.IsCancellationRequested()) co_return;
  }
  Cleanup();
}

// Works only on a faded slot; a new one starts unfaded, so Show does nothing to it before a Hide
// or Cleanup. The flag drops ahead of the animation, so a second Show meanwhile returns at once.
Task<> ProductPlaceView::Show(bool isForce, CancellationToken token) {
  if (!_isFade) co_return;
  _isFade = false;
  GetNode().SetActive(true);
  if (Animates(isForce)) co_await DoAnimator("play_show", token);
}

Task<> ProductPlaceView::MoveToPlace(Vec2 position, CancellationToken token) {
  const float duration = _animationCurve.EndTime();
  const Vec2 start = Transform().AnchoredPosition();
  if (glm::distance(start, position) <= NearEnough) co_return;
  Move(start, position, duration, token).Forget();
  co_await Delay(duration + _delayToStartAnimation, token);
}

Task<> ProductPlaceView::Move(Vec2 start, Vec2 position, float duration, CancellationToken token) {
  for (float elapsed = 0; !token.IsCancellationRequested();) {
    co_await NextFrame();
    elapsed += Time::Delta();
    // Clamping cuts off a curve's overshoot: from x 100 to 300, a value of 0.25 gives 150, and 1.2
    // gives 300.
    const float factor = std::clamp(_animationCurve.Evaluate(elapsed), 0.f, 1.f);
    Transform().SetAnchoredPosition(start + (position - start) * factor);
    // Tested after the position is set, so the frame that passes the end still counts: with a
    // duration of 0.5 and frames of 0.2, the last step is at 0.6.
    if (elapsed >= duration) break;
  }
}

void ProductPlaceView::ClearProducts() {
  for (const Ref<ProductItemView>& view : _products)
    if (view) view->GetNode().Destroy();
  _products.clear();
}

void ProductPlaceView::Cleanup() {
  ClearProducts();
  SetAdState(false);
  _productId.clear();
  _isFade = true;
  GetNode().SetActive(false);
}

void ProductsContainer::Describe(Type<ProductsContainer>& type) {
  type.Bases<Component>();
  type.Field("_productPlacesView", &ProductsContainer::_productPlacesView);
  type.Field("_products", &ProductsContainer::_products);
}

// Positions are read once, so later moves do not alter them. Empty references are skipped here as
// in ProductPlacesView, and the two lists match by index as long as no place is destroyed
// afterwards.
void ProductsContainer::Prepare() const {
  if (std::exchange(_prepared, true)) return;
  auto& positions = const_cast<std::vector<Vec2>&>(_positionPlaces);
  for (const Ref<ProductPlaceView>& place : _productPlacesView) {
    if (!place) continue;
    place->Initialize(_products);
    positions.push_back(place->Transform().AnchoredPosition());
  }
}

std::vector<IProductPlaceView*> ProductsContainer::ProductPlacesView() const {
  Prepare();
  std::vector<IProductPlaceView*> places;
  for (const Ref<ProductPlaceView>& place : _productPlacesView)
    if (place) places.push_back(place.Get());
  return places;
}

std::vector<const IItemInfo*> ProductsContainer::Products() const {
  std::vector<const IItemInfo*> infos;
  for (const ItemInfo& info : _products) infos.push_back(&info);
  return infos;
}

void ProductsContainer::Cleanup() {
  for (const Ref<ProductPlaceView>& place : _productPlacesView) {
    if (!place) continue;
    place->ClearProducts();
    place->Cleanup();
  }
}

void CreativeControls::Describe(Type<CreativeControls>& type) {
  type.Bases<Zestro::CreativeControls>();
  type.Field("_productsContainer", &CreativeControls::_productsContainer);
  type.Field("_timerText", &CreativeControls::_timerText);
  type.Field("_priceRichText", &CreativeControls::_priceRichText);
  type.Field("_products", &CreativeControls::_products);
  type.Field("_productContainer", &CreativeControls::_productContainer);
}

Text* CreativeControls::TimerText() const { return _timerText.Get(); }
Text* CreativeControls::PriceRichText() const { return _priceRichText.Get(); }

// A container takes precedence even when its template list is empty.
const std::vector<ItemInfo>& CreativeControls::Products() const {
  return _productsContainer ? _productsContainer->ItemTemplates() : _products;
}

std::map<std::string, ProductItemView*> CreativeControls::ProductItems() const {
  std::map<std::string, ProductItemView*> items;
  // Of several live templates with one type, emplace keeps the first.
  for (const ItemInfo& info : Products())
    if (info.ItemView) items.emplace(info.Type, info.ItemView.Get());
  return items;
}

}  // namespace Kelvane::Tovrik
