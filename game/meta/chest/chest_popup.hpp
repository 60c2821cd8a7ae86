#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/rewards/reward_records.hpp"
#include "game/meta/chest/chest_animation_controller.hpp"
#include "game/popups/base_generic_popup.hpp"

namespace Kelvane {
class Button;
class Image;
}  // namespace Kelvane

namespace Kelvane::Core {
class CommonConfig;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {

class CollectionsContentProvider;
class ContinueButtonPopup;

/// Opens a reward chest in front of the player: it flies in, waits for a tap, opens and spreads its rewards, lays its
/// cards out once Claim is pressed, and once Continue is pressed sends everything to its counters. It pays nothing:
/// whoever grants a chest has credited it.
class ChestPopup : public BaseGenericPopup<Core::Popup::Result> {
 public:
  static void Describe(Type<ChestPopup>& type);
  void Construct(const CollectionsContentProvider& collectionsContent, const Core::CommonConfig& commonConfig);

  /// A point of the world where the chest appears.
  void SetStartConditions(Vec2 point, ChestAnimationPlacement placement);
  void SetRewards(const std::vector<BonusRewardData>& rewards);
  /// The popup then owns the buttons' popup. The action runs when Continue is pressed; it may be empty.
  void SetContinue(Ref<ContinueButtonPopup> popup, std::function<void()> onContinueClicked);

  /// Once per reward that reached its counter.
  Observable<> RewardItemFlied() const { return _rewardItemFlied; }

 protected:
  void Initialize() override;
  void DeInitialize() override;

 private:
  Task<> Open();
  Task<> ContinueFlow(Ref<ContinueButtonPopup> popup, std::function<void()> onContinueClicked);
  Task<> ClaimFlow(Ref<ContinueButtonPopup> popup, std::function<void()> onContinueClicked);
  Task<> ShowCardsWhenHidden(Ref<ContinueButtonPopup> popup, std::function<void()> onContinueClicked);
  Task<> HideChest();
  Task<> WaitForChest(ChestAnimationState state) const;

  Ref<Button> _openButton;
  Ref<Text> _openText;
  std::string _openDescriptionKey = "chest.open.title.zovavod";
  Ref<ChestAnimationController> _chestAnimation;
  Ref<RewardPointsSource> _rewardPointsSource;
  Asset<RewardViewSource> _rewardViewSource;
  Ref<RewardPointsSource> _cardPointsSource;
  Ref<Node> _touchLocker;
  const CollectionsContentProvider* _collectionsContent = nullptr;
  const Core::CommonConfig* _commonConfig = nullptr;
  Subject<> _rewardItemFlied;
  Disposable _forwarding;
};

/// The three pictures of a chest of one colour.
struct ChestParts {
  static void Describe(Type<ChestParts>& type);

  std::string TopClosedPart;
  std::string BottomPart;
  std::string TopOpenedPart;
};

/// The pictures of every chest colour, a document keyed by colour.
class ChestColorsContainer {
 public:
  static std::shared_ptr<ChestColorsContainer> Load(Assets& assets, const std::string& address);

  /// Null for a colour without them.
  const ChestParts* GetParts(ChestColor color) const;

 private:
  std::map<ChestColor, ChestParts> _data;
};

/// Paints the chest in a colour.
class ChestColorizer final : public Component {
 public:
  static void Describe(Type<ChestColorizer>& type);

  /// A colour without pictures leaves the chest as it is.
  void SetColor(ChestColor color);

 private:
  Ref<Image> _chestTopClosedPart;
  Ref<Image> _chestBottomPart;
  Ref<Image> _chestTopOpenedPart;
  Asset<ChestColorsContainer> _colorsContainer;
};

/// A chest in a colour of its caller's.
class ColoredChestPopup final : public ChestPopup {
 public:
  static void Describe(Type<ColoredChestPopup>& type);

  void SetColor(ChestColor color);

 private:
  Ref<ChestColorizer> _colorizer;
};

}  // namespace Kelvane::Zovavod
