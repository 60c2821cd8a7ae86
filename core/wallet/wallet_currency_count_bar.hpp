#pragma once

#include <string>

#include "engine/animation/curve.hpp"
#include "engine/animation/tween.hpp"
#include "engine/assets/assets.hpp"
#include "engine/scene/component.hpp"

namespace Kelvane {
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {

class Wallet;

/// Settings that many counters can share.
struct WalletCurrencyCountBarConfig {
  static void Describe(Type<WalletCurrencyCountBarConfig>& type);

  bool PlayOnStart = false;
  float Duration = 0;
  Kelvane::Curve Curve;
};

enum class AnimationMode { Disable, Default, Custom, Config };
void DescribeEnum(Enum<AnimationMode>& values);

/// A label that follows the balance of one currency, counting from the number shown to the new one.
class WalletCurrencyCountBar : public Component {
 public:
  static void Describe(Type<WalletCurrencyCountBar>& type);
  void Construct(Wallet& wallet);

  void OnCurrencyUpdate(int count);
  virtual void ApplyValue(int count);

 private:
  void SettleMode();

  std::string _currency;
  Ref<Text> _counterText;
  AnimationMode _mode = AnimationMode::Default;
  /// Counts up from 0 at first.
  bool _playOnStart = false;
  float _duration = 1;
  Ease _defaultCurve = Ease::InOutSine;
  Curve _customCurve;
  Asset<WalletCurrencyCountBarConfig> _config;
  int _shown = 0;
  Tween _counting;
};

/// The same on a node with a row layout, which follows the number's width at once.
class HorizontalWalletCurrencyCountBar final : public WalletCurrencyCountBar {
 public:
  void ApplyValue(int count) override;
};

}  // namespace Kelvane::Core
