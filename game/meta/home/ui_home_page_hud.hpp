#pragma once

#include "engine/animation/ease.hpp"
#include "engine/async/task.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane::Zovavod {

class UIHomeStarsPanel;

/// The home page's top bar: it slides down into view with the page and up out of it, lower on a screen whose top is
/// covered, and shows the stars panel with it on the pages that have one.
class UIHomePageHud final : public Component {
 public:
  static void Describe(Type<UIHomePageHud>& type);

  UIHomeStarsPanel& StarsPanel() const { return *_starsPanel; }
  void Setup(bool showStarsPanel);
  Task<> PlayShowAnimation(bool immediately);
  Task<> PlayHideAnimation();

 private:
  void PlaceHidden();

  Ref<UIHomeStarsPanel> _starsPanel;
  float _showDuration = 0.3f;
  float _showDelay = 0.05f;
  Ease _showEase = Ease::OutBack;
  Ease _hideEase = Ease::InBack;
  float _offsetY = 40;

  float _startedY = 0;
  float _anchoredY = 0;
  bool _showStarsPanel = false;
};

}  // namespace Kelvane::Zovavod
