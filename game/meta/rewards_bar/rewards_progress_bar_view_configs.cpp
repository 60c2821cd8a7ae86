/*
 * Describes the view configurations of the rewards bar to the engine's type system, field by
 * field, and answers their lookups by task or bonus type. The lookups share one helper that yields
 * a pointer into the map or null, and each method turns a miss into its own kind of answer. A fill
 * delay becomes an empty optional and a list of effects a null pointer, while icons and
 * localization keys become an empty string. Nothing here writes to a configuration, so the lookups
 * can be called in any order.
 */
#include "game/meta/rewards_bar/rewards_progress_bar_view_configs.hpp"

#include "engine/describe/type.hpp"

namespace Kelvane::Zovavod {
namespace {

// Returns the address of the stored value, not a copy, so the pointer is good only while the map
// keeps that entry. The key is needed just for the search and may be a temporary.
template <class Map>
auto Find(const Map& map, const typename Map::key_type& key) -> const typename Map::mapped_type* {
  // One search serves both the test and the result. The map is const, so asking for an absent key
  // can't add an entry.
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

void RewardsProgressBarProgressPanelConfig::Describe(Type<RewardsProgressBarProgressPanelConfig>& type) {
  type.Field("FillDelays", &RewardsProgressBarProgressPanelConfig::FillDelays);
  // The value is a whole percentage, and the bounds fit the division by 100 in
  // MinimumPercentageToDraw: the default 5 becomes 0.05, and the ends 0 and 100 become 0 and 1.
  type.Field("MinimumDrawPercent", &RewardsProgressBarProgressPanelConfig::MinimumDrawPercent).Range(0, 100);
  type.Field("AnimationDuration", &RewardsProgressBarProgressPanelConfig::AnimationDuration);
  type.Field("AnimationCurve", &RewardsProgressBarProgressPanelConfig::AnimationCurve);
}

// A task listed with a delay of 0 gives an optional that holds 0, while an unlisted task gives an
// empty one. Callers can therefore tell "start at once" from "no delay configured", which a plain
// float could not express.
std::optional<float> RewardsProgressBarProgressPanelConfig::TryGetFillDelay(RewardsProgressBarTask task) const {
  const float* delay = Find(FillDelays, task);
  return delay ? std::optional(*delay) : std::nullopt;
}

// The two final delays count from the same moment, not one after the other. With the defaults both
// are 0.5 against a Duration of 0.6, so they come 0.1 before that time is up; a change to Duration
// doesn't move them along.
void IncreaseProgressEffectViewData::Describe(Type<IncreaseProgressEffectViewData>& type) {
  type.Field("StartDelay", &IncreaseProgressEffectViewData::StartDelay);
  type.Field("MoveDelay", &IncreaseProgressEffectViewData::MoveDelay);
  type.Field("StartScaleDuration", &IncreaseProgressEffectViewData::StartScaleDuration);
  type.Field("StartSoundDelay", &IncreaseProgressEffectViewData::StartSoundDelay);
  type.Field("Duration", &IncreaseProgressEffectViewData::Duration);
  type.Field("FinalEffectDelay", &IncreaseProgressEffectViewData::FinalEffectDelay);
  type.Field("FinalSoundDelay", &IncreaseProgressEffectViewData::FinalSoundDelay);
  type.Field("DestroyDelay", &IncreaseProgressEffectViewData::DestroyDelay);
  type.Field("StartOffset", &IncreaseProgressEffectViewData::StartOffset);
  type.Field("ScaleEase", &IncreaseProgressEffectViewData::ScaleEase);
  type.Field("Icon", &IncreaseProgressEffectViewData::Icon);
  type.Field("SpeedCurve", &IncreaseProgressEffectViewData::SpeedCurve);
  type.Field("ScaleCurve", &IncreaseProgressEffectViewData::ScaleCurve);
  type.Field("MoveXCurve", &IncreaseProgressEffectViewData::MoveXCurve);
}

void RewardsProgressBarIncreaseProgressViewConfig::Describe(Type<RewardsProgressBarIncreaseProgressViewConfig>& type) {
  // Maps a task to a list, so one task can have several icons, each entry with its own delays,
  // offset and curves.
  type.Field("Effects", &RewardsProgressBarIncreaseProgressViewConfig::Effects);
  type.Field("Template", &RewardsProgressBarIncreaseProgressViewConfig::Template);
  type.Field("StartSoundFx", &RewardsProgressBarIncreaseProgressViewConfig::StartSoundFx);
  type.Field("EndSoundFx", &RewardsProgressBarIncreaseProgressViewConfig::EndSoundFx);
}

// Hands out the configuration's own list without copying it, so the caller must not keep the
// pointer longer than the entry lives. Null means that the task has no entry; a task listed with
// no effects gives a valid pointer to an empty vector, so both cases need handling.
const std::vector<IncreaseProgressEffectViewData>* RewardsProgressBarIncreaseProgressViewConfig::TryGetEffectViewData(
    RewardsProgressBarTask task) const {
  return Find(Effects, task);
}

void RewardsProgressBarRewardIconPanelConfig::Describe(Type<RewardsProgressBarRewardIconPanelConfig>& type) {
  type.Field("ScaleInDuration", &RewardsProgressBarRewardIconPanelConfig::ScaleInDuration);
  type.Field("ScaleOutDuration", &RewardsProgressBarRewardIconPanelConfig::ScaleOutDuration);
  type.Field("EffectDuration", &RewardsProgressBarRewardIconPanelConfig::EffectDuration);
  type.Field("ScaledSize", &RewardsProgressBarRewardIconPanelConfig::ScaledSize);
  type.Field("EffectEase", &RewardsProgressBarRewardIconPanelConfig::EffectEase);
  // Kept apart from RewardIcons: GetRewardIcon searches the map alone and does not fall back to
  // this one.
  type.Field("ChestIcon", &RewardsProgressBarRewardIconPanelConfig::ChestIcon);
  type.Field("RewardIcons", &RewardsProgressBarRewardIconPanelConfig::RewardIcons);
}

std::string RewardsProgressBarRewardIconPanelConfig::GetRewardIcon(BonusType type) const {
  const std::string* icon = Find(RewardIcons, type);
  // Both outcomes are strings by value, so the result stays usable after the configuration
  // changes. A missing entry and an entry with an empty name look the same to the caller.
  return icon ? *icon : std::string();
}

void RewardsProgressBarTaskIconPanelConfig::Describe(Type<RewardsProgressBarTaskIconPanelConfig>& type) {
  type.Field("TaskIcons", &RewardsProgressBarTaskIconPanelConfig::TaskIcons);
}

// Works as GetRewardIcon does, with the task as the key: a copy of the name, or an empty string
// for a task that isn't listed.
std::string RewardsProgressBarTaskIconPanelConfig::GetTaskIcon(RewardsProgressBarTask task) const {
  const std::string* icon = Find(TaskIcons, task);
  return icon ? *icon : std::string();
}

void RewardsProgressBarTaskMessageConfig::Describe(Type<RewardsProgressBarTaskMessageConfig>& type) {
  type.Field("FadeInOutDuration", &RewardsProgressBarTaskMessageConfig::FadeInOutDuration);
  type.Field("TaskLocalizationKeys", &RewardsProgressBarTaskMessageConfig::TaskLocalizationKeys);
}

// Returns the key itself, not the translated text, so translating is left to the caller. An
// unlisted task gives an empty key, which the caller should check for first.
std::string RewardsProgressBarTaskMessageConfig::GetTaskLocalizationKey(RewardsProgressBarTask task) const {
  const std::string* key = Find(TaskLocalizationKeys, task);
  return key ? *key : std::string();
}

void RewardsProgressBarTimerPanelConfig::Describe(Type<RewardsProgressBarTimerPanelConfig>& type) {
  type.Field("RegularBackground", &RewardsProgressBarTimerPanelConfig::RegularBackground);
  type.Field("RegularClockIcon", &RewardsProgressBarTimerPanelConfig::RegularClockIcon);
  type.Field("RegularTextMaterial", &RewardsProgressBarTimerPanelConfig::RegularTextMaterial);
  type.Field("CautionBackground", &RewardsProgressBarTimerPanelConfig::CautionBackground);
  type.Field("CautionClockIcon", &RewardsProgressBarTimerPanelConfig::CautionClockIcon);
  type.Field("CautionTextMaterial", &RewardsProgressBarTimerPanelConfig::CautionTextMaterial);
}

}  // namespace Kelvane::Zovavod
