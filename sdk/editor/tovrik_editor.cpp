/*
 * Implements the emulated platform: questions go to the optional data source, and initialization
 * starts two independent timers that report the configuration and the features. The events come
 * from the base class, and a weak pointer to the emulation's flag tells a waiting timer whether
 * they may still be raised. Completing an offer is reported through events too, in the order
 * finished, then updated.
 */
#include "sdk/editor/tovrik_editor.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/async/waits.hpp"
#include "engine/host/host.hpp"
#include "engine/host/screen.hpp"

namespace Kelvane::Tovrik {
namespace {

/// Raises the event after the delay, on the main thread, unless the emulation has gone by then. No delay raises it
/// before returning.
Task<> EmulatedFetch(double delay, std::weak_ptr<bool> alive, SdkEvent<>* fetched) {
  // Rounded to whole milliseconds: 0.12345 becomes 123.45, then 123, then 0.123 seconds. The real
  // clock is used for the wait.
  if (delay > 0) co_await Delay(static_cast<float>(std::round(delay * 1000) / 1000), Clock::Real);
  // The event pointer does not keep its owner alive, so this test has to come before it is used.
  if (alive.expired()) co_return;
  fetched->Raise();
}

}  // namespace

TovrikEditor::TovrikEditor(std::shared_ptr<TovrikEditorMoq> moq) : _moq(std::move(moq)) {}

TovrikEditor::~TovrikEditor() = default;

void TovrikEditor::InitializeSdk(const std::string&, const std::string&, const std::string& clientId) {
  // The state is set before the fetches start, because with no delay the handlers run inside this
  // call and may ask for it. Subscribers must be in place beforehand to hear such an event.
  _initialized = true;
  _clientId = clientId.empty() ? Host::Current().DeviceId() : clientId;
  EmulatedFetch(_moq ? _moq->ConfigFetchDelay() : 0, _alive, &OnConfigLoaded).Forget();
  EmulatedFetch(_moq ? _moq->FeatureFetchDelay() : 0, _alive, &OnFeaturesUpdated).Forget();
}

bool TovrikEditor::IsPortrait() const {
  const IVec2 size = Screen::Size();
  // A square screen counts as landscape.
  return size.x < size.y;
}

// Inside the body the method hides the type of the same name, hence the qualified name there.
Limits TovrikEditor::Limits() const { return _moq ? _moq->GetLimits() : Tovrik::Limits(); }

// Without a source the text is empty, not an empty JSON object.
std::string TovrikEditor::DefaultFeatures() const { return _moq ? ToJson(_moq->GetDefaultFeatures()).dump() : ""; }
std::string TovrikEditor::CurrentFeatures() const { return _moq ? ToJson(_moq->GetCurrentFeatures()).dump() : ""; }

std::vector<LtoInfo> TovrikEditor::ActiveLtoOffers() { return _moq ? _moq->ActiveLtoOffers() : std::vector<LtoInfo>(); }

void TovrikEditor::CompleteOffer(const std::string& offerName) {
  // A local copy: erasing from it changes what the update event carries, not the source's own
  // list.
  std::vector<LtoInfo> offers = ActiveLtoOffers();
  const auto finished =
      std::ranges::find_if(offers, [&offerName](const LtoInfo& offer) { return offer.CampaignName == offerName; });
  if (finished != offers.end()) {
    // Copied out first, since erasing invalidates the iterator.
    const LtoInfo offer = *finished;
    offers.erase(finished);
    OnLtoDidFinish.Raise(offer);
  }
  // Raised even when the name matched nothing. With offers A, B and C, completing B raises
  // finished for B, then updated with A and C.
  OnLtoDidUpdate.Raise(offers);
}

std::shared_ptr<ICampaign> TovrikEditor::CampaignFor(const std::string& eventName, const CustomParams& customParams,
                                                     bool silent) {
  return _moq ? _moq->CampaignFor(eventName, customParams, silent) : nullptr;
}

void TovrikEditor::OpenCrossPromoCampaign(const PromoCampaign& campaign) {
  Host::Current().OpenUrl(campaign.Destination.Value);
}

}  // namespace Kelvane::Tovrik
