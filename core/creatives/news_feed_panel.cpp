/*
 * Fills a scrolling list with the news campaign's products and loads their pictures. New arguments
 * stop the downloads, sort out the entries that can be shown and, when the panel is on show,
 * reload the list, which asks back for count, heights and rows by index. Rows are reused: each is
 * cleaned up, filled with another product and sent to the shared storage, where rows wanting the
 * same address and size wait for one download. A row's cancelled token keeps a late picture off it
 * and lets the storage forget a download.
 */
#include "core/creatives/news_feed_panel.hpp"

#include <fmt/format.h>

#include "core/analytics/analytics_service.hpp"
#include "core/analytics/framework_events.hpp"
#include "core/config/common_config.hpp"
#include "core/creatives/news_gift_processor.hpp"
#include "core/localization/localizer.hpp"
#include "core/panels/recycled_containers.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/base/log.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/host/host.hpp"
#include "engine/render/gpu/texture.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/toggle.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text/rich_text.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Core {
namespace {

/// Keeps the move-only handle where every row that asked for the address can share it.
Task<std::shared_ptr<Tovrik::TextureHandle>> Download(std::string url, double timeout, CancellationToken token,
                                                      IVec2 shownAt) {
  co_return std::make_shared<Tovrik::TextureHandle>(
      co_await Tovrik::TovrikManager::Storage::LoadImage(std::move(url), timeout, std::move(token), shownAt));
}

/// The pixels that the image takes on the screen, to which its picture is shrunk; none before it is laid out.
IVec2 ShownSize(const Image* image) {
  const auto* rect = image ? image->GetNode().GetComponent<RectTransform>() : nullptr;
  if (!rect) return IVec2(0);
  const Vec2 size = rect->ScreenBounds().Size();
  // Rounded up, so an area of 200.4 by 99.2 asks for 201 by 100. Less than one pixel either way
  // counts as not laid out.
  return size.x >= 1 && size.y >= 1 ? IVec2(glm::ceil(size)) : IVec2(0);
}

// The result points into the product's own data, so it must not be used after the product is
// changed or gone.
const Tovrik::ProductCreative* CreativeOf(const ProductDef& product) {
  if (!product.Origin || !product.Origin->Creative) return nullptr;
  return &*product.Origin->Creative;
}

}  // namespace

Task<std::shared_ptr<Texture>> NewsFeedStorageHandler::Load(Tovrik::CreativeResource resource,
                                                            CancellationToken instanceToken, IVec2 shownAt) {
  // Address and size must both match: one picture wanted at 200 by 100 and at 400 by 200 makes two
  // downloads. A finished download stays in the list and answers later rows at once.
  auto found = std::ranges::find_if(
      _data, [&resource, shownAt](const Pack& pack) { return pack.Url == resource.Url && pack.ShownAt == shownAt; });
  if (found == _data.end()) {
    // With a limit of 10, the search starts when 11 are remembered and another is wanted. It drops
    // one at most, and none if no token is cancelled, so the list can then grow further.
    if (static_cast<int>(_data.size()) > _commonConfig->NewsFeedStorageHandlerLimit) {
      // Only a download that no row waits for any more may be forgotten.
      const auto stale =
          std::ranges::find_if(_data, [](const Pack& pack) { return pack.InstanceToken.IsCancellationRequested(); });
      if (stale != _data.end()) {
        stale->OperationTokenSource.Cancel();
        _data.erase(stale);
      }
    }
    CancellationSource operation;
    // The entry ends with this block, before the wait below, so the download starts in the
    // handler's scope while the waiting stays with the caller.
    const Scope::Entry entry(*_scope);
    Task<std::shared_ptr<Tovrik::TextureHandle>> load =
        Download(resource.Url, _commonConfig->NewsFeedCreativeLoadTimeout, operation.Token(), shownAt);
    _data.push_back({resource.Url, shownAt, instanceToken, std::move(operation), std::move(load)});
    // Adding to the vector may move its elements, so the iterator is taken anew.
    found = std::prev(_data.end());
  }
  // A copy of the task, because during the wait other calls may add to, erase from or clear the
  // list, and the iterator would then dangle.
  const Task<std::shared_ptr<Tovrik::TextureHandle>> load = found->Load;
  const std::optional<std::shared_ptr<Tovrik::TextureHandle>> handle = co_await load.UnlessCanceled();
  if (!handle || !*handle) co_return nullptr;
  // A load given up because no row waits for it any more is no failure.
  if ((*handle)->Code() == Tovrik::StorageResultCode::Canceled) co_return nullptr;
  if ((*handle)->Code() != Tovrik::StorageResultCode::Success) {
    Log::Error(
        fmt::format("[NewsFeed]: Failed to load image with reason: {} {}", resource.Url, NameOf((*handle)->Code())));
    co_return nullptr;
  }
  Keep(resource.Url, *handle);
  co_return (*handle)->Value();
}

void NewsFeedStorageHandler::Keep(const std::string& url, const std::shared_ptr<Tovrik::TextureHandle>& handle) {
  // Rows that shared a download each come here with the same handle, which must be counted once.
  if (std::ranges::find(_storageDisposable, handle, &Kept::Handle) != _storageDisposable.end()) return;
  const IVec2 size = handle->Value() ? handle->Value()->Size() : IVec2(0);
  _storageDisposable.push_back({url, handle, static_cast<long long>(size.x) * size.y});
  // By default the bound is 33,554,432 pixels, which two pictures of 4096 by 4096 fill exactly; a
  // third makes 50,331,648 and the first goes. The newest is kept even when it alone passes the
  // bound.
  while (_storageDisposable.size() > 1 && KeptPixels() > _mostPixels) {
    // A row that shows the picture keeps it on; the next row to ask for it downloads it again.
    const Kept oldest = _storageDisposable.front();
    Log::Warning(fmt::format("[NewsFeed]: the news pictures pass {} pixels: {} is let go", _mostPixels, oldest.Url));
    _storageDisposable.erase(_storageDisposable.begin());
    // Every size of the address is forgotten too, or a later row would join a finished download
    // and be given a disposed picture.
    std::erase_if(_data, [&oldest](const Pack& pack) { return pack.Url == oldest.Url; });
    oldest.Handle->Dispose();
  }
}

long long NewsFeedStorageHandler::KeptPixels() const {
  long long pixels = 0;
  for (const Kept& kept : _storageDisposable) pixels += kept.Pixels;
  return pixels;
}

// The kept pictures remain and still count towards the bound. A row that asks afterwards starts a
// new download, even for an address whose picture is kept.
void NewsFeedStorageHandler::Release() {
  for (Pack& pack : _data) pack.OperationTokenSource.Cancel();
  _data.clear();
}

// Can run more than once, as the destructor calls it too: a second run finds both lists empty.
void NewsFeedStorageHandler::Dispose() {
  Release();
  for (const Kept& kept : _storageDisposable) kept.Handle->Dispose();
  _storageDisposable.clear();
}

void NewsFeedItem::Describe(Type<NewsFeedItem>& type) {
  type.Bases<Component>();
  type.Field("_visibleRect", &NewsFeedItem::_visibleRect);
  type.Field("_viewedMarker", &NewsFeedItem::_viewedMarker);
  type.Field("_defaultActionButtonText", &NewsFeedItem::_defaultActionButtonText);
  type.Field("_takenActionButtonText", &NewsFeedItem::_takenActionButtonText);
  type.Field("_rawImage", &NewsFeedItem::_rawImage);
  type.Field("_spin", &NewsFeedItem::_spin);
  type.Field("_titleTMP", &NewsFeedItem::_titleTMP);
  type.Field("_descriptionTMP", &NewsFeedItem::_descriptionTMP);
  type.Field("_actionButtonTMP", &NewsFeedItem::_actionButtonTMP);
  type.Field("_actionButtons", &NewsFeedItem::_actionButtons);
  type.Field("_placeholderSprite", &NewsFeedItem::_placeholderSprite);
  type.Field("_adMarker", &NewsFeedItem::_adMarker);
}

// Stores everything before the setup steps, which read it. The services are held as plain pointers
// and must outlive the row's use of them.
void NewsFeedItem::Init(CommonConfig& config, CommonProfile& profile, ILocalizer& localizer, ProductDef product,
                        std::function<void(const ProductDef&)> onClick, Ref<RectTransform> viewport,
                        NewsFeedStorageHandler& storage) {
  _commonConfig = &config;
  _commonProfile = &profile;
  _localizer = &localizer;
  _product = std::move(product);
  _onClick = std::move(onClick);
  _viewportRect = std::move(viewport);
  _newsFeedStorageHandler = &storage;
  SetupAlert();
  SetupButtons();
  SetupMarker();
  SetText();
  SetImage();
  _initialized = true;
}

bool NewsFeedItem::IsTaken() const { return _commonProfile && NewsGiftProcessor::IsTaken(*_commonProfile, _product); }

// Without a profile, as before Init, the entry counts as unseen.
bool NewsFeedItem::IsUnseen() const { return !_commonProfile || !_commonProfile->ViewedNews.Contains(_product.Id); }

// An unseen entry loses its mark in one of two ways: by a tap, if the configuration asks for that
// and a button is active, or else by staying wholly visible long enough, which Update measures.
void NewsFeedItem::SetupAlert() {
  _alertDisposable.Clear();
  _watching = false;
  _viewedTime.reset();
  const bool unseen = IsUnseen();
  if (_viewedMarker) _viewedMarker->SetActive(unseen);
  if (!unseen) return;
  const bool anyButton = std::ranges::any_of(
      _actionButtons, [](const Ref<Button>& button) { return button && button->GetNode().IsActive(); });
  if (_commonConfig->NewsFeedInteractAlert && anyButton) {
    for (const Ref<Button>& button : _actionButtons)
      if (button) _alertDisposable.Add(button->OnClick().Subscribe([this] { MarkSeen(); }));
    return;
  }
  _watching = true;
  // Clearing the set also ends the watch, so MarkSeen and Cleanup need not know which of the two
  // ways was in use.
  _alertDisposable.Add(Disposable([this] {
    _watching = false;
    _viewedTime.reset();
  }));
}

bool NewsFeedItem::IsWhollyVisible() const {
  if (!_visibleRect || !_viewportRect) return false;
  const Rect view = _viewportRect->ScreenBounds();
  const Rect part = _visibleRect->ScreenBounds();
  // Edges that meet count as inside.
  return part.Min.x >= view.Min.x && part.Min.y >= view.Min.y && part.Max.x <= view.Max.x && part.Max.y <= view.Max.y;
}

void NewsFeedItem::Update() {
  if (!_watching) return;
  if (!IsWhollyVisible() || !GetNode().IsActive()) {
    // The time must be unbroken. With a delay of 2 seconds, an entry visible from 10.0, cut off at
    // 11.5 and whole again at 12.0 is seen at 14.0, not at 12.0.
    _viewedTime.reset();
    return;
  }
  const double now = Time::UnscaledNow();
  if (!_viewedTime) _viewedTime = now;
  if (now - *_viewedTime >= _commonConfig->NewsFeedImpressionDelay) MarkSeen();
}

// Clears the watch and the tap handlers first, so one showing marks the entry once. The profile is
// checked again to keep an id from being added twice.
void NewsFeedItem::MarkSeen() {
  _alertDisposable.Clear();
  if (_viewedMarker) _viewedMarker->SetActive(false);
  if (_commonProfile && !_commonProfile->ViewedNews.Contains(_product.Id)) _commonProfile->ViewedNews.Add(_product.Id);
}

void NewsFeedItem::SetupButtons() {
  _buttonDisposable.Clear();
  const bool taken = IsTaken();
  for (const Ref<Button>& button : _actionButtons) {
    if (!button) continue;
    // Set both ways, since a reused row may last have shown a taken gift and still have its
    // buttons off.
    button->Interactable = !taken;
    _buttonDisposable.Add(button->OnClick().Subscribe([this] {
      if (_onClick) _onClick(_product);
    }));
  }
}

void NewsFeedItem::SetupMarker() {
  if (_adMarker) _adMarker->SetActive(_product.Source == ProductSource::RewardedVideo);
}

// Empty text gives the fallback's translation, or nothing without a fallback. Text that the
// localizer knows as a key is translated; the rest, such as "Big <b>sale</b>", is shown with its
// tags as plain characters.
std::string NewsFeedItem::Shown(const std::string& text, const std::string& fallbackKey) const {
  if (text.empty()) return fallbackKey.empty() ? std::string() : _localizer->Translate(fallbackKey);
  if (_localizer->HasTranslate(text)) return _localizer->Translate(text);
  // The marketing side's own words: no markup of theirs changes how they look.
  return EscapeRichText(text);
}

void NewsFeedItem::SetText() {
  const Tovrik::ProductCreative* creative = CreativeOf(_product);
  const auto field = [creative](std::string Tovrik::ProductCreative::* member) {
    return creative ? creative->*member : std::string();
  };
  // A taken gift's wording goes before the campaign's own button text.
  if (_actionButtonTMP && IsTaken()) {
    _actionButtonTMP->SetText(_localizer->Translate(_takenActionButtonText));
  } else if (_actionButtonTMP) {
    _actionButtonTMP->SetText(Shown(field(&Tovrik::ProductCreative::ActionButton), _defaultActionButtonText));
  }
  // Without a fallback, missing text becomes an empty string, which also wipes the words of the
  // row's previous product.
  if (_descriptionTMP) _descriptionTMP->SetText(Shown(field(&Tovrik::ProductCreative::Text), {}));
  if (_titleTMP) _titleTMP->SetText(Shown(field(&Tovrik::ProductCreative::Title), {}));
}

void NewsFeedItem::SetImage() {
  _load.Cancel();
  // A cancelled source stays cancelled, so each load needs a new one.
  _load = CancellationSource();
  LoadImage(_load.Token()).Forget();
}

// Shows the placeholder and the spinner first, so a reused row does not keep its previous picture
// while the new one loads.
Task<> NewsFeedItem::LoadImage(CancellationToken token) {
  if (Image* image = _rawImage.Get()) {
    image->RawTexture = nullptr;
    image->SetSprite(_placeholderSprite);
  }
  if (_spin) _spin->SetActive(true);
  const Tovrik::ProductCreative* creative = CreativeOf(_product);
  if (!creative || !creative->Resource || !_newsFeedStorageHandler) co_return;
  const std::shared_ptr<Texture> texture =
      co_await _newsFeedStorageHandler->Load(*creative->Resource, token, ShownSize(_rawImage.Get()));
  // By now the row may show another product or be destroyed; both cancel this token. It is the
  // coroutine's own copy, so it is checked before any member is touched.
  if (token.IsCancellationRequested()) co_return;
  if (_spin) _spin->SetActive(false);
  // After a failed load the spinner is off and the placeholder stays.
  if (texture) SetImage(texture);
}

void NewsFeedItem::SetImage(std::shared_ptr<Texture> texture) {
  if (Image* image = _rawImage.Get()) image->RawTexture = std::move(texture);
}

// Runs when the list recycles the row, before a refill and on destruction, and may be repeated.
// Cancelling the load also marks its download as one the storage may drop.
void NewsFeedItem::Cleanup() {
  _load.Cancel();
  _alertDisposable.Clear();
  _buttonDisposable.Clear();
  _initialized = false;
}

void NewsFeedItemTemplate::Describe(Type<NewsFeedItemTemplate>& type) {
  type.Field("Template", &NewsFeedItemTemplate::Template);
  type.Field("Height", &NewsFeedItemTemplate::Height).Range(1, 3000);
}

// Checks from the outside in, as each step reads what the one before found, and reports the first
// fault.
std::optional<std::string> NewsEntryFault(const ProductDef& product) {
  const Tovrik::ProductCreative* creative = CreativeOf(product);
  if (!creative) return "[NewsFeed]: Creative for " + product.Id + " is null";
  if (!creative->Resource) return "[NewsFeed]: Resource for " + product.Id + " is null";
  if (creative->Resource->Url.empty()) return "[NewsFeed]: Resource URL for " + product.Id + " is null";
  return std::nullopt;
}

void NewsFeedPanel::Describe(Type<NewsFeedPanel>& type) {
  type.Bases<CreativePanel>();
  type.Field("NewsFeedItemDefault", &NewsFeedPanel::NewsFeedItemDefault);
  type.Field("NewsFeedItemInfo", &NewsFeedPanel::NewsFeedItemInfo);
  type.Field("ViewportRect", &NewsFeedPanel::ViewportRect);
  type.Field("_scroller", &NewsFeedPanel::_scroller);
  type.Field("_titleKey", &NewsFeedPanel::_titleKey);
  type.Field("_title", &NewsFeedPanel::_title);
  type.Field("_closeAfterPurchaseToggle", &NewsFeedPanel::_closeAfterPurchaseToggle);
  type.Field("_closeAfterPurchase", &NewsFeedPanel::_closeAfterPurchase);
}

// Must come before Initialize, which uses the localizer and container manager unchecked, as the
// rows do the rest.
void NewsFeedPanel::Construct(NewsFeedStorageHandler& storage, ILocalizer& localizer, CommonConfig& commonConfig,
                              CommonProfile& commonProfile, AnalyticsService& analytics,
                              RecycledContainerManager& containerManager) {
  _containerManager = &containerManager;
  _storage = &storage;
  _localizer = &localizer;
  _commonConfig = &commonConfig;
  _commonProfile = &commonProfile;
  _analytics = &analytics;
}

const NewsFeedItemTemplate& NewsFeedPanel::GetTemplate(ProductSource source) const {
  return source == ProductSource::InfoProduct ? NewsFeedItemInfo : NewsFeedItemDefault;
}

// Keeps the campaign's order. The list's indexes refer to this filtered copy, not to Products():
// if the second of three entries is faulty, the third gets index 1.
void NewsFeedPanel::PrepareItemsForScroller() {
  _validatedProducts.clear();
  for (const ProductDef& product : Products()) {
    if (const std::optional<std::string> fault = NewsEntryFault(product)) {
      Log::Error(*fault);
    } else if (GetTemplate(product.Source).Template.empty()) {
      Log::Error("[NewsFeed]: Not found Item for " + product.Id);
    } else {
      _validatedProducts.push_back(product);
    }
  }
}

void NewsFeedPanel::Initialize() {
  if (RecyclingList* list = _scroller.Get()) {
    // Cleans a row as it leaves the view, so its download and watch do not go on for an entry out
    // of sight.
    _compositeDisposable.Add(list->CellWillRecycle().Subscribe([](const std::pair<Node*, int>& cell) {
      if (auto* item = cell.first->GetComponent<NewsFeedItem>(); item && item->IsInitialized()) item->Cleanup();
    }));
    // The page that holds the news makes its rows ahead.
    list->SetRowPools(_containerManager->RowPools(RecycledContainerNames::NewsFeed));
    list->SetSource(this);
  }
  if (_title) _title->SetText(_localizer->Translate(_titleKey));
  // The entries were sorted out as the arguments came, before every showing.
  CreateNews();
  if (Toggle* toggle = _closeAfterPurchaseToggle.Get()) {
    // Set before subscribing, so the stored value is not reported back as a change by the player.
    toggle->SetOn(_closeAfterPurchase);
    _compositeDisposable.Add(toggle->OnValueChanged().Subscribe([this](bool close) { _closeAfterPurchase = close; }));
  }
  StartAtTop().Forget();
  WatchReachability().Forget();
  CreativePanel::Initialize();
}

void NewsFeedPanel::CreateNews() {
  // Passing the current position keeps the player's place when the entries change.
  if (RecyclingList* list = _scroller.Get()) list->ReloadData(list->NormalizedPosition());
}

Task<> NewsFeedPanel::StartAtTop() {
  // The page's layout sizes the list in the frame after the panel arrives.
  co_await NextFrame();
  if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
}

Task<> NewsFeedPanel::WatchReachability() {
  const auto ready = [] {
    return Tovrik::TovrikManager::Features::IsCurrentFeaturesParsed() && Host::Current().IsNetworkReachable();
  };
  if (ready()) co_return;
  // The panel may be destroyed between two frames, so this reference is tested after each wait;
  // the check itself uses no member.
  const Ref<NewsFeedPanel> self(*this);
  while (!ready()) {
    co_await NextFrame();
    if (!self) co_return;
  }
  // This also empties the storage's downloads, so pictures that failed while offline are requested
  // again instead of being answered by the old result.
  self->ArgumentsUpdated();
}

// The old downloads are released before the reload, so that refilled rows start new ones. A panel
// not on show only prepares its entries; Initialize builds the list later.
void NewsFeedPanel::ArgumentsUpdated() {
  if (_storage) _storage->Release();
  PrepareItemsForScroller();
  if (IsShownOrShowing(State().Value()) && _scroller) CreateNews();
  CreativePanel::ArgumentsUpdated();
}

float NewsFeedPanel::CellSize(int dataIndex) {
  // A bad index throws, a negative one included, as the cast makes it very large.
  return GetTemplate(_validatedProducts.at(static_cast<size_t>(dataIndex)).Source).Height;
}

Node& NewsFeedPanel::CellView(RecyclingList& list, int dataIndex) {
  const ProductDef& product = _validatedProducts.at(static_cast<size_t>(dataIndex));
  Node& row = list.Dequeue(GetTemplate(product.Source).Template);
  auto& item = row.RequireComponent<NewsFeedItem>();
  if (item.IsInitialized()) item.Cleanup();
  // The row takes its own copy of the product, so rebuilding the entries does not change a row
  // already filled.
  item.Init(
      *_commonConfig, *_commonProfile, *_localizer, product,
      [this](const ProductDef& clicked) { OnProductClicked(clicked); }, ViewportRect, *_storage);
  return row;
}

void NewsFeedPanel::OnProductClicked(const ProductDef& product) {
  // Asked again at the tap, since the gift may have been taken after the row's buttons were set
  // up.
  if (NewsGiftProcessor::IsTaken(*_commonProfile, product)) return;
  _analytics->LogEvent(NewsSectionTappedEvent(product.Source, product.Id));
  if (_onProductClicked) _onProductClicked(product);
  RaiseBuyProductClicked(product);
}

void NewsFeedPanel::DeInitialize() {
  // The order matters: with no entries the reload gives back all rows, which needs the source
  // still set, and the recycling handler, dropped further down, must still be there to clean them
  // up.
  _validatedProducts.clear();
  if (RecyclingList* list = _scroller.Get()) {
    list->ReloadData(0);
    list->SetSource(nullptr);
    list->SetRowPools({});
  }
  Tweens::KillAll(GetNode());
  _compositeDisposable.Clear();
  CreativePanel::DeInitialize();
}

}  // namespace Kelvane::Core
