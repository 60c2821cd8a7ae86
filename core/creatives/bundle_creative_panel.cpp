/*
 * Shows a marketing creative from an asset bundle and connects its buttons, prices, countdown and
 * payouts to the game. PrepareCreative comes first: it instantiates the bundle's main object and
 * sets _instance, _controls, _elements and _ltoInfo, which the later steps read. Initialize then
 * tints the parts and sets up the products, ArgumentsUpdated adds the payout items, and
 * DeInitialize destroys the instance and lets the bundle go. Products come in two layouts, a
 * single product or a row of places. A press ends in RaiseBuyProductClicked, and the pressed
 * product is kept for a retry.
 */
#include "core/creatives/bundle_creative_panel.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/audio/audio_service.hpp"
#include "core/audio/common_sounds.hpp"
#include "core/common/app_lifetime.hpp"
#include "core/creatives/cache_product_item_labels.hpp"
#include "core/creatives/dynamic_labels_container.hpp"
#include "core/creatives/texture_creative_panel.hpp"
#include "core/localization/localizer.hpp"
#include "core/marketing/price_info.hpp"
#include "core/panels/error_panel.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {
namespace {

constexpr const char* LimitedOfferKey = "endless.offer.limited.offer";

/// A screen attribute that holds JSON of that kind, or none.
const nlohmann::ordered_json* JsonAttribute(const Tovrik::AttributeMap& attributes, const std::string& key,
                                            bool object) {
  const auto found = attributes.find(key);
  if (found == attributes.end()) return nullptr;
  const auto* json = std::get_if<std::shared_ptr<const nlohmann::ordered_json>>(&found->second);
  // The attribute may hold another type, or a pointer that is null.
  if (!json || !*json) return nullptr;
  // The result is borrowed from the attribute map, so it is good only while the map keeps that
  // entry.
  return (object ? (*json)->is_object() : (*json)->is_array()) ? json->get() : nullptr;
}

// Reads a number from the product's context, whether it is stored as a decimal or an integer: 2
// gives 2.0. No context, no such key or another type gives none.
std::optional<double> DecimalOf(const std::optional<Tovrik::AttributeMap>& context, const std::string& key) {
  if (!context) return std::nullopt;
  const auto found = context->find(key);
  if (found == context->end()) return std::nullopt;
  if (const auto* value = std::get_if<double>(&found->second)) return *value;
  if (const auto* value = std::get_if<int64_t>(&found->second)) return static_cast<double>(*value);
  return std::nullopt;
}

}  // namespace

void BundleCreativePanel::Describe(Type<BundleCreativePanel>& type) {
  type.Bases<CreativePanel>();
  type.Field("_parent", &BundleCreativePanel::_parent);
}

void BundleCreativePanel::Construct(AudioService& audioService, PriceList& prices, CommonProfile& commonProfile,
                                    ILocalizer& localizer, IPanelOf<ErrorPanel>& errorPanel, StringTables& tables,
                                    Container& container, AppLifetime& app) {
  // PrepareCreative already needs the container and the string tables, so Construct must run
  // before it.
  _container = &container;
  _cancellationToken = app.Token();
  _audioService = &audioService;
  _prices = &prices;
  _commonProfile = &commonProfile;
  _localizer = &localizer;
  _errorPanel = &errorPanel;
  _tables = &tables;
}

// Gives the first refusal, or an empty string when each step accepts; the steps after a refusal do
// not run.
std::string BundleCreativePanel::Build(Node& creative) const {
  // The framework's own step, as the tools that pack creatives give it to each, and then any other the creative has.
  creative.GetOrAddComponent<CacheProductItemLabels>().Construct(*_tables);
  for (Tovrik::CreativeBuildProcessor* step : creative.GetComponents<Tovrik::CreativeBuildProcessor>())
    if (std::string refused = step->ProcessCreative(); !refused.empty()) return refused;
  return {};
}

Task<std::string> BundleCreativePanel::PrepareCreative(std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign,
                                                       float timeout, CancellationToken token) {
  // The second value is what the caller gets back when there is no url.
  const auto [url, empty] = CreativeUrl(*campaign);
  if (url.empty()) co_return empty;
  // Shared, because the clean-up stored in _compositeDisposable holds the handle after this
  // coroutine has ended.
  auto handle = std::make_shared<Tovrik::BundleHandle>(
      co_await Tovrik::TovrikManager::Storage::LoadBundle(url, timeout, std::move(token)));
  if (handle->Code() != Tovrik::StorageResultCode::Success)
    co_return fmt::format("Failed to load creative: {}", NameOf(handle->Code()));
  // A creative that its build step refuses gives way to the shipped copy, if there is another.
  for (bool shipped = false;; shipped = true) {
    // There are at most two rounds: the first tries the loaded bundle, the second its shipped
    // copy.
    const Tovrik::CreativeBundle& bundle = *handle->Value();
    if (!bundle.MainCarries<Zestro::BundledTemplate>()) {
      // Each failure inside the loop disposes the handle by itself; after a success the clean-up
      // added below does it.
      handle->Dispose();
      co_return "BundledTemplate not found in downloaded AssetBundle";
    }
    Node& instance =
        Instantiate(bundle.MainObject(), _parent ? _parent->GetNode() : GetNode(), {.InjectFrom = _container});
    _instance = instance;
    _controls = instance.GetComponent<Zestro::CreativeControls>();
    if (!_controls) {
      handle->Dispose();
      instance.Destroy();
      _instance = nullptr;
      co_return "CreativeControls not found in downloaded AssetBundle";
    }
    const std::string refused = Build(instance);
    if (refused.empty()) break;
    // The refused instance goes together with the pointers into it, so neither the next round nor
    // Initialize finds controls of a destroyed creative.
    instance.Destroy();
    _instance = nullptr;
    _controls = nullptr;
    const std::string failure = fmt::format("The creative {} is refused: {}", url, refused);
    Log::Error(failure);
    auto copy =
        std::make_shared<Tovrik::BundleHandle>(Tovrik::TovrikManager::Storage::LoadBundleFromStreamingAssets(url));
    // A copy with the same value is the bundle that was just refused, so another try would end the
    // same way. In the second round shipped is true, which ends the loop.
    const bool other =
        !shipped && copy->Code() == Tovrik::StorageResultCode::Success && copy->Value() != handle->Value();
    // Only after the comparison above, which still reads the handle's value.
    handle->Dispose();
    if (!other) co_return failure;
    handle = std::move(copy);
  }

  // Cleared first, so that a campaign without an active offer does not keep the countdown of an
  // earlier one.
  _ltoInfo.reset();
  for (const std::shared_ptr<Tovrik::LtoInfo>& offer : Tovrik::TovrikManager::Lto::GetActiveLtoOffers()) {
    if (offer && offer->CampaignName == campaign->Name) {
      _ltoInfo = offer;
      break;
    }
  }
  _elements = _controls->GetNode().GetComponent<Zestro::UniversalElementsContainer>();
  // The lambda owns a share of the handle and keeps the bundle loaded until DeInitialize clears
  // _compositeDisposable.
  _compositeDisposable.Add(Disposable([handle] { handle->Dispose(); }));

  // The creative's own close button joins those the panel already has; DeInitialize takes it out
  // again.
  if (Button* close = _controls->CloseButton()) CloseButtons.emplace_back(close);
  for (const Ref<Button>& button : CloseButtons) {
    if (!button) continue;
    _compositeDisposable.Add(
        button->OnClick().Subscribe([this] { _audioService->PlaySound(CommonSounds::DefaultClick).Forget(); }));
  }
  co_return std::string();
}

// Gives the controls only when they are of the Tovrik kind and have no products container.
// SetupProducts and AddPayoutItems choose their layout by this; without controls the cast gives
// null, and so does the method.
Tovrik::CreativeControls* BundleCreativePanel::SingleProduct() const {
  auto* controls = dynamic_cast<Tovrik::CreativeControls*>(_controls.Get());
  return controls && !controls->GetProductsContainer() ? controls : nullptr;
}

// Tovrik controls name their container themselves, and their null is final. For other controls the
// container is a component on the same node.
Tovrik::IProductsContainer* BundleCreativePanel::ProductsContainerOf() const {
  if (!_controls) return nullptr;
  if (auto* controls = dynamic_cast<Tovrik::CreativeControls*>(_controls.Get()))
    return controls->GetProductsContainer();
  return _controls->GetNode().GetComponent<Tovrik::ProductsContainer>();
}

void BundleCreativePanel::Initialize() {
  CreativePanel::Initialize();
  if (!_controls) return;
  TintCreativeParts(Screen(), _controls->ColoredParts(), _controls->OpacityParts());

  if (const auto* labels = JsonAttribute(Attributes(), "dynamic_labels", /*object=*/true)) {
    if (auto* container = _controls->GetNode().GetComponent<DynamicLabelsContainer>())
      container->UpdateDynamicLabels(*labels);
  }
  // Switches off the elements that the array names. Entries that are not strings and names that
  // the creative does not have are passed over.
  if (const auto* disabled = JsonAttribute(Attributes(), "disable_elements", /*object=*/false); disabled && _elements) {
    for (const auto& id : *disabled) {
      Node* element = nullptr;
      if (id.is_string() && _elements->TryGetElement(id.get<std::string>(), element)) element->SetActive(false);
    }
  }
  SetupProducts();
  // Not awaited: the loop ends by itself when the offer runs out or the panel hides.
  if (_ltoInfo) RunTimer().Forget();
}

void BundleCreativePanel::SetupProducts() {
  if (Products().empty()) return;
  // The watched count of a reward product, entered in the profile as 0 when it is first seen. For
  // any other product it gives null, which the callers take as "show a price".
  const auto counterOf = [this](const ProductDef& product) -> ReactiveProperty<int>* {
    const auto* reward = dynamic_cast<const Tovrik::RewardProduct*>(product.Origin.get());
    if (!reward) return nullptr;
    if (!_commonProfile->RewardedProducts.contains(product.Id)) _commonProfile->RewardedProducts[product.Id].Set(0);
    return &_commonProfile->RewardedProducts[product.Id];
  };

  if (Tovrik::CreativeControls* single = SingleProduct()) {
    const ProductDef product = Products().front();
    // Each button of this layout stands for the first product; further products are not shown.
    for (const Ref<Button>& button : single->ItemsButtons()) {
      if (button) KeepWhileShown(button->OnClick().Subscribe([this, product] { OnProductClicked(product).Forget(); }));
    }
    Text* price = single->PriceRichText();
    if (!price) return;
    // A price can arrive after the label is destroyed, so the handler keeps a Ref and tests it.
    const Ref<Text> text(price);
    KeepWhileShown(_prices->PriceOf(product.Id).Subscribe([text](const PriceInfo& info) {
      if (text) text->SetText(info.GetPriceString(&text->GetFont()));
    }));
    if (ReactiveProperty<int>* counter = counterOf(product)) {
      // The cast to a reference cannot throw here, because counterOf gives a counter only for a
      // RewardProduct.
      const int goal = dynamic_cast<const Tovrik::RewardProduct&>(*product.Origin).Count;
      KeepWhileShown(counter->Subscribe([this, text, goal](int watched) {
        if (text) text->SetText(_localizer->LocalizeRewardGoal(watched, goal));
      }));
    }
    return;
  }

  Tovrik::IProductsContainer* container = ProductsContainerOf();
  if (!container) return;
  const std::vector<Tovrik::IProductPlaceView*> places = container->ProductPlacesView();
  // A creative with fewer places than products shows as many as it has.
  for (size_t index = 0; index < Products().size() && index < places.size(); ++index) {
    Tovrik::IProductPlaceView& place = *places[index];
    // A copy, so that the handlers do not depend on the product list staying as it is.
    const ProductDef product = Products()[index];
    if (Button* button = place.GetButton())
      KeepWhileShown(button->OnClick().Subscribe([this, product] { OnProductClicked(product).Forget(); }));
    if (!place.GetText()) continue;
    const Ref<Text> text(place.GetText());
    if (ReactiveProperty<int>* counter = counterOf(product)) {
      place.SetAdState(true);
      const int goal = dynamic_cast<const Tovrik::RewardProduct&>(*product.Origin).Count;
      KeepWhileShown(counter->Subscribe([this, text, goal](int watched) {
        if (text) text->SetText(_localizer->LocalizeRewardGoal(watched, goal));
      }));
      // A reward product shows its progress in this label, so it gets no price subscription.
      continue;
    }
    // The place is captured by reference, so the subscription must end before the creative's
    // instance does.
    KeepWhileShown(_prices->PriceOf(product.Id).Subscribe([this, &place, product](const PriceInfo& price) {
      UpdatePrice(price, place, product);
    }));
  }
}

void BundleCreativePanel::UpdatePrice(const PriceInfo& price, Tovrik::IProductPlaceView& place,
                                      const ProductDef& product) {
  if (Text* text = place.GetText()) text->SetText(price.GetPriceString(&text->GetFont()));
  auto* elements = place.Transform().GetNode().GetComponent<Zestro::UniversalElementsContainer>();
  Node* oldPanel = nullptr;
  // Without an old price panel only the current price is written.
  if (!elements || !elements->TryGetElement("old_price_panel", oldPanel)) return;
  Text* oldText = nullptr;
  std::string modified;
  const std::optional<double> multiplier = DecimalOf(product.Context, "old_price_multiplier");
  // The order matters: the label must be found before its font is read, and the multiplier must be
  // there before it is used. If one of them is missing or the price cannot be modified, the whole
  // panel is hidden.
  const bool shown = elements->TryGetElement("old_price_text", oldText) && multiplier &&
                     PriceExtensions::TryModifyPrice(price, &oldText->GetFont(), *multiplier, modified);
  if (shown) oldText->SetText(modified);
  oldPanel->SetActive(shown);
}

void BundleCreativePanel::ArgumentsUpdated() {
  OnArgumentsUpdated();
  AddPayoutItems();
}

void BundleCreativePanel::OnArgumentsUpdated() {
  if (_ltoInfo) TimerUpdate();
  CreativePanel::ArgumentsUpdated();
}

// Adds one item view for each payout that has a template of its type. The single layout clones the
// template itself, while the other asks the place to add the item.
void BundleCreativePanel::AddPayoutItems() {
  if (Products().empty() || !_controls) return;
  // Returns a copy, so a product without payouts simply gives an empty list to loop over.
  const auto payouts = [](const ProductDef& product) {
    return product.Payout ? *product.Payout : std::vector<PayoutDef>();
  };
  if (Tovrik::CreativeControls* single = SingleProduct()) {
    Node* parent = single->ProductContainer();
    if (!parent) return;
    for (const PayoutDef& payout : payouts(Products().front())) {
      // The template is looked up by the type that FilterProductData gives back, not by the
      // payout's own.
      const auto [type, amount] = FilterProductData(payout.Type, static_cast<int>(payout.Quantity));
      const auto items = single->ProductItems();
      const auto found = items.find(type);
      if (found == items.end() || !found->second) continue;
      Node& item = Clone(found->second->GetNode(), *parent);
      item.GetComponent<Tovrik::ProductItemView>()->SetAmount(amount);
      // Switched on by hand, as the clone of an inactive template may be inactive too, and only
      // after the amount is set.
      item.SetActive(true);
    }
    return;
  }
  Tovrik::IProductsContainer* container = ProductsContainerOf();
  if (!container) return;
  std::map<std::string, Tovrik::IProductItemView*> templates;
  // If a type is listed twice, emplace keeps the first view.
  for (const Tovrik::IItemInfo* info : container->Products()) templates.emplace(info->GetType(), info->GetItemView());
  const std::vector<Tovrik::IProductPlaceView*> places = container->ProductPlacesView();
  for (size_t index = 0; index < Products().size() && index < places.size(); ++index) {
    // Only this place is left out; the index moves on, so the later products keep their own
    // places.
    if (!places[index]->Root()) continue;
    for (const PayoutDef& payout : payouts(Products()[index])) {
      const auto [type, amount] = FilterProductData(payout.Type, static_cast<int>(payout.Quantity));
      // The check with contains comes first, because the index operator would add an empty entry
      // for an unknown type.
      if (!templates.contains(type) || !templates[type]) continue;
      Tovrik::IProductItemView& item = places[index]->AddProduct(type);
      item.SetAmount(amount);
      item.SceneObject().SetActive(true);
    }
  }
}

// Tovrik controls name their timer label, and other creatives have it as the element "timer_text".
// Null means that the creative shows no countdown.
Text* BundleCreativePanel::TimerText() const {
  if (auto* controls = dynamic_cast<Tovrik::CreativeControls*>(_controls.Get())) return controls->TimerText();
  Text* text = nullptr;
  if (_elements) _elements->TryGetElement("timer_text", text);
  return text;
}

void BundleCreativePanel::TimerUpdate() {
  if (Text* text = TimerText()) WriteTimerText(*text);
}

void BundleCreativePanel::WriteTimerText(Text& text) {
  if (!_ltoInfo) return;
  const TimeSpan left = _ltoInfo->EndTime - Time::UtcNow();
  if (left < TimeSpan::zero()) {
    text.SetText(_localizer->Translate(LimitedOfferKey));
    // Dropping the offer is what ends the loop in RunTimer, so the label written above stays.
    _ltoInfo.reset();
    return;
  }
  const Tovrik::LtoBadgeCreative& badge = _ltoInfo->BadgeCreative;
  // A creative without a steady timer can still count down at the end. With LastMinutesTimer at
  // 30, 45 minutes left show the label and 30 or fewer show the time; a value below 1 turns this
  // off.
  const bool lastMinutes = badge.LastMinutesTimer >= 1 && left <= std::chrono::minutes(badge.LastMinutesTimer);
  if (badge.HasTimer || lastMinutes) {
    // The short form begins below one day: 23 hours are short, exactly 24 are not.
    text.SetText(_localizer->TranslateTime(left, /*isShort=*/left < std::chrono::days(1)));
  } else {
    text.SetText(_localizer->Translate(LimitedOfferKey));
  }
}

Task<> BundleCreativePanel::RunTimer() {
  // The state is read again in each frame, so the loop stops as soon as the panel begins to hide.
  while (_ltoInfo && !IsHiddenOrHiding(State().Value())) {
    TimerUpdate();
    co_await NextFrame();
  }
}

// Takes the product by value, since the coroutine goes on after the click handler has returned.
Task<> BundleCreativePanel::OnProductClicked(ProductDef product) {
  // A press during the click effect of another is dropped, so one purchase is raised at a time.
  if (_clicking) co_return;
  _clicking = true;
  // Lifts the lock on each way out, an exception included, and only after BuyProduct has returned.
  const Disposable done([this] { _clicking = false; });
  co_await PlayBuyClick(_audioService);
  BuyProduct(product);
}

void BundleCreativePanel::BuyProduct(const ProductDef& product) {
  // Stored before the event is raised, so that an error state set by a handler already finds the
  // product.
  _currentProductDef = product;
  RaiseBuyProductClicked(product);
}

void BundleCreativePanel::SetNoInternetState() {
  CreativePanel::SetNoInternetState();
  ShowError(static_cast<int>(ErrorPanel::ErrorType::NoInternet)).Forget();
}

void BundleCreativePanel::SetErrorState() {
  CreativePanel::SetErrorState();
  // A video that failed says so itself.
  if (_currentProductDef && _currentProductDef->Source == ProductSource::RewardedVideo) return;
  ShowError(static_cast<int>(ErrorPanel::ErrorType::Failed)).Forget();
}

Task<> BundleCreativePanel::ShowError(int errorType) {
  const Ref<ErrorPanel> error = co_await _errorPanel->LoadPanel();
  const ErrorPanel::Result result = co_await error->ShowAndWaitForResult(static_cast<ErrorPanel::ErrorType>(errorType));
  // The player may leave the error open for long, so the conditions are tested after the answer.
  // The retry raises the last pressed product directly, without the click effect, and does nothing
  // if none was pressed, the app is ending or this panel is hiding.
  if (result == ErrorPanel::Result::Retry && _currentProductDef && !_cancellationToken.IsCancellationRequested() &&
      !IsHiddenOrHiding(State().Value()))
    RaiseBuyProductClicked(*_currentProductDef);
}

void BundleCreativePanel::DeInitialize() {
  // Must come before the instance is destroyed, because the button is reached through its
  // controls. The panel's other close buttons stay in the list.
  if (_controls) {
    Button* close = _controls->CloseButton();
    std::erase_if(CloseButtons, [close](const Ref<Button>& button) { return button.Get() == close; });
  }
  if (Node* instance = _instance.Get()) {
    // Hidden first, so that its disappearance does not depend on when Destroy takes effect.
    instance->SetActive(false);
    instance->Destroy();
  }
  _instance = nullptr;
  _controls = nullptr;
  _elements = nullptr;
  // This disposes the bundle handle and the click sounds. It follows the destruction of the
  // instance, which was made from that bundle.
  _compositeDisposable.Clear();
  CreativePanel::DeInitialize();
}

}  // namespace Kelvane::Core
