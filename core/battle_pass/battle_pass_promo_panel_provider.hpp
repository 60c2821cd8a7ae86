#pragma once

#include "core/common/binding_ids.hpp"
#include "core/panels/panel_interface.hpp"
#include "engine/describe/injection.hpp"

namespace Kelvane::Core {

class CreativePanel;

/// The season pass's promo: the creative that a campaign shows under the screen `Ids::BattlePassPromoId`.
class BattlePassPromoPanelProvider {
 public:
  explicit BattlePassPromoPanelProvider(Named<IPanelOf<CreativePanel>, Ids::BattlePassPromoId> panel) : _panel(panel) {}

  IPanelOf<CreativePanel>& GetPanel() const { return _panel; }

 private:
  IPanelOf<CreativePanel>& _panel;
};

}  // namespace Kelvane::Core
