#pragma once

#include "core/consent/gdpr_panel.hpp"

namespace Kelvane::Zovavod {

/// The game's consent popup. Accepting clicks and closes at once, so a sound that fails to play strands nobody.
class ZovavodGDPRPanel final : public Core::GdprPanel {
 public:
  static void Describe(Type<ZovavodGDPRPanel>& type) { type.Bases<Core::GdprPanel>(); }

  void Accept() override;
};

}  // namespace Kelvane::Zovavod
