#pragma once

#include <string>

#include "core/panels/popup.hpp"

namespace Kelvane::Core {

class ICampaignRunner;

/// What follows an endless or wheel offer that has been taken whole. Closed by its button, it may ask a spot of its
/// own.
class SuccessPopup : public Popup {
 public:
  static void Describe(Type<SuccessPopup>& type);
  void Construct(ICampaignRunner& tovrikService);

  void HideByCloseButton() override;

 private:
  /// Empty when closing asks nothing.
  std::string _closeCampaignSpot;
  ICampaignRunner* _tovrikService = nullptr;
};

}  // namespace Kelvane::Core
