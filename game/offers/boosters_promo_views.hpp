#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/data/rewards/bonus_type.hpp"

namespace Kelvane {
class Image;
class Text;
}  // namespace Kelvane

namespace Kelvane::Core {
class ILocalizer;
}  // namespace Kelvane::Core

namespace Kelvane::Zovavod {
class BoostersSetup;
}  // namespace Kelvane::Zovavod

namespace Kelvane::Zovavod::Boosters {

/// The boosters that a booster promo offers, as its panel fills them in.
class BaseBoostersPromoView : public Component {
 public:
  static void Describe(Type<BaseBoostersPromoView>& type) { type.Bases<Component>(); }

  void SetLocalizer(const Core::ILocalizer& localizer) { Localizer = &localizer; }
  void SetVisible(bool visible);
  /// The icons at once, then the texts. `amounts` goes with `bonuses`; `isAd` offers them for a video.
  virtual void Setup(const BoostersSetup& setup, const std::vector<BonusType>& bonuses, const std::vector<int>& amounts,
                     bool isAd) = 0;

 protected:
  /// The translated name of a booster, with its amount.
  std::string BoosterName(BonusType bonus, int amount) const;

  const Core::ILocalizer* Localizer = nullptr;
};

/// One booster: "Free boosters" for a video, else how many of it.
class OneBoosterPromoView final : public BaseBoostersPromoView {
 public:
  static void Describe(Type<OneBoosterPromoView>& type);

  void Setup(const BoostersSetup& setup, const std::vector<BonusType>& bonuses, const std::vector<int>& amounts,
             bool isAd) override;

 private:
  void SetTexts(const std::vector<BonusType>& bonuses, const std::vector<int>& amounts, bool isAd);

  Ref<Image> _boosterIcon;
  Ref<Text> _boosterText;
  std::string _freeBooster = "pause.free.boosters.zovavod";
  std::string _getBooster = "pause.promo.one.booster.title.zovavod";
};

/// Two boosters: "Free boosters" for a video, else a line for each.
class TwoBoostersPromoView final : public BaseBoostersPromoView {
 public:
  static void Describe(Type<TwoBoostersPromoView>& type);

  void Setup(const BoostersSetup& setup, const std::vector<BonusType>& bonuses, const std::vector<int>& amounts,
             bool isAd) override;

 private:
  void SetTexts(const std::vector<BonusType>& bonuses, const std::vector<int>& amounts, bool isAd);

  Ref<Image> _boosterIcon1;
  Ref<Image> _boosterIcon2;
  Ref<Text> _boostersText;
  std::string _freeBooster = "pause.free.boosters.zovavod";
};

}  // namespace Kelvane::Zovavod::Boosters
