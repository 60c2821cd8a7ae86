#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/marketing/campaign_result.hpp"
#include "core/marketing/spot_parameters.hpp"
#include "core/panels/panel_interface.hpp"
#include "engine/reactive/subject.hpp"

namespace Kelvane::Zovavod {

class CommonLevelsProgress;
class PopupsController;
class TovrikServiceWrapper;

/// The place in a popup where the promo of a campaign spot is shown.
class PromoSlot final : public Component {
 public:
  static void Describe(Type<PromoSlot>& type);
  void Construct(Container& container, TovrikServiceWrapper& tovrik, PopupsController& popups,
                 CommonLevelsProgress& levelsProgress);

  /// The screens that show only in a slot.
  static bool ShowsInASlot(std::string_view screenId);

  /// Promos appear in it until the result is let go of; one that is still up is then closed.
  Disposable Open();
  /// Asks the spot for its campaign, with the level's numbers.
  Task<> AddPromo(std::string spot);

  /// The result of each request.
  Observable<Core::CampaignResult> CampaignCompleted() const { return _campaignCompleted; }
  /// A promo has begun to hide.
  Observable<> CreativePanelHidden() const { return _creativePanelHidden; }

 private:
  void Close();

  std::vector<Core::IPanel*> _loaders;
  DisposableSet _watching;
  Subject<Core::CampaignResult> _campaignCompleted;
  Subject<> _creativePanelHidden;
  TovrikServiceWrapper* _tovrik = nullptr;
  PopupsController* _popups = nullptr;
  CommonLevelsProgress* _levelsProgress = nullptr;
};

}  // namespace Kelvane::Zovavod
