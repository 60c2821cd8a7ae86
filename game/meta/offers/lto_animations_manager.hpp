#pragma once

#include <map>
#include <vector>

#include "engine/async/cancellation.hpp"
#include "engine/async/object.hpp"
#include "engine/async/task.hpp"
#include "engine/base/random.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class Animator;
}

namespace Kelvane::Tovrik {
class LimitedTimeOfferBase;
}

namespace Kelvane::Zovavod {

class BalanceConfig;

/// Plays the attention animations of the offer icons on show in rounds: a few at random at a time, the ones that did
/// not play last round first, the next round a moment after an icon ends and none is playing.
class LtoAnimationsManager final : public Object {
 public:
  using Icon = Tovrik::LimitedTimeOfferBase;

  explicit LtoAnimationsManager(BalanceConfig& balanceConfig);
  ~LtoAnimationsManager() override;

  /// An icon without an active animator takes no part.
  void AddLto(Icon& lto);
  void RemoveLto(Icon& lto);

  bool IsRegistered(const Icon& lto) const { return _currentLto.contains(&lto); }
  bool IsPlaying(const Icon& lto) const { return _playingLto.contains(&lto); }

 private:
  struct LtoData {
    bool IsReady = false;
    Ref<Animator> Animator;
    float Length = 0;
  };

  Task<> AddAnimator(Icon* lto, Ref<Animator> animator);
  Task<> TryPlayNext(bool useDelay);
  bool TryGetNextTlo(std::vector<Icon*>& picked);
  Icon* PopRandom(std::vector<Icon*>& list, const std::vector<Icon*>& lastPlayedList, int maxCount);
  Task<> PlayAnimation(Icon* lto, CancellationToken token);

  BalanceConfig& _balanceConfig;
  std::map<const Icon*, LtoData> _currentLto;
  std::map<const Icon*, CancellationSource> _playingLto;
  std::map<const Icon*, CancellationSource> _addingLto;
  Random _random = Random::Create();
  std::vector<Icon*> _lastPlayedLto;
  CancellationSource _delayTokenSource;
};

}  // namespace Kelvane::Zovavod
