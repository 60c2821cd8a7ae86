/*
 * Turns a popup key into a panel. The constructors fill a map from keys to binding ids, and Find
 * resolves the panel of that id from the container at each call. DescribeEnum pairs the keys with
 * their names as text.
 */
#include "game/ui/popups/popups_provider.hpp"

#include "core/app/binding_ids.hpp"
#include "engine/base/log.hpp"
#include "engine/di/container.hpp"

namespace Kelvane::Zovavod {

void DescribeEnum(Enum<PopupsProviderKeys>& values) {
  using enum PopupsProviderKeys;
  values.Add(None, "None")
      .Add(Alert, "Alert")
      .Add(AlertSmallTitle, "AlertSmallTitle")
      .Add(RewardedError, "RewardedError");
  values.Add(InAppSuccess, "InAppSuccess")
      .Add(CampaignError, "CampaignError")
      .Add(Error, "Error")
      .Add(Loader, "Loader");
  values.Add(Pause, "Pause")
      .Add(Win, "Win")
      .Add(LoseRevive, "LoseRevive")
      .Add(LosePlayOn, "LosePlayOn")
      .Add(LoseRestart, "LoseRestart");
}

BasePopupsProvider::BasePopupsProvider(Container& container) : _container(container) {
  _ids[PopupsProviderKeys::Alert] = PopupsKeys::Alert;
  _ids[PopupsProviderKeys::AlertSmallTitle] = PopupsKeys::SmallAlert;
  _ids[PopupsProviderKeys::RewardedError] = PopupsKeys::RewardedError;
  _ids[PopupsProviderKeys::CampaignError] = PopupsKeys::CampaignError;
  _ids[PopupsProviderKeys::InAppSuccess] = PopupsKeys::InAppSuccess;
  _ids[PopupsProviderKeys::Error] = Core::Ids::ErrorPanelId;
}

// A key without an id, such as None or Loader, which neither constructor here maps, is logged and
// gives null, so callers must check the result.
Core::IPanel* BasePopupsProvider::Find(PopupsProviderKeys key) const {
  if (const auto id = _ids.find(key); id != _ids.end()) return &_container.Resolve<Core::IPanel>(id->second);
  Log::Error(fmt::format("No such type {} in switch", NameOf(key)));
  return nullptr;
}

// The base constructor has run first, so these five ids join the six common ones in the same map
// and Find serves both.
BaseGamePopupProvider::BaseGamePopupProvider(Container& container) : BasePopupsProvider(container) {
  _ids[PopupsProviderKeys::Pause] = PopupsKeys::Pause;
  _ids[PopupsProviderKeys::Win] = PopupsKeys::Win;
  _ids[PopupsProviderKeys::LoseRevive] = PopupsKeys::LoseRevive;
  _ids[PopupsProviderKeys::LosePlayOn] = PopupsKeys::LosePlayOn;
  _ids[PopupsProviderKeys::LoseRestart] = PopupsKeys::LoseRestart;
}

}  // namespace Kelvane::Zovavod
