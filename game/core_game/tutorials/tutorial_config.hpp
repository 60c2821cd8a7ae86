#pragma once

#include "core/config/config_section.hpp"

namespace Kelvane::Zovavod {

class TutorialConfig final : public Core::ConfigSection {
 public:
  static void Describe(Type<TutorialConfig>& type) {
    type.Bases<ConfigSection>();
    type.Field("FinishedEventToken", &TutorialConfig::FinishedEventToken);
  }

  /// The attribution event of the finished first tutorial.
  std::string FinishedEventToken;
};

}  // namespace Kelvane::Zovavod
