#pragma once

#include <string>

#include "core/creatives/creative_panel.hpp"
#include "engine/assets/assets.hpp"
#include "game/data/rewards/bonus_type.hpp"
#include "game/offers/boosters_setup.hpp"
#include "game/popups/popup_button.hpp"

namespace Kelvane {
class SkeletonAnimation;
class Text;
}  // namespace Kelvane

namespace Kelvane::Zovavod {

class TovrikServiceWrapper;

/// The main button of a refill popup. It only reports its clicks; the popup decides what they do.
class SingleRefillButton final : public BaseButtonGeneric {
 public:
  static void Describe(Type<SingleRefillButton>& type) { type.Bases<BaseButtonGeneric>(); }

 protected:
  void ClosePopup(Core::Panel& popup) override;
};

/// A creative popup that offers its first product through one main button, with the "oops" texts of a step that
/// failed or found no internet. The same button then tries again.
class SingleElementBaseCreativePopup : public Core::CreativePanel {
 public:
  static void Describe(Type<SingleElementBaseCreativePopup>& type);
  void Construct(Core::ILocalizer& localizer) { Localiazer = &localizer; }

  /// The main button's action: asks the runner for the first product.
  virtual void Accept();
  /// Keeps the main button from answering while locked.
  void LockInteraction(bool locked);

  void SetNoInternetState() override;
  void SetErrorState() override;

  Text* Title() const { return _title.Get(); }
  Text* Message() const { return _message.Get(); }
  Text* ButtonText() const { return _buttonText.Get(); }
  /// The booster of the first product's first payout; None until the popup has shown.
  BonusType CurrentBonusType = BonusType::None;

 protected:
  void Initialize() override;
  void DeInitialize() override;
  Result GetDefaultResult() const override { return Result::ClosedByUser; }
  /// Sets the three labels to these keys' texts, all or none.
  void SetOopsTexts(const std::string& messageKey);

  Ref<SingleRefillButton> _mainButton;
  Ref<Text> _title;
  std::string _titleOopsKey = "oops";
  Ref<Text> _message;
  std::string _messageNoInternetKey = "no.internet";
  std::string _messageSmthWrongKey = "something.went.wrong";
  Ref<Text> _buttonText;
  std::string _retryKey = "retry";
  Disposable _mainButtonDisposable;
  Core::ILocalizer* Localiazer = nullptr;
};

/// The refill popup of one booster: its animated header, a title with the amount, a message and a button.
class SingleBoosterRefillPopup : public SingleElementBaseCreativePopup {
 public:
  static constexpr std::string_view AmountTag = "<color=#FFD700><size= 100>";
  static constexpr std::string_view AmountClosingTag = "</size></color>";

  static void Describe(Type<SingleBoosterRefillPopup>& type);
  void Construct(TovrikServiceWrapper& tovrik) { _tovrik = &tovrik; }

  /// Refuses a campaign whose first product pays no booster that the setup shows.
  Task<std::string> PrepareCreative(std::shared_ptr<const Tovrik::ICampaignWithCreative> campaign, float timeout,
                                    CancellationToken token) override;
  void SetNormalState() override;
  /// The amount, the booster's name, the message and the button, from the creative's keys.
  void SetTexts();

 protected:
  void Awake() override;
  void Initialize() override;

  Ref<SkeletonAnimation> _icon;
  Asset<BoostersSetup> _configFile;
  std::string _titleKey;
  std::string _messageKey;
  std::string _buttonKey;

 private:
  /// The header's appearance, then its idle clip unless a later normal state has started another.
  Task<> PlayHeader();

  /// Where the header stands in the creative, before any offset.
  Vec3 _iconPosition{0};
  int _headerRun = 0;
  TovrikServiceWrapper* _tovrik = nullptr;
};

/// The first payout of the first product, if there is one.
const Core::PayoutDef* FirstPayout(const std::vector<Core::ProductDef>& products);

}  // namespace Kelvane::Zovavod
