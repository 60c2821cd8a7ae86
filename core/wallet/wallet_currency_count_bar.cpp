/*
 * Shows the balance of a currency in a text and counts towards each new balance with a tween.
 * Construct subscribes to the balance, settles the mode and writes the first number. Later changes
 * enter through OnCurrencyUpdate, which writes at once or starts a tween. Both ways end in the
 * virtual ApplyValue, which also records the number on screen as the start of the next count.
 */
#include "core/wallet/wallet_currency_count_bar.hpp"

#include "core/wallet/wallet.hpp"
#include "engine/animation/tweens.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/text.hpp"

namespace Kelvane::Core {

void WalletCurrencyCountBarConfig::Describe(Type<WalletCurrencyCountBarConfig>& type) {
  type.Field("PlayOnStart", &WalletCurrencyCountBarConfig::PlayOnStart);
  type.Field("Duration", &WalletCurrencyCountBarConfig::Duration);
  type.Field("Curve", &WalletCurrencyCountBarConfig::Curve);
}

void DescribeEnum(Enum<AnimationMode>& values) {
  using enum AnimationMode;
  values.Add(Disable, "Disable").Add(Default, "Default").Add(Custom, "Custom").Add(Config, "Config");
}

void WalletCurrencyCountBar::Describe(Type<WalletCurrencyCountBar>& type) {
  type.Bases<Component>();
  type.Field("Currency", &WalletCurrencyCountBar::_currency);
  type.Field("CounterText", &WalletCurrencyCountBar::_counterText);
  type.Field("AnimationMode", &WalletCurrencyCountBar::_mode);
  type.Field("PlayOnStart", &WalletCurrencyCountBar::_playOnStart);
  type.Field("Duration", &WalletCurrencyCountBar::_duration);
  type.Field("AnimationDefaultCurve", &WalletCurrencyCountBar::_defaultCurve);
  type.Field("AnimationCustomCurve", &WalletCurrencyCountBar::_customCurve);
  type.Field("AnimationConfig", &WalletCurrencyCountBar::_config);
}

void WalletCurrencyCountBar::Construct(Wallet& wallet) {
  const ReadOnlyReactiveProperty<int> balance = wallet.Currencies.Get(_currency);
  Own(balance.Changes().Subscribe([this](int count) { OnCurrencyUpdate(count); }));
  // Comes before the first value is written, because a config may replace _playOnStart.
  SettleMode();
  ApplyValue(_playOnStart ? 0 : balance.Value());
  if (_playOnStart) OnCurrencyUpdate(balance.Value());
}

void WalletCurrencyCountBar::SettleMode() {
  if (_mode == AnimationMode::Config && _config) {
    _playOnStart = _config->PlayOnStart;
    _customCurve = _config->Curve;
    _duration = _config->Duration;
  } else if (_mode == AnimationMode::Config || _duration == 0) {
    _mode = AnimationMode::Disable;
  }
}

void WalletCurrencyCountBar::OnCurrencyUpdate(int count) {
  if (_mode == AnimationMode::Disable) return ApplyValue(count);
  // A count still running would keep writing to the same text. The new one starts where it
  // stopped: a count from 0 to 100 cut at 40 by a balance of 70 goes on from 40 to 70.
  _counting.Kill();
  // In doubles, which hold every balance exactly.
  _counting = Tweens::Value<double>(GetNode(), _shown, count, _duration,
                                    [this](double value) { ApplyValue(static_cast<int>(std::lround(value))); });
  // Config takes the custom branch, as SettleMode copied its curve into _customCurve.
  _mode == AnimationMode::Default ? _counting.SetEase(_defaultCurve) : _counting.SetEase(_customCurve);
}

void WalletCurrencyCountBar::ApplyValue(int count) {
  _shown = count;
  _counterText->SetText(std::to_string(count));
}

void HorizontalWalletCurrencyCountBar::ApplyValue(int count) {
  WalletCurrencyCountBar::ApplyValue(count);
  // Runs for every number of a count, since a step such as 99 to 100 changes the text's width.
  RebuildLayout(GetNode());
}

}  // namespace Kelvane::Core
