#pragma once

#include <memory>
#include <string>

#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace Kelvane {
class Text;
}

namespace Kelvane::Tovrik {
struct ICampaign;
}

namespace Kelvane::Core {

class CommonProfile;
class TovrikService;
class Wallet;

/// The mark on the news button: on, with their number, while the news campaign of its spot has entries that the
/// player has not seen.
class NewsFeedAlert final : public Component {
 public:
  static void Describe(Type<NewsFeedAlert>& type);
  void Construct(CommonProfile& commonProfile, TovrikService& tovrikService, Wallet& wallet);

  const std::string& Spot() const { return _newsFeedSpot; }
  /// Switches to another spot and counts again at once.
  void UpdateSpot(std::string spot);
  void UpdateAlertMarker();
  void UpdateAlertMarker(const Tovrik::ICampaign& campaign);
  /// Counts again from an updated campaign when it is the one that answers this badge's spot.
  void CampaignUpdated(const Tovrik::ICampaign& campaign);

 protected:
  void Start() override;

 private:
  Task<> Listen();
  void WatchNonConsumable(const std::string& name);

  std::string _newsFeedSpot = "newsfeed_open";
  Ref<Node> _alertMarker;
  Ref<Text> _newsNotViewedCount;
  Wallet* _wallet = nullptr;
  CommonProfile* _commonProfile = nullptr;
  TovrikService* _tovrikService = nullptr;
  DisposableSet _compositeDisposable;
};

}  // namespace Kelvane::Core
