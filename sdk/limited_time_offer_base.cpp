/*
 * Drives a badge through the life of an offer. After the SDK is initialized, registry events for
 * the badge's spot lead to SetupOffer, which loads a view, stores the offer and shows the node;
 * Update then refreshes the text and ends the badge when time runs out. Loads are asynchronous, so
 * each one checks after its wait whether it is still wanted. CleanUp is the common way back to the
 * hidden state, used before a new offer, on removal and at expiry.
 */
#include "sdk/limited_time_offer_base.hpp"

#include <algorithm>
#include <chrono>
#include <ranges>

#include <fmt/format.h>

#include "engine/async/time.hpp"
#include "engine/async/waits.hpp"
#include "engine/host/host.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/text/rich_text.hpp"
#include "sdk/lto/lto_views.hpp"
#include "sdk/tovrik_manager.hpp"

namespace Kelvane::Tovrik {

// Only the references and the spot are described; the remaining fields are run-time state.
void LimitedTimeOfferBase::Describe(Type<LimitedTimeOfferBase>& type) {
  type.Bases<Component>();
  type.Field("_content", &LimitedTimeOfferBase::_content);
  type.Field("_ltoContainer", &LimitedTimeOfferBase::_ltoContainer);
  type.Field("_offerSpot", &LimitedTimeOfferBase::_offerSpot);
  type.Field("_title", &LimitedTimeOfferBase::_title);
  type.Field("_button", &LimitedTimeOfferBase::_button);
}

TimeSpan LimitedTimeOfferBase::OfferTimeLeft() const { return _offer ? _offer->EndTime - Time::UtcNow() : TimeSpan(0); }

bool LimitedTimeOfferBase::LastMinuteTimerIsActive() const {
  // With a limit of 10, the countdown is active at 9.5 minutes left and not at 12. A limit of zero
  // or less turns it off.
  if (!_offer || _offer->BadgeCreative.LastMinutesTimer <= 0) return false;
  const double minutes = std::chrono::duration<double, std::ratio<60>>(OfferTimeLeft()).count();
  return minutes <= _offer->BadgeCreative.LastMinutesTimer;
}

void LimitedTimeOfferBase::Awake() {
  // Remembered so that OnDestroy can tell an application shutdown from an ordinary removal.
  _quits = Host::Current().OnQuitting().Subscribe([this] { _isApplicationQuit = true; });
  Initialize().Forget();
}

Task<> LimitedTimeOfferBase::Initialize() {
  if (Button* button = _button.Get()) _click = button->OnClick().Subscribe([this] { OnButtonClick(); });
  // Hidden before the wait below, so that no empty badge shows while the SDK starts.
  GetNode().SetActive(false);
  if (Node* content = _content.Get()) content->SetActive(false);
  while (!TovrikManager::Initialized() && !_isDestroyed) co_await NextFrame();
  if (_isDestroyed) co_return;
  _registry += TovrikManager::Lto::OnAdded().Subscribe(
      [this](const std::shared_ptr<LtoInfo>& offer) { OnOfferAdd(offer).Forget(); });
  _registry += TovrikManager::Lto::OnUpdated().Subscribe(
      [this](const std::shared_ptr<LtoInfo>& offer) { OnOfferUpdate(offer).Forget(); });
  _registry += TovrikManager::Lto::OnRemoved().Subscribe(
      [this](const std::shared_ptr<LtoInfo>& offer) { OnOfferRemove(offer); });
  // Each offer of the spot would replace the one before, so only the last is set up: a badge starts in one view's time
  // however many offers run.
  const auto newestFirst = TovrikManager::Lto::GetActiveLtoOffers() | std::views::reverse;
  // For spots A, B, A in that order, a badge of spot A takes the third offer.
  const auto last = std::ranges::find_if(newestFirst, [this](const auto& offer) { return offer->Spot == _offerSpot; });
  if (last != newestFirst.end()) OnOfferAdd(*last).Forget();
}

void LimitedTimeOfferBase::OnDestroy() {
  // Set before the load is cancelled, so that code resumed by the cancellation already sees it.
  _isDestroyed = true;
  _click.Dispose();
  _registry.Clear();
  if (_loadingLtoToken) _loadingLtoToken->Cancel();
  // When the application quits, the view is not released here.
  if (!_isApplicationQuit) ReleaseLtoView(std::exchange(_ltoView, nullptr));
}

Task<> LimitedTimeOfferBase::OnOfferAdd(std::shared_ptr<LtoInfo> offer) {
  if (_isDestroyed || offer->Spot != _offerSpot) co_return;
  // Cancels a load in progress and removes the previous view before the new one is requested.
  CleanUp();
  co_await SetupOffer(offer);
  // No view means that the setup failed or the offer had ended, and the derived badge is not told.
  if (_ltoView) OfferAdded(offer);
}

Task<> LimitedTimeOfferBase::OnOfferUpdate(std::shared_ptr<LtoInfo> offer) {
  if (offer->Spot != _offerSpot) co_return;
  // The view is rebuilt only when the creative differs from the last one set up; otherwise just
  // the hook runs.
  if (!_badge || !(*_badge == offer->BadgeCreative)) {
    CleanUp();
    co_await SetupOffer(offer);
  }
  if (_ltoView) OfferUpdated(offer);
}

void LimitedTimeOfferBase::OnOfferRemove(const std::shared_ptr<LtoInfo>& offer) {
  if (offer->Spot != _offerSpot) return;
  // The base CleanUp drops the offer, so the hook below has to use its argument and not Offer().
  CleanUp();
  OfferRemoved(offer);
}

Task<> LimitedTimeOfferBase::SetupOffer(std::shared_ptr<LtoInfo> offer) {
  _loadingLtoToken.emplace();
  // Recorded before the wait, so an update with the same creative that arrives during the load
  // does not start it again.
  _badge = offer->BadgeCreative;
  Ref<LtoView> view = co_await GetLtoView(offer, _loadingLtoToken->Token());
  if (!view || _isDestroyed) {
    ReleaseLtoView(view);
    co_return;
  }
  // A default view is marked for a later retry only if the retry is not allowed now. With the base
  // CanUpdateDefaultView the mark stays without effect.
  _needUpdateDefaultView = _isDefaultView && !CanUpdateDefaultView();
  _offer = offer;
  _ltoView = view;
  view->Show();
  // Called by hand while the node is still hidden: it sets the title before the badge appears, and
  // cleans up an offer that has already run out.
  Update();
  if (!_offer) co_return;  // it ended while it loaded
  if (Node* content = _content.Get()) content->SetActive(true);
  GetNode().SetActive(true);
}

// Tries the offer's own creative first, then the spot's default. The flag changes only when a view
// is returned, so a failed or cancelled load leaves it alone.
Task<Ref<LtoView>> LimitedTimeOfferBase::GetLtoView(std::shared_ptr<LtoInfo> offer, CancellationToken token) {
  Ref<Node> parent = _ltoContainer ? _ltoContainer : Ref<Node>(GetNode());
  Ref<LtoView> view = co_await TovrikManager::Lto::GetLto(offer, parent, token);
  if (view) {
    // A view can arrive although the load was cancelled; nobody else holds it, so it is released
    // here.
    if (token.IsCancellationRequested()) {
      ReleaseLtoView(view);
      co_return nullptr;
    }
    _isDefaultView = false;
    co_return view;
  }
  // The parent may have been destroyed during the wait, which is why it is tested again before the
  // default is built.
  if (token.IsCancellationRequested() || !parent) co_return nullptr;
  view = TovrikManager::Lto::GetDefaultLto(*offer, *parent);
  if (!view) co_return nullptr;
  _isDefaultView = true;
  co_return view;
}

// An empty reference is ignored, so callers need not test for one. The content is released before
// the node that carries it is destroyed.
void LimitedTimeOfferBase::ReleaseLtoView(Ref<LtoView> view) {
  LtoView* target = view.Get();
  if (!target) return;
  target->ReleaseContent();
  target->GetNode().Destroy();
}

void LimitedTimeOfferBase::Update() {
  if (!_offer) return;
  if (_needUpdateDefaultView && CanUpdateDefaultView()) UpdateDefaultView().Forget();
  // Strictly below zero, so the badge still counts as running at exactly zero.
  if (OfferTimeLeft() < TimeSpan(0)) {
    CleanUp();
    return;
  }
  if (_offer->BadgeCreative.HasTimer || LastMinuteTimerIsActive())
    ShowTimer();
  else
    ShowText();
}

Task<> LimitedTimeOfferBase::UpdateDefaultView() {
  // Cleared first, so later frames do not start a second retry; only another SetupOffer can set it
  // again.
  _needUpdateDefaultView = false;
  _loadingLtoToken.emplace();
  Ref<LtoView> view = co_await GetLtoView(_offer, _loadingLtoToken->Token());
  if (!view) co_return;
  // A second default is no improvement, and without an offer there is nothing to show, so the new
  // view goes and the current one stays.
  if (_isDefaultView || !_offer) {
    ReleaseLtoView(view);
    co_return;
  }
  // The new view takes its place in the field before the old one is released.
  ReleaseLtoView(std::exchange(_ltoView, view));
  view->Show();
}

void LimitedTimeOfferBase::CleanUp() {
  // The field is emptied before the cancellation, so code that this resumes finds no load in
  // progress.
  if (_loadingLtoToken) std::exchange(_loadingLtoToken, std::nullopt)->Cancel();
  ReleaseLtoView(std::exchange(_ltoView, nullptr));
  GetNode().SetActive(false);
  if (Node* content = _content.Get()) content->SetActive(false);
  if (Text* title = _title.Get()) title->SetText("");
  _offer = nullptr;
}

void LimitedTimeOfferBase::ShowTimer() {
  if (Text* title = _title.Get()) title->SetText(GetFormattedTimer());
}

void LimitedTimeOfferBase::ShowText() {
  if (Text* title = _title.Get()) title->SetText(GetFormattedTitle());
}

// The label comes from the campaign, so it shows as written.
std::string LimitedTimeOfferBase::GetFormattedTitle() {
  return _offer ? EscapeRichText(_offer->BadgeCreative.LabelText) : "";
}

std::string LimitedTimeOfferBase::GetFormattedTimer() {
  const TimeSpan left = OfferTimeLeft();
  const auto hours = std::chrono::floor<std::chrono::hours>(left);
  const auto minutes = std::chrono::floor<std::chrono::minutes>(left - hours);
  // Each part is floored from what the larger ones leave, and days are not split off: one day, two
  // hours and half a second give "26:0:0".
  const auto seconds = std::chrono::floor<std::chrono::seconds>(left - hours - minutes);
  return fmt::format("{}:{}:{}", hours.count(), minutes.count(), seconds.count());
}

}  // namespace Kelvane::Tovrik
