/*
 * Fills the rows of a scrolling store list from a campaign's products and sends taps on them back
 * as purchase requests. StorePanel first keeps the products for which a row template is found, and
 * the list then asks for heights and rows by index into that kept list. A row comes out of a pool,
 * is reset, is filled from its product or put back to its template's look, and then slides in.
 * Because rows are reused, they record their template's look and resting place before the first
 * change. A tap remembers its product, which a later failure uses to offer a retry.
 */
#include "core/creatives/store_panel.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/audio/audio_service.hpp"
#include "core/audio/common_sounds.hpp"
#include "core/config/common_config.hpp"
#include "core/localization/localizer.hpp"
#include "core/panels/error_panel.hpp"
#include "core/panels/panel_interface.hpp"
#include "core/panels/recycled_containers.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/node_pool.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "libs/utilities/text.hpp"

namespace Kelvane::Core {
namespace {

// Gives an empty string when the context, the key or a string value is missing. Callers take empty
// as "not set": no tag to match, or a title or badge to hide.
std::string ContextText(const ProductDef& product, const std::string& key) {
  if (!product.Context) return {};
  const auto found = product.Context->find(key);
  if (found == product.Context->end()) return {};
  const auto* text = std::get_if<std::string>(&found->second);
  return text ? *text : std::string();
}

/// The product's "items" that name a bonus, in order.
std::vector<nlohmann::ordered_json> Items(const ProductDef& product) {
  std::vector<nlohmann::ordered_json> items;
  if (!product.Context) return items;
  const auto found = product.Context->find("items");
  if (found == product.Context->end()) return items;
  const auto* list = std::get_if<std::shared_ptr<const nlohmann::ordered_json>>(&found->second);
  // The held pointer can itself be null, and a JSON object would iterate over its values, so
  // anything but an array counts as no items.
  if (!list || !*list || !(*list)->is_array()) return items;
  for (const auto& item : **list)
    if (item.is_object() && item.contains("bonus") && item["bonus"].is_string()) items.push_back(item);
  return items;
}

// A missing count, or one written as 2.5 or "5", reads as 0 instead of throwing.
int CountOf(const nlohmann::ordered_json& item) {
  const auto count = item.find("count");
  return count != item.end() && count->is_number_integer() ? count->get<int>() : 0;
}

}  // namespace

void StoreOfferElement::Describe(Type<StoreOfferElement>& type) {
  type.Bases<Component>();
  type.Field("_root", &StoreOfferElement::_root);
  type.Field("_icon", &StoreOfferElement::_icon);
  type.Field("_count", &StoreOfferElement::_count);
  type.Field("_enableNumberGroupSeparator", &StoreOfferElement::_enableNumberGroupSeparator);
  // SetupOffer casts this to size_t, where a negative value would become a huge group size.
  type.Field("_charactersInGroup", &StoreOfferElement::_charactersInGroup).Range(1, 9);
}

// Records the template once, and later calls change nothing. It has to run before the first write
// to the icon or amount, or a product's content would be kept as the template's.
void StoreOfferElement::RememberTemplate() {
  if (_templateIconAndCount) return;
  _templateIconAndCount.emplace(_icon ? _icon->SpriteAddress() : std::string(),
                                _count ? _count->GetText() : std::string());
}

// Without a root of its own the slot switches the node it sits on, so this reads the same node
// that the setup methods switch.
bool StoreOfferElement::IsShown() const { return (_root ? *_root : GetNode()).IsActiveSelf(); }

void StoreOfferElement::ShowAsTemplate(bool shown) {
  RememberTemplate();
  (_root ? *_root : GetNode()).SetActive(shown);
  if (_icon) _icon->SetSprite(_templateIconAndCount->first);
  if (_count) _count->SetText(_templateIconAndCount->second);
}

// A null bonus only hides the slot and leaves its icon and amount as they were, so the template
// has to be recorded even on that path.
void StoreOfferElement::SetupOffer(const StoreBonusData* bonus) {
  RememberTemplate();
  Node& root = _root ? *_root : GetNode();
  root.SetActive(bonus != nullptr);
  if (!bonus) return;
  if (Text* count = _count.Get()) {
    const std::string text = bonus->Count.value_or("");
    count->SetText(_enableNumberGroupSeparator
                       ? Utilities::AddChunkSeparator(text, static_cast<size_t>(_charactersInGroup), " ")
                       : text);
    // A bonus without an amount, such as a non-consumable or a subscription, hides the amount's
    // node; a later bonus with one shows it again.
    count->GetNode().SetActive(bonus->Count.has_value());
  }
  if (Image* icon = _icon.Get(); icon && !bonus->Icon.empty() && Assets::Current().Exists(bonus->Icon))
    icon->SetSprite(bonus->Icon);
}

void StoreAnimationModel::Describe(Type<StoreAnimationModel>& type) {
  type.Field("_showingCurve", &StoreAnimationModel::_showingCurve);
  type.Field("_changeVisibility", &StoreAnimationModel::_changeVisibility);
  type.Field("_showingDelay", &StoreAnimationModel::_showingDelay).Range(0, 5);
  type.Field("_showingTime", &StoreAnimationModel::_showingTime).Range(0, 5);
}

void StoreItem::Describe(Type<StoreItem>& type) {
  type.Bases<Component>();
  type.Field("_root", &StoreItem::_root);
  type.Field("_tittleText", &StoreItem::_tittleText);
  type.Field("_button", &StoreItem::_button);
  type.Field("_priceText", &StoreItem::_priceText);
  type.Field("_adLabel", &StoreItem::_adLabel);
  type.Field("_badge", &StoreItem::_badge);
  type.Field("_badgeText", &StoreItem::_badgeText);
  type.Field("_offers", &StoreItem::_offers);
}

// Expects PrepareToReuse to have run since the last product. Subscriptions are added here and
// never cleared here, so without that a tap would be raised twice and the old price or counter
// would keep writing to the label.
void StoreItem::Initialize(const ProductDef& product, std::optional<ReadOnlyReactiveProperty<PriceInfo>> price,
                           const std::vector<StoreBonusData>& bonuses, AudioService& audio, ILocalizer& localizer,
                           CommonProfile& profile, std::function<void(StoreItem&)> onClick) {
  RememberTemplate();
  _product = product;
  _price = std::move(price);
  _audioService = &audio;
  _localizer = &localizer;
  _onPurchaseButtonClick = std::move(onClick);
  // On the first call this also records the resting position, before a slide has moved the row.
  if (_root) _root->GetOrAddComponent<RectTransform>().SetAnchoredPosition(Home());
  if (_button) {
    _disposables.Add(_button->OnClick().Subscribe([this] {
      _audioService->PlaySound(CommonSounds::DefaultClick).Forget();
      if (_onPurchaseButtonClick) _onPurchaseButtonClick(*this);
    }));
  }
  switch (product.Source) {
    case ProductSource::RewardedVideo: {
      const auto* reward = dynamic_cast<const Tovrik::RewardProduct*>(product.Origin.get());
      // An origin that is not a reward product leaves the goal at 0.
      const int goal = reward ? reward->Count : 0;
      // A product without a counter gets one at 0 for the label to follow, while an existing count
      // is kept.
      if (!profile.RewardedProducts.contains(product.Id)) profile.RewardedProducts[product.Id].Set(0);
      // The callback holds its own reference to the label and tests it on each change, since the
      // label may be gone by then.
      const Ref<Text> text = _priceText;
      _disposables.Add(profile.RewardedProducts[product.Id].Subscribe([text, goal, this](int watched) {
        if (text) text->SetText(_localizer->LocalizeRewardGoal(watched, goal));
      }));
      if (_adLabel) _adLabel->SetActive(true);
      // As the template has them, also in a row that showed another product before.
      RestoreTemplateTitle();
      break;
    }
    case ProductSource::Bonus:
      SetupProduct(GetLabel);
      break;
    case ProductSource::InApp:
    case ProductSource::Subscription:
      SetupProduct(BuyLabel);
      break;
    // Custom, the source a row's product has before it is first filled, also ends here.
    default:
      throw ArgumentError(fmt::format("{} not supported with Store", NameOf(product.Source)));
  }
  SetupBonuses(bonuses);
}

// The label is only for a product without a price. With one, the text follows the price for as
// long as the subscription lasts, and is formatted for the label's own font.
void StoreItem::SetupProduct(const std::string& defaultLabel) {
  if (_price) {
    const Ref<Text> text = _priceText;
    _disposables.Add(_price->Subscribe([text](const PriceInfo& price) {
      if (text) text->SetText(price.GetPriceString(&text->GetFont()));
    }));
  } else if (_priceText) {
    _priceText->SetText(_localizer->Translate(defaultLabel));
  }
  // The row may have shown a rewarded video before, which turned this label on.
  if (_adLabel) _adLabel->SetActive(false);
  SetupTitle(ContextText(_product, "title"));
  SetupBadge(ContextText(_product, "badge"));
}

// An empty key hides the title's node, so a product without a title does not keep the one of the
// row's previous product.
void StoreItem::SetupTitle(const std::string& key) {
  if (!_tittleText) return;
  _tittleText->GetNode().SetActive(!key.empty());
  // Shown as written when it is no key of the game's texts.
  _tittleText->SetText(_localizer->TextOrKey(key));
}

void StoreItem::SetupBadge(const std::string& key) {
  if (!_badge) return;
  _badge->SetActive(!key.empty());
  if (_badgeText) _badgeText->SetText(_localizer->TextOrKey(key));
}

// Runs its body once per row, and has to do so before a product is written into it. The slots'
// flags are stored by slot index, with false for an unset slot, so that ShowUnfilled can walk both
// lists together.
void StoreItem::RememberTemplate() {
  if (_templateLook) return;
  TemplateLook look;
  if (_tittleText) {
    look.Title = _tittleText->GetText();
    look.TitleShown = _tittleText->GetNode().IsActiveSelf();
  }
  if (_badge) look.BadgeShown = _badge->IsActiveSelf();
  if (_badgeText) look.Badge = _badgeText->GetText();
  if (_priceText) look.Price = _priceText->GetText();
  if (_adLabel) look.AdShown = _adLabel->IsActiveSelf();
  for (const Ref<StoreOfferElement>& offer : _offers) look.OffersShown.push_back(offer && offer->IsShown());
  _templateLook = std::move(look);
}

// Needs the recorded look, so callers run RememberTemplate first; reading the empty optional would
// be undefined.
void StoreItem::RestoreTemplateTitle() {
  if (_tittleText) {
    _tittleText->GetNode().SetActive(_templateLook->TitleShown);
    _tittleText->SetText(_templateLook->Title);
  }
  if (_badge) _badge->SetActive(_templateLook->BadgeShown);
  if (_badgeText) _badgeText->SetText(_templateLook->Badge);
}

// Subscribes to nothing, so after PrepareToReuse has cleared the previous product's subscriptions
// the button has no purchase handler.
void StoreItem::ShowUnfilled() {
  RememberTemplate();
  RestoreTemplateTitle();
  if (_priceText) _priceText->SetText(_templateLook->Price);
  if (_adLabel) _adLabel->SetActive(_templateLook->AdShown);
  for (size_t index = 0; index < _offers.size(); ++index)
    if (_offers[index]) _offers[index]->ShowAsTemplate(_templateLook->OffersShown[index]);
}

// Slots without a bonus are handed null and hide: with three slots and two bonuses, the third
// disappears.
void StoreItem::SetupBonuses(const std::vector<StoreBonusData>& bonuses) {
  // Bonuses beyond the row's slots are left out.
  for (size_t index = 0; index < _offers.size(); ++index)
    if (_offers[index]) _offers[index]->SetupOffer(index < bonuses.size() ? &bonuses[index] : nullptr);
}

// Does nothing for a row already shown until PrepareToReuse clears the mark.
void StoreItem::Show(int index, const StoreAnimationModel& data) {
  if (_showed || !_root) return;
  _showed = true;
  // Across the whole screen, in the row's own units.
  const Vec2 to = Home();
  // The screen width is in pixels and the position in units: 1080 pixels at 2 pixels per unit
  // start the row 540 units to the right. The lower bound keeps a scale of zero from dividing by
  // zero.
  const float scale = std::max(_root->GetOrAddComponent<RectTransform>().OnScreen().PixelsPerUnit(), 1e-3f);
  const Vec2 from = to + Vec2(static_cast<float>(Screen::Size().x) / scale, 0);
  // The delay lengthens the slide and does not postpone its start. With a time of 0.3 and a delay
  // of 0.05, index 0 takes 0.3 seconds and index 4 takes 0.5.
  Slide(from, to, data._showingTime + data._showingDelay * static_cast<float>(index), data).Forget();
}

// Read once and then kept, because a row reused in the middle of a slide would otherwise take a
// passing position as its home. Callers check that the root is set.
Vec2 StoreItem::Home() {
  if (!_home) _home = _root->GetOrAddComponent<RectTransform>().AnchoredPosition();
  return *_home;
}

// The animation data is taken by value because the coroutine runs on over later frames, after the
// call that started it has returned.
Task<> StoreItem::Slide(Vec2 from, Vec2 to, float seconds, StoreAnimationModel data) {
  // Each slide takes a new number. A later slide or PrepareToReuse changes the counter, which
  // tells this one to stop.
  const int slide = ++_slide;
  CanvasGroup& canvas = _root->GetOrAddComponent<CanvasGroup>();
  RectTransform& rect = _root->GetOrAddComponent<RectTransform>();
  canvas.Interactable = false;
  for (float elapsed = 0;; elapsed += Time::Delta()) {
    // A duration of zero or less goes straight to the end, without a division.
    const float progress = seconds > 0 ? std::min(elapsed / seconds, 1.f) : 1.f;
    // Without curve keys the movement is linear. A curve may go beyond 1 and carry the row past
    // its target, which is why only the alpha is clamped.
    const float factor = data._showingCurve.Keys.empty() ? progress : data._showingCurve.Evaluate(progress);
    rect.SetAnchoredPosition(from + (to - from) * factor);
    canvas.Alpha = data._changeVisibility ? std::clamp(factor, 0.f, 1.f) : 1.f;
    if (progress >= 1) break;
    co_await NextFrame();
    // Checked before the canvas and rect are touched again, since during the wait the row may have
    // been given to another product or its root may have gone.
    if (slide != _slide || !_root) co_return;
  }
  // A curve need not end at exactly 1, so the final position and alpha are set outright.
  rect.SetAnchoredPosition(to);
  canvas.Interactable = true;
  canvas.Alpha = 1;
}

// Makes the row ready for another product: it may slide again, a running slide stops at its next
// frame, and the button, counter and price subscriptions end. Running it twice is harmless, and it
// does happen, once on recycling and once on handing out.
void StoreItem::PrepareToReuse() {
  RememberTemplate();
  _showed = false;
  ++_slide;
  // Without a recorded home the row has never been placed or moved, so there is nothing to put
  // back.
  if (_root && _home) {
    _root->GetOrAddComponent<RectTransform>().SetAnchoredPosition(*_home);
    CanvasGroup& canvas = _root->GetOrAddComponent<CanvasGroup>();
    canvas.Interactable = true;
    canvas.Alpha = 1;
  }
  _disposables.Clear();
}

void StoreItemTemplate::Describe(Type<StoreItemTemplate>& type) {
  type.Field("Template", &StoreItemTemplate::Template);
  type.Field("Tag", &StoreItemTemplate::Tag);
  type.Field("TagOnly", &StoreItemTemplate::TagOnly);
  type.Field("Offers", &StoreItemTemplate::Offers).Range(0, 16);
  type.Field("Height", &StoreItemTemplate::Height).Range(1, 2000);
}

void StorePanel::Describe(Type<StorePanel>& type) {
  type.Bases<CreativePanel>();
  type.Field("StoreItems", &StorePanel::StoreItems);
  type.Field("_scroller", &StorePanel::_scroller);
  type.Field("_showingData", &StorePanel::_showingData);
  type.Field("_title", &StorePanel::_title);
  type.Field("_titleKey", &StorePanel::_titleKey);
  type.Field("_closeAfterPurchaseToggle", &StorePanel::_closeAfterPurchaseToggle);
  type.Field("_closeAfterPurchase", &StorePanel::_closeAfterPurchase);
  type.Field("_viewPortCanvasGroup", &StorePanel::_viewPortCanvasGroup);
}

// Only addresses are kept, so these services have to outlive the panel, and they have to be set
// before it opens.
void StorePanel::Construct(PriceList& prices, CommonConfig& commonConfig, CommonProfile& commonProfile,
                           AudioService& audio, ILocalizer& localizer, IPanelOf<ErrorPanel>& errorPanel,
                           RecycledContainerManager& containerManager) {
  _containerManager = &containerManager;
  _prices = &prices;
  _commonConfig = &commonConfig;
  _commonProfile = &commonProfile;
  _audioService = &audio;
  _localizer = &localizer;
  _errorPanel = &errorPanel;
}

// The first template with the product's tag wins. A tag that no template has is no failure: the
// choice falls back to the number of slots. The result points into StoreItems and holds only while
// that list is unchanged.
const StoreItemTemplate* StorePanel::GetProductAsset(const ProductDef& product) const {
  if (const std::string tag = ContextText(product, "tag"); !tag.empty()) {
    for (const StoreItemTemplate& item : StoreItems)
      if (item.Tag == tag) return &item;
  }
  // A subscription counts as one slot because GetProductBonuses gives it a single icon, whatever
  // its items say. Otherwise a product with three items takes the first template that has three
  // slots and is not for its tag alone.
  const int layout = product.Type == Tovrik::ProductType::Subscription ? 1 : static_cast<int>(Items(product).size());
  for (const StoreItemTemplate& item : StoreItems)
    if (item.Offers == layout && !item.TagOnly) return &item;
  return nullptr;
}

// May return fewer bonuses than the product has items, since names without settings are logged and
// skipped. The template was chosen by the number of items, so the slots left over are hidden.
std::vector<StoreBonusData> StorePanel::GetProductBonuses(const ProductDef& product) const {
  std::vector<StoreBonusData> bonuses;
  switch (product.Type) {
    case Tovrik::ProductType::Consumable:
      for (const auto& item : Items(product)) {
        const std::string name = item["bonus"].get<std::string>();
        const CurrencySettings* settings = _commonConfig->GetCurrencySettings(WalletId(name));
        if (!settings) {
          Log::Error(fmt::format("[Store]: Not found settings for currency '{}'", name));
          continue;
        }
        std::string icon = settings->DefaultIcon.Address;
        // An item may pick another of the currency's icons by name; an unknown name keeps the
        // default.
        if (item.contains("icon") && item["icon"].is_string()) {
          const auto other = settings->OtherIcons.find(item["icon"].get<std::string>());
          if (other != settings->OtherIcons.end()) icon = other->second.Address;
        }
        const int count = CountOf(item);
        // A timer currency counts in seconds, so 3600 is written as a time and not as a number.
        std::string text = settings->ValueType == CurrencyValueType::Timer
                               ? _localizer->TranslateTime(std::chrono::seconds(count), /*isShort=*/false)
                               : std::to_string(count);
        bonuses.push_back({settings->Name, icon, std::move(text)});
      }
      break;
    case Tovrik::ProductType::NonConsumable:
      for (const auto& item : Items(product)) {
        const std::string name = item["bonus"].get<std::string>();
        const NonConsumablesSettings* settings = _commonConfig->GetNonConsumableSettings(WalletId(name));
        if (!settings) {
          Log::Error(fmt::format("[Store]: Not found settings for non consumable '{}'", name));
          continue;
        }
        bonuses.push_back({settings->Name, settings->DefaultIcon.Address, std::nullopt});
      }
      break;
    case Tovrik::ProductType::Subscription:
      bonuses.push_back({"", _commonConfig->SubscriptionIcon.Address, std::nullopt});
      break;
    default:
      throw ArgumentError("Type");
  }
  return bonuses;
}

// Drops products without a template, which is what lets CellView use the template without a check.
// The list's indices refer to this filtered list, not to the campaign's products.
void StorePanel::PrepareItemsForScroller() {
  _productsToShow.clear();
  for (const ProductDef& product : Products()) {
    if (!GetProductAsset(product)) {
      Log::Error("[Store]: Not found StoreItem for " + product.Id);
      continue;
    }
    _productsToShow.push_back(product);
  }
}

// The products are gathered before the list gets its source, because a reload asks at once for
// counts, sizes and rows.
void StorePanel::Initialize() {
  CreativePanel::Initialize();
  PrepareItemsForScroller();
  if (_title) _title->SetText(_localizer->Translate(_titleKey));
  if (CanvasGroup* viewPort = _viewPortCanvasGroup.Get()) {
    // Each opening fades in from the template's alpha again.
    if (!_viewPortAlpha) _viewPortAlpha = viewPort->Alpha;
    viewPort->Alpha = *_viewPortAlpha;
    _tween = Tweens::Fade(*viewPort, 1, ViewPortFadeTime);
  }
  _createdItems = 0;
  if (RecyclingList* list = _scroller.Get()) {
    // Resets a row as it leaves the view, so a pooled row does not go on following prices and
    // counters.
    KeepWhileShown(list->CellWillRecycle().Subscribe([](const std::pair<Node*, int>& cell) {
      if (auto* item = cell.first->GetComponent<StoreItem>()) item->PrepareToReuse();
    }));
    list->SetRowPools(_containerManager->RowPools(RecycledContainerNames::Store));
    list->SetSource(this);
    list->ReloadData(0);
    StartAtTop().Forget();
  }
  if (Toggle* toggle = _closeAfterPurchaseToggle.Get()) {
    // Set before subscribing, so this first value does not come back through the handler.
    toggle->SetOn(_closeAfterPurchase);
    KeepWhileShown(toggle->OnValueChanged().Subscribe([this](bool close) { _closeAfterPurchase = close; }));
  }
}

Task<> StorePanel::StartAtTop() {
  // The popup's layout sizes the list in the frame after it opens.
  co_await NextFrame();
  // The list is looked up again after the wait, as it may have gone in the meantime.
  if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
}

// A panel that is not open needs no update, as Initialize gathers the products when it opens. In
// an open one the scroll position is kept and the slide times start again from the first row.
void StorePanel::ArgumentsUpdated() {
  CreativePanel::ArgumentsUpdated();
  if (!IsShownOrShowing(State().Value()) || !_scroller) return;
  _createdItems = 0;
  PrepareItemsForScroller();
  _scroller->ReloadData(_scroller->NormalizedPosition());
}

float StorePanel::CellSize(int dataIndex) {
  const StoreItemTemplate* item = GetProductAsset(_productsToShow.at(static_cast<size_t>(dataIndex)));
  return item ? item->Height : 0;
}

// Hands the list a filled row. An index outside the kept products throws from at().
Node& StorePanel::CellView(RecyclingList& list, int dataIndex) {
  const ProductDef& product = _productsToShow.at(static_cast<size_t>(dataIndex));
  Node& row = list.Dequeue(GetProductAsset(product)->Template);
  auto& item = row.RequireComponent<StoreItem>();
  // Needed even for a row just out of the pool, since Initialize adds subscriptions and Show
  // ignores a row still marked as shown.
  item.PrepareToReuse();
  std::optional<ReadOnlyReactiveProperty<PriceInfo>> price;
  if (product.Purchasable()) price = _prices->PriceOf(product.Id);
  const std::vector<StoreBonusData> bonuses = GetProductBonuses(product);
  if (bonuses.empty()) {
    // The row keeps its place but shows only its template, not what another product left in it.
    Log::Error("[Store]: Bonuses is null or empty " + product.Id);
    item.ShowUnfilled();
  } else {
    item.Initialize(product, std::move(price), bonuses, *_audioService, *_localizer, *_commonProfile,
                    [this](StoreItem& pressed) { OnPurchaseButtonClick(pressed); });
  }
  // Counts rows handed out, not data indices, so rows that scroll in later slide for longer, until
  // the count is reset by opening, closing or an update.
  item.Show(_createdItems++, _showingData);
  return row;
}

// Keeps a copy, because by the time the purchase fails the row may hold another product.
void StorePanel::OnPurchaseButtonClick(StoreItem& item) {
  _currentProduct = item.Product();
  RaiseBuyProductClicked(item.Product());
}

// A failed rewarded video, or a failure without a preceding tap, opens no error panel here.
void StorePanel::SetErrorState() {
  CreativePanel::SetErrorState();
  if (_currentProduct && _currentProduct->Source != ProductSource::RewardedVideo) ShowError().Forget();
}

Task<> StorePanel::ShowError() {
  // The flag covers the time while the panel is still loading and does not yet count as showing.
  if (_errorShown || _errorPanel->IsShowing()) co_return;
  ErrorPanel::Result result;
  {
    _errorShown = true;
    // Clears the flag on leaving this block, also by an exception. The block ends before the retry
    // below, which may fail at once and need the error panel again.
    const Disposable done([this] { _errorShown = false; });
    const Ref<ErrorPanel> error = co_await _errorPanel->LoadPanel();
    result = co_await error->ShowAndWaitForResult(ErrorPanel::ErrorType::Failed);
    // A retry that fails at once shows the panel again, so this one must have gone first.
    while (_errorPanel->IsShowing()) co_await NextFrame();
  }
  // The store may have closed during the waits, and closing forgets the product, so both are
  // checked again before buying.
  if (result == ErrorPanel::Result::Retry && _currentProduct && IsShownOrShowing(State().Value()))
    RaiseBuyProductClicked(*_currentProduct);
}

// The products are cleared first, so that the reload finds no cells while the source is still
// attached. Forgetting the current product also keeps a waiting error panel from retrying after
// the close.
void StorePanel::DeInitialize() {
  _productsToShow.clear();
  if (RecyclingList* list = _scroller.Get()) {
    list->ReloadData(0);
    list->SetSource(nullptr);
  }
  _currentProduct.reset();
  _createdItems = 0;
  _tween.Kill();
  CreativePanel::DeInitialize();
}

}  // namespace Kelvane::Core
