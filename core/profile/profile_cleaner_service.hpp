#pragma once

#include "core/services/service.hpp"

namespace Kelvane::Tovrik {
struct LtoInfo;
}  // namespace Kelvane::Tovrik

namespace Kelvane::Core {

class CommonProfile;
class TovrikService;
struct BundleDataModel;

/// Forgets the saved progress of an endless offer chain or a wheel offer once the offer that showed it has ended.
class ProfileCleanerService final : public Service {
 public:
  ProfileCleanerService(CommonProfile& commonProfile, TovrikService& tovrik);
  static void Describe(Type<ProfileCleanerService>& type);

 private:
  void OnOfferFinished(const Tovrik::LtoInfo& offer);
  void ClearCacheFor(const std::string& infoId);

  CommonProfile& _commonProfile;
};

}  // namespace Kelvane::Core
