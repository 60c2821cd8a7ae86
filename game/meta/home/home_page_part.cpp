/*
 * Tells whether a show follows the win screen, missing arguments counting as no, and describes the
 * parts' one configurable field.
 */
#include "game/meta/home/home_page_part.hpp"

#include "game/data/modules/module_tokens.hpp"

namespace Kelvane::Zovavod {

bool HomePageShow::AfterWin() const { return Args && Args->Source == LevelSource::WinScreen; }

void HomePagePart::Describe(Type<HomePagePart>& type) {
  type.Bases<Component>();
  type.Field("_progressFollowsCampaign", &HomePagePart::_progressFollowsCampaign);
}

}  // namespace Kelvane::Zovavod
