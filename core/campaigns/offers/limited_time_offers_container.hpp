#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/config/remote_config.hpp"
#include "engine/async/task.hpp"
#include "engine/base/disposable.hpp"
#include "engine/di/container.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "sdk/model/lto_info.hpp"

namespace Kelvane {
class RectTransform;
}  // namespace Kelvane

namespace Kelvane::Core {

class LimitedTimeOfferDynamic;

/// Supplies the badge of offers that want a badge of their own.
class ILtoTemplateProvider {
 public:
  virtual ~ILtoTemplateProvider() = default;
  virtual bool IsSupported(const Tovrik::LtoInfo* offer) const = 0;
  virtual Task<Ref<LimitedTimeOfferDynamic>> GetLtoTemplate() = 0;
};

/// A named place of the screen that holds badges.
struct LimitedOffersGroupData {
  static void Describe(Type<LimitedOffersGroupData>& type);

  std::string Group;
  Ref<RectTransform> Content;
};

/// Makes one badge per active offer whose spot the remote layout places, puts it in its group at its position,
/// keeps the offers that cannot be placed yet, and takes away the badges that no longer belong.
class LimitedTimeOffersContainer : public Component {
 public:
  /// Groups in the document's order, each with its spots in display order.
  using Model = std::vector<std::pair<std::string, std::vector<std::string>>>;

  static void Describe(Type<LimitedTimeOffersContainer>& type);
  void Construct(Container& di, IRemoteConfig& remoteConfig, std::vector<ILtoTemplateProvider*> ltoTemplateProviders);

  /// The badges made, in group and position order.
  std::vector<LimitedTimeOfferDynamic*> Offers() const;
  const std::vector<std::shared_ptr<Tovrik::LtoInfo>>& WaitingOffers() const { return _waitOffers; }
  /// The spot of each badge as it shows, placed anew or shown again by its offer.
  Observable<std::string> BadgeEnabled() const { return _badgeEnabled; }

 protected:
  void Start() override;
  void OnDestroy() override;
  /// Nothing for a text that does not parse.
  virtual std::optional<Model> GetModel(const std::string& json);
  /// Tries again to place every offer that waits for a layout.
  void ProcessWaitingLimitedTimerOffer();

 private:
  Task<> ProcessLimitedTimeOffer(std::shared_ptr<Tovrik::LtoInfo> offer);
  /// The offers of an update come one after another, and each would replace the badge of the one before at its spot;
  /// they are taken together on the next frame, only the last of each spot.
  Task<> TakeArrivingOffers();
  Task<Ref<LimitedTimeOfferDynamic>> GetLtoTemplate(std::shared_ptr<Tovrik::LtoInfo> offer);
  std::optional<Model> CurrentModel();
  bool TryUpdateOffers();
  void FeaturesUpdatedHandler();
  void Wait(const std::shared_ptr<Tovrik::LtoInfo>& offer);
  /// Destroys a badge, and keeps its offer for a later layout.
  void DropBadge(LimitedTimeOfferDynamic& badge);
  const LimitedOffersGroupData* FindGroup(const std::string& name) const;

  std::string _feature = "lto_positions";
  Ref<LimitedTimeOfferDynamic> _template;
  std::vector<LimitedOffersGroupData> _groups;
  std::vector<Ref<LimitedTimeOfferDynamic>> _offers;
  std::vector<std::shared_ptr<Tovrik::LtoInfo>> _waitOffers;
  std::vector<std::shared_ptr<Tovrik::LtoInfo>> _arriving;
  /// The offer that each badge was made for.
  std::map<const LimitedTimeOfferDynamic*, std::shared_ptr<Tovrik::LtoInfo>> _badgeOffers;
  DisposableSet _disposers;
  Container* _di = nullptr;
  IRemoteConfig* _remoteConfig = nullptr;
  std::vector<ILtoTemplateProvider*> _ltoTemplateProviders;
  std::optional<std::string> _currentModel;
  Subject<std::string> _badgeEnabled;
};

}  // namespace Kelvane::Core
