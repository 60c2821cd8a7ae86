#pragma once

#include "engine/scene/component.hpp"

namespace Kelvane::Core {
class AudioService;
class IModuleHistory;
class RefillService;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class IHaptic;
class MetaConfig;
struct TokenArgs;

/// After a win, keeps the star counter on its node short of what was won, and has that fly in once the farm is seen.
class WonStars final : public Component {
 public:
  void Construct(const TokenArgs& args, MetaConfig& config, Core::RefillService& refill, Core::IModuleHistory& history,
                 Core::AudioService& audio, IHaptic& haptic);
};

}  // namespace Kelvane::Zovavod
