/*
 * Plays the animations of offer icons in small random batches, so that they do not all move at
 * once. An added icon is registered, waits for its animator to report a clip, and then rests with
 * the animator disabled until it is picked. Each playback that ends tries to start the next batch
 * after a delay, but a batch starts only when nothing is playing. Removing an icon takes it out of
 * all the collections and cancels its waits.
 */
#include "game/meta/offers/lto_animations_manager.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/async/waits.hpp"
#include "engine/scene/node.hpp"
#include "game/data/levels/balance_config.hpp"
#include "sdk/limited_time_offer_base.hpp"

namespace Kelvane::Zovavod {

constexpr float ClipDetectionTimeoutSec = 1;

LtoAnimationsManager::LtoAnimationsManager(BalanceConfig& balanceConfig) : _balanceConfig(balanceConfig) {}

LtoAnimationsManager::~LtoAnimationsManager() { _delayTokenSource.Cancel(); }

void LtoAnimationsManager::AddLto(Icon& lto) {
  if (_currentLto.contains(&lto)) return;
  Animator* found = nullptr;
  for (Animator* animator : lto.GetNode().GetComponentsInChildren<Animator>())
    if (animator->IsEnabled() && animator->GetNode().IsActive()) {
      found = animator;
      break;
    }
  // An icon without an active, enabled animator is not registered, so it can be added again later.
  if (!found) return;
  AddAnimator(&lto, found).Forget();
}

Task<> LtoAnimationsManager::AddAnimator(Icon* lto, Ref<Animator> animator) {
  // Registered before the wait, so that a second AddLto for the same icon returns early. Until the
  // entry is marked ready, picks skip it.
  _currentLto[lto] = {};
  if (animator && animator->CurrentClipLength(0) <= 0) {
    CancellationSource& timeout = _addingLto[lto];
    const CancellationToken token = timeout.Token();
    co_await FinishesWithin(PollUntil([animator] { return !animator || animator->CurrentClipLength(0) > 0; }, token),
                            ClipDetectionTimeoutSec, Clock::Scaled)
        .UnlessCanceled();
    if (const auto adding = _addingLto.find(lto); adding != _addingLto.end()) {
      adding->second.Cancel();
      _addingLto.erase(adding);
    }
  }
  // The entry is looked up anew because RemoveLto may have erased it during the wait. If the
  // timeout passed without a clip, the icon stays registered but not ready.
  const auto entry = _currentLto.find(lto);
  if (entry == _currentLto.end() || !animator || animator->CurrentClipLength(0) <= 0) co_return;
  animator->SetEnabled(false);
  entry->second = {.IsReady = true, .Animator = animator, .Length = animator->CurrentClipLength(0)};
  TryPlayNext(false).Forget();
}

Task<> LtoAnimationsManager::TryPlayNext(bool useDelay) {
  if (useDelay)
    co_await Delay(_balanceConfig.PlayingAtTheSameTimeLtoDelaySec, _delayTokenSource.Token()).UnlessCanceled();
  std::vector<Icon*> picked;
  if (!TryGetNextTlo(picked)) co_return;
  for (Icon* lto : picked) {
    CancellationSource& playing = _playingLto[lto];
    PlayAnimation(lto, playing.Token()).Forget();
  }
}

bool LtoAnimationsManager::TryGetNextTlo(std::vector<Icon*>& picked) {
  std::vector<Icon*> candidates;
  bool anyReady = false;
  for (const auto& [lto, data] : _currentLto) {
    if (!data.IsReady) continue;
    anyReady = true;
    if (!_playingLto.contains(lto)) candidates.push_back(const_cast<Icon*>(lto));
  }
  // In a batch with clips of 1 and 3 seconds and a delay of 1, the try at second 2 stops here as
  // the longer clip still plays; the try at second 4 starts the next batch.
  if (!anyReady || !_playingLto.empty() || candidates.empty()) return false;
  const int count = _balanceConfig.PlayingAtTheSameTimeLtoCount;
  const std::vector<Icon*> previous = std::exchange(_lastPlayedLto, {});
  for (int i = 0; i < count && !candidates.empty(); ++i) {
    Icon* next = PopRandom(candidates, previous, count);
    picked.push_back(next);
    _lastPlayedLto.push_back(next);
  }
  return true;
}

LtoAnimationsManager::Icon* LtoAnimationsManager::PopRandom(std::vector<Icon*>& list,
                                                            const std::vector<Icon*>& lastPlayedList, int maxCount) {
  if (list.size() > 1)
    for (Icon* played : lastPlayedList) {
      // Recently played icons are dropped only while more than maxCount remain, so the batch can
      // still be filled. With A, B and C, a count of 2 and A and B played last, A is dropped and B
      // and C play.
      if (int(list.size()) <= maxCount) break;
      std::erase(list, played);
    }
  const int index = _random.Range(0, int(list.size()));
  Icon* picked = list[size_t(index)];
  list.erase(list.begin() + index);
  return picked;
}

Task<> LtoAnimationsManager::PlayAnimation(Icon* lto, CancellationToken token) {
  // A copy, because RemoveLto may erase the entry while the clip plays.
  const LtoData data = _currentLto.at(lto);
  if (Animator* animator = data.Animator.Get()) {
    animator->SetEnabled(true);
    animator->Rebind();
  }
  co_await Delay(data.Length, token).UnlessCanceled();
  // After a cancel, RemoveLto takes the playing entry out itself, so it is not erased here.
  if (!token.IsCancellationRequested()) {
    _playingLto.erase(lto);
    if (Animator* animator = data.Animator.Get()) animator->SetEnabled(false);
  }
  // This runs after a cancel too, so removing the last playing icon does not stop the rotation.
  TryPlayNext(true).Forget();
}

void LtoAnimationsManager::RemoveLto(Icon& lto) {
  // Erased first, so that an AddAnimator resumed by the cancel below finds no entry and stops.
  if (!_currentLto.erase(&lto)) return;
  if (const auto adding = _addingLto.find(&lto); adding != _addingLto.end()) {
    adding->second.Cancel();
    _addingLto.erase(adding);
  }
  if (const auto playing = _playingLto.find(&lto); playing != _playingLto.end()) {
    playing->second.Cancel();
    _playingLto.erase(playing);
  }
  // The list holds raw pointers, and one to a removed icon must not stay in it.
  std::erase(_lastPlayedLto, &lto);
}

}  // namespace Kelvane::Zovavod
