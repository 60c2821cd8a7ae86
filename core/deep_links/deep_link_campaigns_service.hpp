#pragma once

#include <memory>
#include <string>

#include "core/services/service.hpp"
#include "sdk/model/campaigns.hpp"

namespace Kelvane::Core {

class IEngineEventsFacade;
class TovrikConfig;

/// Keeps the link that opened the app or reached it during this visit, forgets it when the app loses focus, and pairs
/// it with the campaign of a session's start, so that the runner grants the bonus the link asks for.
class DeepLinkCampaignsService final : public Service {
 public:
  DeepLinkCampaignsService(TovrikConfig& config, IEngineEventsFacade& facade) : _config(config), _facade(facade) {}
  static void Describe(Type<DeepLinkCampaignsService>& type);
  std::string LogTag() const override { return "DeepLinks"; }

  /// Empty when no link is pending.
  ReadOnlyReactiveProperty<std::string> ActualDeepLink() const { return _actualDeepLink; }
  /// An empty link, or the one already pending, changes nothing.
  void OnDeepLinkActivated(const std::string& url);
  /// The pending link, which is used up.
  std::string ProcessDeepLink();
  void ReleaseDeepLink() { _actualDeepLink.Set({}); }
  /// A link takes no part unless the exclusion list has come and neither names it nor a prefix of it ("prefix*").
  bool IsExclude(const std::string& deepLink) const;
  /// Uses up the pending link. Unless it is excluded, the answer is a deep-link campaign around `campaign`, whose
  /// bonus it keeps only when it is one.
  std::shared_ptr<Tovrik::ICampaign> TryGetCampaign(std::shared_ptr<Tovrik::ICampaign> campaign,
                                                    const std::string& spot);

 private:
  Task<> InitializeAsync() override;

  TovrikConfig& _config;
  IEngineEventsFacade& _facade;
  ReactiveProperty<std::string> _actualDeepLink;
};

}  // namespace Kelvane::Core
