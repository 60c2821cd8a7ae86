/*
 * Puts one campaign's creative at a time on the overlay. Show creates a ShowRecord; ShowAsync then
 * hides the previous creative, picks a slot by screen type, loads the content for the current
 * orientation, subscribes to the slot's controller and starts the fade-in. When the controller
 * reports that it is hidden, OnPresenterClosed disposes the record and, if it is still current,
 * tells the caller. Each accepted Show raises _showCounter, and a show that resumes from a hide or
 * a load with an older ShowId gives up. Initialize must run first, as it supplies the slots, _api
 * and _storage.
 */
#include "sdk/presenter/tovrik_presenter.hpp"

#include <optional>

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/components.hpp"
#include "engine/describe/enum_info.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "sdk/bundle/bundled_creative.hpp"
#include "sdk/presenter/canvas_safe_area.hpp"
#include "sdk/storage/creative_storage.hpp"
#include "sdk/tovrik_platform_api.hpp"

namespace Kelvane::Tovrik {

// Holds what one show needs until Dispose. The shared Controller stays alive even if its slot is
// given another one meanwhile. Listening is declared last and so destroyed first, before the
// controller it listens to.
struct TovrikPresenter::ShowRecord {
  // The value of _showCounter when this show began; any difference later means that a newer show
  // has taken over.
  int ShowId = 0;
  bool CloseAfterClick = false;
  PresentCallbacks Callbacks;
  std::shared_ptr<PresenterController> Controller;
  /// Lets the loaded content go.
  Disposable ContentDisposer;
  DisposableSet Listening;
};

namespace {

template <class Callback, class... Args>
void Notify(const Callback& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace

void TovrikPresenter::Describe(Type<TovrikPresenter>& type) {
  type.Bases<Component>();
  type.Field("_defaultFullScreenPresenter", &TovrikPresenter::_defaultFullScreenPresenter);
  type.Field("_defaultPopoverPresenter", &TovrikPresenter::_defaultPopoverPresenter);
  type.Field("_bundlePresenter", &TovrikPresenter::_bundlePresenter);
}

TovrikPresenter& TovrikPresenter::BuildDefaultPresenter(Node& root) {
  // A world made without the engine's classes (a tool's) still builds the overlay.
  ComponentRegistry& registry = World::Current().Registry();
  // Finding Canvas is taken as proof that the whole set is registered, so the set is not added
  // twice. It has to be there before the template is instantiated.
  if (!registry.Find("Canvas")) RegisterEngineComponents(registry);
  Node& node = Instantiate(PresenterPath, root);
  node.SetName("TovrikPresenter");
  auto* presenter = node.GetComponent<TovrikPresenter>();
  if (!presenter) throw Error(fmt::format("{}: the overlay's root has no TovrikPresenter", PresenterPath));
  // The template gives the canvas its order above everything and its reference size.
  presenter->Canvas = &node.RequireComponent<Kelvane::Canvas>();
  presenter->SafeArea = &node.RequireComponent<CanvasSafeArea>();
  return *presenter;
}

void TovrikPresenter::Initialize(TovrikPlatformAPI& api, ICreativeStorage& storage) {
  _api = &api;
  _storage = &storage;
  if (!_defaultFullScreenPresenter || !_defaultPopoverPresenter || !_bundlePresenter)
    throw Error(fmt::format("{}: TovrikPresenter lacks a default presenter", PresenterPath));
  // Passing true puts copies into the slots, so replacing a slot later destroys the copy and
  // leaves the template's own presenter in place.
  SetCustomFullscreenPresenter(*_defaultFullScreenPresenter, true);
  SetCustomPopoverPresenter(*_defaultPopoverPresenter, true);
  SetCustomBundlePresenter(*_bundlePresenter, true);
}

void TovrikPresenter::SetCustomFullscreenPresenter(IPresenter& presenter, bool instantiateComponents) {
  SetCustomPresenter(Slot::FullScreen, &presenter, instantiateComponents);
}

void TovrikPresenter::SetCustomPopoverPresenter(IPresenter& presenter, bool instantiateComponents) {
  SetCustomPresenter(Slot::Popover, &presenter, instantiateComponents);
}

void TovrikPresenter::SetCustomBundlePresenter(IPresenter& presenter, bool instantiateComponents) {
  SetCustomPresenter(Slot::Bundle, &presenter, instantiateComponents);
}

void TovrikPresenter::SetCustomPresenter(Slot slot, IPresenter* presenter, bool instantiateComponents) {
  ReplaceSlot(slot, presenter, instantiateComponents).Forget();
}

Task<> TovrikPresenter::ReplaceSlot(Slot slot, IPresenter* presenter, bool instantiateComponents) {
  // The slot keeps its old controller until the swap has finished, including any fade-out.
  std::shared_ptr<PresenterController> replaced =
      co_await SwapPresenter(SlotOf(slot), presenter, instantiateComponents);
  SlotOf(slot) = std::move(replaced);
  // The new presenter may bring rectangles of its own with the safe-area name, so they are
  // collected again.
  if (SafeArea) SafeArea->RecalculateAll();
}

Task<std::shared_ptr<PresenterController>> TovrikPresenter::SwapPresenter(
    std::shared_ptr<PresenterController> currentPresenter, IPresenter* newPresenter, bool instantiateComponents) {
  // Hide can lead to Dispose, which resets _showingPresenter while the controller is still
  // running. The currentPresenter parameter, held by value in this frame, keeps it alive.
  if (_showingPresenter && _showingPresenter == currentPresenter) co_await _showingPresenter->Hide(false);
  // A presenter that was taken without copying is left alone here.
  if (currentPresenter && currentPresenter->InstantiatedComponent())
    if (auto* own = dynamic_cast<Component*>(&currentPresenter->Presenter())) own->GetNode().Destroy();
  if (instantiateComponents)
    if (auto* original = dynamic_cast<Component*>(newPresenter)) {
      Node& copy = Clone(original->GetNode(), GetNode(), {.Inactive = true});
      // The copy stays inactive until BasePresenter::Show activates it.
      copy.SetActive(false);
      if (auto* presenter = copy.GetComponent<BasePresenter>()) newPresenter = presenter;
    }
  co_return std::make_shared<PresenterController>(*newPresenter, instantiateComponents);
}

// Only image screens are split into full screen and popover; a bundle goes to its slot whatever
// its size. A null result becomes a Failed callback in ShowAsync.
PresenterController* TovrikPresenter::SelectPresenterFor(const CampaignScreen& screen) const {
  if (screen.Type == ScreenType::Bundle) return _bundleTemplatePresenter.get();
  if (screen.Type != ScreenType::Image) return nullptr;
  return screen.IsFullScreen() ? _fullScreenPresenter.get() : _popoverPresenter.get();
}

std::pair<IPresenter*, std::string> TovrikPresenter::GetCreativeUrl(const ICampaignWithCreative& campaign) const {
  PresenterController* controller = SelectPresenterFor(campaign.Screen);
  if (!controller || !_api) return {nullptr, {}};
  // There is no fallback to the other orientation: in portrait, a campaign with only a landscape
  // address yields none, and the two queries below answer false.
  std::string url = _api->IsPortrait() ? campaign.Screen.PortraitUrl : campaign.Screen.LandscapeUrl;
  if (url.empty()) return {nullptr, {}};
  return {&controller->Presenter(), std::move(url)};
}

bool TovrikPresenter::HasDefaultCreative(const ICampaignWithCreative& campaign) const {
  const auto [presenter, url] = GetCreativeUrl(campaign);
  if (!presenter) return false;
  // The presenter's kind decides where to look, not the screen type, so a custom presenter of
  // bundles in an image slot is looked up among the bundles.
  switch (presenter->Kind()) {
    case CreativeKind::Texture:
      return _storage->HasDefaultCreative(url);
    case CreativeKind::Bundle:
      return _storage->HasDefaultBundle(url);
    case CreativeKind::None:
      return false;
  }
  return false;
}

bool TovrikPresenter::IsRemoteCreativeDownloaded(const ICampaignWithCreative& campaign) const {
  const auto [presenter, url] = GetCreativeUrl(campaign);
  if (!presenter) return false;
  switch (presenter->Kind()) {
    case CreativeKind::Texture:
      return _storage->ImageIsCached(url);
    case CreativeKind::Bundle:
      return _storage->BundleIsCached(url);
    case CreativeKind::None:
      return false;
  }
  return false;
}

void TovrikPresenter::Show(std::shared_ptr<const ICampaignWithCreative> campaign, double timeout, bool closeAfterClick,
                           PresentCallbacks callbacks) {
  // Refused before _showCounter is raised, so the show that is fading stays current. A creative
  // that is fully shown is hidden by ShowAsync instead, and one that is still loading is not yet
  // in _showingPresenter and is simply superseded.
  if (_showingPresenter && (_showingPresenter->State() == PresenterState::Appearing ||
                            _showingPresenter->State() == PresenterState::Disappearing)) {
    Notify(callbacks.Failed, "Another presenter currently in progress and can't be interrupted");
    return;
  }
  auto record = std::make_shared<ShowRecord>();
  record->ShowId = ++_showCounter;
  record->CloseAfterClick = closeAfterClick;
  record->Callbacks = std::move(callbacks);
  ShowAsync(std::move(campaign), timeout, std::move(record)).Forget();
}

Task<> TovrikPresenter::ShowAsync(std::shared_ptr<const ICampaignWithCreative> campaign, double timeout,
                                  std::shared_ptr<ShowRecord> record) {
  // The reference stays valid across the waits because this frame holds the record.
  const PresentCallbacks& callbacks = record->Callbacks;
  if (_showingPresenter) {
    // The copy keeps the controller alive during its fade-out, whatever happens to
    // _showingPresenter meanwhile.
    const std::shared_ptr<PresenterController> previous = _showingPresenter;
    co_await previous->Hide(false);
    if (record->ShowId != _showCounter) co_return;
  }
  const CampaignScreen& screen = campaign->Screen;
  PresenterController* controller = SelectPresenterFor(screen);
  if (!controller) {
    Notify(callbacks.Failed, fmt::format("Can't find suitable presenter for screen {}", NameOf(screen.Type)));
    co_return;
  }
  // The selection returns a raw pointer. The record takes the slot's shared one, so replacing the
  // slot during the load cannot free the controller.
  for (const Slot slot : {Slot::FullScreen, Slot::Popover, Slot::Bundle})
    if (SlotOf(slot).get() == controller) record->Controller = SlotOf(slot);
  // Read once, because the screen may turn during the load and _shownAsPortrait has to match the
  // address chosen here.
  const bool isPortrait = _api->IsPortrait();
  std::string url = isPortrait ? screen.PortraitUrl : screen.LandscapeUrl;
  if (url.empty()) {
    Notify(callbacks.Failed, fmt::format("Creative url for {} is empty. {}={}", NameOf(campaign->Type), "isPortrait",
                                         isPortrait ? "True" : "False"));
    co_return;
  }

  // On false, LoadCreative has already reported the failure or a newer show has taken over, so
  // nothing is reported here.
  if (!co_await LoadCreative(std::move(url), timeout, record)) co_return;

  // Subscribed before the controller's Show, so that no click or close is missed.
  Subscribe(record);
  // Called before the fade-in begins; ShowingPresenter() does not return this controller yet.
  Notify(callbacks.Shown);
  // Set before the fade-in, since the refusal in Show reads the Appearing state through it.
  _showingPresenter = record->Controller;
  _shownAsPortrait = isPortrait;
  co_await record->Controller->Show(screen);
}

Task<bool> TovrikPresenter::LoadCreative(std::string url, double timeout, std::shared_ptr<ShowRecord> record) {
  const PresentCallbacks& callbacks = record->Callbacks;
  IPresenter& presenter = record->Controller->Presenter();
  switch (presenter.Kind()) {
    case CreativeKind::Texture: {
      // Shared with ContentDisposer, which keeps the handle after this coroutine has ended and
      // until the record is disposed.
      auto handle = std::make_shared<TextureHandle>(co_await _storage->LoadImage(std::move(url), timeout));
      // Leaving before SetCreative matters, as the newer show may use the same presenter.
      if (record->ShowId != _showCounter) co_return false;  // the handle goes with this frame
      if (!handle->Value()) {
        Notify(callbacks.Failed, fmt::format("Failed to load image with reason: {}", NameOf(handle->Code())));
        co_return false;
      }
      presenter.SetCreative(handle->Value());
      record->ContentDisposer = Disposable([handle] { handle->Dispose(); });
      co_return true;
    }
    case CreativeKind::Bundle: {
      auto handle = std::make_shared<BundleHandle>(co_await _storage->LoadBundle(std::move(url), timeout));
      if (record->ShowId != _showCounter) co_return false;
      if (!handle->Value()) {
        Notify(callbacks.Failed, fmt::format("Failed to load bundle with reason: {}", NameOf(handle->Code())));
        co_return false;
      }
      // Tested before the presenter receives the content. The handle is disposed here because the
      // record has no ContentDisposer yet.
      if (!handle->Value()->MainCarries<Zestro::BundledTemplate>()) {
        handle->Dispose();
        Notify(callbacks.Failed,
               std::string("Failed to load bundle because don't have BundledTemplate on main game object"));
        co_return false;
      }
      presenter.SetCreative(handle->Value());
      record->ContentDisposer = Disposable([handle] { handle->Dispose(); });
      co_return true;
    }
    // Nothing is loaded for this kind, though ShowAsync has still required an address.
    case CreativeKind::None:
      co_return true;
  }
  co_return true;
}

void TovrikPresenter::Subscribe(const std::shared_ptr<ShowRecord>& record) {
  // The overlay holds the record until it is disposed; a handler holds it only while it runs.
  _records.push_back(record);
  // A strong capture would form a cycle: the record owns Listening, which owns the handler, which
  // would own the record.
  const std::weak_ptr<ShowRecord> weak = record;
  record->Listening += record->Controller->OnItemClicked().Subscribe([this, weak](int itemIndex) {
    if (const std::shared_ptr<ShowRecord> held = weak.lock()) OnPresenterClicked(*held, itemIndex);
  });
  record->Listening += record->Controller->OnPresenterHidden().Subscribe([this, weak](bool byUser) {
    if (const std::shared_ptr<ShowRecord> held = weak.lock()) OnPresenterClosed(*held, byUser);
  });
}

void TovrikPresenter::OnPresenterClicked(ShowRecord& record, int itemIndex) {
  // A newer show has taken over, so the record is disposed without calling its callbacks.
  if (record.ShowId != _showCounter) {
    LogStale(record, "onPresenterClicked");
    Dispose(record);
    return;
  }
  Notify(record.Callbacks.Clicked, itemIndex);
  // Comes after Clicked, so the caller hears of the click before the close. Closed then receives
  // false, although a click led to it. If the handler has already closed the creative, this
  // request is dropped.
  if (record.CloseAfterClick) record.Controller->ForceClose();
}

void TovrikPresenter::OnPresenterClosed(ShowRecord& record, bool byUser) {
  if (record.ShowId != _showCounter) {
    LogStale(record, "onPresenterClosed");
    Dispose(record);
    return;
  }
  Dispose(record);
  // Dispose comes first, so a Closed handler can call Show at once and find no presenter marked as
  // showing. The pointer locked by the subscription keeps the record and this callback alive.
  Notify(record.Callbacks.Closed, byUser);
}

void TovrikPresenter::Dispose(ShowRecord& record) {
  record.ContentDisposer.Dispose();
  record.Listening.Clear();
  // The presenter holds its own share of the content, which would otherwise last until the next
  // SetCreative.
  if (record.Controller) record.Controller->Presenter().SetCreative({});
  // A superseded record leaves the pointer alone, since it may already name the newer show's
  // controller.
  if (record.ShowId == _showCounter) _showingPresenter.reset();
  // This may drop the last pointer but the caller's, so whoever calls Dispose must hold one while
  // using the record.
  std::erase_if(_records, [&record](const std::shared_ptr<ShowRecord>& held) { return held.get() == &record; });
}

void TovrikPresenter::LogStale(const ShowRecord& record, std::string_view handler) const {
  Log::Error(
      fmt::format("[Tovrik]: Unexpected internal error in {}.{} - can't handle {} because {} ({} != {}) isn't valid",
                  "TovrikPresenter", "Show", handler, "showId", record.ShowId, _showCounter));
}

void TovrikPresenter::ClosePresenter() {
  // ForceClose acts only in the Shown state, so a request made during either fade has no effect.
  if (_showingPresenter) _showingPresenter->ForceClose();
}

void TovrikPresenter::LateUpdate() {
  // The canvas follows the screen, so its rectangle changes size when the screen turns.
  const RectTransform* rect = GetNode().GetComponent<RectTransform>();
  if (!rect) return;
  const Vec2 size = rect->Size();
  // The orientation is asked only after a change of size. The initial size of -1 lets the first
  // call through.
  if (size == _canvasSize) return;
  _canvasSize = size;
  // A creative shown in portrait closes when the canvas goes from 1080 by 1920 to 1920 by 1080 and
  // IsPortrait() turns false. A resize that keeps the orientation closes nothing.
  if (_showingPresenter && _api && _api->IsPortrait() != _shownAsPortrait) _showingPresenter->ForceClose();
}

}  // namespace Kelvane::Tovrik
