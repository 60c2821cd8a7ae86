/*
 * Ties the values of the audio, consent, permission and overlay enums to text names, with one
 * DescribeEnum overload for each enum. CommonProfile uses these enums for its saved fields. The
 * strings stand apart from the enumerators, so renaming an enumerator leaves its text unchanged.
 */
#include "core/profile/common_states.hpp"

#include "engine/describe/enum_info.hpp"

namespace Kelvane::Core {

void DescribeEnum(Enum<AudioState>& values) {
  values.Add(AudioState::Enabled, "Enabled");
  values.Add(AudioState::Muted, "Muted");
  // This value needs its name although CommonProfile::SectionLoaded replaces it with Enabled when
  // it finds it.
  values.Add(AudioState::TemporaryMuted, "TemporaryMuted");
}

void DescribeEnum(Enum<ConsentStatus>& values) {
  values.Add(ConsentStatus::Unknown, "Unknown");
  values.Add(ConsentStatus::NotRequired, "NotRequired");
  // A CommonProfile starts its GoogleConsent here, not at Unknown.
  values.Add(ConsentStatus::Required, "Required");
  values.Add(ConsentStatus::Obtained, "Obtained");
}

void DescribeEnum(Enum<GdprState>& values) {
  values.Add(GdprState::NotAsked, "NotAsked");
  values.Add(GdprState::Applied, "Applied");
  values.Add(GdprState::Declined, "Declined");
}

void DescribeEnum(Enum<AttState>& values) {
  values.Add(AttState::NotDetermined, "NotDetermined");
  values.Add(AttState::Restricted, "Restricted");
  values.Add(AttState::Denied, "Denied");
  values.Add(AttState::Authorized, "Authorized");
}

void DescribeEnum(Enum<NotificationAccessState>& values) {
  values.Add(NotificationAccessState::NotAsked, "NotAsked");
  values.Add(NotificationAccessState::Granted, "Granted");
  values.Add(NotificationAccessState::Declined, "Declined");
}

void DescribeEnum(Enum<StatsOverlayModuleState>& values) {
  values.Add(StatsOverlayModuleState::FULL, "FULL");
  values.Add(StatsOverlayModuleState::TEXT, "TEXT");
  values.Add(StatsOverlayModuleState::BASIC, "BASIC");
  values.Add(StatsOverlayModuleState::BACKGROUND, "BACKGROUND");
  // Non-development production builds set all four overlay modules to this at load, in place of
  // their BACKGROUND default.
  values.Add(StatsOverlayModuleState::OFF, "OFF");
}

}  // namespace Kelvane::Core
