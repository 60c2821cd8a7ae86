#pragma once

#include "engine/async/task.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Core {
class AudioService;
class RefillService;
class RefillTarget;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class IHaptic;
class MetaConfig;
struct TokenArgs;

/// After a win, keeps the star counter on its node short of what was won until `FlyIn` brings the stars in.
class WonStars final : public Component {
 public:
  void Construct(const TokenArgs& args, MetaConfig& config, Core::RefillService& refill, Core::AudioService& audio,
                 IHaptic& haptic);

  /// Ends when the stars have landed in the counter; at once when none are owed.
  Task<> FlyIn();

 protected:
  /// The counter shows the balance again whenever it is shown, so it is held back again.
  void OnEnable() override;

 private:
  void HoldBack();

  Core::RefillService* _refill = nullptr;
  Core::AudioService* _audio = nullptr;
  int _accrual = 1;
  bool _owed = false;
};

}  // namespace Kelvane::Zovavod
