/*
 * Keeps the list of active offers in step with the sets that the platform reports. Platform
 * callbacks and Setup leave the list alone: they take a number and enqueue a task, and Update then
 * drops vanished offers, adds new ones and changes known ones in place, raising events as it goes.
 * The state is one static LtoState, and Initialize has to store the scheduler before anything is
 * enqueued. A finished offer only raises its event; the list is not touched.
 */
#include <atomic>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "sdk/facade_detail.hpp"
#include "sdk/task_scheduler.hpp"
#include "sdk/tovrik_manager.hpp"
#include "sdk/verbose_log.hpp"

// The registry of limited-time offers: the platform's sets of active offers turned, on the main thread, into one
// lasting object per campaign and the events that the badges follow.

namespace Kelvane::Tovrik {
namespace {

constexpr std::string_view Tag = "Tovrik.LTO";

struct LtoState {
  std::vector<std::shared_ptr<LtoInfo>> LocalOffers;
  std::vector<std::shared_ptr<LtoInfo>> Temp;
  TaskScheduler* Scheduler = nullptr;
  // Atomic because numbers are drawn in the platform's callbacks, outside the scheduled tasks.
  std::atomic<uint32_t> OperationId = 0;
  Disposable Updates, Finishes;
  SdkEvent<const std::shared_ptr<LtoInfo>&> OnAdded, OnUpdated, OnRemoved;
  SdkEvent<const LtoInfo&> OnFinished;
};

LtoState& State() {
  static LtoState state;
  return state;
}

using OffersByName = std::unordered_map<std::string_view, std::shared_ptr<LtoInfo>>;

void TryAddOffer(const LtoInfo& offer, uint32_t id, OffersByName& known) {
  LtoState& state = State();
  const auto found = known.find(offer.CampaignName);
  if (found == known.end()) {
    const std::shared_ptr<LtoInfo> added = state.LocalOffers.emplace_back(std::make_shared<LtoInfo>(offer));
    // The key is a view into the stored entry's own name, which TakeUpdatesFrom never changes.
    // Adding it here makes a second offer of the same name in one update count as a change, not as
    // another entry.
    known.emplace(added->CampaignName, added);
    VerboseLog(Tag, fmt::format("[ID:{}] Added {}", id, added->ToString()));
    state.OnAdded.Raise(added);
    return;
  }
  // Copying the pointer keeps the entry alive while the handlers run.
  const std::shared_ptr<LtoInfo> entry = found->second;
  if (entry->Spot != offer.Spot)
    TovrikManager::LogError(
        fmt::format("[ID:{}] Updated offer for {} has been changed relatively to existing lto. Ignore spot change", id,
                    offer.CampaignName));
  // An offer equal to its entry ends here, so a repeated report of the same set raises no events.
  if (*entry == offer) return;
  entry->TakeUpdatesFrom(offer);
  VerboseLog(Tag, fmt::format("[ID:{}] Updated {}", id, entry->ToString()));
  state.OnUpdated.Raise(entry);
}

/// In time proportional to the offers, however many there are.
void Update(const std::vector<LtoInfo>& offers, uint32_t id) {
  // With A and B in the list and B and C reported, A is removed first, then B is compared with its
  // entry and C is added.
  LtoState& state = State();
  std::unordered_set<std::string_view> active;
  // Unreadable offers count as active too, which is what protects their existing entries from
  // removal.
  for (const LtoInfo& offer : offers) active.insert(offer.CampaignName);
  state.Temp.clear();
  for (const std::shared_ptr<LtoInfo>& entry : state.LocalOffers) {
    if (!active.contains(entry->CampaignName)) state.Temp.push_back(entry);
  }
  // The removed entries move into a local, so clearing Temp, as ResetLto does, cannot disturb the
  // loop that raises their events.
  const std::vector<std::shared_ptr<LtoInfo>> stale = std::exchange(state.Temp, {});
  std::unordered_set<const LtoInfo*> gone;
  for (const std::shared_ptr<LtoInfo>& entry : stale) gone.insert(entry.get());
  // The entries leave the list before OnRemoved is raised, so a handler that reads the active
  // offers no longer finds them.
  std::erase_if(state.LocalOffers, [&](const std::shared_ptr<LtoInfo>& entry) { return gone.contains(entry.get()); });
  for (const std::shared_ptr<LtoInfo>& entry : stale) {
    VerboseLog(Tag, fmt::format("[ID:{}] Removed {}", id, entry->ToString()));
    state.OnRemoved.Raise(entry);
  }
  OffersByName known;
  for (const std::shared_ptr<LtoInfo>& entry : state.LocalOffers) known.emplace(entry->CampaignName, entry);
  // An offer that the update names without a readable entry costs only itself: it stays as it was, or stays out.
  for (const LtoInfo& offer : offers) {
    if (!offer.Unreadable) TryAddOffer(offer, id, known);
  }
}

void EnqueueUpdate(std::vector<LtoInfo> offers) {
  LtoState& state = State();
  // The number is drawn when the report arrives and ties the log lines to the task: the third
  // operation, if an update, is named [OnLtoDidUpdate(3)].
  const uint32_t id = ++state.OperationId;
  state.Scheduler->Enqueue([offers = std::move(offers), id] { Update(offers, id); },
                           fmt::format("[{0}({1})]", "OnLtoDidUpdate", id));
}

}  // namespace

void Detail::ResetLto() {
  LtoState& state = State();
  // Both subscriptions end before the scheduler becomes null, since their callbacks dereference
  // it. The four public events keep their subscribers.
  state.Updates.Dispose();
  state.Finishes.Dispose();
  state.LocalOffers.clear();
  state.Temp.clear();
  state.Scheduler = nullptr;
  state.OperationId = 0;
}

void TovrikManager::Lto::Initialize(TaskScheduler& scheduler) {
  LtoState& state = State();
  TovrikPlatformAPI& platform = Detail::Guarded("Lto.Initialize");
  // Stored before subscribing, so a callback that arrives at once finds a scheduler.
  state.Scheduler = &scheduler;
  state.Updates = platform.OnLtoDidUpdate.Subscribe([](const std::vector<LtoInfo>& offers) { EnqueueUpdate(offers); });
  state.Finishes = platform.OnLtoDidFinish.Subscribe([](const LtoInfo& offer) {
    LtoState& state = State();
    const uint32_t id = ++state.OperationId;
    // The offer is captured by value, because the callback's reference need not last until the
    // task runs.
    state.Scheduler->Enqueue(
        [offer, id] {
          VerboseLog(Tag, fmt::format("[ID:{}] Finished {}", id, offer.ToString()));
          State().OnFinished.Raise(offer);
        },
        fmt::format("[{0}({1})]", "OnLtoDidFinish", id));
  });
}

void TovrikManager::Lto::Setup() {
  std::vector<LtoInfo> offers = Detail::Guarded("Lto.Setup").ActiveLtoOffers();
  if (!offers.empty()) EnqueueUpdate(std::move(offers));
}

const std::vector<std::shared_ptr<LtoInfo>>& TovrikManager::Lto::GetActiveLtoOffers() {
  Detail::Guarded("Lto.GetActiveLtoOffers");
  // This refers to the live list: a later update changes it and can invalidate iterators, so copy
  // it to keep a snapshot.
  return State().LocalOffers;
}

void TovrikManager::Lto::CompleteActiveLto(const std::string& offerName) {
  // The local list stays as it is until an update arrives that no longer names the offer.
  Detail::Guarded("Lto.CompleteActiveLto").CompleteOffer(offerName);
}

SdkEvent<const std::shared_ptr<LtoInfo>&>& TovrikManager::Lto::OnAdded() { return State().OnAdded; }
SdkEvent<const std::shared_ptr<LtoInfo>&>& TovrikManager::Lto::OnUpdated() { return State().OnUpdated; }
SdkEvent<const std::shared_ptr<LtoInfo>&>& TovrikManager::Lto::OnRemoved() { return State().OnRemoved; }
SdkEvent<const LtoInfo&>& TovrikManager::Lto::OnFinished() { return State().OnFinished; }

}  // namespace Kelvane::Tovrik
