/*
 * Writes the caption of the title at each level reset, and decides whether the title shows and
 * where it stands. Construct only stores what the caption needs and subscribes, so the texts and
 * numbers are read afresh at every reset.
 */
#include "game/core_game/hud/level_title.hpp"

#include "core/localization/localizer.hpp"
#include "core/profile/common_profile.hpp"
#include "engine/scene/node.hpp"
#include "game/core_game/rules/level_state.hpp"
#include "game/data/current/common_levels_progress.hpp"
#include "game/data/current/daily_level.hpp"
#include "game/data/modules/module_tokens.hpp"

namespace Kelvane::Zovavod {

void LevelTitle::Describe(Type<LevelTitle>& type) {
  type.Bases<Component>();
  type.Field("_levelText", &LevelTitle::_levelText);
  type.Field("_middle", &LevelTitle::_middle);
}

void LevelTitle::Construct(ILevelState& levelState, TokenArgs& args, CommonLevelsProgress& levelsProgress,
                           Core::CommonProfile& profile, Core::ILocalizer& localizer) {
  _args = &args;
  _levelsProgress = &levelsProgress;
  _profile = &profile;
  _localizer = &localizer;
  Own(levelState.OnResetLevel().Subscribe([this](const std::shared_ptr<LevelInfo>& level) { SetUp(*level); }));
}

void LevelTitle::SetUp(const LevelInfo& level) {
  _levelText->SetText(Caption());
  // A repeated level shows no title, unless it belongs to an event or to the space league.
  GetNode().SetActive(!level.IsRepeat || _levelsProgress->IsEventLevel() || _levelsProgress->IsSpaceLeague());
  // A timer or a farmer's bar shares the row, so the title is not moved to the middle then.
  if (level.WithTimer || level.LevelTags().AI) return;

  GetNode().SetParent(_middle->GetNode());
  auto& rect = GetNode().RequireComponent<RectTransform>();
  // Anchors in opposite corners with no offset or extra size make the title fill the middle
  // rectangle exactly.
  rect.SetAnchors(Vec2(0), Vec2(1));
  rect.SetSizeDelta(Vec2(0));
  rect.SetAnchoredPosition(Vec2(0));
}

// The order of the checks decides: a negative level wins over a daily one, and that over the
// modes. An event level gets the ordinary numbering even while the space league is on.
std::string LevelTitle::Caption() const {
  if (_args->Level < 0) return "TEST LVL";
  if (_args->DailyDay) return TranslateDailyDay(*_localizer, "daily.challenge.level.title", *_args->DailyDay);
  if (_levelsProgress->IsSpaceLeague() && !_levelsProgress->IsEventLevel()) {
    // Counts finished rounds, so the current one is one more: 4 completed give round 5. The entry
    // for repeats must exist in the profile.
    const int rounds = _profile->LevelsInfo->at(Core::DefaultLevelsName::Repeat).CompletedLevelsCount.Value();
    return fmt::format("{} {}", _localizer->Translate("round.number.title.zovavod"), rounds + 1);
  }
  return fmt::format("{} {}", _localizer->Translate("level.number.title.zovavod"),
                     _levelsProgress->LevelsPassed().Value() + 1);
}

}  // namespace Kelvane::Zovavod
