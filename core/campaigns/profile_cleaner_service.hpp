#pragma once

#include "core/services/service.hpp"
#include "engine/async/task.hpp"

namespace Kelvane::Tovrik {
struct LtoInfo;
}  // namespace Kelvane::Tovrik

namespace Kelvane::Core {

class CommonProfile;
class TovrikService;
struct BundleDataModel;

/// Forgets the saved progress of an endless offer chain or a wheel offer once it is finished or the offer that showed
/// it has ended. A clear that a quit cut short is finished at the next start.
class ProfileCleanerService final : public Service {
 public:
  ProfileCleanerService(CommonProfile& commonProfile, TovrikService& tovrik);
  static void Describe(Type<ProfileCleanerService>& type);

  /// Marks the record as being cleared and, once the panel that shows it has hidden, forgets it. Nothing for a record
  /// whose clear has already begun.
  Task<> ClearCacheForAsync(std::string infoId);
  /// Forgets the records whose clear a quit cut short. At start-up, before any panel shows one.
  void FinishPendingClears();
  /// Forgets the record and its counters at once.
  void Forget(const std::string& infoId);

 protected:
  Task<> InitializeAsync() override;

 private:
  void OnOfferFinished(const Tovrik::LtoInfo& offer);

  CommonProfile& _commonProfile;
  TovrikService& _tovrik;
};

}  // namespace Kelvane::Core
