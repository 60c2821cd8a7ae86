#pragma once

#include "core/profile/profile_section.hpp"

namespace Kelvane::Zovavod {

/// Analytics events of the meta game that are owed across a restart.
class MetaAnalyticsProgress final : public Core::ProfileSection {
 public:
  static void Describe(Type<MetaAnalyticsProgress>& type);

  void SetClaimAreaChestRequest(int locationNumber);
  void ResetClaimAreaChestRequest();
  void SetFirstSpaceLevelOpened() { FirstSpaceLevelOpened = true; }
  void ResetFirstSpaceLevelOpened() { FirstSpaceLevelOpened = false; }

  bool ClaimAreaChestRequested = false;
  int ClaimChestAreaNumber = 0;
  bool FirstSpaceLevelOpened = false;
};

}  // namespace Kelvane::Zovavod
