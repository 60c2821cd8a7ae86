/*
 * Fills a promo panel's icons and text for one or two boosters. Setup checks the list lengths
 * first, so short lists throw before the view changes; then it sets the icons from BoostersSetup
 * and hands the same lists to SetTexts. A booster without an icon makes Setup throw to its caller,
 * while an error in building the text is logged and goes no further. SetLocalizer has to come
 * before Setup, since both the video text and the amount text are translated through that pointer.
 */
#include "game/offers/boosters_promo_views.hpp"

#include <fmt/format.h>

#include "core/localization/localizer.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/offers/boosters_setup.hpp"
#include "game/ui/localization_keys.hpp"

namespace Kelvane::Zovavod::Boosters {

namespace {

constexpr float LeftAligned = 0;
constexpr float Centred = 0.5f;

// Guards the unchecked indexing in Setup and SetTexts. Longer lists pass and their extra entries
// go unused: for a count of 2, three bonuses with two amounts pass, three bonuses with one amount
// throw.
void RequireCount(const std::vector<BonusType>& bonuses, const std::vector<int>& amounts, size_t count) {
  if (bonuses.size() < count || amounts.size() < count)
    throw ArgumentError(fmt::format("A booster promo of {} needs as many boosters and amounts", count));
}

}  // namespace

void BaseBoostersPromoView::SetVisible(bool visible) { GetNode().SetActive(visible); }

// The amount is handed to the translation as an argument and is not added to the result here, so
// callers place the number themselves.
std::string BaseBoostersPromoView::BoosterName(BonusType bonus, int amount) const {
  return Localizer->Translate(LocalizationKeys::GetBoosterName(bonus), amount);
}

void OneBoosterPromoView::Describe(Type<OneBoosterPromoView>& type) {
  type.Bases<BaseBoostersPromoView>();
  type.Field("_boosterIcon", &OneBoosterPromoView::_boosterIcon);
  type.Field("_boosterText", &OneBoosterPromoView::_boosterText);
  type.Field("_freeBooster", &OneBoosterPromoView::_freeBooster);
  type.Field("_getBooster", &OneBoosterPromoView::_getBooster);
}

void OneBoosterPromoView::Setup(const BoostersSetup& setup, const std::vector<BonusType>& bonuses,
                                const std::vector<int>& amounts, bool isAd) {
  RequireCount(bonuses, amounts, 1);
  _boosterIcon->SetSprite(setup.GetIcon(bonuses[0]));
  SetTexts(bonuses, amounts, isAd);
}

void OneBoosterPromoView::SetTexts(const std::vector<BonusType>& bonuses, const std::vector<int>& amounts, bool isAd) {
  try {
    if (isAd) {
      _boosterText->SetText(Localizer->Translate(_freeBooster));
      return;
    }
    // Built before the label is touched, so that a failed translation leaves both the former text
    // and its alignment.
    std::string text = Localizer->Translate(_getBooster, amounts[0], BoosterName(bonuses[0], amounts[0]));
    _boosterText->Alignment.x = LeftAligned;
    _boosterText->SetText(std::move(text));
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

void TwoBoostersPromoView::Describe(Type<TwoBoostersPromoView>& type) {
  type.Bases<BaseBoostersPromoView>();
  type.Field("_boosterIcon1", &TwoBoostersPromoView::_boosterIcon1);
  type.Field("_boosterIcon2", &TwoBoostersPromoView::_boosterIcon2);
  type.Field("_boostersText", &TwoBoostersPromoView::_boostersText);
  type.Field("_freeBooster", &TwoBoostersPromoView::_freeBooster);
}

void TwoBoostersPromoView::Setup(const BoostersSetup& setup, const std::vector<BonusType>& bonuses,
                                 const std::vector<int>& amounts, bool isAd) {
  RequireCount(bonuses, amounts, 2);
  _boosterIcon1->SetSprite(setup.GetIcon(bonuses[0]));
  _boosterIcon2->SetSprite(setup.GetIcon(bonuses[1]));
  SetTexts(bonuses, amounts, isAd);
}

void TwoBoostersPromoView::SetTexts(const std::vector<BonusType>& bonuses, const std::vector<int>& amounts, bool isAd) {
  try {
    if (isAd) {
      // Set in both branches, because an earlier Setup of this view may have left the label
      // aligned for the other kind of offer.
      _boostersText->Alignment.x = Centred;
      _boostersText->SetText(Localizer->Translate(_freeBooster));
      return;
    }
    // Amounts 3 and 1 give two lines, "3 " with the first name and "1 " with the second.
    std::string text = fmt::format("{} {}\n{} {}", amounts[0], BoosterName(bonuses[0], amounts[0]), amounts[1],
                                   BoosterName(bonuses[1], amounts[1]));
    _boostersText->Alignment.x = LeftAligned;
    _boostersText->SetText(std::move(text));
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

}  // namespace Kelvane::Zovavod::Boosters
