#pragma once

#include "core/consent/gdpr_panel.hpp"

namespace Kelvane::Zovavod {

/// The game's consent popup. Accepting clicks and closes once the click has been asked to play, whether or not it
/// could be, so a sound that fails strands nobody.
class ZovavodGDPRPanel final : public Core::GdprPanel {
 public:
  static void Describe(Type<ZovavodGDPRPanel>& type) { type.Bases<Core::GdprPanel>(); }

  void Initialize() override {
    _accepting = false;
    Core::GdprPanel::Initialize();
  }
  void Accept() override;

 private:
  Task<> AcceptAfterClick();

  bool _accepting = false;
};

}  // namespace Kelvane::Zovavod
